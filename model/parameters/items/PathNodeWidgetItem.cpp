#include "model/parameters/items/PathNodeWidgetItem.h"

#include "model/parameters/PathNodeParameterSettings.h"
#include "model/pickers/ModalDialogs.h"

PathNodeWidgetItem::PathNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseStringNodeWidgetItem(height, settings)
    , m_typed(settingsAs<PathNodeParameterSettings>(settings))
{
    if (m_typed)
        setText(m_typed->defaultPath);
}

std::optional<QString> PathNodeWidgetItem::runDialog(const QString& start)
{
    // An empty answer is a cancelled dialog.
    const QString folder = ModalDialogs::current().chooseFolder(m_typed ? m_typed->dialogTitle : QString(), start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QString PathNodeWidgetItem::iconPath() const
{
    return QStringLiteral(":/Icons/folder-100.png");
}
