#pragma once
#include "model/parameters/items/BaseStringNodeWidgetItem.h"

class FileNameNodeParameterSettings;

// The row of a File Name parameter. Its button opens the file dialog with
// the settings' title, filters and save flag, in the folder of the current
// file.
class FileNameNodeWidgetItem : public BaseStringNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default file name.
    FileNameNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

protected:
    std::optional<QString> runDialog(const QString& start) override;
    QString iconPath() const override;

private:
    QSharedPointer<FileNameNodeParameterSettings> m_typed;
};
