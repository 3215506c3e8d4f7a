#pragma once
#include "base/values/ActionSelector.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QPointer>

class ActionNodeParameterSettings;
#include "model/pickers/ActionsTreeComboBox.h"
class QHBoxLayout;
#include <QLabel>
#include <QToolButton>

// Edits the default action of an Action input or parameter: the row
// "Default:" with an action picker and a refresh button. A default that
// Photoshop's list lacks is kept and shown as an unresolved placeholder;
// only the user's pick changes it.
class ActionNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit ActionNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);
    ~ActionNodeParameterEditor() override;

    int typeId() const override;
    // Change 0 is the only one: the default action as set name, action
    // name, set index, action index (QString, QString, qint32, qint32).
    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    bool hasTypeData() const override;
    void updateWidgets() override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    QString undoText(int changesId, bool isInput) const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;

    ActionsTreeComboBox* picker() const { return m_picker; }
    QToolButton* refreshButton() const { return m_refreshButton; }

public slots:
    void onBtnRefreshClicked(bool checked = false);
    void onActionsListUpdated();
    void onActionIndexChanged(int index);
    void onActionDefFocusIn();
    void onActionDefFocusOut();

private:
    void showDefaultInPicker();

    QSharedPointer<ActionNodeParameterSettings> m_typedSettings;
    ActionSelector m_remembered;
    QPointer<QLabel> m_label;
    QPointer<ActionsTreeComboBox> m_picker;
    QPointer<QToolButton> m_refreshButton;
    // Holds the picker and the refresh button side by side.
    QPointer<QWidget> m_rowWidget;
    SettingsEditorRows m_rows;
    bool m_updating = false;
};
