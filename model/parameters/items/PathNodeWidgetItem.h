#pragma once
#include "model/parameters/items/BaseStringNodeWidgetItem.h"

class PathNodeParameterSettings;

// The row of a Path parameter. Its button opens the folder dialog with the
// settings' title, starting at the current folder.
class PathNodeWidgetItem : public BaseStringNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default path.
    PathNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

protected:
    std::optional<QString> runDialog(const QString& start) override;
    QString iconPath() const override;

private:
    QSharedPointer<PathNodeParameterSettings> m_typed;
};
