#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <rapidjson/document.h>

// The text of every JSON file the editor writes ("libs.cfg",
// "favorites.config", "actions.config", ".bwf" actions, the Photoshop lists
// cache): QJsonDocument::toJson, with U+FEFF written as the escape \ufeff
// and a lone surrogate unit as U+FFFD. Qt's JSON reader drops a raw U+FEFF
// at the start of a string, so a name that begins with one would read back
// without it; the escape reads back as the character itself. The character
// can only stand inside strings (keys or values), where the escape means the
// same. Qt writes a lone surrogate as its escape (\ud800), which no reader
// takes (readJsonFileText).
QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format);

// The one reading of every JSON file and text the editor takes in ("libs.cfg",
// "favorites.config", "actions.config", ".bwf" actions, the Photoshop lists
// cache, a run's parameters), in place of QJsonDocument::fromJson: the text
// is parsed by the parse the plug-in reads the same files with
// (parseJsonText, model/values/RapidJsonBridge.h) and turned into Qt's
// values, so both programs see one document, keys and strings that begin
// with U+FEFF included, and refuse the same texts: a lone surrogate escape,
// a number beyond the doubles, a raw control character (a TAB, a CR) in a
// string, an object that names a member twice. A refused text, or one whose
// root is no object or array, gives a null document and the error (Qt's
// nearest word for the parse's reason, at the parse's offset).
QJsonDocument readJsonFileText(const QByteArray& text, QJsonParseError* error = nullptr);

namespace jsonview {
// The QJsonValue that Qt's own parse makes of the same text (but for the
// strings Qt's parse reads without their leading U+FEFF), of a value whose
// objects name each member once.
QJsonValue toQJsonValue(const rapidjson::Value& value);
// Adds (or, for a name already there, replaces) the member.
void insertMember(QJsonObject& object, const rapidjson::Value& name, const QJsonValue& value);
} // namespace jsonview
