#pragma once
#include "model/parameters/NumberNodeParameterSettings.h"

// A whole-number input with a range, a step, an optional units suffix and an
// optional special-value text that the spin box shows in place of the
// minimum (the layer-index input reads "Current Layer" at -1). Nothing
// enforces minimum <= default <= maximum; spin boxes clamp what they show.
// Its JSON keys are "int_def", "int_min", "int_max", "int_inc", "int_units" and
// "int_spec".
class IntegerNodeParameterSettings : public NumberNodeParameterSettings<std::int32_t>
{
public:
    using NumberNodeParameterSettings::NumberNodeParameterSettings;

    BaseNodeParameterSettings* clone() const override;
    QSharedPointer<BaseNodeParameterSettings> sharedClone() const override;
    int type() const override;
};

// A new Integer input definition for the catalogue, not checked and not
// removable; the caller owns it.
IntegerNodeParameterSettings*
newIntegerNodeParameterSettings(int index, const QString& caption, const QString& id, const int& defaultValue,
                                const QString& tooltip, const int& minimum, const int& maximum,
                                const int& step, const QString& units, const QString& specialValueText,
                                bool checkable);
