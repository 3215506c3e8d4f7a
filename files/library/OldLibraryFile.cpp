/*
 * Converts an old library in memory: the header is read first, then each node is read, flagged and
 * has its graph converted before libraryfile::write encodes them all. The first failure returns
 * with a reason, and libraryBytes is assigned only at the end, so it keeps its former value until
 * then.
 */
#include "files/library/OldLibraryFile.h"

#include <QDataStream>

#include "files/actions/BinaryNodesFile.h"
#include "files/library/LibraryFile.h"
#include "model/customnodes/CustomNodeInfo.h"

namespace oldlibraryfile {

namespace {

constexpr quint32 kHeaderlessVersion = 100;

} // namespace

bool convert(const QByteArray& oldBytes, QByteArray& libraryBytes, QString& reason)
{
    QDataStream in(oldBytes);
    quint32 version = kHeaderlessVersion;
    // Without the magic nothing is consumed, so the id is read from the first byte.
    if (oldBytes.startsWith(libraryfile::kMagic)) {
        in.skipRawData(5);
        in >> version;
    }
    LibraryFileHeader header;
    qint64 count = 0;
    in >> header.id >> header.name >> header.description >> header.author >> header.authorContacts >> count;
    // QDataStream doesn't throw and keeps its first error status, so one test covers every header
    // read above.
    if (in.status() != QDataStream::Ok) {
        reason = QStringLiteral("The old library file ends too early or is damaged");
        return false;
    }
    // A stored count of 65537 (0x10001) gives 1 node.
    const auto nodeCount = static_cast<quint16>(count & 0xffff);
    QList<QSharedPointer<CustomNodeInfo>> nodes;
    // One lookup table for every node of the file.
    const CustomNodesMap customNodes;
    for (quint16 i = 0; i < nodeCount; ++i) {
        auto node = QSharedPointer<CustomNodeInfo>::create();
        if (!node->readBinaryOld(in, static_cast<int>(version)) || in.status() != QDataStream::Ok) {
            reason = QStringLiteral("Node %1 of the old library file cannot be read").arg(i + 1);
            return false;
        }
        node->isLibraryNode = true;
        node->libraryId = header.id;
        if (!convertOldAlgorithm(*node, customNodes)) {
            reason = QStringLiteral("The graph of node %1 cannot be converted").arg(node->name);
            return false;
        }
        nodes.append(node);
    }
    header.nodeCount = nodeCount;
    libraryBytes = libraryfile::write(header, nodes);
    return true;
}

} // namespace oldlibraryfile
