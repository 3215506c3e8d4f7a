/*
 * Tests the Easing node, which bends a progress t along a curve chosen by number and maps the
 * result into an output range. A table covers the arithmetic and the inputs on which editor and
 * plug-in differ, a second test separates a linked curve number from a stored one, and a third
 * pins the layout of the curve list that those numbers index.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/values/Easing.h"
#include "catalogue/values/math/MathNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace easingTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Curve numbers as the Type list assigns them: Linear is 0, then each family takes four in the
// order In, Out, InOut, OutIn. InBack opens the ninth family, hence 1 + 8 * 4 = 33.
const NodeValue kLinear = I(0);
const NodeValue kInQuad = I(1);
const NodeValue kOutQuad = I(2);
const NodeValue kInOutQuad = I(3);
const NodeValue kInBack = I(33);
} // namespace

TEST(Easing, MapsTheEasedValueIntoTheOutRange)
{
    // Inputs are type, t and the two ends of the range: linear 0.25 over 10 to 20 gives 10 + 0.25
    // * 10 = 12.5, and the reversed range 17.5. A second expected value is the plug-in's: InQuad
    // at 2 gives 1 in the editor and 2 * 2 = 4 there.
    expectValueNodeCases(easingNodeTypes(),
                         {
                             {"Easing", {}, D(0.0)},
                             {"Easing", {kLinear, D(0.25), D(10.0), D(20.0)}, D(12.5)},
                             {"Easing", {kLinear, D(0.25), D(20.0), D(10.0)}, D(17.5)},
                             {"Easing", {kInQuad, D(0.5)}, D(0.25)},
                             {"Easing", {kOutQuad, D(0.5)}, D(0.75)},
                             {"Easing", {kInOutQuad, D(0.5)}, D(0.5)},
                             {"Easing", {kInBack, D(0.5)}, D(-0.0876975), std::nullopt, 1e-6},
                             // The editor bounds t to 0 .. 1 (NaN to 0); the plug-in does not.
                             {"Easing", {kInQuad, D(2.0)}, D(1.0), D(4.0)},
                             {"Easing", {kInQuad, D(-1.0)}, D(0.0), D(1.0)},
                             {"Easing", {kLinear, D(kNaN)}, D(0.0), D(kNaN)},
                             // A Type outside the list is Linear on both sides.
                             {"Easing", {I(41), D(0.25)}, D(0.25)},
                             {"Easing", {I(-1), D(0.25)}, D(0.25)},
                         });
}

// A linked Type above the list is its last curve in both programs; a stored
// one, as a file may hold it, is no curve and eases linearly in the plug-in.
TEST(Easing, ALinkedTypeAboveTheListIsTheLastCurveInBothPrograms)
{
    const std::vector<NodeDescription> types = easingNodeTypes();
    NeutralNodeDouble source(describeTestSourceNode(I(50)));
    NodeValue results[2];
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        NeutralNodeDouble node(describedType(types, "Easing"));
        node.setSide(side);
        node.linkInput(0, source, 0);
        node.setConstant(1, D(0.25));
        results[side == NodeSide::Editor ? 0 : 1] = node.output(0);
    }
    // The expectation comes straight from the curve function with the last type, so 50 has to
    // arrive as 40.
    const double bounce = easingValue(static_cast<int>(EasingType::OutInBounce), 0.25);
    EXPECT_EQ(results[0], D(bounce));
    ASSERT_TRUE(std::holds_alternative<double>(results[1]));
    EXPECT_NEAR(std::get<double>(results[1]), bounce, 1e-12);
    // Guards the test itself: if the curve passed through 0.25 here, a fall back to Linear would
    // go unnoticed.
    EXPECT_NE(bounce, 0.25);

    NeutralNodeDouble stored(describedType(types, "Easing"));
    stored.setSide(NodeSide::Plugin);
    stored.setConstant(0, I(50));
    stored.setConstant(1, D(0.25));
    EXPECT_EQ(stored.output(0), D(0.25));
}

TEST(Easing, TheTypeListHasTheCurvesInFamilies)
{
    const std::vector<NodeDescription> types = easingNodeTypes();
    const NodeDescription& easing = describedType(types, "Easing");
    ASSERT_EQ(easing.parameters.size(), 4u);
    const std::vector<ListEntry> entries = easing.parameters[0].listEntries();
    // One row for Linear plus ten families of a separator and four curves: 1 + 10 * 5 = 51.
    ASSERT_EQ(entries.size(), 51u);
    std::vector<std::string> names;
    int separators = 0;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].isSeparator) {
            ++separators;
            // Separators open each family, at rows 1, 6, 11 and so on up to 46.
            EXPECT_EQ(row % 5, 1u) << row;
            continue;
        }
        // Separators use up no number: InQuad sits in row 2 but has the value 1.
        EXPECT_EQ(entries[row].intValue, static_cast<std::int32_t>(names.size()));
        names.push_back(entries[row].caption);
    }
    EXPECT_EQ(separators, 10);
    // Must stop the test on a mismatch, as names[40] is read below.
    ASSERT_EQ(names.size(), 41u);
    EXPECT_EQ(names[0], "Linear");
    EXPECT_EQ(names[1], "InQuad");
    EXPECT_EQ(names[8], "OutInCubic");
    EXPECT_EQ(names[40], "OutInBounce");
    EXPECT_TRUE(entries[0].isDefault);
    const ParameterDeclaration& t = easing.parameters[1];
    EXPECT_EQ(t.key, "t");
    EXPECT_EQ(t.decimalMinimum, 0.0);
    EXPECT_EQ(t.decimalMaximum, 1.0);
    EXPECT_EQ(easing.parameters[2].decimalStep, 1.0);
    EXPECT_EQ(easing.parameters[3].defaultValue(), D(1.0));
}

} // namespace easingTest
