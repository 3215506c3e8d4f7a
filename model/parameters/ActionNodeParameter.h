#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include "model/pickers/ActionsTreeComboBox.h"
#include <QToolButton>

// The live Action input: one of Photoshop's actions, shown in the node body
// and, in the prompt row, in an action picker with a button that refreshes
// Photoshop's action-set list (every open picker follows the refresh).
// Native value type: ActionSelector.
//
// A stored action that the current list lacks (Photoshop closed, or the set
// renamed) stays the value: the picker shows its name as an unresolved
// placeholder, and only the user's own pick replaces it.
class ActionNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    ActionNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);
    ~ActionNodeParameter() override;

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;
    // On success the previous value takes the loaded one.
    bool loadFromJson(const QJsonObject& in) override;

    ActionSelector currentAction() const;
    ActionsTreeComboBox* picker() const { return m_picker; }
    QToolButton* refreshButton() const { return m_refreshButton; }

public slots:
    void onValueIndexChanged(int index);
    void onBtnRefreshClicked(bool checked = false);
    void onActionsListUpdated();

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    // Shows the value in the picker under the updating guard.
    void showValueInPicker();

    QPointer<ActionsTreeComboBox> m_picker;
    QPointer<QToolButton> m_refreshButton;
    bool m_updating = false;
};

// The style sheet of the refresh buttons beside the action pickers.
QString actionRefreshButtonStyleSheet();
