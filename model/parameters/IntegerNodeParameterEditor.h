#pragma once
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/NumberNodeParameterEditor.h"

// Edits the type data of an Integer input or parameter: the rows "Default:",
// "Min:", "Max:" and "Units:". The three spin boxes cover the whole int32
// range, so that every stored number is shown as it is and merely passing
// through a field changes nothing.
class IntegerNodeParameterEditor : public NumberNodeParameterEditor<std::int32_t>
{
    Q_OBJECT
public:
    // Changes ids of the fields; any other id is treated as the default.
    enum ChangeId
    {
        DefaultChange = 0,
        MinimumChange = 1,
        MaximumChange = 2,
        UnitsChange = 3,
    };

    explicit IntegerNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

    int typeId() const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;

public slots:
    void onSpinBoxIntegerDefValueChanged(int value) { onNumberChanged(DefaultChange, value); }
    void onIntegerDefFocusIn() { onFieldFocusIn(DefaultChange); }
    void onIntegerDefFocusOut() { onFieldFocusOut(DefaultChange); }
    void onSpinBoxIntegerMinChanged(int value) { onNumberChanged(MinimumChange, value); }
    void onIntegerMinFocusIn() { onFieldFocusIn(MinimumChange); }
    void onIntegerMinFocusOut() { onFieldFocusOut(MinimumChange); }
    void onSpinBoxIntegerMaxChanged(int value) { onNumberChanged(MaximumChange, value); }
    void onIntegerMaxFocusIn() { onFieldFocusIn(MaximumChange); }
    void onIntegerMaxFocusOut() { onFieldFocusOut(MaximumChange); }
    void onLineEditIntegerUnitsChanged(const QString& new_text) { onUnitsChanged(new_text); }
    void onIntegerUnitsFocusIn() { onFieldFocusIn(UnitsChange); }
    void onIntegerUnitsFocusOut() { onFieldFocusOut(UnitsChange); }
};
