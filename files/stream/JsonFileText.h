#pragma once

#include <QByteArray>
#include <QJsonDocument>

// The text of every JSON file the editor writes ("libs.cfg",
// "favorites.config", "actions.config", ".bwf" actions, the Photoshop lists
// cache): QJsonDocument::toJson, with U+FEFF written as the escape \ufeff.
// Qt's JSON reader drops a raw U+FEFF at the start of a string, so a name
// that begins with one would read back without it; the escape reads back as
// the character itself. The character can only stand inside strings (keys or
// values), where the escape means the same.
QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format);
