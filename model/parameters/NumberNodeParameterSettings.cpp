/*
 * Describes how the default, bounds, step and two texts of a number setting are stored and read,
 * for 32-bit integers and for doubles. typeFields ties each member to its JSON key and to a codec
 * chosen by number type, and gives that list to the code that reads and writes settings. The codec
 * for doubles adds a filter that drops numbers that are not finite. applyDeclaration fills the
 * same six members from a catalogue declaration instead, without going through the codecs.
 */
#include "model/parameters/NumberNodeParameterSettings.h"

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"

#include <climits>
#include <cmath>

namespace {
// The JSON keys and the number codec of each number type.
template<typename T> struct NumberCodec;

template<> struct NumberCodec<std::int32_t>
{
    using Codec = Int32SettingsCodec;
    // Indexed by the Key enum below, so both have to keep the same order: keys[Units] is entry 4,
    // the units key.
    static constexpr const char* keys[6] = {settingsKey::IntegerDefault, settingsKey::IntegerMinimum,
                                            settingsKey::IntegerMaximum, settingsKey::IntegerStep,
                                            settingsKey::IntegerUnits,   settingsKey::IntegerSpecialValue};
};

// The Decimal fields (default, bounds, step) are always finite: a NaN or an
// infinity read from any form leaves the field as it was, so that settings
// compare equal to their copies and the editors get a usable range.
struct FiniteDoubleSettingsCodec : DoubleSettingsCodec
{
    // These functions hide the base's reads of the same name; whatever is not redefined here is
    // inherited unchanged. If the base read throws, keepFinite is not reached and value stays as
    // it was.
    static void readBinary(BinaryStreamReader& in, double& value)
    {
        double read = 0.0;
        DoubleSettingsCodec::readBinary(in, read);
        keepFinite(read, value);
    }
    static bool readStream(QDataStream& in, double& value)
    {
        double read = 0.0;
        const bool taken = DoubleSettingsCodec::readStream(in, read);
        keepFinite(read, value);
        // The base's result is passed on even when the number was dropped, so a NaN still counts
        // as read and does not by itself make the whole read fail.
        return taken;
    }
    static JsonTaken fromJson(const QJsonValue& json, double& field)
    {
        double read = 0.0;
        const JsonTaken taken = DoubleSettingsCodec::fromJson(json, read);
        keepFinite(read, field);
        return taken;
    }

private:
    // With 2.5 in the field, reading 7 stores 7, while reading an infinity leaves 2.5.
    static void keepFinite(double read, double& field)
    {
        if (std::isfinite(read))
            field = read;
    }
};

template<> struct NumberCodec<double>
{
    using Codec = FiniteDoubleSettingsCodec;
    static constexpr const char* keys[6] = {settingsKey::DecimalDefault, settingsKey::DecimalMinimum,
                                            settingsKey::DecimalMaximum, settingsKey::DecimalStep,
                                            settingsKey::DecimalUnits,   settingsKey::DecimalSpecialValue};
};

// Unscoped, so that its values serve directly as indexes into keys.
enum Key
{
    Default,
    Minimum,
    Maximum,
    Step,
    Units,
    Special,
};
} // namespace

// The parameters share the members' names: in the initialiser list the outer name is the member
// and the one in brackets the argument.
template<typename T>
NumberNodeParameterSettings<T>::NumberNodeParameterSettings(std::int32_t index, const QString& caption,
                                                            const QString& id, T defaultValue,
                                                            const QString& tooltip, T minimum, T maximum,
                                                            T step, const QString& units,
                                                            const QString& specialValueText, bool checkable,
                                                            bool checked)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultValue(defaultValue)
    , minimum(minimum)
    , maximum(maximum)
    , step(step)
    , units(units)
    , specialValueText(specialValueText)
{}

// The list is built on the first call and shared by all settings of the same number type. It can
// be shared because it names members, not the addresses of one object's fields. Its order is the
// order of the type data, so moving an entry changes the stored form.
template<typename T> const SettingsFields& NumberNodeParameterSettings<T>::typeFields() const
{
    using S = NumberNodeParameterSettings<T>;
    using Number = typename NumberCodec<T>::Codec;
    const auto& keys = NumberCodec<T>::keys;
    // The texts are stored only once both were read.
    static const SettingsFields fields{
        settingsField<Number, &S::defaultValue>(keys[Default]),
        settingsField<Number, &S::minimum>(keys[Minimum]),
        settingsField<Number, &S::maximum>(keys[Maximum]),
        settingsField<Number, &S::step>(keys[Step]),
        settingsField<TextSettingsCodec, &S::units>(keys[Units], {JsonAbsent::Keep, INT_MIN, true}),
        settingsField<TextSettingsCodec, &S::specialValueText>(keys[Special]),
    };
    return fields;
}

// NumberFields picks the declaration's members for this number type. All six fields are
// overwritten, so an empty text in the declaration clears the one held here; index, caption and id
// are not touched.
template<typename T>
void NumberNodeParameterSettings<T>::applyDeclaration(const ParameterDeclaration& declaration)
{
    using Fields = NumberFields<T>;
    defaultValue = declaration.*Fields::defaultValue;
    minimum = declaration.*Fields::minimum;
    maximum = declaration.*Fields::maximum;
    step = declaration.*Fields::step;
    units = QString::fromStdString(declaration.units);
    specialValueText = QString::fromStdString(declaration.specialValueText);
}

// The only two number types supported: NumberCodec is defined for no other, and the header expects
// these instantiations from here.
template class NumberNodeParameterSettings<std::int32_t>;
template class NumberNodeParameterSettings<double>;
