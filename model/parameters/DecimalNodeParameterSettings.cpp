#include "model/parameters/DecimalNodeParameterSettings.h"

#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonValue>

namespace {
const QString kDefault = QString::fromLatin1(settingsKey::DecimalDefault);
const QString kMinimum = QString::fromLatin1(settingsKey::DecimalMinimum);
const QString kMaximum = QString::fromLatin1(settingsKey::DecimalMaximum);
const QString kStep = QString::fromLatin1(settingsKey::DecimalStep);
const QString kUnits = QString::fromLatin1(settingsKey::DecimalUnits);
const QString kSpecial = QString::fromLatin1(settingsKey::DecimalSpecialValue);

bool readNumber(const QJsonObject& in, const QString& key, double& field)
{
    if (!in.contains(key))
        return false;
    field = in.value(key).toDouble(0.0);
    return true;
}

bool readText(const QJsonObject& in, const QString& key, QString& field)
{
    if (!in.contains(key))
        return false;
    field = in.value(key).toString();
    return true;
}

double readDouble(BinaryStreamReader& in)
{
    double value = 0.0;
    in.readDouble(value);
    return value;
}

// Equal numbers; NaN never equals anything.
bool same(double a, double b)
{
    return a == b;
}
} // namespace

DecimalNodeParameterSettings::DecimalNodeParameterSettings(std::int32_t index, const QString& caption,
                                                           const QString& id, double defaultValue,
                                                           const QString& tooltip, double minimum,
                                                           double maximum, double step, const QString& units,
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

BaseNodeParameterSettings* DecimalNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int DecimalNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Decimal);
}

// Type data: float64 default, minimum, maximum, step, then the units and the
// special-value text as uint32-counted UTF-8.
void DecimalNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendDouble(out, defaultValue);
    binary::appendDouble(out, minimum);
    binary::appendDouble(out, maximum);
    binary::appendDouble(out, step);
    binary::appendString(out, units);
    binary::appendString(out, specialValueText);
}

void DecimalNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultValue << minimum << maximum << step << units << specialValueText;
}

void DecimalNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    out.insert(kDefault, defaultValue);
    out.insert(kMinimum, minimum);
    out.insert(kMaximum, maximum);
    out.insert(kStep, step);
    out.insert(kUnits, units);
    out.insert(kSpecial, specialValueText);
}

bool DecimalNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultValue = readDouble(in);
    minimum = readDouble(in);
    maximum = readDouble(in);
    step = readDouble(in);
    units = ParameterBinaryForm::readString(in);
    specialValueText = ParameterBinaryForm::readString(in);
    return true;
}

bool DecimalNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                  int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultValue >> minimum >> maximum >> step >> units >> specialValueText;
    return true;
}

bool DecimalNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    // Absent keys keep the field; the type data counts as read when at least
    // one of the six keys was there.
    bool any = false;
    any |= readNumber(in, kDefault, defaultValue);
    any |= readNumber(in, kMinimum, minimum);
    any |= readNumber(in, kMaximum, maximum);
    any |= readNumber(in, kStep, step);
    any |= readText(in, kUnits, units);
    any |= readText(in, kSpecial, specialValueText);
    return any;
}

void DecimalNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const DecimalNodeParameterSettings&>(other);
    defaultValue = o.defaultValue;
    minimum = o.minimum;
    maximum = o.maximum;
    step = o.step;
    units = o.units;
    specialValueText = o.specialValueText;
}

bool DecimalNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const DecimalNodeParameterSettings&>(other);
    return same(defaultValue, o.defaultValue) && same(minimum, o.minimum) && same(maximum, o.maximum) &&
           same(step, o.step) && units == o.units && specialValueText == o.specialValueText;
}

DecimalNodeParameterSettings*
newDecimalNodeParameterSettings(int index, const QString& caption, const QString& id, double defaultValue,
                                const QString& tooltip, double minimum, double maximum, double step,
                                const QString& units, const QString& specialValueText, bool checkable)
{
    return new DecimalNodeParameterSettings(index, caption, id, defaultValue, tooltip, minimum, maximum, step,
                                            units, specialValueText, checkable, false);
}
