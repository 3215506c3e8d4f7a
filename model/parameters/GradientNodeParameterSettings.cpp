#include "model/parameters/GradientNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QJsonValue>

namespace {
const QString kGradientDef = QString::fromLatin1(settingsKey::GradientDefault);
} // namespace

GradientNodeParameterSettings::GradientNodeParameterSettings()
    : defaultGradient(GradientData::makeDefault())
{}

GradientNodeParameterSettings::GradientNodeParameterSettings(std::int32_t index, const QString& caption,
                                                             const QString& id,
                                                             const GradientData& defaultGradient,
                                                             const QString& tooltip, bool checkable,
                                                             bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultGradient(defaultGradient)
{}

BaseNodeParameterSettings* GradientNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int GradientNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Gradient);
}

void GradientNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (partHasTypeData(part))
        appendGradientBinary(out, defaultGradient);
}

void GradientNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultGradient;
}

void GradientNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    QJsonObject gradient;
    gradientToJson(defaultGradient, gradient);
    out.insert(kGradientDef, gradient);
}

bool GradientNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                    int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        readGradientBinary(in, defaultGradient);
    return true;
}

bool GradientNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultGradient;
    return true;
}

bool GradientNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    const QJsonValue member = in.value(kGradientDef);
    if (!member.isObject())
        return false;
    return gradientFromJson(member.toObject(), defaultGradient);
}

void GradientNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        defaultGradient = static_cast<const GradientNodeParameterSettings&>(other).defaultGradient;
}

bool GradientNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    return BaseNodeParameterSettings::equals(other) &&
           defaultGradient == static_cast<const GradientNodeParameterSettings&>(other).defaultGradient;
}

GradientNodeParameterSettings* newGradientNodeParameterSettings(int index, const QString& caption,
                                                                const QString& id,
                                                                const GradientData& defaultGradient,
                                                                const QString& tooltip, bool checkable)
{
    return new GradientNodeParameterSettings(index, caption, id, defaultGradient, tooltip, checkable, false);
}

void GradientNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultGradient = declaration.gradientDefault;
}
