#pragma once
// What the editor's three action file readers share under fuzzing: the whole
// file or the graph alone through one BaseNodesFile, with the test node types
// registered so that the fixtures' graphs make nodes.
#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

class BaseNodesFile;

// The first byte picks whole file (even) or graph alone (odd); the rest is
// the input. A refused input must say why.
void fuzzEditorActionFile(BaseNodesFile& file, const std::uint8_t* data, std::size_t size);

// A fixture of tests/data/files in its ".hex" form, as a seed that reads the
// whole file (prefix 0) or the graph alone (prefix 1).
std::string editorFileSeed(const QString& fixture, char prefix);
