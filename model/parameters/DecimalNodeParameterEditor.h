#pragma once
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/NumberNodeParameterEditor.h"

// Edits the type data of a Decimal input or parameter: "Default:", "Min:",
// "Max:", "Step:" and "Units:". The special-value text has no field here.
class DecimalNodeParameterEditor : public NumberNodeParameterEditor<double>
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
    BaseNodeParameter* createParameter(bool creationFlag) override;

public slots:
    void onSpinBoxDecimalDefValueChanged(double value) { onNumberChanged(DefaultChange, value); }
    void onDecimalDefFocusIn() { onFieldFocusIn(DefaultChange); }
    void onDecimalDefFocusOut() { onFieldFocusOut(DefaultChange); }
    void onSpinBoxDecimalMinChanged(double value) { onNumberChanged(MinimumChange, value); }
    void onDecimalMinFocusIn() { onFieldFocusIn(MinimumChange); }
    void onDecimalMinFocusOut() { onFieldFocusOut(MinimumChange); }
    void onSpinBoxDecimalMaxChanged(double value) { onNumberChanged(MaximumChange, value); }
    void onDecimalMaxFocusIn() { onFieldFocusIn(MaximumChange); }
    void onDecimalMaxFocusOut() { onFieldFocusOut(MaximumChange); }
    void onSpinBoxDecimalIncrementChanged(double value) { onNumberChanged(StepChange, value); }
    void onDecimalIncFocusIn() { onFieldFocusIn(StepChange); }
    void onDecimalIncFocusOut() { onFieldFocusOut(StepChange); }
    void onLineEditDecimalUnitsChanged(const QString& new_text) { onUnitsChanged(new_text); }
    void onDecimalUnitsFocusIn() { onFieldFocusIn(UnitsChange); }
    void onDecimalUnitsFocusOut() { onFieldFocusOut(UnitsChange); }
};
