/*
 * Builds a row of label, action picker and refresh button, and moves the chosen action between
 * picker and stored value. A user's choice enters at onValueIndexChanged and passes through
 * onActionPicked into the current value; the edit is reported later, at focus-out, against the
 * value saved at focus-in. The m_updating flag marks fills and selections made by the code itself,
 * so that their signals neither store a value nor start another refill. The refresh button and the
 * shared list's listUpdated signal both end in refill, which rebuilds the tree and reselects the
 * current value.
 */
#include "model/portdataeditors/ActionNodePortDataEditor.h"

#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

// Red text while nothing is chosen.
const char* const kPickerStyle = "QComboBox[currentIndex=\"-1\"]{ color: rgb(240, 100, 100); } ";

const char* const kRefreshStyle = "QToolButton {\n"
                                  "    font: bold;\n"
                                  "    border: 1px solid rgb(90, 90, 90);\n"
                                  "    border-radius: 3px;\n"
                                  "    color: rgb(220, 220, 220);\n"
                                  "    background-color: rgb(62, 62, 62);\n"
                                  "    padding: 1px;\n"
                                  "    margin: 0px;\n"
                                  "}\n"
                                  "QToolButton:hover {\n"
                                  "    background-color: rgb(69, 69, 69);\n"
                                  "    border-color: rgb(102, 102, 102);\n"
                                  "}\n"
                                  "QToolButton:pressed {\n"
                                  "    background-color: rgb(56, 56, 56);\n"
                                  "    border-color: rgb(99, 99, 99);\n"
                                  "    padding: 2px 0px 0px 2px;\n"
                                  "}\n";

// All four fields must be unset. An action with both positions -1 but a name present still counts
// as a choice, since it can be looked up by name.
bool nothingChosen(const ActionSelector& action)
{
    return action.actionSetIndex == -1 && action.actionIndex == -1 && action.actionSetName.empty() &&
           action.actionName.empty();
}

} // namespace

// The cast relies on makeValueWidget creating an ActionsTreeComboBox. The result is null before
// createWidgets and after the widget is destroyed.
ActionsTreeComboBox* ActionNodePortDataEditor::picker() const
{
    return static_cast<ActionsTreeComboBox*>(m_valueWidget.data());
}

QWidget* ActionNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* combo = new ActionsTreeComboBox(parent);
    combo->setStyleSheet(QString::fromLatin1(kPickerStyle));
    return combo;
}

void ActionNodePortDataEditor::createWidgets(QWidget* parent)
{
    if (m_label)
        return;
    m_label = new QLabel(parent);
    m_row = new QHBoxLayout();
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);

    m_valueWidget = makeValueWidget(parent);
    ActionsTreeComboBox* combo = picker();
    // On a second run, after destroyWidgets, the listUpdated connection from the first run still
    // exists; the flag keeps it from refilling the half-built row.
    m_updating = true;
    combo->fillActionsTree();
    combo->selectAction(currentValue());
    m_updating = false;
    combo->setMinimumHeight(22);

    m_refresh = new QToolButton(parent);
    m_refresh->setIcon(QIcon(QStringLiteral(":/Icons/Refresh_100.png")));
    m_refresh->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_refresh->setMinimumHeight(22);
    m_refresh->setStyleSheet(QString::fromLatin1(kRefreshStyle));

    connect(m_refresh, &QToolButton::clicked, this, &ActionNodePortDataEditor::onBtnRefreshClicked);
    InternalRefreshActionSetList();
    // The list outlives the row's widgets, and this connection belongs to the editor, not to a
    // widget. UniqueConnection stops a rebuilt row from receiving each update twice.
    connect(ActionSetList::instance(), &ActionSetList::listUpdated, this,
            &ActionNodePortDataEditor::onActionsListUpdated, Qt::UniqueConnection);
    m_row->addWidget(combo);
    m_row->addWidget(m_refresh);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ActionNodePortDataEditor::onValueIndexChanged);
    connect(combo, &ActionsTreeComboBox::focusIn, this, &ActionNodePortDataEditor::onValueFocusIn);
    connect(combo, &ActionsTreeComboBox::focusOut, this, &ActionNodePortDataEditor::onValueFocusOut);
}

