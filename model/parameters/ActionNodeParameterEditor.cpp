/*
 * Lets the user pick the default action kept in the settings object and turns each visit to the
 * picker into at most one undo step. A pick goes into the settings at once, while m_remembered
 * keeps the value from the moment the picker gained focus; on losing focus the two are compared
 * and a change signal is emitted if they differ. m_updating marks selections made by code, so that
 * they are not stored as if the user had picked them. The widgets exist only between createWidgets
 * and their destruction, so code that can run without them tests m_picker first.
 */
#include "model/parameters/ActionNodeParameterEditor.h"

#include "model/parameters/ActionNodeParameter.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

ActionNodeParameterEditor::ActionNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<ActionNodeParameterSettings>(settings))
{}

ActionNodeParameterEditor::~ActionNodeParameterEditor() = default;

int ActionNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Action);
}

// The old value is the one remembered at focus-in, so this must run before the next focus-in
// replaces it.
void ActionNodeParameterEditor::writeUndoValues(int, QDataStream& before, QDataStream& after)
{
    before << m_remembered;
    after << m_typedSettings->defaultAction;
}

// Undo and redo are treated alike: the stream holds the value to install. m_remembered follows it,
// so leaving the picker afterwards without a new pick finds no difference and emits nothing.
void ActionNodeParameterEditor::readUndoValue(int, QDataStream& in, bool)
{
    ActionSelector action;
    in >> action;
    m_typedSettings->defaultAction = action;
    m_remembered = action;
    if (m_picker)
        showDefaultInPicker();
}

bool ActionNodeParameterEditor::hasTypeData() const
{
    return true;
}

void ActionNodeParameterEditor::showDefaultInPicker()
{
    // Selecting an entry can emit currentIndexChanged, whose slot would write the picker's current
    // action over the default. The flag stops that write.
    m_updating = true;
    m_picker->selectAction(m_typedSettings->defaultAction);
    m_updating = false;
}

void ActionNodeParameterEditor::updateWidgets()
{
    if (m_picker)
        showDefaultInPicker();
}

void ActionNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool)
{
    // The label stands for the whole row: while it exists a second call does nothing. It is a
    // QPointer, so it turns null once the label is deleted and the row can be built again.
    if (m_label)
        return;
    const QString tip = tr("Default action");
    m_label = new QLabel(tr("Default:"), parent);
    m_label->setToolTip(tip);

    m_rowWidget = new QWidget(parent);
    auto* layout = new QHBoxLayout(m_rowWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_picker = new ActionsTreeComboBox(m_rowWidget);
    m_picker->setToolTip(tip);
    // A current index of -1 means that no entry is selected; the text is then drawn in red. Qt
    // does not reapply such a property selector when the property changes, so onActionIndexChanged
    // repolishes the picker.
    m_picker->setStyleSheet(QStringLiteral("QComboBox[currentIndex=\"-1\"]{ color: rgb(240, 100, 100); }"));
    m_picker->fillActionsTree();
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    policy.setHorizontalStretch(1);
    m_picker->setSizePolicy(policy);
    m_picker->setMinimumHeight(22);
    // The default is shown, never rewritten from the list.
    showDefaultInPicker();

    m_refreshButton = new QToolButton(m_rowWidget);
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/Icons/Refresh_100.png")));
    m_refreshButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_refreshButton->setMinimumHeight(22);
    m_refreshButton->setStyleSheet(actionRefreshButtonStyleSheet());
    layout->addWidget(m_picker);
    layout->addWidget(m_refreshButton);

    // The rows are registered before they are inserted; hiding, reinserting and destroying them
    // later all go through m_rows.
    m_rows.add(m_label, m_rowWidget);
    insertRows(form, row);

    using E = ActionNodeParameterEditor;
    connect(m_refreshButton, &QToolButton::clicked, this, &E::onBtnRefreshClicked);
    InternalRefreshActionSetList();
    connect(ActionSetList::instance(), &ActionSetList::listUpdated, this, &E::onActionsListUpdated);
    // Connected after the picker is filled and the default is shown, so building the row does not
    // run the slot.
    connect(m_picker, qOverload<int>(&QComboBox::currentIndexChanged), this, &E::onActionIndexChanged);
    connect(m_picker, &ActionsTreeComboBox::focusIn, this, &E::onActionDefFocusIn);
    connect(m_picker, &ActionsTreeComboBox::focusOut, this, &E::onActionDefFocusOut);
}

void ActionNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void ActionNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void ActionNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString ActionNodeParameterEditor::undoText(int, bool isInput) const
{
    return isInput ? QStringLiteral("change action input default")
                   : QStringLiteral("change action parameter default");
}

BaseNodeParameter* ActionNodeParameterEditor::createParameter(bool creationFlag)
{
    return new ActionNodeParameter(creationFlag, m_settings);
}

// The flag covers the list refresh as well: if listUpdated arrives meanwhile, onActionsListUpdated
// returns early and the picker is filled once, here.
void ActionNodeParameterEditor::onBtnRefreshClicked(bool)
{
    m_updating = true;
    refreshActionSetList();
    if (m_picker) {
        m_picker->fillActionsTree();
        m_picker->selectAction(m_typedSettings->defaultAction);
    }
    m_updating = false;
}

void ActionNodeParameterEditor::onActionsListUpdated()
{
    if (m_updating || !m_picker)
        return;
    m_updating = true;
    m_picker->fillActionsTree();
    // The selection is taken from the settings, not from what the picker showed before the refill,
    // so a default that the new list lacks is kept.
    m_picker->selectAction(m_typedSettings->defaultAction);
    m_updating = false;
}

void ActionNodeParameterEditor::onActionIndexChanged(int)
{
    // Done before the flag is tested, because the colour must also follow selections made by code.
    m_picker->repolish();
    if (m_updating)
        return;
    m_typedSettings->defaultAction = m_picker->currentAction();
}

void ActionNodeParameterEditor::onActionDefFocusIn()
{
    m_remembered = m_typedSettings->defaultAction;
}

// Several picks in one visit give one change. With A at focus-in and picks B, then C, the settings
// hold B, then C, and leaving emits once with A as the old value and C as the new one. Picking B
// and then A again emits nothing.
void ActionNodeParameterEditor::onActionDefFocusOut()
{
    if (m_typedSettings->defaultAction != m_remembered)
        emit parameterTypeDataChanged(this, 0);
}
