// The reserve of descriptors held from a program's start: freed for a step
// that opens a window or dialog at a full table, taken back after it, and the
// step refused once even the reserve is gone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/system/DescriptorLimit.h"
#include "platform/system/DescriptorReserve.h"
#include "tests/support/FullDescriptorTable.h"

namespace {

// Opens descriptors until the table is full (or count are open); closes them
// when it goes.
class Taken
{
public:
    explicit Taken(int count = 1 << 20)
    {
        for (int i = 0; i < count; ++i) {
            const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (descriptor < 0)
                break;
            m_held.push_back(descriptor);
        }
    }
    ~Taken()
    {
        for (const int descriptor : m_held)
            ::close(descriptor);
    }
    int count() const { return int(m_held.size()); }

private:
    std::vector<int> m_held;
};

TEST(DescriptorReserve, AStepAtAFullTableHasTheReserveAndItIsTakenBackAfter)
{
    DescriptorReserve::fill();
    ASSERT_EQ(DescriptorReserve::held(), DescriptorReserve::kSize);
    FullDescriptorTable table;
    ASSERT_TRUE(table.full());
    ASSERT_TRUE(descriptorsRunOut());
    {
        DescriptorReserve::ForStep step;
        EXPECT_TRUE(step.room());
        EXPECT_EQ(DescriptorReserve::held(), 0);
        // What the step's toolkit opens finds the table's room.
        const Taken opened(DescriptorReserve::kStepNeeds);
        EXPECT_EQ(opened.count(), DescriptorReserve::kStepNeeds);
        // A step inside it frees nothing more.
        DescriptorReserve::ForStep inner;
        EXPECT_EQ(DescriptorReserve::held(), 0);
    }
    // Taken back whole: the step gave back what it opened.
    EXPECT_EQ(DescriptorReserve::held(), DescriptorReserve::kSize);
    EXPECT_TRUE(descriptorsRunOut());
}

TEST(DescriptorReserve, AStepIsRefusedOnceEvenTheReserveIsGone)
{
    DescriptorReserve::fill();
    FullDescriptorTable table;
    ASSERT_TRUE(table.full());
    std::unique_ptr<Taken> keptByTheToolkit;
    {
        DescriptorReserve::ForStep step;
        ASSERT_TRUE(step.room());
        // The step keeps all it was given (threads that stay).
        keptByTheToolkit = std::make_unique<Taken>();
    }
    EXPECT_EQ(DescriptorReserve::held(), 0);
    {
        DescriptorReserve::ForStep step;
        EXPECT_FALSE(step.room());
    }
    // Some of it given back, too few for a step: still refused, and the
    // reserve holds what came back.
    keptByTheToolkit.reset();
    const Taken mostAgain(DescriptorReserve::kSize - DescriptorReserve::kStepNeeds / 2);
    {
        DescriptorReserve::ForStep step;
        EXPECT_FALSE(step.room());
    }
    EXPECT_EQ(DescriptorReserve::held(), DescriptorReserve::kStepNeeds / 2);
    // All of it back: the next step has room, and the reserve fills after it.
    table.release();
    {
        DescriptorReserve::ForStep step;
        EXPECT_TRUE(step.room());
    }
    EXPECT_EQ(DescriptorReserve::held(), DescriptorReserve::kSize);
}

} // namespace
