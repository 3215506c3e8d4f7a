#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

#include "files/actions/BaseActionFile.h"

// The file class for an action file, chosen by its suffix without regard to
// case: "bwb" the current binary form, "bwc" the old binary form, anything
// else JSON. Saving writes ".bwb" files in the binary form and every other
// file as JSON.
std::unique_ptr<BaseActionFile> makeActionFile(ActionFileKind kind);
std::unique_ptr<BaseActionFile> actionFileForReading(const QString& path);
std::unique_ptr<BaseActionFile> actionFileForSaving(const QString& path);

// JSON files are opened in text mode, the binary forms in plain mode.
QIODevice::OpenMode actionFileOpenMode(const QString& path, QIODevice::OpenMode mode);
