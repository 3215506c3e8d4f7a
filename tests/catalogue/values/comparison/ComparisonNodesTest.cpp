/*
 * Runs tables of inputs and expected results through the boolean, integer and decimal comparison
 * nodes. A row names a node type, its constants in input order and the value output 0 must give; a
 * second expected value means the sides differ, editor first, plug-in second. Inputs a row leaves
 * out keep the node's defaults. The last test builds its nodes by hand, because a table holds
 * constants and cannot link an input to another node.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/values/comparison/ComparisonNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace comparisonNodesTest {

namespace {
// NaN is unordered: it differs even from itself, so the rows expect false for equality and true
// for inequality.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Relations by list value.
const NodeValue kLess = I(0);
// The numbers are positions in the relation list that reach the node as plain integers, so
// changing the order of that list changes what these constants ask for.
const NodeValue kLessOrEqual = I(1);
const NodeValue kEqual = I(2);
const NodeValue kNotEqual = I(3);
const NodeValue kGreaterOrEqual = I(4);
const NodeValue kGreater = I(5);
} // namespace

TEST(Comparison, BooleanOperations)
{
    // Rows without inputs show the defaults: NOT gives true, so its input starts false, and two
    // default booleans compare as equal. Outside its list CompareBooleans falls back to equality:
    // 7 with true and false gives false, where 1, inequality, gives true.
    expectValueNodeCases(comparisonNodeTypes(), {
                                                    {"BooleanNotOperation", {}, B(true)},
                                                    {"BooleanNotOperation", {B(true)}, B(false)},
                                                    {"BooleanOperation", {}, B(false)},
                                                    {"BooleanOperation", {B(true), I(0), B(true)}, B(true)},
                                                    {"BooleanOperation", {B(true), I(1), B(false)}, B(true)},
                                                    {"BooleanOperation", {B(true), I(2), B(false)}, B(true)},
                                                    {"BooleanOperation", {B(true), I(2), B(true)}, B(false)},
                                                    {"BooleanOperation", {B(false), I(3), B(false)}, B(true)},
                                                    {"BooleanOperation", {B(true), I(4), B(true)}, B(false)},
                                                    {"BooleanOperation", {B(true), I(4), B(false)}, B(true)},
                                                    // Outside the list: AND.
                                                    {"BooleanOperation", {B(true), I(9), B(false)}, B(false)},
                                                    {"CompareBooleans", {}, B(true)},
                                                    {"CompareBooleans", {B(true), I(1), B(false)}, B(true)},
                                                    {"CompareBooleans", {B(true), I(7), B(false)}, B(false)},
                                                });
}

TEST(Comparison, IntegersCompareSigned)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The extremes catch an unsigned comparison, where the bits of kMin would be the larger, and
    // one done by subtraction, which would overflow. The relation -1 lies before the list and is
    // taken as equality, so 5 and 5 give true.
    expectValueNodeCases(comparisonNodeTypes(), {
                                                    {"CompareIntegers", {}, B(true)},
                                                    {"CompareIntegers", {I(kMin), kLess, I(kMax)}, B(true)},
                                                    {"CompareIntegers", {I(3), kLessOrEqual, I(3)}, B(true)},
                                                    {"CompareIntegers", {I(3), kNotEqual, I(3)}, B(false)},
                                                    {"CompareIntegers", {I(3), kGreaterOrEqual, I(4)}, B(false)},
                                                    {"CompareIntegers", {I(5), kGreater, I(4)}, B(true)},
                                                    {"CompareIntegers", {I(5), I(-1), I(5)}, B(true)},
                                                });
}

TEST(Comparison, DecimalEqualityIsFuzzyInTheEditorAndAbsoluteInThePlugin)
{
    // Near zero the editor's tolerance lies between 1e-13 and 1e-11, while the plug-in still takes
    // 1e-11 as equal. At 1e6 and 1e9 the two numbers differ by about one part in 1e13, which the
    // editor accepts; the plug-in sees gaps of 1e-7 and 1e-4 and does not. With NaN an ordering
    // relation must be false, so "less or equal" cannot be built as "not greater".
    expectValueNodeCases(
        comparisonNodeTypes(),
        {
            {"CompareDecimals", {}, B(true)},
            {"CompareDecimals", {D(0.1 + 0.2), kEqual, D(0.3)}, B(true)},
            {"CompareDecimals", {D(0.1 + 0.2), kLess, D(0.3)}, B(false)},
            {"CompareDecimals", {D(0.0), kEqual, D(1e-13)}, B(true)},
            {"CompareDecimals", {D(0.0), kEqual, D(1e-11)}, B(false), B(true)},
            {"CompareDecimals", {D(1000000.0), kEqual, D(1000000.0000001)}, B(true), B(false)},
            // The editor's tolerance grows with the magnitude; the plug-in's does not.
            {"CompareDecimals", {D(1e9), kEqual, D(1e9 + 0.0001)}, B(true), B(false)},
            {"CompareDecimals", {D(1e9), kNotEqual, D(1e9 + 0.0001)}, B(false), B(true)},
            {"CompareDecimals", {D(kNaN), kEqual, D(kNaN)}, B(false)},
            {"CompareDecimals", {D(kNaN), kNotEqual, D(1.0)}, B(true)},
            {"CompareDecimals", {D(kNaN), kLessOrEqual, D(1.0)}, B(false)},
            {"CompareDecimals", {D(1.0), kGreaterOrEqual, D(kNaN)}, B(false)},
            {"CompareDecimals", {D(2.0), kGreater, D(1.0)}, B(true)},
        });
}

TEST(Comparison, ALinkedOperatorIsClampedInBothPrograms)
{
    const std::vector<NodeDescription> types = comparisonNodeTypes();
    NeutralNodeDouble source(describeTestSourceNode(I(9)));
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // Operands 5 and 4 tell the readings of 9 apart: as ">" the result is true, as equality it
        // would be false.
        NeutralNodeDouble compare(describedType(types, "CompareIntegers"));
        compare.setSide(side);
        compare.setConstant(0, I(5));
        compare.setConstant(2, I(4));
        // Input 1 is the relation, between the operands at 0 and 2. Being linked, it takes its
        // value from the source's output 0.
        compare.linkInput(1, source, 0);
        // Both take 9 as the last item (">").
        EXPECT_EQ(compare.output(0), B(true)) << (side == NodeSide::Editor);
    }
    // A stored 9, as a file may hold it, is no item: equality.
    NeutralNodeDouble stored(describedType(types, "CompareIntegers"));
    stored.setSide(NodeSide::Plugin);
    // Same operands and the same 9 as above, but set as a constant, which is not clamped: 5 equals
    // 4 is false.
    stored.setConstant(0, I(5));
    stored.setConstant(1, I(9));
    stored.setConstant(2, I(4));
    EXPECT_EQ(stored.output(0), B(false));
}

} // namespace comparisonNodesTest
