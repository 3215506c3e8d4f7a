#include "model/parameters/NumberNodeParameterSettings.h"

#include "catalogue/core/InputDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"

#include <QJsonValue>

namespace {
// The JSON keys and the number codecs of each number type.
template<typename T> struct NumberCodec;

template<> struct NumberCodec<std::int32_t>
{
    static constexpr const char* keys[6] = {settingsKey::IntegerDefault, settingsKey::IntegerMinimum,
                                            settingsKey::IntegerMaximum, settingsKey::IntegerStep,
                                            settingsKey::IntegerUnits,   settingsKey::IntegerSpecialValue};
    static void append(QByteArray& out, std::int32_t value) { binary::appendInt32(out, value); }
    static std::int32_t read(BinaryStreamReader& in) { return ParameterBinaryForm::readInt32(in); }
    static void write(QDataStream& out, std::int32_t value) { out << qint32(value); }
    static std::int32_t read(QDataStream& in)
    {
        qint32 value = 0;
        in >> value;
        return value;
    }
    // The low 32 bits of the member, as the stored forms keep them.
    static std::int32_t fromJson(const QJsonValue& value)
    {
        return static_cast<std::int32_t>(value.toInteger(0));
    }
};

template<> struct NumberCodec<double>
{
    static constexpr const char* keys[6] = {settingsKey::DecimalDefault, settingsKey::DecimalMinimum,
                                            settingsKey::DecimalMaximum, settingsKey::DecimalStep,
                                            settingsKey::DecimalUnits,   settingsKey::DecimalSpecialValue};
    static void append(QByteArray& out, double value) { binary::appendDouble(out, value); }
    static double read(BinaryStreamReader& in)
    {
        double value = 0.0;
        in.readDouble(value);
        return value;
    }
    static void write(QDataStream& out, double value) { out << value; }
    static double read(QDataStream& in)
    {
        double value = 0.0;
        in >> value;
        return value;
    }
    static double fromJson(const QJsonValue& value) { return value.toDouble(0.0); }
};

enum Key
{
    Default,
    Minimum,
    Maximum,
    Step,
    Units,
    Special,
};

template<typename T> QString key(Key which)
{
    return QString::fromLatin1(NumberCodec<T>::keys[which]);
}

template<typename T> bool readNumber(const QJsonObject& in, Key which, T& field)
{
    const QString name = key<T>(which);
    if (!in.contains(name))
        return false;
    field = NumberCodec<T>::fromJson(in.value(name));
    return true;
}

bool readText(const QJsonObject& in, const QString& name, QString& field)
{
    if (!in.contains(name))
        return false;
    field = in.value(name).toString();
    return true;
}
} // namespace

template<typename T>
NumberNodeParameterSettings<T>::NumberNodeParameterSettings(std::int32_t index, const QString& caption,
                                                            const QString& id, T defaultValue,
                                                            const QString& tooltip, T minimum, T maximum,
                                                            T step, const QString& units,
                                                            const QString& specialValueText, bool checkable,
                                                            bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultValue(defaultValue)
    , minimum(minimum)
    , maximum(maximum)
    , step(step)
    , units(units)
    , specialValueText(specialValueText)
{}

template<typename T>
void NumberNodeParameterSettings<T>::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    for (T number : {defaultValue, minimum, maximum, step})
        NumberCodec<T>::append(out, number);
    binary::appendString(out, units);
    binary::appendString(out, specialValueText);
}

template<typename T>
void NumberNodeParameterSettings<T>::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (!partHasTypeData(part))
        return;
    for (T number : {defaultValue, minimum, maximum, step})
        NumberCodec<T>::write(out, number);
    out << units << specialValueText;
}

template<typename T>
void NumberNodeParameterSettings<T>::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    out.insert(key<T>(Default), defaultValue);
    out.insert(key<T>(Minimum), minimum);
    out.insert(key<T>(Maximum), maximum);
    out.insert(key<T>(Step), step);
    out.insert(key<T>(Units), units);
    out.insert(key<T>(Special), specialValueText);
}

template<typename T>
bool NumberNodeParameterSettings<T>::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                     int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultValue = NumberCodec<T>::read(in);
    minimum = NumberCodec<T>::read(in);
    maximum = NumberCodec<T>::read(in);
    step = NumberCodec<T>::read(in);
    QString unitsInData = ParameterBinaryForm::readString(in);
    QString specialInData = ParameterBinaryForm::readString(in);
    units = unitsInData;
    specialValueText = specialInData;
    return true;
}

template<typename T>
bool NumberNodeParameterSettings<T>::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                    int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultValue = NumberCodec<T>::read(in);
    minimum = NumberCodec<T>::read(in);
    maximum = NumberCodec<T>::read(in);
    step = NumberCodec<T>::read(in);
    in >> units >> specialValueText;
    return true;
}

template<typename T>
bool NumberNodeParameterSettings<T>::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    bool any = false;
    any |= readNumber(in, Default, defaultValue);
    any |= readNumber(in, Minimum, minimum);
    any |= readNumber(in, Maximum, maximum);
    any |= readNumber(in, Step, step);
    any |= readText(in, key<T>(Units), units);
    any |= readText(in, key<T>(Special), specialValueText);
    return any;
}

template<typename T> void NumberNodeParameterSettings<T>::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const NumberNodeParameterSettings&>(other);
    defaultValue = o.defaultValue;
    minimum = o.minimum;
    maximum = o.maximum;
    step = o.step;
    units = o.units;
    specialValueText = o.specialValueText;
}

template<typename T> bool NumberNodeParameterSettings<T>::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const NumberNodeParameterSettings&>(other);
    return defaultValue == o.defaultValue && minimum == o.minimum && maximum == o.maximum && step == o.step &&
           units == o.units && specialValueText == o.specialValueText;
}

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

template class NumberNodeParameterSettings<std::int32_t>;
template class NumberNodeParameterSettings<double>;
