#include "model/parameters/BooleanNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

namespace {
const QString kBoolDef = QString::fromLatin1(settingsKey::BooleanDefault);
}

BooleanNodeParameterSettings::BooleanNodeParameterSettings(std::int32_t index, const QString& caption,
                                                           const QString& id, bool defaultValue,
                                                           const QString& tooltip, bool checkable,
                                                           bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultValue(defaultValue)
{}

BaseNodeParameterSettings* BooleanNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int BooleanNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Boolean);
}

void BooleanNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (partHasTypeData(part))
        binary::appendBool(out, defaultValue);
}

void BooleanNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultValue;
}

void BooleanNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (partHasTypeData(part))
        out.insert(kBoolDef, defaultValue);
}

bool BooleanNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        defaultValue = ParameterBinaryForm::readBool(in);
    return true;
}

bool BooleanNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                  int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultValue;
    return true;
}

bool BooleanNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    if (!in.contains(kBoolDef))
        return false;
    defaultValue = in.value(kBoolDef).toBool(false);
    return true;
}

void BooleanNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        defaultValue = static_cast<const BooleanNodeParameterSettings&>(other).defaultValue;
}

bool BooleanNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    return BaseNodeParameterSettings::equals(other) &&
           defaultValue == static_cast<const BooleanNodeParameterSettings&>(other).defaultValue;
}

BooleanNodeParameterSettings* newBooleanNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, bool defaultValue,
                                                              const QString& tooltip, bool checkable)
{
    return new BooleanNodeParameterSettings(index, caption, id, defaultValue, tooltip, checkable, false);
}

void BooleanNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultValue = declaration.boolDefault;
}
