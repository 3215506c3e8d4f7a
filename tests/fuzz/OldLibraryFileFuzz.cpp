// The old ".cnl" library file, converted on import: the conversion gives a
// current library file that reads back whole, or a reason; nothing escapes.
#include <QDataStream>
#include <stdexcept>

#include "files/library/LibraryFile.h"
#include "files/library/OldLibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace oldLibraryFileFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray converted;
    QString reason;
    try {
        if (!oldlibraryfile::convert(bytes, converted, reason)) {
            fuzzCheck(!reason.isEmpty(), "a refused old library without a reason");
            return;
        }
    } catch (const std::runtime_error&) {
        return;
    }
    // What the import writes must be a library the current reader takes.
    BinaryStreamReader in(converted);
    LibraryFileHeader header;
    fuzzCheck(libraryfile::readHeader(in, header), "a converted library whose header does not read back");
    const auto nodes = libraryfile::readNodes(in, header, header.id);
    fuzzCheck(nodes.size() == header.nodeCount, "a converted library whose definitions do not read back");
}

// The old writer's layout: optional "BWLIB" and version, five texts, the
// node count and each node's old stream form.
std::string oldLibrary(bool withHeader, const QList<QSharedPointer<CustomNodeInfo>>& nodes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (withHeader) {
        out.writeRawData("BWLIB", 5);
        out << quint32(252);
    }
    out << QStringLiteral("id-old") << QStringLiteral("Old library") << QStringLiteral("d")
        << QStringLiteral("Someone") << QStringLiteral("someone@example.org") << qint64(nodes.size());
    for (const auto& node : nodes)
        node->writeBinaryOld(out);
    return bytes.toStdString();
}

std::vector<std::string> libraries()
{
    auto node = QSharedPointer<CustomNodeInfo>::create();
    node->name = QStringLiteral("Blur");
    node->caption = QStringLiteral("Blur");
    return {oldLibrary(true, {}), oldLibrary(false, {}), oldLibrary(true, {node})};
}

} // namespace

BW_FUZZ_TARGET("old_library_file", read, libraries);

} // namespace oldLibraryFileFuzz