QList<QWidget*> ActionNodePortDataEditor::rowWidgets() const
{
    QList<QWidget*> widgets;
    if (m_valueWidget)
        widgets.append(m_valueWidget);
    if (m_refresh)
        widgets.append(m_refresh);
    return widgets;
}

void ActionNodePortDataEditor::addToLayout(QBoxLayout* layout)
{
    if (!m_label)
        return;
    layout->addWidget(m_label, 0);
    layout->addLayout(m_row, 0);
}

void ActionNodePortDataEditor::insertIntoForm(QFormLayout* form, int& row)
{
    if (!m_label)
        return;
    // The picker and the button share the field column through m_row, so the whole editor takes
    // one form row: called with row 3, it leaves row at 4.
    form->insertRow(row, m_label, m_row);
    ++row;
}

void ActionNodePortDataEditor::destroyWidgets()
{
    // The guarded pointers turn null if the parent has already deleted their objects, which makes
    // these deletes harmless. A null m_label is also what lets createWidgets build the row again.
    delete m_label;
    delete m_valueWidget;
    delete m_refresh;
    delete m_row;
    m_label = nullptr;
    m_valueWidget = nullptr;
}

void ActionNodePortDataEditor::updateWidget()
{
    if (!picker())
        return;
    m_updating = true;
    picker()->selectAction(currentValue());
    m_updating = false;
}

void ActionNodePortDataEditor::showValue()
{
    updateWidget();
}

// Goes through onActionPicked rather than setCurrent, so a picker with nothing chosen does not
// erase the stored action.
void ActionNodePortDataEditor::takeValue()
{
    onActionPicked(picker()->currentAction());
}

void ActionNodePortDataEditor::onValueIndexChanged(int)
{
    ActionsTreeComboBox* combo = picker();
    if (!combo)
        return;
    // The style sheet's rule on currentIndex -1 follows the selection only
    // after a re-polish.
    if (QWidget* parent = combo->parentWidget()) {
        if (QStyle* style = parent->style()) {
            style->unpolish(combo);
            style->polish(combo);
        }
    }
    // The re-polish above is wanted for every index change, but the value is taken only when the
    // change did not come from updateWidget or refill.
    if (!m_updating)
        onActionPicked(combo->currentAction());
}

void ActionNodePortDataEditor::onActionPicked(const ActionSelector& action)
{
    if (m_updating || nothingChosen(action))
        return;
    setCurrent(action);
}

void ActionNodePortDataEditor::onValueFocusIn()
{
    // Snapshot for the comparison at focus-out, and the old value that an undo record is written
    // from.
    setPrevious(currentValue());
}

void ActionNodePortDataEditor::onValueFocusOut()
{
    // Choosing B and then A again before leaving the picker reports nothing when A was the value
    // at focus-in.
    if (previousValueOf() != currentValue())
        reportEdit();
}

// Ends with m_updating false whatever it was before, so a caller that raised the flag must not
// count on it afterwards.
void ActionNodePortDataEditor::refill()
{
    m_updating = true;
    if (ActionsTreeComboBox* combo = picker()) {
        combo->fillActionsTree();
        combo->selectAction(currentValue());
    }
    m_updating = false;
}

void ActionNodePortDataEditor::onBtnRefreshClicked()
{
    // Raised before the reload so that a listUpdated signal sent during it is ignored; the refill
    // below then does the work once and lowers the flag.
    m_updating = true;
    refreshActionSetList();
    refill();
}

void ActionNodePortDataEditor::onActionsListUpdated()
{
    if (m_updating)
        return;
    refill();
}

BaseNodePortDataEditor::Texts ActionNodePortDataEditor::texts() const
{
    return standardTexts("ActionNodePortDataEditor", "action");
}

QToolButton* ActionNodePortDataEditor::refreshButton() const
{
    return m_refresh.data();
}
