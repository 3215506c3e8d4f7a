#pragma once
#include "base/values/GradientData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QPointer>

class GradientNodeParameterSettings;
#include "model/editors/GradientSelectorWidget.h"
class QLabel;

// Edits the default gradient of a Gradient input or parameter ("Default" and
// a gradient selector). The selector reports only accepted dialogs whose
// gradient differs, so each report is one undo step.
class GradientNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit GradientNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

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

    GradientSelectorWidget* defaultSelector() const { return m_selector; }

public slots:
    void onUserGradientDefChanged(GradientData old_gradient, GradientData new_gradient);
    void onGradientDefValueChanged(GradientData new_gradient);

private:
    QSharedPointer<GradientNodeParameterSettings> m_typedSettings;
    // The default as it was before the last accepted change.
    GradientData m_previousGradient;
    QPointer<QLabel> m_label;
    QPointer<GradientSelectorWidget> m_selector;
    SettingsEditorRows m_rows;
};
