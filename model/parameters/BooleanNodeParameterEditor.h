#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QPointer>

class BooleanNodeParameterSettings;
class FocusCheckBox;
class QLabel;

// Edits the default of a Boolean input or parameter: one "Default:" row
// with a check box. Changes id 0 names the default.
class BooleanNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit BooleanNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

    int typeId() const override;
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

public slots:
    void onCheckBoxBooleanDefToggled(bool checked = true);
    void onBooleanDefFocusIn();
    void onBooleanDefFocusOut();

private:
    QSharedPointer<BooleanNodeParameterSettings> m_typedSettings;
    // The default as it was when the check box took focus.
    bool m_focusDefault = false;
    QPointer<QLabel> m_defaultLabel;
    QPointer<FocusCheckBox> m_defaultCheckBox;
    SettingsEditorRows m_rows;
};
