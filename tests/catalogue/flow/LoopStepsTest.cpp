/*
 * Checks the arithmetic of a counting loop. forLoopStep takes the direction from the two ends, and
 * advanceLoopIndex moves the counter by that step or answers false once it stands on the last
 * value. walk joins the two as a loop would, and the table gives the step and passes expected for
 * each range, up to both limits of std::int32_t.
 */
#include "catalogue/flow/LoopSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace loopStepsTest {

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Every value the counter takes from first to the end of the range, with a
// guard far above any range below so that a loop that never ends fails.
std::vector<std::int32_t> walk(std::int32_t first, std::int32_t last)
{
    const std::int32_t step = forLoopStep(first, last);
    std::int32_t index = first;
    std::vector<std::int32_t> seen{index};
    // The first value is recorded before any advance, so the range 5..5 still makes one pass.
    while (advanceLoopIndex(index, last, step) && seen.size() < 100)
        seen.push_back(index);
    return seen;
}

struct RangeCase
{
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::int32_t first;
    std::int32_t last;
    // Equal ends count as upward: 5..5 has step 1.
    std::int32_t step;
    std::vector<std::int32_t> passes;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.first << ".." << c.last;
}

class LoopStepsRange : public ::testing::TestWithParam<RangeCase>
{
};

} // namespace

TEST_P(LoopStepsRange, WalksTheInclusiveRange)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(forLoopStep(c.first, c.last), c.step);
    EXPECT_EQ(walk(c.first, c.last), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LoopStepsRange,
    ::testing::Values(RangeCase{"up", 1, 3, 1, {1, 2, 3}}, RangeCase{"down", 3, 0, -1, {3, 2, 1, 0}},
                      RangeCase{"single", 5, 5, 1, {5}}, RangeCase{"negative_up", -2, 1, 1, {-2, -1, 0, 1}},
                      RangeCase{"up_to_max", kMax - 2, kMax, 1, {kMax - 2, kMax - 1, kMax}},
                      RangeCase{"down_to_min", kMin + 2, kMin, -1, {kMin + 2, kMin + 1, kMin}},
                      RangeCase{"max_alone", kMax, kMax, 1, {kMax}},
                      RangeCase{"min_alone", kMin, kMin, 1, {kMin}},
                      RangeCase{"down_across_zero", 1, -1, -1, {1, 0, -1}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(LoopSteps, TheLastValueIsNeverSteppedPast)
{
    struct Case
    {
        std::int32_t index;
        std::int32_t last;
        std::int32_t step;
    };
    // Standing on the last value ends the loop for either step and leaves the counter as it was.
    // At kMax a further +1 would overflow, which is undefined for signed integers, so the
    // comparison must come before the addition.
    const Case ends[] = {{kMax, kMax, 1}, {kMin, kMin, -1}, {7, 7, 1}, {7, 7, -1}};
    for (const Case& c : ends) {
        std::int32_t index = c.index;
        EXPECT_FALSE(advanceLoopIndex(index, c.last, c.step));
        EXPECT_EQ(index, c.index);
    }
}

} // namespace loopStepsTest
