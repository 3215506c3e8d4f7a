/*
 * Defines the settings of a Color input and how the default colour is stored as binary,
 * QDataStream and JSON. typeFields() ties defaultColor to its JSON key and to RgbSettingsCodec,
 * which has a write and read pair for each form. The binary and JSON readers clamp every channel
 * to 0..255 and replace the whole colour, alpha included.
 */
#include "model/parameters/ColorNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/types/NodePortType.h"

#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>

namespace {
// Takes 64 bits so that a large number is clamped before it is narrowed to int: 300 gives 255 and
// -5 gives 0.
int clampChannel(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, 255));
}

// Binary: uint16 red, green, blue; JSON: an object of "r", "g" and "b"
// (0..255). Both keep an opaque colour; the stream keeps the whole QColor,
// but an extended-range one whose half-float channels are not all finite
// leaves the colour as it was (it would not even equal itself).
struct RgbSettingsCodec
{
    using Value = QColor;
    static void appendBinary(QByteArray& out, const QColor& color)
    {
        // red(), green() and blue() return 0..255, so the casts lose nothing. The order must match
        // readBinary(), as nothing in the bytes names the channels.
        binary::appendUInt16(out, quint16(color.red()));
        binary::appendUInt16(out, quint16(color.green()));
        binary::appendUInt16(out, quint16(color.blue()));
    }
    static void readBinary(BinaryStreamReader& in, QColor& color)
    {
        quint16 r = 0, g = 0, b = 0;
        in.readUInt16(r).readUInt16(g).readUInt16(b);
        // A channel above 255 is not a colour QColor accepts; it reads as 255.
        color = QColor(clampChannel(r), clampChannel(g), clampChannel(b));
    }
    static void writeStream(QDataStream& out, const QColor& color) { out << color; }
    static bool readStream(QDataStream& in, QColor& color)
    {
        // Read into a local first, so that a rejected colour never reaches the caller's value.
        QColor read;
        in >> read;
        if (std::isfinite(read.redF()) && std::isfinite(read.greenF()) && std::isfinite(read.blueF()) &&
            std::isfinite(read.alphaF()))
            color = read;
        // A rejected colour still counts as read: its bytes are already consumed, so what follows
        // in the stream stays aligned.
        return true;
    }
    static QJsonValue toJson(const QColor& color)
    {
        QJsonObject object;
        object.insert(QLatin1String(settingsKey::ColorRed), color.red());
        object.insert(QLatin1String(settingsKey::ColorGreen), color.green());
        object.insert(QLatin1String(settingsKey::ColorBlue), color.blue());
        return object;
    }
    static JsonTaken fromJson(const QJsonValue& value, QColor& color)
    {
        // Anything but an object is turned down before the colour is touched.
        if (!value.isObject())
            return JsonTaken::No;
        const QJsonObject object = value.toObject();
        const auto channel = [&object](const char* key) {
            // A channel that is absent, not a number or not whole becomes 0. An object with r =
            // 300, g = -5 and no b therefore gives (255, 0, 0).
            return clampChannel(object.value(QLatin1String(key)).toInteger(0));
        };
        color = QColor(channel(settingsKey::ColorRed), channel(settingsKey::ColorGreen),
                       channel(settingsKey::ColorBlue));
        return JsonTaken::Yes;
    }
};
} // namespace

ColorNodeParameterSettings::ColorNodeParameterSettings(std::int32_t index, const QString& caption,
                                                       const QString& id, const QColor& defaultColor,
                                                       const QString& tooltip, bool checkable, bool checked)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, checked)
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

const SettingsFields& ColorNodeParameterSettings::typeFields() const
{
    using S = ColorNodeParameterSettings;
    // Built on the first call and shared by all instances. This works because it holds a pointer
    // to the member, not a colour of one object.
    static const SettingsFields fields{
        settingsField<RgbSettingsCodec, &S::defaultColor>(settingsKey::ColorDefault, {JsonAbsent::Refuse}),
    };
    return fields;
}

ColorNodeParameterSettings* newColorNodeParameterSettings(int index, const QString& caption,
                                                          const QString& id, const QColor& defaultColor,
                                                          const QString& tooltip, bool checkable,
                                                          bool checked)
{
    // The checked state is passed through here, while the Decimal counterpart fixes it to false.
    return new ColorNodeParameterSettings(index, caption, id, defaultColor, tooltip, checkable, checked);
}

void ColorNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    // The settings keep red, green and blue; a default is opaque.
    const Color& color = declaration.colorDefault;
    defaultColor = QColor(color.red(), color.green(), color.blue());
}
