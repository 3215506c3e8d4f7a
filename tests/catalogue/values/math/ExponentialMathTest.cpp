/*
 * Checks the Exp, Ln, Log, Pow and Sqrt nodes against the results of the C++ maths functions,
 * including overflow, NaN and signed infinities. Most rows hold for both programs; the ones with
 * two results show where the plug-in answers 0 for a logarithm the editor leaves infinite or
 * undefined. A second test pins the parameters and the default base of Log.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/values/math/MathNodeTypes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace exponentialMathTest {

namespace {
// NaN is unequal even to itself, so rows expecting it need a comparison that treats two NaNs as a
// match.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

// Log is the quotient of two natural logarithms, which explains its odd rows: 1000 to base 10
// misses 3 by a rounding step, and base 1 divides by zero, giving an infinity with the sign of the
// numerator, or NaN for 0 / 0. Base 0 divides by minus infinity and yields -0.0 in the editor.
TEST(ExponentialMath, FollowsTheLibraryFunctions)
{
    // Where two results stand, the first is the editor's and the second the plug-in's. The plug-in
    // gives 0 for a value or base of zero or below, but NaN still passes through. Exp of 710
    // exceeds the range of a double and becomes infinity.
    expectValueNodeCases(exponentialNodeTypes(), {
                                                     {"Exp", {}, D(1.0)},
                                                     {"Pow", {}, D(1.0)},
                                                     {"Sqrt", {}, D(0.0)},
                                                     {"Ln", {}, D(-kInfinity), D(0.0)},
                                                     {"Log", {}, D(-kInfinity), D(0.0)},
                                                     {"Exp", {D(1.0)}, D(2.718281828459045)},
                                                     {"Exp", {D(710.0)}, D(kInfinity)},
                                                     {"Exp", {D(-1000.0)}, D(0.0)},
                                                     {"Ln", {D(-1.0)}, D(kNaN), D(0.0)},
                                                     {"Ln", {D(kNaN)}, D(kNaN)},
                                                     {"Ln", {D(1.0)}, D(0.0)},
                                                     {"Log", {D(8.0), D(2.0)}, D(3.0)},
                                                     {"Log", {D(1000.0), D(10.0)}, D(2.9999999999999996)},
                                                     {"Log", {D(0.5), D(2.0)}, D(-1.0)},
                                                     {"Log", {D(5.0), D(1.0)}, D(kInfinity)},
                                                     {"Log", {D(0.5), D(1.0)}, D(-kInfinity)},
                                                     {"Log", {D(1.0), D(1.0)}, D(kNaN)},
                                                     {"Log", {D(-8.0), D(2.0)}, D(kNaN), D(0.0)},
                                                     {"Log", {D(8.0), D(-2.0)}, D(kNaN), D(0.0)},
                                                     {"Log", {D(5.0), D(0.0)}, D(-0.0), D(0.0)},
                                                     {"Log", {D(kNaN), D(2.0)}, D(kNaN)},
                                                     {"Pow", {D(-8.0), D(0.5)}, D(kNaN)},
                                                     {"Pow", {D(2.0), D(0.5)}, D(1.4142135623730951)},
                                                     {"Pow", {D(0.0), D(-1.0)}, D(kInfinity)},
                                                     {"Pow", {D(-2.0), D(3.0)}, D(-8.0)},
                                                     {"Pow", {D(10.0), D(400.0)}, D(kInfinity)},
                                                     {"Sqrt", {D(-4.0)}, D(kNaN)},
                                                     {"Sqrt", {D(2.0)}, D(1.4142135623730951)},
                                                 });
}

TEST(ExponentialMath, LogStartsAtBaseTwo)
{
    const std::vector<NodeDescription> types = exponentialNodeTypes();
    ASSERT_EQ(types.size(), 5u);
    const NodeDescription& log = describedType(types, "Log");
    // Stops here on a mismatch, before the second parameter is indexed.
    ASSERT_EQ(log.parameters.size(), 2u);
    EXPECT_EQ(log.parameters[1].key, "base");
    // With only a value set, Log therefore counts in powers of two: 8 gives 3.
    EXPECT_EQ(log.parameters[1].defaultValue(), D(2.0));
    EXPECT_EQ(describedType(types, "Pow").parameters[1].key, "y");
}

} // namespace exponentialMathTest
