/*
 * Pins the two guards that readers of stored select nodes rely on: which type numbers an option
 * may have, and how a stored count is brought into range.
 */
#include "model/select/OptionTypeCheck.h"

#include "model/types/NodePortType.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(OptionTypeCheck, OnlyParameterTypesWithClassesAndValuesAreUsable)
{
    struct Case
    {
        int type;
        bool usable;
    };
    // Sequence is a known type but carries no value, so it is refused like the unknown numbers.
    const Case cases[] = {
        {toInt(NodeParameterType::Boolean), true},
        {toInt(NodeParameterType::Integer), true},
        {toInt(NodeParameterType::Sequence), false},
        {12, false},
        {99, false},
        {-2, false},
        {-10000, false},
    };
    for (const Case& c : cases) {
        // The query and the throwing check must agree for each type.
        EXPECT_EQ(isUsableOptionType(c.type), c.usable) << c.type;
        if (c.usable) {
            EXPECT_NO_THROW(requireUsableOptionType(c.type));
            continue;
        }
        try {
            requireUsableOptionType(c.type);
            ADD_FAILURE() << c.type << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown option type: " + std::to_string(c.type));
        }
    }
}

TEST(OptionTypeCheck, StoredCountsStayWithinSixteenBits)
{
    struct Case
    {
        long long count;
        int bounded;
    };
    // Out-of-range counts are clamped, not refused: -5 becomes 0 and 65536 becomes 65535, the
    // largest value of an unsigned 16-bit count.
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {65535, 65535}, {65536, 65535}, {2000000000, 65535}};
    for (const Case& c : cases)
        EXPECT_EQ(boundedStoredCount(c.count), c.bounded) << c.count;
}

} // namespace
