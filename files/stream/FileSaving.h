#pragma once

#include <QByteArray>
#include <QString>

// The editor's side of saveWholeFile (platform/filesystem/WholeFileSave.h),
// through which every file the editor writes is saved: false when the file
// could not be saved whole, the old file then left as it was and reason (when
// given) set to the system's text for the cause.
bool saveFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Removes the temporaries that saves killed before their rename left in
// folder (removeLeftOverSavesIn); the program's own folders are cleared so at
// its start.
void removeLeftOverSavesIn(const QString& folder);

// Keeps the bytes of a file that could not be read beside it, as
// "<path>.damaged-<date and time>" under a name no file has yet, so that no
// later save touches them; the copy's path, or empty when it could not be
// written.
QString keepDamagedCopy(const QString& path, const QByteArray& bytes);

// Moves a file that was not read at all (not a regular file, too large,
// refused) from path to a name as keepDamagedCopy gives, unread and whole, so
// that no later save at path replaces it; the new path, or empty when it
// could not be moved.
QString moveUnreadFileAside(const QString& path);
