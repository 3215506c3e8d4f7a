// Exp, Ln, Log, Pow and Sqrt over decimals, with the C library's results for
// inputs outside their domains (the plug-in's Ln and Log give 0.0 there).
#include <cmath>
#include <string>
#include <utility>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/math/MathNodeTypes.h"

// Each Compute function reads its decimals, with 0.0 standing in for a failed read, makes one C
// library calculation and stores it in Result. The Instantiate functions attach these callbacks to
// the rows that supply X and the second operand. Ln and Log also ask isPlugin which side they run
// on, because the two sides treat non-positive inputs differently; Exp, Pow and Sqrt calculate
// alike on both.
inline namespace exponentialMathFamily {

std::vector<NodeDescription> exponentialNodeTypes()
{
    return {Instantiate_MathExpNode(), Instantiate_MathLnNode(), Instantiate_MathLogNode(),
            Instantiate_MathPowNode(), Instantiate_MathSqrtNode()};
}

namespace {
// Index 1 is the base of Log and the exponent of Pow.
enum Input
{
    X,
    Base,
    Y = Base,
};
enum Output
{
    Result,
};

bool isPlugin(const CatalogueNode& node)
{
    return node.side() == NodeSide::Plugin;
}

// A failed read counts as X = 0.0 and therefore gives 1.0, not 0.0.
void Compute_ExpNode(CatalogueNode& node, int)
{
    node.setOutput(Result, std::exp(node.inputOr(X, 0.0)));
}

// The editor takes the logarithm of any X (0 gives -infinity, a negative X
// NaN); the plug-in gives 0.0 for X <= 0. NaN passes that test in both.
void Compute_LnNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(X, 0.0);
    // The && binds tighter than the ?:, so 0.0 is chosen only when both the side and the value
    // call for it. X = 1 gives 0.0 on either side, as its true logarithm.
    node.setOutput(Result, isPlugin(node) && x <= 0 ? 0.0 : std::log(x));
}

void Compute_LogNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(X, 0.0);
    // The row offers 2.0 by default, but a failed read counts as 0.0, which the test below turns
    // into a result of 0.0 in the plug-in.
    const double base = node.inputOr(Base, 0.0);
    // Change of base by dividing two natural logarithms: X = 8 with Base = 2 gives about 2.079 /
    // 0.693, that is 3. Rounding in the division can leave a result slightly off a whole number.
    node.setOutput(Result, isPlugin(node) && (x <= 0 || base <= 0) ? 0.0 : std::log(x) / std::log(base));
}

// X = 2 and Y = 10 give 1024. std::pow yields 1 for a zero exponent whatever X is, so a failed
// read of Y gives 1.
void Compute_PowNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(X, 0.0);
    const double y = node.inputOr(Y, 0.0);
    node.setOutput(Result, std::pow(x, y));
}

void Compute_SqrtNode(CatalogueNode& node, int)
{
    node.setOutput(Result, std::sqrt(node.inputOr(X, 0.0)));
}

} // namespace

NodeDescription Instantiate_MathExpNode()
{
    return describeValueNode(
        Compute_ExpNode, "Exp", "Exp",
        {decimalInput(X, "X:", "x").tooltip("The power of the exponential which to return")},
        NeutralValueType::Decimal, "Returns the natural exponential of <b>X</b>, i.e. <b>e<sup>X</sup></b>.");
}

NodeDescription Instantiate_MathLnNode()
{
    return describeValueNode(
        Compute_LnNode, "Ln", "Ln",
        {decimalInput(X, "X:", "x").tooltip("The value to which the natural logarithm needs to be computed")},
        NeutralValueType::Decimal,
        "Returns the natural logarithm of <b>X</b> (base <b>e</b>).<br><b>X</b> must be positive. For <b>X "
        "&le; 0</b> the result is <b>0.0</b>.");
}

NodeDescription Instantiate_MathLogNode()
{
    return describeValueNode(
        Compute_LogNode, "Log", "Log",
        {decimalInput(X, "X:", "x").tooltip("The value to which the logarithm needs to be computed"),
         decimalInput(Base, "Base:", "base").byDefault(2.0).tooltip("The base of the logarithm to compute")},
        NeutralValueType::Decimal,
        "Returns the logarithm of <b>X</b> with the given <b>Base</b>.<br>Both <b>X</b> and <b>Base</b> must "
        "be positive. Non-positive inputs yield <b>0.0</b>.");
}

NodeDescription Instantiate_MathPowNode()
{
    return describeValueNode(
        Compute_PowNode, "Pow", "Pow",
        {decimalInput(X, "X:", "x").tooltip("The value that needs to rise to power"),
         decimalInput(Y, "Y:", "y").tooltip("The power to which the value must be raised")},
        NeutralValueType::Decimal,
        "Returns <b>X</b> raised to the power <b>Y</b>.<br>Invalid combinations (e.g. negative <b>X</b> with "
        "a "
        "non-integer <b>Y</b>) yield <b>0.0</b>.");
}

NodeDescription Instantiate_MathSqrtNode()
{
    return describeValueNode(
        Compute_SqrtNode, "Sqrt", "Sqrt", {decimalInput(X, "X:", "x")}, NeutralValueType::Decimal,
        "Returns the square root of <b>X</b>.<br><b>X</b> must be non-negative. Negative "
        "input yields <b>0.0</b>.");
}

} // namespace exponentialMathFamily
