// The guard that tests of reads put around code that must not wait on a
// FIFO: an open that waits is let go and fails the test, an open that does
// not wait passes where it may, and code that waits on something else ends
// the test program rather than hang it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/FifoGuard.h"

namespace fs = std::filesystem;

namespace {

using std::chrono::seconds;

class FifoGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "fifoguard-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_fifo = m_folder + "/pipe";
        ASSERT_EQ(::mkfifo(m_fifo.c_str(), 0600), 0);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string m_folder;
    std::string m_fifo;
};

// A waiting reader is let go at once and read the end of the file; the
// guard says that the FIFO was opened.
TEST_F(FifoGuardTest, AReaderWaitingInItsOpenIsLetGoAtOnceAndFailsTheTest)
{
    const auto start = std::chrono::steady_clock::now();
    ssize_t got = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            FifoGuard guard(m_fifo);
            const int fd = ::open(m_fifo.c_str(), O_RDONLY | O_CLOEXEC);
            char byte = 0;
            got = fd >= 0 ? ::read(fd, &byte, 1) : -1;
            if (fd >= 0)
                ::close(fd);
        },
        "the FIFO was opened for reading");
    EXPECT_EQ(got, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, FifoGuard::kLimit);
}

// Where the FIFO may be opened without waiting, a reader that waits is let
// go only at the limit, and so is a writer, whose bytes are taken.
TEST_F(FifoGuardTest, WhereOpeningIsAllowedAWaitingOpenIsLetGoAtTheLimitAndFailsTheTest)
{
    struct Case
    {
        const char* name;
        int access;
        ssize_t done; // what the read or the write of one byte returns
    };
    const Case cases[] = {{"a reader", O_RDONLY, 0}, {"a writer", O_WRONLY, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        ssize_t done = -1;
        EXPECT_NONFATAL_FAILURE(
            {
                FifoGuard guard(m_fifo, FifoGuard::Opening::WithoutWaiting, seconds(1));
                const int fd = ::open(m_fifo.c_str(), c.access | O_CLOEXEC);
                char byte = 'x';
                if (fd >= 0) {
                    done = c.access == O_RDONLY ? ::read(fd, &byte, 1) : ::write(fd, &byte, 1);
                    ::close(fd);
                }
            },
            "still going after 1 s");
        EXPECT_EQ(done, c.done);
        EXPECT_GE(std::chrono::steady_clock::now() - start, seconds(1));
    }
}

// An open that does not wait, held over many of the guard's looks, is no
// fault where opening is allowed; and a look at what the name is never is.
TEST_F(FifoGuardTest, AnOpenThatDoesNotWaitOrALookAloneIsNoFault)
{
    {
        FifoGuard guard(m_fifo, FifoGuard::Opening::WithoutWaiting);
        const int fd = ::open(m_fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::close(fd);
    }
    FifoGuard guard(m_fifo);
    struct stat status {};
    ASSERT_EQ(::stat(m_fifo.c_str(), &status), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Code that still waits once the FIFO's ends were opened waits on something
// else: the test program ends, failed, and says so.
TEST_F(FifoGuardTest, CodeThatWaitsOnSomethingElseEndsTheTestProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int ends[2];
            if (::pipe(ends) != 0)
                std::_Exit(0);
            FifoGuard guard(m_fifo, FifoGuard::Opening::WithoutWaiting, seconds(1));
            char byte = 0;
            // Nothing ever writes to this pipe, whose writing end is open.
            [[maybe_unused]] const ssize_t got = ::read(ends[0], &byte, 1);
            std::_Exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "still going 1 s after every open waiting on the FIFO was let go");
}

} // namespace
