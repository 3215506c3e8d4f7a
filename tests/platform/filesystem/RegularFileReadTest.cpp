/*
 * Checks a bounded file read against real files, folders, FIFOs, devices and links, and the text
 * that describes a file size. The fixture tests build their file in a temporary folder, read it
 * through one guarded helper, and compare the outcome, the reason and what is left in the caller's
 * buffer. The reasons are compared word for word, so a change to a message in the reader has to be
 * made here too. The size text is tested on its own, with no file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesystem/RegularFileRead.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/Unprivileged.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fixture object of its own, and so a folder of its own: fixed names such as
// "pipe.bwf" cannot clash between tests or with a run in parallel.
class ReadFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "regularfileread-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so the pattern has to be a
        // modifiable string.
        m_path = ::mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        // With an error code passed, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out. Opening truncates, so writing the same name again replaces the
        // content.
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

    // Reads under a guard: a read that waits on a FIFO fails the test
    // instead of hanging it.
    static FileReadResult readWithin(const std::string& path, std::uint64_t maxBytes, std::string& bytes)
    {
        const FifoGuard guard(path);
        return readRegularFile(path, maxBytes, bytes);
    }

    std::string m_path;
};

TEST_F(ReadFolder, ReadsARegularFileWholeWithItsBytesAsTheyAre)
{
    // The length is given because the text holds a nul: without it the string would end after
    // "with", at 10 bytes instead of 15.
    const std::string content("line\r\nwith\0nul\r", 15);
    const std::string path = write("a.bwf", content);
    std::string bytes;
    const FileReadResult result = readWithin(path, 1024, bytes);
    ASSERT_TRUE(result.read()) << result.reason;
    EXPECT_EQ(bytes, content);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(result.modifiedSeconds, status.st_mtim.tv_sec);
    EXPECT_EQ(result.modifiedNanoseconds, status.st_mtim.tv_nsec);
}

TEST_F(ReadFolder, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    const std::string fifo = file("pipe.bwf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = file("folder.bwf");
    fs::create_directory(folder);
    struct Case
    {
        std::string path;
        FileReadOutcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, FileReadOutcome::NotRegular, "it is a FIFO (named pipe), not a regular file"},
        {folder, FileReadOutcome::NotRegular, "it is a folder, not a regular file"},
        {"/dev/null", FileReadOutcome::NotRegular, "it is a character device, not a regular file"},
        {"/dev/zero", FileReadOutcome::NotRegular, "it is a character device, not a regular file"},
        {file("missing.bwf"), FileReadOutcome::Missing, "No such file or directory"},
        {file("missing/inside.bwf"), FileReadOutcome::Missing, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The buffer starts filled, so the check for empty below shows that a refused read clears
        // what the caller had in it.
        std::string bytes = "left from before";
        const FileReadResult result = readWithin(c.path, 1024, bytes);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(ReadFolder, ASymbolicLinkToAFifoIsRefusedLikeTheFifo)
{
    const std::string fifo = file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = file("link.bwf");
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
    std::string bytes;
    EXPECT_EQ(readWithin(link, 1024, bytes).outcome, FileReadOutcome::NotRegular);
}

TEST_F(ReadFolder, ASparseGigabyteIsRefusedBeforeAByteIsRead)
{
    const std::string path = file("huge.bwf");
    // Extending the empty file sets its size to 1073741824 bytes without writing any data.
    ASSERT_EQ(::truncate(write("huge.bwf", "").c_str(), off_t(1) << 30), 0);
    std::string bytes;
    const FileReadResult result = readWithin(path, 128u << 20, bytes);
    EXPECT_EQ(result.outcome, FileReadOutcome::TooLarge);
    EXPECT_EQ(result.reason, "it is too large: 1024 MiB, where at most 128 MiB are read");
    // The capacity is checked because an emptied string can keep its memory: a size of 0 would not
    // show that a large buffer had been allocated.
    EXPECT_LT(bytes.capacity(), std::size_t(1) << 20);
}

TEST_F(ReadFolder, TheBoundItselfIsRead)
{
    struct Case
    {
        std::size_t size;
        FileReadOutcome outcome;
    };
    // The bound of 100 is inclusive: 100 bytes are read and 101 are refused. An empty file is a
    // successful read of no bytes, not a failure.
    for (const Case c : {Case{0, FileReadOutcome::Read}, Case{99, FileReadOutcome::Read},
                         Case{100, FileReadOutcome::Read}, Case{101, FileReadOutcome::TooLarge}}) {
        SCOPED_TRACE(c.size);
        const std::string path = write("sized", std::string(c.size, 'x'));
        std::string bytes;
        const FileReadResult result = readWithin(path, 100, bytes);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(bytes.size(), c.outcome == FileReadOutcome::Read ? c.size : 0u);
    }
}

// Read as a user whom the permission binds (the superuser's test reads as
// "nobody").
TEST_F(ReadFolder, AFileWithoutReadPermissionSaysTheSystemsReason)
{
    const std::string path = write("closed.bwf", "{}");
    const unprivileged::Ids user = unprivileged::runner();
    // The folder changes owner too: mkdtemp makes it with mode 0700, so another user would be
    // denied at the folder and the file's own permission would go untested.
    ASSERT_EQ(::chown(m_path.c_str(), user.user, user.group), 0);
    ASSERT_EQ(::chown(path.c_str(), user.user, user.group), 0);
    ::chmod(path.c_str(), 0);
    unprivileged::runChecks([&] {
        ASSERT_NE(::access(path.c_str(), R_OK), 0) << "the file is readable";
        std::string bytes;
        const FileReadResult result = readWithin(path, 100, bytes);
        EXPECT_EQ(result.outcome, FileReadOutcome::Failed);
        EXPECT_EQ(result.reason, "Permission denied");
    });
}

TEST(FileSizeText, WholeMebibytesAloneOthersWithTheirBytes)
{
    // Below 1 MiB only bytes are given. Above it, an uneven size is rounded to one decimal, with
    // the exact count beside it: 3 << 19 is 1572864, which is 1.5 times 1048576. One byte over 1
    // MiB gives "1.0 MiB", which only the count tells apart from "1 MiB".
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1000, "1000 bytes"},
        {(1u << 20) - 1, "1048575 bytes"},
        {1u << 20, "1 MiB"},
        {(1u << 20) + 1, "1.0 MiB (1048577 bytes)"},
        {3u << 19, "1.5 MiB (1572864 bytes)"},
        {128u << 20, "128 MiB"},
        {(128u << 20) + 1, "128.0 MiB (134217729 bytes)"},
        {std::uint64_t(1) << 30, "1024 MiB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(fileSizeText(bytes), text) << bytes;
}

} // namespace
