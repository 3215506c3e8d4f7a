// The comparison nodes give a boolean: the negation of a boolean, a logical
// operation on two, or the comparison of two booleans, decimals or integers
// by the operator their list picks.
#include <cmath>
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/comparison/ComparisonNodeTypes.h"

// Computes a boolean from one or two operands and describes the five nodes that do so. The
// two-operand nodes read A, an operator number and B, then pick the test by that number, which is
// a position in the option list shown to the user. Decimals and integers share ordered(), which
// receives equality ready-made because the two types decide it differently. Only the decimal
// comparison depends on node.side().
inline namespace comparisonFamily {

std::vector<NodeDescription> comparisonNodeTypes()
{
    return {Instantiate_BooleanNotOperationNode(), Instantiate_BooleanOperationNode(), Instantiate_CompareBooleansNode(), Instantiate_CompareDecimalsNode(), Instantiate_CompareIntegersNode()};
}

namespace {
enum Input
{
    // Also the index for the NOT node, which has this input alone.
    A,
    Operator,
    B,
};

enum Output
{
    Result,
};

// Positions in the option list of Boolean Operation; the order here and there must change
// together, or a chosen name would run another operation.
enum LogicalOperation
{
    And,
    Or,
    Nand,
    Nor,
    Xor,
};

// Positions in the option list that relations() builds, tied to it in the same way.
enum Relation
{
    Less,
    LessOrEqual,
    Equal,
    NotEqual,
    GreaterOrEqual,
    Greater,
};

// A value outside the list (the plug-in reads a linked Integer as it is)
// falls back to the list's first meaning: AND, and equality.
void Compute_BooleanNotOperationNode(CatalogueNode& node, int)
{
    // A missing A counts as false, so the result is then true.
    node.setOutput(Result, !node.inputOr(A, false));
}

void Compute_BooleanOperationNode(CatalogueNode& node, int)
{
    const bool a = node.inputOr(A, false);
    const std::int32_t operation = node.inputOr(Operator, std::int32_t(And));
    const bool b = node.inputOr(B, false);
    switch (operation) {
    case Or:
        node.setOutput(Result, a || b);
        return;
    case Nand:
        node.setOutput(Result, !(a && b));
        return;
    case Nor:
        node.setOutput(Result, !(a || b));
        return;
    case Xor:
        node.setOutput(Result, a != b);
        return;
    // Takes And as well as numbers outside the list, which is why And has no case.
    default:
        node.setOutput(Result, a && b);
    }
}

void Compute_CompareBooleansNode(CatalogueNode& node, int)
{
    const bool a = node.inputOr(A, false);
    const std::int32_t compare = node.inputOr(Operator, std::int32_t(0));
    const bool b = node.inputOr(B, false);
    // The numbers belong to this node's own two-entry list, 0 for equal and 1 for not equal, and
    // not to Relation, where 1 means less or equal.
    node.setOutput(Result, compare == 1 ? a != b : a == b);
}

// Applies one relation to a and b. Equal and NotEqual rely on the caller's verdict in equal, while
// the other four compare the raw values without tolerance: with 0 and 1e-13 judged equal, both
// Equal and Less hold.
template<class T> bool ordered(std::int32_t relation, T a, T b, bool equal)
{
    switch (relation) {
    case Less:
        return a < b;
    case LessOrEqual:
        return a <= b;
    case NotEqual:
        return !equal;
    case GreaterOrEqual:
        return a >= b;
    case Greater:
        return a > b;
    // Equal and unknown numbers end here; "<", though first in the list, has its own case.
    default:
        return equal;
    }
}

// The editor compares 1 + A with 1 + B relatively (a tolerance of one part
// in 10^12 of the smaller); the plug-in absolutely, within 1e-9. NaN is
// equal to nothing.
bool decimalsEqual(NodeSide side, double a, double b)
{
    if (side == NodeSide::Plugin) {
        return std::fabs(a - b) < 1e-9;
    }
    // The shift by one gives values around zero a usable scale. For 0 and 1e-13 the difference of
    // about 1e-13 times 10^12 is 0.1, below 1, so they are equal; 0 and 1e-10 give 100 and are
    // not, though the plug-in's rule accepts them.
    const double x = a + 1.0;
    const double y = b + 1.0;
    // Multiplying the difference avoids a division by an operand that may be zero, and <= lets two
    // zeros pass as equal.
    return std::fabs(x - y) * 1000000000000.0 <= std::fmin(std::fabs(x), std::fabs(y));
}

void Compute_CompareDecimalsNode(CatalogueNode& node, int)
{
    const double a = node.inputOr(A, 0.0);
    const std::int32_t relation = node.inputOr(Operator, std::int32_t(Equal));
    const double b = node.inputOr(B, 0.0);
    // NaN is ruled out before the tolerance is applied. With a NaN operand NotEqual therefore
    // gives true and the other relations false.
    const bool equal = !std::isnan(a) && !std::isnan(b) && decimalsEqual(node.side(), a, b);
    node.setOutput(Result, ordered(relation, a, b, equal));
}

void Compute_CompareIntegersNode(CatalogueNode& node, int)
{
    const std::int32_t a = node.inputOr(A, std::int32_t(0));
    const std::int32_t relation = node.inputOr(Operator, std::int32_t(Equal));
    const std::int32_t b = node.inputOr(B, std::int32_t(0));
    // Integers need no tolerance, so plain == supplies the verdict.
    node.setOutput(Result, ordered(relation, a, b, a == b));
}

ParameterDeclaration decimalOperand(Input index, const std::string& caption, const std::string& key)
{
    return decimalInput(index, caption, key).step(0.01);
}

// Shared by the decimal and integer nodes so that their lists cannot drift apart. "=" stands at
// position 2, the value of Equal, which is also the default.
ListInput relations()
{
    return listInput(Operator, "Compare:", "compare")
        .options({"<", "\u2264", "=", "\u2260", "\u2265", ">"})
        .byDefault(Equal);
}

const char kRelationsHelp[] = "using the selected operator: <b>&lt;</b>, <b>&le;</b>, <b>=</b>, <b>&ne;</b>, "
                              "<b>&ge;</b>, <b>&gt;</b>.";
} // namespace

NodeDescription Instantiate_BooleanNotOperationNode()
{
    NodeDescription d = describePureNode(Compute_BooleanNotOperationNode, "Boolean NOT Operation",
                                         "BooleanNotOperation");
    d.addParameter(booleanInput(A, "A:", "a"));
    d.addResult(NeutralValueType::Boolean);
    d.setHelp("Boolean NOT Operation",
              "Returns the logical negation of <b>A</b>: <b>true</b> becomes <b>false</b> and vice versa.");
    return d;
}

NodeDescription Instantiate_BooleanOperationNode()
{
    return describeValueNode(
        Compute_BooleanOperationNode, "Boolean Operation", "BooleanOperation",
        {booleanInput(A, "A:", "a"),
         listInput(Operator, "Operation:", "operation").options({"AND", "OR", "NAND", "NOR", "XOR"}),
         booleanInput(B, "B:", "b")},
        NeutralValueType::Boolean,
        "Performs a logical operation on two boolean values <b>A</b> and <b>B</b>.<br>Supported operations: "
        "<b>AND</b>, <b>OR</b>, <b>NAND</b>, <b>NOR</b>, <b>XOR</b>.");
}

NodeDescription Instantiate_CompareBooleansNode()
{
    // Two options only, in the order that the test for 1 in the compute function expects.
    return describeValueNode(Compute_CompareBooleansNode, "Compare Booleans", "CompareBooleans",
                             {booleanInput(A, "A:", "a"),
                              listInput(Operator, "Compare:", "compare").options({"=", "\u2260"}),
                              booleanInput(B, "B:", "b")},
                             NeutralValueType::Boolean,
                             "Compares two boolean values <b>A</b> and <b>B</b> using the selected operator: "
                             "<b>=</b> (equal) or <b>&ne;</b> (not equal).");
}

NodeDescription Instantiate_CompareDecimalsNode()
{
    return describeValueNode(
        Compute_CompareDecimalsNode, "Compare Decimals", "CompareDecimals",
        {decimalOperand(A, "A:", "a"), relations(), decimalOperand(B, "B:", "b")}, NeutralValueType::Boolean,
        std::string("Compares two decimal values <b>A</b> and <b>B</b> ") + kRelationsHelp +
            "<br>Equality (<b>=</b>) and inequality (<b>&ne;</b>) use a fuzzy comparison "
            "tolerant to floating-point rounding.");
}

NodeDescription Instantiate_CompareIntegersNode()
{
    return describeValueNode(
        Compute_CompareIntegersNode, "Compare Integers", "CompareIntegers",
        {integerInput(A, "A:", "a"), relations(), integerInput(B, "B:", "b")}, NeutralValueType::Boolean,
        std::string("Compares two integer values <b>A</b> and <b>B</b> ") + kRelationsHelp);
}

} // namespace comparisonFamily
