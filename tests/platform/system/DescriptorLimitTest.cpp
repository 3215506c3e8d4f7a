// The descriptor table: the soft limit raised to the hard one at a program's
// start, and telling a table that ran out from a file that cannot be opened.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/system/DescriptorLimit.h"
#include "tests/support/FullDescriptorTable.h"

namespace {

// Puts the process's limits back as they were when the test began.
class DescriptorLimitTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &m_original), 0); }
    void TearDown() override { setrlimit(RLIMIT_NOFILE, &m_original); }

    rlim_t hard() const { return m_original.rlim_max; }

    void setSoft(rlim_t soft)
    {
        rlimit lowered = m_original;
        lowered.rlim_cur = soft;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0) << errno;
    }

    static rlim_t soft()
    {
        rlimit now{};
        getrlimit(RLIMIT_NOFILE, &now);
        return now.rlim_cur;
    }

    rlimit m_original{};
};

TEST_F(DescriptorLimitTest, TheSoftLimitIsRaisedToTheHardOne)
{
    if (hard() != RLIM_INFINITY && hard() <= 256)
        GTEST_SKIP() << "the hard limit (" << hard() << ") leaves nothing to raise";
    setSoft(256);
    const long raised = raiseDescriptorLimit();
    EXPECT_GT(soft(), rlim_t(256));
    if (hard() != RLIM_INFINITY) {
        EXPECT_EQ(soft(), hard());
    }
    EXPECT_EQ(raised, static_cast<long>(soft()));
    // A second start changes nothing.
    EXPECT_EQ(raiseDescriptorLimit(), raised);
}

TEST_F(DescriptorLimitTest, AFullTableIsToldFromAFileThatCannotBeOpened)
{
    EXPECT_FALSE(descriptorsRunOut());
    // A missing file is the file's fault, not the table's.
    ::open("/nonexistent-folder-of-the-test/file", O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(isDescriptorExhaustion(errno));
    EXPECT_FALSE(descriptorsRunOut());

    // A small table, filled up.
    FullDescriptorTable table;
    ASSERT_TRUE(table.full());
    EXPECT_TRUE(descriptorsRunOut());
    // The probe itself holds nothing: one descriptor freed is there to be used.
    table.releaseOne();
    EXPECT_FALSE(descriptorsRunOut());
    const int again = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(again, 0);
    EXPECT_TRUE(descriptorsRunOut());
    if (again >= 0)
        ::close(again);
    table.release();
    EXPECT_FALSE(descriptorsRunOut());
}

TEST(DescriptorExhaustion, OnlyTheTwoTableErrorsCount)
{
    for (int error : {EMFILE, ENFILE})
        EXPECT_TRUE(isDescriptorExhaustion(error)) << error;
    for (int error : {0, EACCES, ENOENT, EROFS, ENOSPC, EPERM})
        EXPECT_FALSE(isDescriptorExhaustion(error)) << error;
}

} // namespace
