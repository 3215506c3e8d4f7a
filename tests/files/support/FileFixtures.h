#pragma once
// Golden fixtures under tests/data/files.
#include <QByteArray>
#include <QString>

namespace filefixtures {

// The bytes of a ".hex" fixture: hexadecimal byte pairs, blanks and line
// breaks ignored, '#' to the end of a line a comment.
QByteArray hexFile(const QString& name);
// The raw contents of any fixture.
QByteArray rawFile(const QString& name);
// The absolute path of a fixture.
QString fixturePath(const QString& name);

} // namespace filefixtures
