#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusLineEdit.h"

#include <QPointer>

class DecimalNodeParameterSettings;
class QLabel;
class TypesRegistry;

// Edits the type data of a Decimal input or parameter: "Default:", "Min:",
// "Max:", "Step:" and "Units:". The special-value text has no field here.
class DecimalNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    // Changes ids of the fields; any other id is treated as the default.
    enum ChangeId
    {
        DefaultChange = 0,
        MinimumChange = 1,
        MaximumChange = 2,
        StepChange = 3,
        UnitsChange = 4,
    };

    explicit DecimalNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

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

    FocusDoubleSpinBox* numberWidget(int changesId) const;
    FocusLineEdit* unitsWidget() const { return m_unitsLineEdit; }

public slots:
    void onSpinBoxDecimalDefValueChanged(double value);
    void onDecimalDefFocusIn();
    void onDecimalDefFocusOut();
    void onSpinBoxDecimalMinChanged(double value);
    void onDecimalMinFocusIn();
    void onDecimalMinFocusOut();
    void onSpinBoxDecimalMaxChanged(double value);
    void onDecimalMaxFocusIn();
    void onDecimalMaxFocusOut();
    void onSpinBoxDecimalIncrementChanged(double value);
    void onDecimalIncFocusIn();
    void onDecimalIncFocusOut();
    void onLineEditDecimalUnitsChanged(const QString& new_text);
    void onDecimalUnitsFocusIn();
    void onDecimalUnitsFocusOut();

private:
    double& numberField(int changesId) const;
    void reportIfChanged(int changesId);

    QSharedPointer<DecimalNodeParameterSettings> m_typedSettings;
    // One remembered number serves the four number fields: one has focus at
    // a time.
    double m_focusNumber = 0.0;
    QString m_focusUnits;
    QPointer<QLabel> m_defaultLabel;
    QPointer<FocusDoubleSpinBox> m_defaultSpinBox;
    QPointer<QLabel> m_minLabel;
    QPointer<FocusDoubleSpinBox> m_minSpinBox;
    QPointer<QLabel> m_maxLabel;
    QPointer<FocusDoubleSpinBox> m_maxSpinBox;
    QPointer<QLabel> m_stepLabel;
    QPointer<FocusDoubleSpinBox> m_stepSpinBox;
    QPointer<QLabel> m_unitsLabel;
    QPointer<FocusLineEdit> m_unitsLineEdit;
    SettingsEditorRows m_rows;
};

// A spin box for decimal settings fields: 8 decimals, the range and the value.
FocusDoubleSpinBox* makeDecimalSpinBox(QWidget* parent, double value, double minimum, double maximum);

void registerDecimalParameterFactories(TypesRegistry& registry);
