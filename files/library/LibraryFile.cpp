/*
 * Decodes and encodes a whole library file held in memory. Reading takes two steps over one
 * reader: readHeader leaves it at the first node, and readNodes goes on from there with the
 * header's version and node count, so the order is fixed. write stamps the current version and
 * counts the nodes itself, ignoring those two header fields.
 */
#include "files/library/LibraryFile.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"

namespace libraryfile {

namespace {

QString readText(BinaryStreamReader& in)
{
    std::u16string units;
    if (!in.readUtf16String(units))
        BinaryStreamReader::throwStringError();
    return QString::fromStdU16String(units);
}

} // namespace

bool readHeader(BinaryStreamReader& in, LibraryFileHeader& header)
{
    std::string magic;
    // Fewer than five bytes also end here with false; from the version on, missing data throws.
    if (!in.readRawBytes(magic, 5) || magic != kMagic)
        return false;
    in.readUInt32(header.version);
    header.id = readText(in);
    header.name = readText(in);
    header.description = readText(in);
    header.author = readText(in);
    header.authorContacts = readText(in);
    in.readUInt16(header.nodeCount);
    return true;
}

QList<QSharedPointer<CustomNodeInfo>> readNodes(BinaryStreamReader& in, const LibraryFileHeader& header,
                                                const QString& libraryId)
{
    QList<QSharedPointer<CustomNodeInfo>> nodes;
    for (quint16 i = 0; i < header.nodeCount; ++i) {
        auto node = QSharedPointer<CustomNodeInfo>::create();
        node->readBinary(in, false, static_cast<int>(header.version));
        node->isLibraryNode = true;
        node->libraryId = libraryId;
        nodes.append(node);
    }
    return nodes;
}

QByteArray write(const LibraryFileHeader& header, const QList<QSharedPointer<CustomNodeInfo>>& nodes)
{
    QByteArray bytes(kMagic);
    binary::appendUInt32(bytes, kVersion);
    for (const QString* text :
         {&header.id, &header.name, &header.description, &header.author, &header.authorContacts})
        binary::appendUtf16String(bytes, text->toStdU16String());
    // The count stands before the nodes but is known only after writeBinary has taken or refused
    // each, so they gather apart: three nodes with one refused store 2.
    QByteArray body;
    quint16 count = 0;
    for (const auto& node : nodes) {
        if (node && count < 0xFFFF && node->writeBinary(body))
            ++count;
    }
    binary::appendUInt16(bytes, count);
    bytes += body;
    return bytes;
}

} // namespace libraryfile
