#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusPlainTextEdit.h"

#include <QPointer>

class QLabel;
class StringNodeParameterSettings;

// Edits the type data of a String input or parameter: "Text Type:" (simple
// text or script code) above "Default:" (a multi-line text).
class StringNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    enum ChangeId
    {
        DefaultChange = 0,
        TextTypeChange = 1,
    };

    explicit StringNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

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

    FocusPlainTextEdit* defaultEdit() const { return m_textEdit; }
    FocusComboBox* textTypeBox() const { return m_typeComboBox; }

public slots:
    void onPlainTextEditStringDefTextChanged();
    void onStringDefFocusIn();
    void onStringDefFocusOut();
    void onComboBoxDataTypeIndexChanged(int index);
    void onComboBoxDataTypeFocusIn();
    void onComboBoxDataTypeFocusOut();

private:
    QSharedPointer<StringNodeParameterSettings> m_typedSettings;
    QString m_focusText;
    std::int32_t m_focusType = 0;
    QPointer<QLabel> m_textLabel;
    QPointer<FocusPlainTextEdit> m_textEdit;
    QPointer<QLabel> m_typeLabel;
    QPointer<FocusComboBox> m_typeComboBox;
    SettingsEditorRows m_rows;
};
