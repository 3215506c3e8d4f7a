/*
 * Checks that a library file survives reading and writing byte for byte, that damaged files are
 * turned away, and that the list in libs.cfg is read through a cache. A library is read in two
 * steps from one stream: the header first, then the nodes, which need that header. The cached list
 * and its modified flag sit behind free functions and outlast a single test, so a test that wants
 * the file itself to be read sets the flag first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"

namespace libraryFileTest {

using filefixtures::hexFile;

namespace {

class LibraryFileTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the call has to stand being repeated within one
    // process.
    void SetUp() override { filefixtures::ensureTestNodeTypes(); }
};

// Returns void because ASSERT_TRUE can only be used in such a function. WriteOnly empties an
// existing file, so a second call replaces the text, and the QFile destructor closes the file
// before the caller reads it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST_F(LibraryFileTest, GoldenLibraryReadsAndWritesBack)
{
    const QByteArray golden = hexFile("library/one_node.bnl.hex");
    BinaryStreamReader in(golden);
    LibraryFileHeader header;
    ASSERT_TRUE(libraryfile::readHeader(in, header));
    EXPECT_EQ(header.version, 252u);
    EXPECT_EQ(header.id, QStringLiteral("lib-1"));
    EXPECT_EQ(header.name, QStringLiteral("Ünï"));
    EXPECT_EQ(header.author, QStringLiteral("A"));
    EXPECT_EQ(header.nodeCount, 1);
    const auto nodes = libraryfile::readNodes(in, header, header.id);
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_EQ(nodes[0]->name, QStringLiteral("Blur"));
    EXPECT_TRUE(nodes[0]->isLibraryNode);
    EXPECT_EQ(nodes[0]->libraryId, QStringLiteral("lib-1"));
    EXPECT_FALSE(nodes[0]->variablesParsed);
    // The nodes must end exactly where the file ends; a leftover byte would mean that a field was
    // read too short.
    EXPECT_EQ(in.bytesLeft(), 0);
    EXPECT_EQ(libraryfile::write(header, nodes).toHex(' '), golden.toHex(' '));
}

TEST_F(LibraryFileTest, EmptyLibraryIsTheHeaderAlone)
{
    LibraryFileHeader header;
    const QByteArray bytes = libraryfile::write(header, {});
    // The explicit length 9 keeps the zero bytes, at which a plain C string would stop. 0xfc
    // followed by three zeros is 252 in little-endian order, so a default header already carries
    // that version.
    QByteArray expected("BWLIB\xfc\x00\x00\x00", 9);
    expected += QByteArray(5 * 4 + 2, '\0');
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
}

TEST_F(LibraryFileTest, TruncatedLibraryThrowsAndWrongMagicIsRefused)
{
    const QByteArray golden = hexFile("library/one_node.bnl.hex");
    // Starts at 5, where the magic is complete, so each cut falls behind it and must throw. The
    // full length is left out because it reads well.
    for (int length = 5; length < golden.size(); ++length) {
        const QByteArray cut = golden.left(length);
        BinaryStreamReader in(cut);
        LibraryFileHeader header;
        EXPECT_THROW(
            {
                if (libraryfile::readHeader(in, header))
                    libraryfile::readNodes(in, header, header.id);
            },
            std::runtime_error)
            << length;
    }
    QByteArray wrong = golden;
    // Changes the last of the five magic bytes. Foreign data is answered with false, not with an
    // exception.
    wrong[4] = 'X';
    BinaryStreamReader in(wrong);
    LibraryFileHeader header;
    EXPECT_FALSE(libraryfile::readHeader(in, header));
}

TEST_F(LibraryFileTest, LibrariesConfigReadsAcceptedEntriesAndCachesThem)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    writeFile(folder + "libs.cfg", R"({"Libraries": [
        {"caption": "First", "lib_file_name": "a.bnl"},
        {"caption": 5, "lib_file_name": "b.bnl"},
        {"caption": "no file"},
        "not an object",
        {"lib_file_name": "c.bnl", "other": 1}]})");
    // Without the flag, a list cached by an earlier test could answer in place of this file.
    setLibrariesModified(true);
    LibraryConfigEntries entries;
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    // A caption that is no string becomes empty, an entry without a file name or that is no object
    // is dropped, and unknown keys are ignored.
    EXPECT_EQ(entries, (LibraryConfigEntries{{"a.bnl", "First"}, {"b.bnl", ""}, {"c.bnl", ""}}));
    EXPECT_FALSE(librariesModified());

    // Until the next change, the cache answers.
    writeFile(folder + "libs.cfg", R"({"Libraries": []})");
    LibraryConfigEntries cached;
    EXPECT_TRUE(readLibrariesConfig(folder, cached));
    EXPECT_EQ(cached, entries);
    setLibrariesModified(true);
    // An empty list counts as no result, yet it clears the output and the flag, so the last call
    // below gets the same answer from the cache.
    EXPECT_FALSE(readLibrariesConfig(folder, cached));
    EXPECT_TRUE(cached.isEmpty());
    EXPECT_FALSE(librariesModified());
    EXPECT_FALSE(readLibrariesConfig(folder, cached));
}

TEST_F(LibraryFileTest, BrokenLibrariesConfigLeavesTheFlag)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // The root is an array, then the list is an object, then the text is no JSON. Each leaves the
    // flag set, so a later call tries the file again.
    for (const char* text : {"[]", "{\"Libraries\": {}}", "not json"}) {
        writeFile(folder + "libs.cfg", text);
        setLibrariesModified(true);
        LibraryConfigEntries entries;
        EXPECT_FALSE(readLibrariesConfig(folder, entries)) << text;
        EXPECT_TRUE(librariesModified()) << text;
    }
    setLibrariesModified(true);
    LibraryConfigEntries entries;
    EXPECT_FALSE(readLibrariesConfig(folder + "missing/", entries));
}

TEST_F(LibraryFileTest, ConcurrentReadsWhileTheFlagIsSet)
{
    // The command server reads the list on its own thread while the GUI
    // thread marks the libraries modified; every read sees a whole list.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    writeFile(folder + "libs.cfg", R"({"Libraries": [{"caption": "A", "lib_file_name": "a.bnl"},
                                                     {"caption": "B", "lib_file_name": "b.bnl"}]})");
    std::atomic<bool> stop{false};
    std::atomic<int> incomplete{0};
    std::thread server([&] {
        for (int i = 0; i < 2000; ++i) {
            LibraryConfigEntries entries;
            readLibrariesConfig(folder, entries);
            if (entries.size() != 2)
                ++incomplete;
        }
        stop = true;
    });
    // Keeps setting the flag until the last read is done, so that reads and changes overlap. The
    // join must come before the captured locals go out of scope.
    while (!stop)
        setLibrariesModified(true);
    server.join();
    EXPECT_EQ(incomplete.load(), 0);
}

} // namespace libraryFileTest
