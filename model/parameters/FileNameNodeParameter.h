#pragma once
#include "model/parameters/FileNameTextParameter.h"

// The live File Name input: the path of one file, typed or chosen in a file
// dialog set up from the settings (title, file-name label = the caption,
// filters, save behaviour).
class FileNameNodeParameter : public FileNameTextParameter
{
    Q_OBJECT
public:
    FileNameNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;

public slots:
    // Opens the file dialog; a cancelled dialog changes nothing.
    void onSetFileActionTriggered(bool checked = false);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
};
