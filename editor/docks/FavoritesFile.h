#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// "favorites.config": one compact JSON array of favourite node ids in the
// order of the nodes list's "Favorites" entry.
namespace favoritesfile {

// The file in the writable application configuration folder.
QString defaultPath();

// The string elements of the array, in order; anything but an array gives
// none and elements that are not strings are skipped.
QStringList parse(const QByteArray& bytes);
QByteArray toJson(const QStringList& favorites);

// A missing or unreadable file gives no favourites.
QStringList read(const QString& path);
// Written whole or not at all (saveFile); false when it could not be
// written, the old file then stays, reason (when given) says why and the
// user is told once (savefailurenotice).
bool write(const QString& path, const QStringList& favorites, QString* reason = nullptr);

} // namespace favoritesfile
