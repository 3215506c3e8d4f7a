#pragma once

#include <QByteArray>
#include <QString>

// The old library file (".cnl"), read only, on import: a QDataStream in its
// default settings (big-endian), optionally "BWLIB" and a quint32 version
// (else version 100 from the first byte), five QStrings (id, name,
// description, author, author's contacts), a qint64 node count (its low 16
// bits count) and the nodes in the definitions' old stream form.
namespace oldlibraryfile {

// The same library as a current ".bnl" file: every node flagged as a node of
// the library and its graph converted to the current graph block. False,
// with the reason, for a file cut short or damaged, or a node whose graph
// cannot be converted: nothing is half converted.
bool convert(const QByteArray& oldBytes, QByteArray& libraryBytes, QString& reason);

} // namespace oldlibraryfile
