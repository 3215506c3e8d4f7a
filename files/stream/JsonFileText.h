#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <rapidjson/document.h>

// The text of every JSON file the editor writes ("libs.cfg",
// "favorites.config", "actions.config", ".bwf" actions, the Photoshop lists
// cache): QJsonDocument::toJson, with U+FEFF written as the escape \ufeff.
// Qt's JSON reader drops a raw U+FEFF at the start of a string, so a name
// that begins with one would read back without it; the escape reads back as
// the character itself. The character can only stand inside strings (keys or
// values), where the escape means the same.
QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format);

// The one reading of every JSON file and text the editor takes in ("libs.cfg",
// "favorites.config", "actions.config", ".bwf" actions, the Photoshop lists
// cache, a run's parameters), in place of QJsonDocument::fromJson: the text
// is parsed by the parse the plug-in reads the same files with
// (parseJsonText, model/values/RapidJsonBridge.h) and turned into Qt's
// values, so both programs see one document, keys and strings that begin
// with U+FEFF included. A text that parse refuses (a lone surrogate escape,
// a number beyond the doubles) or whose root is no object or array goes to
// Qt's parse as before, which reads it or gives its reason; but one holding
// a string that begins with a raw U+FEFF, or a string that holds a raw
// control character (a TAB, a CR), is refused there (IllegalValue at that
// string): Qt's parse would read another text in the first one's place, and
// would read the second though the plug-in refuses it, so that an action
// that opens could not be played.
QJsonDocument readJsonFileText(const QByteArray& text, QJsonParseError* error = nullptr);

namespace jsonview {
// The QJsonValue that Qt's own parse makes of the same text (but for the
// strings Qt's parse reads without their leading U+FEFF).
QJsonValue toQJsonValue(const rapidjson::Value& value);
// Adds (or, for a name already there, replaces) the member.
void insertMember(QJsonObject& object, const rapidjson::Value& name, const QJsonValue& value);
} // namespace jsonview
