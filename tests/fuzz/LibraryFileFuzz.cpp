// The ".bnl" library file: a header and its node definitions are read, or
// the reader's error is raised; nothing else escapes.
#include <stdexcept>

#include "files/library/LibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace libraryFileFuzz {

namespace {

// The header must be read first: it moves the stream to the definitions and supplies the id and
// the count that the nodes are checked against.
void read(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BinaryStreamReader in(bytes);
    LibraryFileHeader header;
    try {
        // A refused header ends the run here, since header.id and header.nodeCount would then mean
        // nothing to readNodes.
        if (!libraryfile::readHeader(in, header))
            return;
        const auto nodes = libraryfile::readNodes(in, header, header.id);
        // Fewer definitions than the header counts are accepted; only a surplus fails.
        fuzzCheck(nodes.size() <= header.nodeCount, "more definitions than the header counts");
        for (const auto& node : nodes)
            fuzzCheck(node->isLibraryNode && node->libraryId == header.id, "a definition not marked as the library's");
    } catch (const std::runtime_error&) {
    }
}

// Gives two valid files under the same header, one with a single definition and one with none, so
// mutation starts from both a filled and an empty node list. The non-ASCII name puts multi-byte
// text into the header.
std::vector<std::string> libraries()
{
    LibraryFileHeader header;
    header.version = libraryfile::kVersion;
    header.id = QStringLiteral("lib-1");
    header.name = QStringLiteral("Ünï");
    header.description = QStringLiteral("d");
    auto node = QSharedPointer<CustomNodeInfo>::create();
    node->name = QStringLiteral("Blur");
    node->caption = QStringLiteral("Blur");
    std::vector<std::string> seeds;
    seeds.push_back(libraryfile::write(header, {node}).toStdString());
    seeds.push_back(libraryfile::write(header, {}).toStdString());
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("library_file", read, libraries);

} // namespace libraryFileFuzz
