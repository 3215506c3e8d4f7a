#include "model/parameters/IntegerNodeParameterSettings.h"

#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonValue>

namespace {
const QString kDefault = QString::fromLatin1(settingsKey::IntegerDefault);
const QString kMinimum = QString::fromLatin1(settingsKey::IntegerMinimum);
const QString kMaximum = QString::fromLatin1(settingsKey::IntegerMaximum);
const QString kStep = QString::fromLatin1(settingsKey::IntegerStep);
const QString kUnits = QString::fromLatin1(settingsKey::IntegerUnits);
const QString kSpecial = QString::fromLatin1(settingsKey::IntegerSpecialValue);

// Reads a number member when present, keeping the low 32 bits as the stored
// forms do; answers whether the member was there.
bool readIntMember(const QJsonObject& in, const QString& key, std::int32_t& field)
{
    if (!in.contains(key))
        return false;
    field = static_cast<std::int32_t>(in.value(key).toInteger(0));
    return true;
}

bool readStringMember(const QJsonObject& in, const QString& key, QString& field)
{
    if (!in.contains(key))
        return false;
    field = in.value(key).toString();
    return true;
}
} // namespace

IntegerNodeParameterSettings::IntegerNodeParameterSettings(
    std::int32_t index, const QString& caption, const QString& id, std::int32_t defaultValue,
    const QString& tooltip, std::int32_t minimum, std::int32_t maximum, std::int32_t step,
    const QString& units, const QString& specialValueText, bool checkable, bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultValue(defaultValue)
    , minimum(minimum)
    , maximum(maximum)
    , step(step)
    , units(units)
    , specialValueText(specialValueText)
{}

BaseNodeParameterSettings* IntegerNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int IntegerNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Integer);
}

// Type data: int32 default, minimum, maximum, step, then the units suffix
// and the special-value text as uint32-counted UTF-8.
void IntegerNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendInt32(out, defaultValue);
    binary::appendInt32(out, minimum);
    binary::appendInt32(out, maximum);
    binary::appendInt32(out, step);
    binary::appendString(out, units);
    binary::appendString(out, specialValueText);
}

void IntegerNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << qint32(defaultValue) << qint32(minimum) << qint32(maximum) << qint32(step) << units
            << specialValueText;
}

void IntegerNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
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

bool IntegerNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    defaultValue = ParameterBinaryForm::readInt32(in);
    minimum = ParameterBinaryForm::readInt32(in);
    maximum = ParameterBinaryForm::readInt32(in);
    step = ParameterBinaryForm::readInt32(in);
    // Both texts are stored only once both were read.
    QString unitsInData = ParameterBinaryForm::readString(in);
    QString specialInData = ParameterBinaryForm::readString(in);
    units = unitsInData;
    specialValueText = specialInData;
    return true;
}

bool IntegerNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                  int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    qint32 d = 0, mn = 0, mx = 0, st = 0;
    in >> d >> mn >> mx >> st >> units >> specialValueText;
    defaultValue = d;
    minimum = mn;
    maximum = mx;
    step = st;
    return true;
}

bool IntegerNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    // Absent keys keep the field; the type data counts as read when at least
    // one of the six keys was there.
    bool any = false;
    any |= readIntMember(in, kDefault, defaultValue);
    any |= readIntMember(in, kMinimum, minimum);
    any |= readIntMember(in, kMaximum, maximum);
    any |= readIntMember(in, kStep, step);
    any |= readStringMember(in, kUnits, units);
    any |= readStringMember(in, kSpecial, specialValueText);
    return any;
}

void IntegerNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() != type())
        return;
    const auto& o = static_cast<const IntegerNodeParameterSettings&>(other);
    defaultValue = o.defaultValue;
    minimum = o.minimum;
    maximum = o.maximum;
    step = o.step;
    units = o.units;
    specialValueText = o.specialValueText;
}

bool IntegerNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    if (!BaseNodeParameterSettings::equals(other))
        return false;
    const auto& o = static_cast<const IntegerNodeParameterSettings&>(other);
    return defaultValue == o.defaultValue && minimum == o.minimum && maximum == o.maximum && step == o.step &&
           units == o.units && specialValueText == o.specialValueText;
}

IntegerNodeParameterSettings* newIntegerNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, const int& defaultValue,
                                                              const QString& tooltip, const int& minimum,
                                                              const int& maximum, const int& step,
                                                              const QString& units,
                                                              const QString& specialValueText, bool checkable)
{
    return new IntegerNodeParameterSettings(index, caption, id, defaultValue, tooltip, minimum, maximum, step,
                                            units, specialValueText, checkable, false);
}
