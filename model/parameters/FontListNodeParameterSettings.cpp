#include "model/parameters/FontListNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonValue>

namespace {
const QString kFontListDefault = QString::fromLatin1(settingsKey::FontListDefault);
} // namespace

FontListNodeParameterSettings::FontListNodeParameterSettings(std::int32_t index, const QString& caption,
                                                             const QString& id, const QString& tooltip,
                                                             const QString& defaultFont)
    : BaseNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultFont(defaultFont)
{}

BaseNodeParameterSettings* FontListNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int FontListNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::FontList);
}

void FontListNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (partHasTypeData(part))
        binary::appendString(out, defaultFont);
}

void FontListNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultFont;
}

void FontListNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (partHasTypeData(part))
        out.insert(kFontListDefault, defaultFont);
}

bool FontListNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                    int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        defaultFont = ParameterBinaryForm::readString(in);
    return true;
}

bool FontListNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                   int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultFont;
    return true;
}

bool FontListNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    if (!in.contains(kFontListDefault))
        return false;
    defaultFont = in.value(kFontListDefault).toString();
    return true;
}

void FontListNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        defaultFont = static_cast<const FontListNodeParameterSettings&>(other).defaultFont;
}

bool FontListNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    return BaseNodeParameterSettings::equals(other) &&
           defaultFont == static_cast<const FontListNodeParameterSettings&>(other).defaultFont;
}

void FontListNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultFont = QString::fromStdString(declaration.textDefault);
}
