#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/pickers/FontComboBox.h"

#include <QLabel>
#include <QPointer>

class FontListNodeParameterSettings;

// Edits the default font of a Font List input or parameter: the row
// "Default:" with a font combo box, reported on focus-out when it changed.
// A default that Photoshop's font list lacks is kept (shown as missing).
class FontListNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit FontListNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);
    ~FontListNodeParameterEditor() override;

    int typeId() const override;
    // Change 0 only: the font as a QString each way.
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

    FontComboBox* comboBox() const { return m_combo; }

public slots:
    void onFontChanged(const QString& value);
    void onFontNameDefFocusIn();
    void onFontNameDefFocusOut();

private:
    QSharedPointer<FontListNodeParameterSettings> m_typedSettings;
    QString m_oldText;
    QPointer<QLabel> m_label;
    QPointer<FontComboBox> m_combo;
    SettingsEditorRows m_rows;
};
