/*
 * Turns values of a style document into QColor fields and colours back into JSON text or arrays. A
 * caller takes a section first, then passes it with a key to a reader, which writes through the
 * reference it is given. The plain and optional readers share one value rule; minimap and comment
 * values each have their own. Nothing is kept between calls.
 */
#include "canvas/StyleJson.h"

namespace QtNodes::StyleJson {

QJsonObject section(const QJsonDocument& document, const QString& name)
{
    if (!document.isObject())
        return {};
    // A missing name, or a member that is not an object, also ends as an empty object, so readers
    // then see every key as missing.
    return document.object().value(name).toObject();
}

bool hasSection(const QJsonDocument& document, const QString& name)
{
    // Also true for a member that is null or not an object, which section() reads as empty.
    return document.isObject() && document.object().contains(name);
}

QColor colorFromName(const QString& text)
{
    if (text.isEmpty())
        return {};
    return QColor::fromString(text);
}

namespace {
void readColorValue(const QJsonValue& value, QColor& color)
{
    if (value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.size() < 3)
            return;
        // An element that is not a whole number counts as 0, and a component outside 0 to 255
        // makes the colour invalid, as in [300, 0, 0].
        color = QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt());
        return;
    }
    color = colorFromName(value.toString());
}
} // namespace

void readPlainColor(const QJsonObject& section, const QString& key, QColor& color)
{
    readColorValue(section.value(key), color);
}

void readOptionalColor(const QJsonObject& section, const QString& key, QColor& color)
{
    const QJsonValue value = section.value(key);
    // Without this return a missing key would reach the colour name branch and make the colour
    // invalid.
    if (value.isUndefined() || value.isNull())
        return;
    readColorValue(value, color);
}

void readMinimapColor(const QJsonObject& section, const QString& key, QColor& color)
{
    const QJsonValue value = section.value(key);
    if (value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.size() == 3)
            color = QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt());
        else if (a.size() == 4)
            color = QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
        return;
    }
    if (value.isString())
        color = colorFromName(value.toString());
}

bool readCommentColorValue(const QJsonValue& value, QColor& color, bool shortArrayIsInvalid)
{
    if (value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.size() <= 2) {
            if (shortArrayIsInvalid)
                color = QColor();
            return shortArrayIsInvalid;
        }
        // [10, 20, 30] gets alpha 255, [10, 20, 30, 40] gets alpha 40.
        const int alpha = a.size() >= 4 ? a.at(3).toInt() : 255;
        color = QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), alpha);
        return true;
    }
    color = colorFromName(value.toString());
    return true;
}

QString rgbName(const QColor& color)
{
    // Alpha is dropped: (255, 0, 0, 128) gives "#ff0000" here and "#80ff0000" from argbName.
    return color.name(QColor::HexRgb).toLower();
}

QString argbName(const QColor& color)
{
    return color.name(QColor::HexArgb).toLower();
}

QJsonArray rgbaArray(const QColor& color)
{
    return QJsonArray{color.red(), color.green(), color.blue(), color.alpha()};
}

} // namespace QtNodes::StyleJson
