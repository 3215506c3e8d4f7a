#include "model/parameters/ActionNodeParameter.h"

#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/items/ActionNodeWidgetItem.h"
#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
ActionNodePortData* actionHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const auto typed = settingsAs<ActionNodeParameterSettings>(settings);
    auto* holder = new ActionNodePortData();
    holder->setValue(typed->defaultAction);
    return holder;
}
} // namespace

QString actionRefreshButtonStyleSheet()
{
    return QStringLiteral("\nQToolButton {\n    font: bold;\n    border: 1px solid rgb(90, 90, 90);\n"
                          "    border-radius: 3px;\n    color: rgb(220, 220, 220);\n"
                          "    background-color: rgb(62, 62, 62);\n    padding: 1px;\n    margin: 0px;\n}\n"
                          "QToolButton:hover {\n    background-color: rgb(69, 69, 69);\n"
                          "    border-color: rgb(102, 102, 102);\n}\n"
                          "QToolButton:pressed {\n    background-color: rgb(56, 56, 56);\n"
                          "    border-color: rgb(99, 99, 99);\n    padding: 2px 0px 0px 2px;\n}\n        ");
}

ActionNodeParameter::ActionNodeParameter(bool creationFlag,
                                         QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, actionHolderWithDefault(settings), actionHolderWithDefault(settings))
{}

ActionNodeParameter::~ActionNodeParameter() = default;

ActionSelector ActionNodeParameter::currentAction() const
{
    ActionSelector action;
    m_value->getValue(action);
    return action;
}

QHBoxLayout* ActionNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_picker = new ActionsTreeComboBox(nullptr);
    m_picker->setStyleSheet(QStringLiteral("QComboBox[currentIndex=\"-1\"]{ color: rgb(240, 100, 100); }"));
    m_picker->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The stored value is shown, never rewritten from the list: an action
    // the list lacks stays the value and shows as a placeholder.
    m_updating = true;
    m_picker->fillActionsTree();
    m_picker->selectAction(currentAction());
    m_updating = false;
    keepValueAsPrevious();
    connect(m_picker, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ActionNodeParameter::onValueIndexChanged);

    m_refreshButton = new QToolButton(nullptr);
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/Icons/Refresh_100.png")));
    m_refreshButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_refreshButton->setMinimumHeight(22);
    m_refreshButton->setStyleSheet(actionRefreshButtonStyleSheet());
    connect(m_refreshButton, &QToolButton::clicked, this, &ActionNodeParameter::onBtnRefreshClicked);

    InternalRefreshActionSetList();
    connect(ActionSetList::instance(), &ActionSetList::listUpdated, this,
            &ActionNodeParameter::onActionsListUpdated);

    QHBoxLayout* row = assembleRow(new QLabel(), m_picker);
    row->addWidget(m_refreshButton);
    return row;
}

void ActionNodeParameter::showValueInPicker()
{
    m_updating = true;
    m_picker->selectAction(currentAction());
    m_updating = false;
}

void ActionNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_picker)
        return;
    const ActionSelector value = currentAction();
    if (auto* item = static_cast<ActionNodeWidgetItem*>(m_bodyItem.data())) {
        // Positions compared exactly, names ignoring case.
        if (item->action() != value) {
            item->setAction(value);
            item->resolveAction();
            item->markDisplayTextStale();
        }
    }
    if (m_picker)
        showValueInPicker();
}

QtNodes::NodeDataType ActionNodeParameter::dataType() const
{
    return ActionSelectorNodeData::nodeDataType();
}

bool ActionNodeParameter::loadFromJson(const QJsonObject& in)
{
    if (!BaseNodeParameter::loadFromJson(in))
        return false;
    keepValueAsPrevious();
    return true;
}

void ActionNodeParameter::onValueIndexChanged(int)
{
    m_picker->repolish();
    if (m_updating)
        return;
    m_value->setValue(m_picker->currentAction());
}

void ActionNodeParameter::onBtnRefreshClicked(bool)
{
    m_updating = true;
    refreshActionSetList();
    if (m_picker) {
        m_picker->fillActionsTree();
        m_picker->selectAction(currentAction());
    }
    m_updating = false;
}

void ActionNodeParameter::onActionsListUpdated()
{
    if (m_updating || !m_picker)
        return;
    m_updating = true;
    m_picker->fillActionsTree();
    m_picker->selectAction(currentAction());
    m_updating = false;
}

QSharedPointer<BaseNodeWidgetItem> ActionNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<ActionNodeWidgetItem>::create(height, m_settings);
    item->setAction(currentAction());
    item->resolveAction();
    return item;
}

void ActionNodeParameter::takeItemValue()
{
    m_value->setValue(static_cast<ActionNodeWidgetItem*>(m_bodyItem.data())->action());
}
