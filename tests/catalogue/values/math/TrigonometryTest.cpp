/*
 * Checks the trigonometric nodes and the two angle conversions for the editor and the plug-in. A
 * table covers defaults, domain errors and degrees. A sweep over whole degrees then compares
 * results exactly, because the two sides convert with different constants and rounding. The
 * remaining tests cover the Units input, which applies to the argument of the direct functions and
 * to the result of the inverse ones, first as a linked value and then as a declaration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/values/math/MathNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace trigonometryTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
// Positions in the Units list, checked against the declared entries in DeclaresTheUnitsList.
const NodeValue kRadians = I(0);
const NodeValue kDegrees = I(1);
} // namespace

// Without a Units input the nodes work in radians, so Arccos without inputs gives half of pi. Cot
// keeps the sign of zero: 0 gives plus infinity and -0.0 gives minus infinity. Arccot takes the
// sign of its argument, so -1 gives -45 degrees and not 135. Arctan2 receives x before y, the
// reverse of std::atan2: inputs 0 and 1 give half of pi.
TEST(Trigonometry, ComputesWithTheLibraryFunctions)
{
    // In the longer rows std::nullopt means that the plug-in has no expected value of its own, and
    // the last field is the tolerance. It grows with the result: the tangent of 90 degrees is
    // about 1.6e16 rather than infinite, since the converted angle is merely the nearest double,
    // and a tiny change of that angle moves the result a lot.
    expectValueNodeCases(trigonometricNodeTypes(),
                         {
                             {"Sin", {}, D(0.0)},
                             {"Cos", {}, D(1.0)},
                             {"Tan", {}, D(0.0)},
                             {"Cot", {}, D(kInfinity)},
                             {"Cot", {D(-0.0)}, D(-kInfinity)},
                             {"Arcsin", {}, D(0.0)},
                             {"Arccos", {}, D(1.5707963267948966)},
                             {"Arctan", {}, D(0.0)},
                             {"Arccot", {}, D(1.5707963267948966)},
                             {"Arctan2", {}, D(0.0)},
                             {"DegreesToRadians", {}, D(0.0)},
                             {"RadiansToDegrees", {}, D(0.0)},
                             {"Sin", {D(180.0), kDegrees}, D(1.2246467991473532e-16), std::nullopt, 1e-30},
                             {"Cos", {D(90.0), kDegrees}, D(6.123233995736766e-17), std::nullopt, 1e-30},
                             {"Tan", {D(90.0), kDegrees}, D(1.633123935319537e16), std::nullopt, 1e3},
                             {"Sin", {D(1.5707963267948966), kRadians}, D(1.0)},
                             {"Arccos", {D(-1.0), kDegrees}, D(180.0), std::nullopt, 1e-12},
                             {"Arcsin", {D(1.0), kDegrees}, D(90.0), std::nullopt, 1e-12},
                             {"Arctan", {D(1.0), kDegrees}, D(45.0), std::nullopt, 1e-12},
                             {"Arccot", {D(-1.0), kDegrees}, D(-45.0), std::nullopt, 1e-12},
                             {"Arccot", {D(0.0), kDegrees}, D(90.0), std::nullopt, 1e-12},
                             {"Arcsin", {D(2.0)}, D(kNaN)},
                             {"Arccos", {D(-1.5), kDegrees}, D(kNaN)},
                             {"Sin", {D(kInfinity)}, D(kNaN)},
                             {"Arctan2", {D(0.0), D(1.0)}, D(1.5707963267948966)},
                             {"Arctan2", {D(-1.0), D(0.0)}, D(3.141592653589793)},
                             {"Arctan2", {D(1.0), D(1.0)}, D(0.7853981633974483)},
                             {"DegreesToRadians", {D(180.0)}, D(3.141592653589793)},
                             {"RadiansToDegrees", {D(3.141592653589793)}, D(180.0)},
                         });
}

// Comparisons are exact on purpose. Reordering a multiplication and a division, though equal on
// paper, can change the last bit and fail here.
TEST(Trigonometry, EachSideConvertsDegreesWithItsOwnConstants)
{
    // The editor multiplies once by the nearest double of pi/180 (180/pi);
    // the plug-in goes in two steps through pi and 1/pi, in the order each
    // function has. About one whole degree in four comes out differently.
    const std::vector<NodeDescription> types = trigonometricNodeTypes();
    const double pi = 3.141592653589793;
    const double inversePi = 0.3183098861837907;
    // Counts the degrees at which the two sides disagree about the sine.
    int differing = 0;
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const double x = degrees;
        const NodeValue editorSin =
            evaluateOnSide(describedType(types, "Sin"), NodeSide::Editor, {D(x), kDegrees});
        const NodeValue pluginSin =
            evaluateOnSide(describedType(types, "Sin"), NodeSide::Plugin, {D(x), kDegrees});
        // The factor is pi / 180, already rounded to one double, so there is a single rounding
        // before the sine.
        EXPECT_EQ(editorSin, D(std::sin(x * 0.017453292519943295))) << degrees;
        // Sine multiplies by pi first and then divides.
        EXPECT_EQ(pluginSin, D(std::sin(x * pi / 180.0))) << degrees;
        // Cosine divides first, unlike sine; the two orders must not be unified.
        EXPECT_EQ(evaluateOnSide(describedType(types, "Cos"), NodeSide::Plugin, {D(x), kDegrees}),
                  D(std::cos(x / 180.0 * pi)))
            << degrees;
        // At 0 degrees both sides of the comparison are 1 / 0, an infinity, which still compares
        // equal.
        EXPECT_EQ(evaluateOnSide(describedType(types, "Cot"), NodeSide::Plugin, {D(x), kDegrees}),
                  D(1.0 / std::tan(x / 180.0 * pi)))
            << degrees;
        // Reuses the loop counter as an argument from 0.00 to 3.60.
        const double radians = x / 100.0;
        EXPECT_EQ(evaluateOnSide(describedType(types, "RadiansToDegrees"), NodeSide::Editor, {D(radians)}),
                  D(radians * 57.29577951308232));
        EXPECT_EQ(evaluateOnSide(describedType(types, "RadiansToDegrees"), NodeSide::Plugin, {D(radians)}),
                  D(radians * 180.0 * inversePi));
        // The inverse functions convert after the library call, using the same two steps as
        // RadiansToDegrees.
        EXPECT_EQ(evaluateOnSide(describedType(types, "Arctan"), NodeSide::Plugin, {D(radians), kDegrees}),
                  D(std::atan(radians) * 180.0 * inversePi));
        // A true comparison adds 1.
        differing += editorSin != pluginSin;
    }
    // Fails if both sides come to share one conversion. The limit lies well below the roughly 90
    // differences that one in four of 361 would give, leaving room for another maths library.
    EXPECT_GT(differing, 20);
}

// Both programs read a linked Units value as a position clamped to the list.
TEST(Trigonometry, ALinkedUnitsValueIsClampedInBothPrograms)
{
    const std::vector<NodeDescription> types = trigonometricNodeTypes();
    const NodeDescription& sin = describedType(types, "Sin");
    // Positions 5 and -3 lie outside the list and must act like its last and first entry, 1 and 0.
    const struct
    {
        std::int32_t linked;
        bool degrees;
    } cases[] = {{5, true}, {1, true}, {0, false}, {-3, false}};
    for (const auto& c : cases) {
        NeutralNodeDouble source(describeTestSourceNode(I(c.linked)));
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            NeutralNodeDouble node(sin);
            node.setSide(side);
            // An angle of 90 separates the units clearly: the sine is 1 in degrees and about 0.894
            // in radians.
            node.setConstant(0, D(90.0));
            node.linkInput(1, source, 0);
            const double expected = c.degrees ? 1.0 : std::sin(90.0);
            EXPECT_EQ(node.output(0), D(expected)) << c.linked;
        }
    }
}

TEST(Trigonometry, DeclaresTheUnitsList)
{
    const std::vector<NodeDescription> types = trigonometricNodeTypes();
    ASSERT_EQ(types.size(), 11u);
    // Arctan2 is left out because its second input is y, not the units.
    for (const char* identifier : {"Sin", "Cos", "Tan", "Cot", "Arcsin", "Arccos", "Arctan", "Arccot"}) {
        const NodeDescription& d = describedType(types, identifier);
        ASSERT_EQ(d.parameters.size(), 2u) << identifier;
        const ParameterDeclaration& units = d.parameters[1];
        EXPECT_EQ(units.key, "units");
        EXPECT_EQ(units.caption, "Units:");
        // Positions 0 and 1 are what kRadians and kDegrees pass in the tests above.
        EXPECT_EQ(units.listEntries(),
                  (std::vector<ListEntry>{{true, false, 0, "Radians"}, {false, false, 1, "Degrees"}}));
        // rfind with position 0 can match at the very start alone, so this asks whether the name
        // begins with Arc without searching the rest.
        const bool direct = std::string(identifier).rfind("Arc", 0) != 0;
        EXPECT_EQ(units.tooltip, direct ? "Units of the X parameter" : "Units of the resulting value")
            << identifier;
    }
    EXPECT_EQ(describedType(types, "DegreesToRadians").caption, "Degrees To Radians");
    EXPECT_EQ(describedType(types, "Arctan2").parameters[1].key, "y");
}

} // namespace trigonometryTest
