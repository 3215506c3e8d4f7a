#pragma once
#include "model/parameters/NumberNodeParameterSettings.h"

// A floating-point input with default, range, step, a units suffix (shown
// after the number, no conversion) and a special-value text shown in place
// of the minimum. Nothing ties the default to the range.
// Its JSON keys are "dbl_def", "dbl_min", "dbl_max", "dbl_inc", "dbl_units" and
// "dbl_spec".
class DecimalNodeParameterSettings : public NumberNodeParameterSettings<double>
{
public:
    using NumberNodeParameterSettings::NumberNodeParameterSettings;

    BaseNodeParameterSettings* clone() const override;
    QSharedPointer<BaseNodeParameterSettings> sharedClone() const override;
    int type() const override;
};

// A new Decimal input definition for the catalogue, not checked and not
// removable; the caller owns it.
DecimalNodeParameterSettings*
newDecimalNodeParameterSettings(int index, const QString& caption, const QString& id, double defaultValue,
                                const QString& tooltip, double minimum, double maximum, double step,
                                const QString& units, const QString& specialValueText, bool checkable);
