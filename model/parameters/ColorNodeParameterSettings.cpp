#include "model/parameters/ColorNodeParameterSettings.h"

#include "catalogue/core/ParameterDeclaration.h"
#include "catalogue/core/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/types/NodePortType.h"

#include "files/stream/BinaryStreamReader.h"

#include <QJsonValue>
#include <algorithm>

namespace {
const QString kColorDef = QString::fromLatin1(settingsKey::ColorDefault);

int clampChannel(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, 255));
}
} // namespace

ColorNodeParameterSettings::ColorNodeParameterSettings(std::int32_t index, const QString& caption,
                                                       const QString& id, const QColor& defaultColor,
                                                       const QString& tooltip, bool checkable, bool checked)
    : BaseNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
    , defaultColor(defaultColor)
{}

BaseNodeParameterSettings* ColorNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int ColorNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Color);
}

// Type data: uint16 red, green, blue (0..255).
void ColorNodeParameterSettings::saveToBinData(QByteArray& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToBinData(out, part);
    if (!partHasTypeData(part))
        return;
    binary::appendUInt16(out, quint16(defaultColor.red()));
    binary::appendUInt16(out, quint16(defaultColor.green()));
    binary::appendUInt16(out, quint16(defaultColor.blue()));
}

void ColorNodeParameterSettings::saveToStream(QDataStream& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToStream(out, part);
    if (partHasTypeData(part))
        out << defaultColor;
}

void ColorNodeParameterSettings::saveToJson(QJsonObject& out, SettingsPart part) const
{
    BaseNodeParameterSettings::saveToJson(out, part);
    if (!partHasTypeData(part))
        return;
    QJsonObject color;
    color.insert(QString::fromLatin1(settingsKey::ColorRed), defaultColor.red());
    color.insert(QString::fromLatin1(settingsKey::ColorGreen), defaultColor.green());
    color.insert(QString::fromLatin1(settingsKey::ColorBlue), defaultColor.blue());
    out.insert(kColorDef, color);
}

bool ColorNodeParameterSettings::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                                 int version)
{
    if (!BaseNodeParameterSettings::loadFromBinData(in, part, typeRead, version))
        return false;
    if (!partHasTypeData(part))
        return true;
    quint16 r = 0, g = 0, b = 0;
    in.readUInt16(r).readUInt16(g).readUInt16(b);
    // A channel above 255 is not a colour QColor accepts; it reads as 255.
    defaultColor = QColor(clampChannel(r), clampChannel(g), clampChannel(b));
    return true;
}

bool ColorNodeParameterSettings::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                                int version)
{
    if (!BaseNodeParameterSettings::loadFromStream(in, part, typeRead, version))
        return false;
    if (partHasTypeData(part))
        in >> defaultColor;
    return true;
}

bool ColorNodeParameterSettings::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead)
{
    if (!BaseNodeParameterSettings::loadFromJson(in, part, typeRead))
        return false;
    if (!partHasTypeData(part))
        return true;
    const QJsonValue member = in.value(kColorDef);
    if (!member.isObject())
        return false;
    const QJsonObject color = member.toObject();
    const auto channel = [&color](const char* key) {
        return clampChannel(color.value(QLatin1String(key)).toInteger(0));
    };
    defaultColor = QColor(channel("r"), channel("g"), channel("b"));
    return true;
}

void ColorNodeParameterSettings::copyFrom(const BaseNodeParameterSettings& other)
{
    BaseNodeParameterSettings::copyFrom(other);
    if (other.type() == type())
        defaultColor = static_cast<const ColorNodeParameterSettings&>(other).defaultColor;
}

bool ColorNodeParameterSettings::equals(const BaseNodeParameterSettings& other) const
{
    return BaseNodeParameterSettings::equals(other) &&
           defaultColor == static_cast<const ColorNodeParameterSettings&>(other).defaultColor;
}

ColorNodeParameterSettings* newColorNodeParameterSettings(int index, const QString& caption,
                                                          const QString& id, const QColor& defaultColor,
                                                          const QString& tooltip, bool checkable,
                                                          bool checked)
{
    return new ColorNodeParameterSettings(index, caption, id, defaultColor, tooltip, checkable, checked);
}

void ColorNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    // The settings keep red, green and blue; a default is opaque.
    const Color& color = declaration.colorDefault;
    defaultColor = QColor(color.red(), color.green(), color.blue());
}
