/*
 * Builds small library files byte by byte in a temporary folder and checks what loading them
 * leaves in the registry and in the name and hash tables. The bytes of single node definitions are
 * wrapped in a library header, written to disk by the fixture, and loaded through the path it
 * returns. The tables outlive a load, so the fixture empties them around each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/LibraryFiles.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/support/FifoGuard.h"

namespace {

using plugin::ByteVector;

ByteVector definition(const std::string& name, const std::u16string& caption)
{
    plugin::CustomNodeInfo info;
    info.name = name;
    info.caption = caption;
    ByteVector bytes;
    // EXPECT_TRUE notes a failed write and goes on; the fatal ASSERT form cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(info.writeBinary(bytes));
    return bytes;
}

// A library file: magic, version 252, five texts, the count, definitions.
ByteVector library(const std::u16string& id, const std::vector<ByteVector>& definitions)
{
    // The version takes four bytes, low byte first, so magic and version together fill 9 bytes.
    ByteVector bytes{'B', 'W', 'L', 'I', 'B', 252, 0, 0, 0};
    for (const std::u16string& text : {id, std::u16string(u"Lib"), std::u16string(u"About"),
                                       std::u16string(u"Me"), std::u16string(u"me@example.com")})
        plugin::writeBinaryU16String(bytes, text);
    // The count takes two bytes, low byte first: three definitions give 3, 0. The high byte is
    // fixed at 0, so callers must pass at most 255 definitions.
    bytes.push_back(static_cast<std::uint8_t>(definitions.size()));
    bytes.push_back(0);
    for (const ByteVector& d : definitions)
        bytes.insert(bytes.end(), d.begin(), d.end());
    return bytes;
}

// googletest builds a new fixture object for each test, so the folder is made anew while the
// library tables carry over within the process.
class LibraryFilesTest : public testing::Test
{
protected:
    void SetUp() override { clearLibraryTables(); }
    void TearDown() override
    {
        clearLibraryTables();
        std::filesystem::remove_all(folder);
    }
    std::u16string write(const std::string& name, const ByteVector& bytes)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path goes to the loader.
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Widens char by char, which is right for ASCII paths only.
        return std::u16string(folder.begin(), folder.end()) + u"/" + std::u16string(name.begin(), name.end());
    }
    std::string folder = linktest::makeTemporaryFolder();
};

TEST_F(LibraryFilesTest, FilesThatAreNoLibrariesAreRefused)
{
    // A file without the full magic gives false, not an exception: no bytes, four of the five
    // letters, then a wrong third letter.
    EXPECT_FALSE(loadLibraryFile(write("empty.bnl", {})));
    EXPECT_FALSE(loadLibraryFile(write("four.bnl", {'B', 'W', 'L', 'I'})));
    EXPECT_FALSE(loadLibraryFile(write("foreign.bnl", {'B', 'W', 'F', 'I', 'B', 252, 0, 0, 0})));
    EXPECT_FALSE(loadLibraryFile(u"/nonexistent/x.bnl"));
}

// A list may name a FIFO, a folder or a file far larger than any library:
// each is refused at once, nothing waits and nothing of it is read.
TEST_F(LibraryFilesTest, FilesThatAreNoRegularOnesOrHugeAreRefusedWithoutWaiting)
{
    // Opening a FIFO for reading normally blocks until a writer comes, so its type has to be known
    // before a blocking open.
    const std::string fifo = folder + "/pipe.bnl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/x.bnl"));
    const std::string huge = folder + "/huge.bnl";
    write("huge.bnl", {});
    ASSERT_EQ(truncate(huge.c_str(), off_t(1) << 30), 0); // sparse: nothing written
    const FifoGuard guard(fifo);
    for (const std::string& name : {fifo, folder + "/x.bnl", huge}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loadLibraryFile(std::u16string(name.begin(), name.end())));
    }
}

TEST_F(LibraryFilesTest, DefinitionsAreFiledUnderTheLibraryAndAReadNameReplacesTheFirst)
{
    EXPECT_TRUE(loadLibraryFile(write("none.bnl", library(u"lib-empty", {}))));
    EXPECT_TRUE(libraryNodeNames("lib-empty").empty());

    const auto bytes = library(
        u"lib-1", {definition("Blur", u"first"), definition("Sharpen", u"S"), definition("Blur", u"second")});
    ASSERT_TRUE(loadLibraryFile(write("one.bnl", bytes)));
    // The name list keeps file order and duplicates, while creating a node by name finds the later
    // definition.
    EXPECT_EQ(libraryNodeNames("lib-1"), (std::vector<std::string>{"Blur", "Sharpen", "Blur"}));
    // at() throws for a missing key, so this also proves that the library has a hash entry.
    EXPECT_EQ(libraryContentHashes().at("lib-1"), 0u);
    const auto node = plugin::BrindlewickRegistry::instance()->createLibraryNode("lib-1", "Blur");
    ASSERT_NE(node, nullptr);
    const auto* custom = dynamic_cast<plugin::CustomNodeModel*>(node.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->definition()->caption, u"second");
    EXPECT_TRUE(custom->definition()->isLibraryNode);
    EXPECT_EQ(custom->definition()->libraryId, "lib-1");
    EXPECT_EQ(plugin::BrindlewickRegistry::instance()->createLibraryNode("lib-2", "Blur"), nullptr);
}

TEST_F(LibraryFilesTest, ATruncatedLibraryRaisesAndKeepsWhatCameBefore)
{
    ByteVector cutInText = library(u"lib-cut", {});
    // Keeps 16 bytes: the 9 of the header, a 4-byte length and 3 of the 14 bytes that the seven
    // units of the id need.
    cutInText.resize(9 + 4 + 3); // inside the units of the library id
    try {
        loadLibraryFile(write("cut.bnl", cutInText));
        FAIL() << "a cut text was read";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error reading string");
    }
    ByteVector cutInDefinitions = library(u"lib-half", {definition("A", u"a"), definition("B", u"b")});
    // Three bytes less cut into "B", the last definition, and leave "A" whole.
    cutInDefinitions.resize(cutInDefinitions.size() - 3);
    EXPECT_THROW(loadLibraryFile(write("half.bnl", cutInDefinitions)), std::runtime_error);
    // Loading is not all or nothing: "A" was filed before reading "B" threw.
    EXPECT_EQ(libraryNodeNames("lib-half"), std::vector<std::string>{"A"});
}

TEST_F(LibraryFilesTest, OneBrokenLibraryNeverBlocksTheOthers)
{
    write("good.bnl", library(u"lib-good", {definition("N", u"n")}));
    write("broken.bnl", ByteVector{'B', 'W', 'L', 'I', 'B', 1});
    librariesFolder = std::u16string(folder.begin(), folder.end()) + u"/";
    // The good file comes last, so it loads only if the loop survives both a bad file and a
    // missing one.
    libraryFileNames = {u"broken.bnl", u"missing.bnl", u"good.bnl"};
    testing::internal::CaptureStderr();
    // The result counts the libraries that loaded, one of three here.
    EXPECT_EQ(loadEditorLibraries(), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Failed to load library: broken.bnl"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Failed to load library: missing.bnl"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("good.bnl"), std::string::npos) << errors;
    EXPECT_EQ(libraryNodeNames("lib-good"), std::vector<std::string>{"N"});
    // Both are globals set by this test; emptying them keeps its file list out of later tests.
    librariesFolder.clear();
    libraryFileNames.clear();
}

} // namespace
