/*
 * Checks the number nodes that limit, test, choose, remap and snap values, for the editor and the
 * plug-in alike. A table of inputs and expected results covers the arithmetic. Tests with linked
 * source nodes count how often an input is read, and a last test pins the declared keys, their
 * order and some defaults. That order matters to the other tests here, because they pass inputs by
 * position, so a reordered declaration would change what the rows mean.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/values/math/MathNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace mathRangeTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Inputs left out of a row take their declared defaults, so ClampInteger with 250 alone gives 100.
// A fourth field is present where the plug-in's result differs from the editor's. InRange does not
// reorder its bounds: 5 against 10 and 0 is false. NormalizeToRange counts from the lower bound
// whichever comes first: 25 against 20 and 10 is (25 - 10) / 10 = 1.5.
TEST(MathRange, LimitsTestsAndRemaps)
{
    // MapRange without inputs and NormalizeToRange without inputs give NaN, while 3 over the empty
    // range 1 to 1 gives infinity when unclamped. SnapToGrid sends halves away from zero: 2.5 on a
    // grid of 5 becomes 5 and -2.5 becomes -5. The sign of the grid matters too, as 17 snaps to 15
    // on 5 but to 10 on -5.
    expectValueNodeCases(
        mathRangeNodeTypes(),
        {
            {"ClampDecimal", {D(5.0), D(3.0), D(1.0)}, D(3.0)},
            {"ClampDecimal", {D(0.5)}, D(0.5)},
            {"ClampDecimal", {D(-4.0)}, D(0.0)},
            // The editor's clamp yields Min for NaN, the plug-in's lets it pass.
            {"ClampDecimal", {D(kNaN), D(2.0), D(4.0)}, D(2.0), D(kNaN)},
            {"ClampInteger", {}, I(0)},
            {"ClampInteger", {I(250)}, I(100)},
            {"ClampInteger", {I(-7), I(10), I(-5)}, I(-5)},
            {"InRangeInteger", {I(5), I(5), I(10), B(true), B(true)}, B(true)},
            {"InRangeInteger", {I(5), I(5), I(10), B(false), B(true)}, B(false)},
            {"InRangeInteger", {I(10), I(5), I(10), B(true), B(false)}, B(false)},
            {"InRangeInteger", {I(7), I(5), I(10), B(false), B(false)}, B(true)},
            {"InRangeInteger", {I(5), I(10), I(0)}, B(false)},
            {"InRangeInteger", {}, B(true)},
            {"InRangeDecimal", {D(kNaN), D(-1.0), D(1.0)}, B(false)},
            {"InRangeDecimal", {D(0.5), D(0.0), D(1.0)}, B(true)},
            {"Lerp", {D(10.0), D(20.0), D(0.25)}, D(12.5)},
            {"Lerp", {D(10.0), D(20.0), D(2.0)}, D(30.0)},
            {"Lerp", {D(10.0), D(20.0), D(-1.0)}, D(0.0)},
            {"MapRange", {D(2.0), D(0.0), D(10.0), D(100.0), D(0.0)}, D(20.0)},
            {"MapRange", {D(15.0), D(0.0), D(10.0), D(0.0), D(100.0), B(true)}, D(100.0)},
            {"MapRange", {D(15.0), D(0.0), D(10.0), D(0.0), D(100.0), B(false)}, D(150.0)},
            {"MapRange", {D(5.0), D(10.0), D(0.0), D(0.0), D(1.0)}, D(0.5)},
            {"MapRange", {}, D(kNaN)},
            {"MapRange",
             {D(3.0), D(1.0), D(1.0), D(0.0), D(1.0), B(false)},
             D(std::numeric_limits<double>::infinity())},
            {"MapRange", {D(kNaN), D(0.0), D(10.0), D(0.0), D(100.0), B(true)}, D(0.0), D(kNaN)},
            {"NormalizeToRange", {D(15.0), D(20.0), D(10.0)}, D(0.5)},
            {"NormalizeToRange", {D(25.0), D(20.0), D(10.0)}, D(1.5)},
            {"NormalizeToRange", {}, D(kNaN)},
            {"SelectDecimal", {D(1.5), D(2.5), B(false)}, D(2.5)},
            {"SelectDecimal", {D(1.5), D(2.5)}, D(1.5)},
            {"SelectInteger", {I(7), I(9), B(false)}, I(9)},
            {"SnapToGrid", {D(17.0), D(5.0)}, D(15.0)},
            {"SnapToGrid", {D(17.5), D(5.0)}, D(20.0)},
            {"SnapToGrid", {D(-17.5), D(5.0)}, D(-20.0)},
            {"SnapToGrid", {D(2.5), D(5.0)}, D(5.0)},
            {"SnapToGrid", {D(-2.5), D(5.0)}, D(-5.0)},
            {"SnapToGrid", {D(12.49), D(5.0)}, D(10.0)},
            {"SnapToGrid", {D(17.0), D(-5.0)}, D(10.0)},
            {"SnapToGrid", {D(-0.0), D(5.0)}, D(0.0)},
            {"SnapToGrid", {D(17.0)}, D(kNaN)},
        });
}

// The unchosen input must not be evaluated at all, which the result alone would not reveal; hence
// the read counters.
TEST(MathRange, SelectReadsOnlyTheChosenInput)
{
    const std::vector<NodeDescription> types = mathRangeNodeTypes();
    for (const bool pickA : {true, false}) {
        // The counters live across both sides, so the totals checked below are sums for editor and
        // plug-in.
        int readsOfA = 0;
        int readsOfB = 0;
        // Two different constants, so the output shows which source was taken.
        NeutralNodeDouble a(describeTestSourceNode(D(1.0), &readsOfA));
        NeutralNodeDouble b(describeTestSourceNode(D(2.0), &readsOfB));
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            NeutralNodeDouble node(describedType(types, "SelectDecimal"));
            node.setSide(side);
            node.linkInput(0, a, 0);
            node.linkInput(1, b, 0);
            // The choice is a constant on input 2, so it adds no reads to either counter.
            node.setConstant(2, B(pickA));
            EXPECT_EQ(node.output(0), D(pickA ? 1.0 : 2.0));
        }
        // One read per side makes 2. A second read of the chosen input on either side would fail
        // here as well.
        EXPECT_EQ(readsOfA, pickA ? 2 : 0);
        EXPECT_EQ(readsOfB, pickA ? 0 : 2);
    }
}

TEST(MathRange, InputsAreDeclaredInTheirOrder)
{
    const std::vector<NodeDescription> types = mathRangeNodeTypes();
    // A type added to or removed from the list has to be reflected here.
    ASSERT_EQ(types.size(), 10u);
    const struct
    {
        const char* identifier;
        std::vector<std::string> keys;
        NeutralValueType result;
    } cases[] = {
        {"ClampInteger", {"value", "min", "max"}, NeutralValueType::Integer},
        {"InRangeDecimal", {"value", "min", "max", "inc_min", "inc_max"}, NeutralValueType::Boolean},
        {"Lerp", {"a", "b", "alpha"}, NeutralValueType::Decimal},
        {"MapRange", {"value", "from_a", "from_b", "to_a", "to_b", "clamped"}, NeutralValueType::Decimal},
        {"NormalizeToRange", {"value", "range_a", "range_b"}, NeutralValueType::Decimal},
        {"SelectInteger", {"a", "b", "pick_a"}, NeutralValueType::Integer},
        {"SnapToGrid", {"location", "grid_size"}, NeutralValueType::Decimal},
    };
    // Keys are gathered in declaration order and compared as a whole, so a swapped pair fails just
    // like a missing key.
    for (const auto& c : cases) {
        const NodeDescription& d = describedType(types, c.identifier);
        std::vector<std::string> keys;
        for (const ParameterDeclaration& p : d.parameters) {
            keys.push_back(p.key);
        }
        EXPECT_EQ(keys, c.keys) << c.identifier;
        // Stops the test before outputs[0] would index an empty list.
        ASSERT_EQ(d.outputs.size(), 1u);
        EXPECT_EQ(d.outputs[0].type, c.result) << c.identifier;
    }
    // The table above relies on these defaults: Max is 100 for integers and 1.0 for decimals, and
    // MapRange clamps unless told otherwise.
    EXPECT_EQ(describedType(types, "ClampInteger").parameters[2].defaultValue(), I(100));
    EXPECT_EQ(describedType(types, "ClampDecimal").parameters[2].defaultValue(), D(1.0));
    EXPECT_EQ(describedType(types, "MapRange").parameters[5].defaultValue(), B(true));
}

} // namespace mathRangeTest
