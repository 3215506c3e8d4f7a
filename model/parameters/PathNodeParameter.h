#pragma once
#include "model/parameters/FileNameTextParameter.h"

// The live Path input: the path of a folder, typed or chosen in the
// toolkit's folder chooser with the settings' dialog title as caption.
class PathNodeParameter : public FileNameTextParameter
{
    Q_OBJECT
public:
    PathNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;

public slots:
    // Opens the folder chooser at the current value; a cancelled chooser
    // (empty answer) changes nothing.
    void onSetPathActionTriggered(bool checked = false);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
};
