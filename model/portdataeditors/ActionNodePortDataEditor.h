#pragma once

#include "model/types/NodePortDataClasses.h"
#include "model/portdataeditors/TypedPortDataEditor.h"

#include <QPointer>

class ActionsTreeComboBox;
class QHBoxLayout;
class QToolButton;

// Edits an action default with the action picker and a button that reloads
// Photoshop's action sets. The edit is reported when the picker loses focus
// and the chosen action differs from the one at focus-in (names compared
// ignoring letter case).
//
// A stored action that Photoshop's current lists lack is kept as it is: the
// picker shows its name as unresolved and nothing overwrites the value until
// the user chooses another action.
class ActionNodePortDataEditor : public TypedPortDataEditor<ActionNodePortData>
{
    Q_OBJECT
public:
    ActionNodePortDataEditor() = default;

    void createWidgets(QWidget* parent) override;
    void addToLayout(QBoxLayout* layout) override;
    void insertIntoForm(QFormLayout* form, int& row) override;
    void destroyWidgets() override;
    void updateWidget() override;

    ActionsTreeComboBox* picker() const;
    QToolButton* refreshButton() const;

public slots:
    void onValueIndexChanged(int index);
    void onValueFocusIn();
    void onValueFocusOut();
    void onBtnRefreshClicked();
    void onActionsListUpdated();
    // The picker's choice; a report of nothing chosen (empty names, both
    // positions -1) leaves the stored action alone.
    void onActionPicked(const ActionSelector& action);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;
    QList<QWidget*> rowWidgets() const override;

private:
    // Refills the picker from the list and shows the current value, without
    // letting the picker's own signals rewrite the value.
    void refill();

    QPointer<QToolButton> m_refresh;
    QPointer<QHBoxLayout> m_row;
    bool m_updating = false;
};
