#pragma once

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "model/customnodes/CustomNodeInfo.h"

class BinaryStreamReader;

// The ".bnl" library file, little-endian: "BWLIB", uint32 version (252),
// five texts (id, name, description, author, author's contacts) each as a
// uint32 count of UTF-16 code units and the units, uint16 node count, and
// the nodes in the definitions' current binary form.
struct LibraryFileHeader
{
    quint32 version = 0;
    QString id;
    QString name;
    QString description;
    QString author;
    QString authorContacts;
    quint16 nodeCount = 0;
};

namespace libraryfile {

inline constexpr const char* kMagic = "BWLIB";
inline constexpr quint32 kVersion = 252;

// False when the bytes do not begin with the magic; throws the reader's
// messages when the header is cut short.
bool readHeader(BinaryStreamReader& in, LibraryFileHeader& header);
// Reads the header's nodes, variables kept unparsed, each flagged as a node
// of the library libraryId. Throws the reader's messages for damaged data.
QList<QSharedPointer<CustomNodeInfo>> readNodes(BinaryStreamReader& in, const LibraryFileHeader& header,
                                                const QString& libraryId);
// A whole library file; definitions without a name are left out.
QByteArray write(const LibraryFileHeader& header, const QList<QSharedPointer<CustomNodeInfo>>& nodes);

} // namespace libraryfile
