#pragma once

#include <QString>

#include <functional>

// The files the program writes on its own, without the user asking for a
// save (the favourite nodes, the cached Photoshop information, the
// settings), keep their old bytes when a save fails; the user is told so
// once per file: at its first failure since the program started or since
// that file was last saved. Every failure goes to the log.
namespace savefailurenotice {

// Says a text to the user; it may be called on any thread. The editor shows
// it in a warning box; without a sink the log alone says it.
using Sink = std::function<void(const QString& text)>;
void installSink(Sink sink);

// A save of path failed: text says so in words a user reads.
void failed(const QString& path, const QString& text);
// A save of path went through: its next failure is said again.
void saved(const QString& path);

} // namespace savefailurenotice
