#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <cstdint>
#include <limits>

// What the settings of a number input keep for its number type: the keys of
// its JSON form and how one number is written and read in each form.
template<typename T> struct NumberSettingsForm;

// The settings of a number input: default, range, step, a units suffix (shown
// after the number, no conversion) and a special-value text that the spin box
// shows in place of the minimum. Nothing ties the default to the range;
// spin boxes clamp what they show. Integer and Decimal inputs are this class
// over std::int32_t and double.
template<typename T> class NumberNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    using Form = NumberSettingsForm<T>;

    NumberNodeParameterSettings() = default;
    NumberNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id, T defaultValue,
                                const QString& tooltip, T minimum, T maximum, T step, const QString& units,
                                const QString& specialValueText, bool checkable, bool checked);

    // Type data in every form: default, minimum, maximum, step, then the
    // units suffix and the special-value text (uint32-counted UTF-8 in
    // binary). A binary read stores the two texts only once both were read.
    // Absent JSON keys keep the field; the type data counts as read when at
    // least one of the six keys was there. NaN never equals anything.
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    T defaultValue = 0;
    T minimum = std::numeric_limits<T>::lowest();
    T maximum = std::numeric_limits<T>::max();
    T step = Form::kDefaultStep;
    QString units;
    QString specialValueText;
};

template<> struct NumberSettingsForm<std::int32_t>
{
    static constexpr std::int32_t kDefaultStep = 1;
};

template<> struct NumberSettingsForm<double>
{
    static constexpr double kDefaultStep = 0.1;
};

extern template class NumberNodeParameterSettings<std::int32_t>;
extern template class NumberNodeParameterSettings<double>;
