#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

#include "files/actions/BaseActionFile.h"
#include "files/stream/FileReading.h"

// The file class for an action file, chosen by its suffix without regard to
// case: "bwb" the current binary form, "bwc" the old binary form, anything
// else JSON. Saving writes ".bwb" files in the binary form and every other
// file as JSON.
std::unique_ptr<BaseActionFile> makeActionFile(ActionFileKind kind);
std::unique_ptr<BaseActionFile> actionFileForReading(const QString& path);
std::unique_ptr<BaseActionFile> actionFileForSaving(const QString& path);

// JSON files are opened in text mode, the binary forms in plain mode.
QIODevice::OpenMode actionFileOpenMode(const QString& path, QIODevice::OpenMode mode);

// The largest action file that is read: above the largest graph block a file
// may hold (100 MiB), so that no action is refused, and far below what would
// make reading it a burden.
constexpr qint64 kMaxActionFileBytes = qint64(128) << 20;

// The bytes of the action file at path as they are, the bytes the plug-in
// reads and plays (a CR is kept: outside strings it is white space to the
// JSON parse, inside one a control character both programs refuse), read
// with readFileBounded under kMaxActionFileBytes: a FIFO, device or folder,
// or a file larger than the bound, is refused with the reason, and nothing
// waits.
FileReading readActionFileBytes(const QString& path, QByteArray& bytes);
