#include <gtest/gtest.h>

#include <cstdint>

#include "base/catalogue/Int32Arithmetic.h"

// A step on an index or offset stays at the int32 end it runs into; a wrap
// would turn a number beyond every list into one that names an element.
TEST(Int32Arithmetic, HeldStepsStopAtTheEnds)
{
    struct Case
    {
        std::int32_t a;
        std::int32_t b;
        std::int32_t sum;
        std::int32_t difference;
    };
    const Case cases[] = {
        {1, 1, 2, 0},
        {-5, 3, -2, -8},
        {INT32_MAX, 1, INT32_MAX, INT32_MAX - 1},
        {INT32_MIN, 1, INT32_MIN + 1, INT32_MIN},
        {INT32_MIN, -1, INT32_MIN, INT32_MIN + 1},
        {INT32_MAX, INT32_MAX, INT32_MAX, 0},
        {INT32_MIN, INT32_MAX, -1, INT32_MIN},
        {0, INT32_MIN, INT32_MIN, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int32::addHeld(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(int32::subtractHeld(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}
