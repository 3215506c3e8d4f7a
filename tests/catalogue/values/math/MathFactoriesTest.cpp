// Each Math factory describes its own node type: the factory names are not
// always the node ids, so a swapped or misnamed factory shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/values/math/MathNodeTypes.h"

namespace mathFactoriesTest {

// Two checks work together: the table ties each factory to its id, and the sets compare the table
// with mathNodeTypes(). A new node type needs a row here as well as its entry in that list.
TEST(MathFactories, EachFactoryDescribesItsNodeTypeAndTheListHoldsThemAll)
{
    const struct
    {
        // Plain function pointers: a factory takes no arguments and returns its description by
        // value, so a row can be called without any set-up.
        NodeDescription (*factory)();
        // Written out by hand, since it cannot be derived from the factory name:
        // Instantiate_MathCotanNode gives "Cot" and Instantiate_MathIntNode gives "IntegerPart".
        const char* id;
    } cases[] = {
        {Instantiate_MathAddDecimalNode, "AddDecimals"},
        {Instantiate_MathAddIntegerNode, "AddIntegers"},
        {Instantiate_MathSubtractDecimalNode, "SubtractDecimals"},
        {Instantiate_MathSubtractIntegerNode, "SubtractIntegers"},
        {Instantiate_MathMultiplyDecimalNode, "MultiplyDecimals"},
        {Instantiate_MathMultiplyIntegerNode, "MultiplyIntegers"},
        {Instantiate_MathDivideDecimalNode, "DivideDecimals"},
        {Instantiate_MathDivideIntegerNode, "DivideIntegers"},
        {Instantiate_MathMaxDecimalNode, "MaxDecimal"},
        {Instantiate_MathMaxIntegerNode, "MaxInteger"},
        {Instantiate_MathMinDecimalNode, "MinDecimal"},
        {Instantiate_MathMinIntegerNode, "MinInteger"},
        {Instantiate_MathModDecimalNode, "ModDecimal"},
        {Instantiate_MathModIntegerNode, "ModInteger"},
        {Instantiate_MathAbsDecimalNode, "AbsDecimal"},
        {Instantiate_MathAbsIntegerNode, "AbsInteger"},
        {Instantiate_MathSignDecimalNode, "SignDecimal"},
        {Instantiate_MathSignIntegerNode, "SignInteger"},
        {Instantiate_MathFractionNode, "FractionPart"},
        {Instantiate_MathIntNode, "IntegerPart"},
        {Instantiate_MathRandomDecimalNode, "RandomDecimal"},
        {Instantiate_MathRandomIntegerNode, "RandomInteger"},
        {Instantiate_MathArccosNode, "Arccos"},
        {Instantiate_MathArccotanNode, "Arccot"},
        {Instantiate_MathArcsinNode, "Arcsin"},
        {Instantiate_MathArctan2Node, "Arctan2"},
        {Instantiate_MathArctanNode, "Arctan"},
        {Instantiate_MathCosNode, "Cos"},
        {Instantiate_MathCotanNode, "Cot"},
        {Instantiate_MathDegreesToRadiansNode, "DegreesToRadians"},
        {Instantiate_MathRadiansToDegreesNode, "RadiansToDegrees"},
        {Instantiate_MathSinNode, "Sin"},
        {Instantiate_MathTanNode, "Tan"},
        {Instantiate_MathExpNode, "Exp"},
        {Instantiate_MathLnNode, "Ln"},
        {Instantiate_MathLogNode, "Log"},
        {Instantiate_MathPowNode, "Pow"},
        {Instantiate_MathSqrtNode, "Sqrt"},
        {Instantiate_EasingNode, "Easing"},
        {Instantiate_MathClampDecimalNode, "ClampDecimal"},
        {Instantiate_MathClampIntegerNode, "ClampInteger"},
        {Instantiate_MathInRangeDecimalNode, "InRangeDecimal"},
        {Instantiate_MathInRangeIntegerNode, "InRangeInteger"},
        {Instantiate_MathLerpNode, "Lerp"},
        {Instantiate_MathMapRangeNode, "MapRange"},
        {Instantiate_MathNormalizeToRangeNode, "NormalizeToRange"},
        {Instantiate_MathSelectDecimalNode, "SelectDecimal"},
        {Instantiate_MathSelectIntegerNode, "SelectInteger"},
        {Instantiate_MathSnapToGridNode, "SnapToGrid"},
    };
    std::set<std::string> expected;
    for (const auto& c : cases) {
        // Only this pairwise check finds two swapped factories; the set of ids would be the same
        // either way.
        EXPECT_EQ(c.factory().identifier, c.id);
        // insert() reports false for an id already present, so a row copied without changing its
        // id fails instead of vanishing into the set.
        EXPECT_TRUE(expected.insert(c.id).second) << c.id;
    }
    std::set<std::string> listed;
    for (const NodeDescription& description : mathNodeTypes()) {
        // The same guard for the list: a type entered twice would collapse to one element and the
        // final comparison would still hold.
        EXPECT_TRUE(listed.insert(description.identifier).second) << "twice: " << description.identifier;
    }
    // Equality works in both directions: it fails for a type in the table that the list lacks, and
    // for a listed type without a row.
    EXPECT_EQ(listed, expected);
}

} // namespace mathFactoriesTest
