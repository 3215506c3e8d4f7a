#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtGui/QColor>

namespace QtNodes::StyleJson {

// One member of a style class and its key in the style file; each style lists
// its members in tables of these.
template<typename Style, typename Value> struct Member
{
    const char* key;
    Value Style::*field;
};

// The member of the document's top-level object named after the style class;
// an empty object when the document is not an object or lacks the section.
QJsonObject section(const QJsonDocument& document, const QString& name);

bool hasSection(const QJsonDocument& document, const QString& name);

// Colour rules of the node and view styles: every key is read. An array gives
// its first three integers with alpha 255 (further elements ignored; an array
// shorter than three leaves the colour as it was); any other value is read as
// a colour name, so a missing or non-text value gives an invalid colour.
void readPlainColor(const QJsonObject& section, const QString& key, QColor& color);

// Connection style rule: like readPlainColor, but a missing or null value
// leaves the colour unchanged.
void readOptionalColor(const QJsonObject& section, const QString& key, QColor& color);

// Minimap rule: an array of exactly three or four numbers gives (r,g,b[,a]);
// a string is parsed as a colour name; anything else changes nothing.
void readMinimapColor(const QJsonObject& section, const QString& key, QColor& color);

// Comment rule for one value: an array of more than two elements gives
// (e0,e1,e2) with alpha e3 when present; true when the value was usable.
// A short array (two elements or fewer) leaves the colour unchanged and answers
// false, or, with shortArrayIsInvalid, makes it invalid and answers true. Any
// other value is read as a colour name (a non-text value gives an invalid
// colour).
bool readCommentColorValue(const QJsonValue& value, QColor& color, bool shortArrayIsInvalid);

// Parses a colour name as the platform does; invalid for empty or unknown text.
QColor colorFromName(const QString& text);

// "#rrggbb", lowercase.
QString rgbName(const QColor& color);
// "#aarrggbb", lowercase.
QString argbName(const QColor& color);
// [r, g, b, a].
QJsonArray rgbaArray(const QColor& color);

} // namespace QtNodes::StyleJson
