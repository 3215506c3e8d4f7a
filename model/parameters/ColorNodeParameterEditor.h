#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QColor>
#include <QPointer>

class ColorNodeParameterSettings;
#include "model/widgets/ColorSelectorWidget.h"
class QLabel;

// Edits the default colour of a Color input or parameter ("Default:" and a
// colour selector). Each colour the user picks in the selector's dialog is
// one finished edit at once; the field has no focus protocol.
class ColorNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit ColorNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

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

    ColorSelectorWidget* defaultSelector() const { return m_selector; }

public slots:
    void onColorDefValueChanged(QColor new_color);
    void onUserColorDefChanged(QColor old_color, QColor new_color);

private:
    QSharedPointer<ColorNodeParameterSettings> m_typedSettings;
    QColor m_colorBefore;
    QPointer<QLabel> m_label;
    QPointer<ColorSelectorWidget> m_selector;
    SettingsEditorRows m_rows;
};
