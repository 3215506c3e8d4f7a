#include "model/parameters/PathNodeParameter.h"

#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/items/PathNodeWidgetItem.h"
#include "model/pickers/ModalDialogs.h"

#include <QAction>

PathNodeParameter::PathNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings)
    : FileNameTextParameter(creationFlag, settings,
                            settingsAs<PathNodeParameterSettings>(settings)->defaultPath)
{}

QHBoxLayout* PathNodeParameter::createRowWidgets()
{
    QAction* browse = nullptr;
    QHBoxLayout* row = createTextRow(settingsAs<PathNodeParameterSettings>(m_settings)->defaultPath,
                                     QStringLiteral(":/Icons/folder-100.png"), &browse);
    connect(browse, &QAction::triggered, this, &PathNodeParameter::onSetPathActionTriggered);
    return row;
}

void PathNodeParameter::onSetPathActionTriggered(bool)
{
    QString value;
    if (!m_value->getValue(value))
        return;
    const QString chosen = ModalDialogs::current().chooseFolder(
        settingsAs<PathNodeParameterSettings>(m_settings)->dialogTitle, value);
    if (!chosen.isEmpty() && chosen != value)
        takeChosenText(chosen);
}

QSharedPointer<BaseNodeWidgetItem> PathNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<PathNodeWidgetItem>::create(height, m_settings);
    item->setText(settingsAs<PathNodeParameterSettings>(m_settings)->defaultPath);
    return item;
}
