// Add, Subtract, Multiply, Divide, Modulo, Min and Max over two or more
// operands, each for decimals and for integers. A new node has two operands;
// the "Add operand" button appends more, and the result folds them all from
// the first to the last.
#include <cmath>
#include <string>

#include "base/catalogue/Int32Arithmetic.h"
#include "catalogue/values/math/MathNodeTypes.h"

// Being inline, this namespace lets callers name its functions without the namespace prefix.
inline namespace variadicArithmeticFamily {

// A new operation must be listed here as well as defined below, or the family's list lacks it.
std::vector<NodeDescription> variadicArithmeticNodeTypes()
{
    return {Instantiate_MathAddDecimalNode(),      Instantiate_MathAddIntegerNode(),
            Instantiate_MathSubtractDecimalNode(), Instantiate_MathSubtractIntegerNode(),
            Instantiate_MathMultiplyDecimalNode(), Instantiate_MathMultiplyIntegerNode(),
            Instantiate_MathDivideDecimalNode(),   Instantiate_MathDivideIntegerNode(),
            Instantiate_MathMaxDecimalNode(),      Instantiate_MathMaxIntegerNode(),
            Instantiate_MathMinDecimalNode(),      Instantiate_MathMinIntegerNode(),
            Instantiate_MathModDecimalNode(),      Instantiate_MathModIntegerNode()};
}

namespace {
enum Output
{
    Result,
};

// How operand i is named.
struct OperandNaming
{
    // Each function takes the operand's zero-based index. The key is what the alias tables below
    // point to, so changing how it is formed means changing them too.
    OperandTextFunction key;
    OperandTextFunction caption;
    OperandTextFunction tooltip;
};

// Indices start at 0 but names at 1: operand 0 has key "op1" and caption "Op. 1:". The tooltip is
// empty for every operand.
const OperandNaming kStandardNaming{
    [](int i) { return "op" + std::to_string(i + 1); },
    [](int i) { return "Op. " + std::to_string(i + 1) + ":"; },
    [](int) { return std::string(); },
};

// Modulo: the numerator "x", then the denominators "y1", "y2", ...
OperandNaming moduloNaming(const std::string& numeratorTip, const std::string& denominatorTip)
{
    // The tooltip function captures by value, so it holds its own copies of both strings and stays
    // valid after the arguments are gone. The index is not shifted as in kStandardNaming because 0
    // is the numerator: operand 1 is "y1", captioned "Y1:".
    return OperandNaming{
        [](int i) { return i == 0 ? std::string("x") : "y" + std::to_string(i); },
        [](int i) { return i == 0 ? std::string("X:") : "Y" + std::to_string(i) + ":"; },
        [=](int i) { return i == 0 ? numeratorTip : denominatorTip; },
    };
}

// Keys older files used for the first operands.
using Aliases = std::vector<std::pair<std::string, std::string>>;
// Each pair is the older key, then the current one, which must equal what the naming's key
// function returns for that operand.
const Aliases kOperandAliases{{"operand1", "op1"}, {"operand2", "op2"}};
// Used by Max and Min, whose older keys were "a" and "b"; they share kStandardNaming with the
// arithmetic nodes.
const Aliases kComparisonAliases{{"a", "op1"}, {"b", "op2"}};
// The first denominator alone needs an entry here.
const Aliases kModuloAliases{{"y", "y1"}};

// Builds the description shared by all the nodes of this family: one template operand of the given
// type, the functions that name each operand by index, and a result of that same type. The type
// must match the one the compute function folds in, double for Decimal and std::int32_t for
// Integer, since nothing here checks the pair.
NodeDescription describeVariadic(ComputeCallback compute, const std::string& caption,
                                 const std::string& identifier, NeutralValueType type,
                                 const OperandNaming& naming, const Aliases& aliases, const std::string& help)
{
    // The template's own caption and key never show: the naming replaces them.
    const ParameterDeclaration operand = type == NeutralValueType::Decimal
                                             ? ParameterDeclaration(decimalInput(0, "", ""))
                                             : ParameterDeclaration(integerInput(0, "", ""));
    NodeDescription d = describeVariableOperandsNode(std::move(compute), caption, identifier, operand,
                                                     naming.key, naming.caption, naming.tooltip);
    // Two is the fewest operands for which these operations combine anything; it also gives both
    // entries of the two-operand alias tables an operand to point to.
    d.operands.minimumCount = 2;
    d.operands.addButtonText = "Add operand";
    d.operands.aliases = aliases;
    d.addResult(type);
    d.setHelp(caption, help);
    return d;
}

// Whether the first operand is folded into the start value (Add, Multiply)
// or replaces it.
enum class FirstOperand
{
    // The start value must be neutral for the operation, 0 for a sum and 1 for a product, because
    // the first operand is combined with it.
    Folded,
    // The first operand skips the step, so the start value shows up in the result just when there
    // are no inputs.
    Taken,
};

// Folds the operands in order into r; step(r, operand) returns false to end
// the fold early.
template<class T, class Step> T fold(CatalogueNode& node, T start, FirstOperand first, Step step)
{
    // With no inputs the loop does not run and start is the result: 0 for a sum, 1 for a product.
    T r = start;
    for (int i = 0; i < node.inputCount(); ++i) {
        // The fallback is zero whatever the operation, so an operand that falls back to it makes a
        // product 0 and counts as a zero divisor in a division.
        const T operand = node.inputOr(i, T{});
        // Taking the first operand without calling step keeps it clear of the step's checks: a
        // dividend of 0 is not mistaken for a zero divisor and does not end the fold.
        if (i == 0 && first == FirstOperand::Taken) {
            r = operand;
        } else if (!step(r, operand)) {
            // The step has already written its result to r when it returns false, so r is final
            // here and the remaining operands are not read.
            break;
        }
    }
    return r;
}

// Compute functions whose two sides differ read this once before the fold and capture the flag in
// their step.
bool isPlugin(const CatalogueNode& node)
{
    return node.side() == NodeSide::Plugin;
}

// Rounding happens after each addition, so operand order can matter: 1e16, 1, -1e16 gives 0, while
// 1e16, -1e16, 1 gives 1. Starting from 0.0 also means that operands of -0.0 add up to 0.0.
void Compute_AddDecimalsNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Folded, [](double& r, double y) {
                       r = r + y;
                       return true;
                   }));
}

void Compute_AddIntegersNode(CatalogueNode& node, int)
{
    node.setOutput(Result,
                   fold(node, std::int32_t(0), FirstOperand::Folded, [](std::int32_t& r, std::int32_t y) {
                       // The sum goes through int32::add because overflow of a plain signed + is
                       // undefined in C++. Subtract and Multiply use their int32 helpers for the
                       // same reason.
                       r = int32::add(r, y);
                       return true;
                   }));
}

// The first operand is taken as it is and the others are subtracted in turn: 10, 3, 2 gives 10,
// then 7, then 5. Folding it from 0 would give -15.
void Compute_SubtractDecimalsNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Taken, [](double& r, double y) {
                       r = r - y;
                       return true;
                   }));
}

// The same left-to-right fold as for decimals, with the first operand taken; the 0 passed as start
// is not subtracted from.
void Compute_SubtractIntegersNode(CatalogueNode& node, int)
{
    node.setOutput(Result,
                   fold(node, std::int32_t(0), FirstOperand::Taken, [](std::int32_t& r, std::int32_t y) {
                       r = int32::subtract(r, y);
                       return true;
                   }));
}

// A zero does not end the fold, because later operands can still change the result: 0 times an
// infinity or NaN is NaN.
void Compute_MultiplyDecimalsNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fold(node, 1.0, FirstOperand::Folded, [](double& r, double y) {
                       r = r * y;
                       return true;
                   }));
}

// The start of 1 leaves the first operand unchanged; a start of 0 would make every product 0. A
// zero operand keeps the product at 0, though the remaining operands are still read.
void Compute_MultiplyIntegersNode(CatalogueNode& node, int)
{
    node.setOutput(Result,
                   fold(node, std::int32_t(1), FirstOperand::Folded, [](std::int32_t& r, std::int32_t y) {
                       r = int32::multiply(r, y);
                       return true;
                   }));
}

// The editor takes a divisor within 1e-12 of zero as zero and goes on (the
// result stays 0.0); the plug-in takes one within 1e-9 as zero and stops.
void Compute_DivideDecimalsNode(CatalogueNode& node, int)
{
    const bool plugin = isPlugin(node);
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Taken, [plugin](double& r, double y) {
                       // The sides disagree on small divisors: 1e-10 is divided by in the editor
                       // but counts as zero in the plug-in. A NaN divisor fails both tests, so it
                       // is divided by and the result becomes NaN.
                       const bool zero = plugin ? std::fabs(y) < 1e-9 : std::fabs(y) <= 1e-12;
                       r = zero ? 0.0 : r / y;
                       // False, and with it the early end, comes just from a zero divisor in the
                       // plug-in. For 8, 0, 2 the plug-in stops at 0.0, while the editor goes on
                       // to 0.0 / 2 and gets the same value.
                       return !(zero && plugin);
                   }));
}

// A zero divisor makes the result 0, which later divisions keep; the plug-in
// stops reading there.
void Compute_DivideIntegersNode(CatalogueNode& node, int)
{
    const bool plugin = isPlugin(node);
    node.setOutput(
        Result, fold(node, std::int32_t(0), FirstOperand::Taken, [plugin](std::int32_t& r, std::int32_t y) {
            // The zero test has to come before the division, since integer division by zero is
            // undefined in C++.
            r = y == 0 ? 0 : int32::divide(r, y);
            return !(y == 0 && plugin);
        }));
}

// Chains the remainder from left to right: 17, 10, 4 gives 7, then 3. A zero divisor is tested for
// first and sets r to 0; the plug-in ends the fold there, while the editor goes on taking
// remainders of 0.
void Compute_ModIntegerNode(CatalogueNode& node, int)
{
    const bool plugin = isPlugin(node);
    node.setOutput(
        Result, fold(node, std::int32_t(0), FirstOperand::Taken, [plugin](std::int32_t& r, std::int32_t y) {
            r = y == 0 ? 0 : int32::remainder(r, y);
            return !(y == 0 && plugin);
        }));
}

// fmod: the sign of r; a zero divisor gives NaN.
void Compute_ModDecimalNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Taken, [](double& r, double y) {
                       // 17.5, 5, 2 gives 2.5, then 0.5, and -7, 3 gives -1. Once r is NaN,
                       // further fmod steps keep it NaN, and unlike the integer version there is
                       // no test for zero and no difference between the sides.
                       r = std::fmod(r, y);
                       return true;
                   }));
}

// A NaN operand never replaces the running maximum; a NaN maximum stays.
void Compute_MaxDecimalNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Taken, [](double& r, double y) {
                       // The comparison is strict, so among equal operands the earliest stays;
                       // this shows for 0.0 and -0.0, which compare equal.
                       if (y > r) {
                           r = y;
                       }
                       return true;
                   }));
}

// The editor keeps r only while r < y, so a NaN operand or a NaN minimum is
// replaced; the plug-in replaces only a larger r, so NaN operands are skipped.
void Compute_MinDecimalNode(CatalogueNode& node, int)
{
    const bool plugin = isPlugin(node);
    node.setOutput(Result, fold(node, 0.0, FirstOperand::Taken, [plugin](double& r, double y) {
                       // For 3, NaN, 5 the editor moves to NaN and then to 5, while the plug-in
                       // keeps 3 throughout. Equal operands differ too: the editor takes the later
                       // one and the plug-in keeps the earlier, which shows for 0.0 and -0.0.
                       // Rewriting !(r < y) as y <= r would change the NaN cases.
                       const bool replace = plugin ? y < r : !(r < y);
                       if (replace) {
                           r = y;
                       }
                       return true;
                   }));
}

// The first operand has to be taken, not compared with the start of 0: otherwise -5 and -3 would
// give 0 instead of -3. Integers have no NaN, so one comparison serves both sides.
void Compute_MaxIntegerNode(CatalogueNode& node, int)
{
    node.setOutput(Result,
                   fold(node, std::int32_t(0), FirstOperand::Taken, [](std::int32_t& r, std::int32_t y) {
                       if (y > r) {
                           r = y;
                       }
                       return true;
                   }));
}

// As with the maximum, the start of 0 must stay out of the comparison, or 4 and 7 would give 0
// instead of 4.
void Compute_MinIntegerNode(CatalogueNode& node, int)
{
    node.setOutput(Result,
                   fold(node, std::int32_t(0), FirstOperand::Taken, [](std::int32_t& r, std::int32_t y) {
                       if (y < r) {
                           r = y;
                       }
                       return true;
                   }));
}

constexpr NeutralValueType kDecimal = NeutralValueType::Decimal;
constexpr NeutralValueType kInteger = NeutralValueType::Integer;
} // namespace

NodeDescription Instantiate_MathAddDecimalNode()
{
    return describeVariadic(Compute_AddDecimalsNode, "Add Decimals", "AddDecimals", kDecimal, kStandardNaming,
                            kOperandAliases,
                            "Returns the sum of two or more decimal operands.<br>Use the <b>Add operand</b> "
                            "button to add more inputs.");
}

NodeDescription Instantiate_MathAddIntegerNode()
{
    return describeVariadic(Compute_AddIntegersNode, "Add Integers", "AddIntegers", kInteger, kStandardNaming,
                            kOperandAliases,
                            "Returns the sum of two or more integer operands.<br>Use the <b>Add operand</b> "
                            "button to add more inputs.");
}

NodeDescription Instantiate_MathSubtractDecimalNode()
{
    return describeVariadic(Compute_SubtractDecimalsNode, "Subtract Decimals", "SubtractDecimals", kDecimal,
                            kStandardNaming, kOperandAliases,
                            "Returns the first decimal operand minus every subsequent operand.<br>Use the "
                            "<b>Add operand</b> button to subtract more values.");
}

NodeDescription Instantiate_MathSubtractIntegerNode()
{
    return describeVariadic(Compute_SubtractIntegersNode, "Subtract Integers", "SubtractIntegers", kInteger,
                            kStandardNaming, kOperandAliases,
                            "Returns the first integer operand minus every subsequent operand.<br>Use the "
                            "<b>Add operand</b> button to subtract more values.");
}

NodeDescription Instantiate_MathMultiplyDecimalNode()
{
    return describeVariadic(Compute_MultiplyDecimalsNode, "Multiply Decimals", "MultiplyDecimals", kDecimal,
                            kStandardNaming, kOperandAliases,
                            "Returns the product of two or more decimal operands.<br>Use the <b>Add "
                            "operand</b> button to multiply by more values.");
}

NodeDescription Instantiate_MathMultiplyIntegerNode()
{
    return describeVariadic(Compute_MultiplyIntegersNode, "Multiply Integers", "MultiplyIntegers", kInteger,
                            kStandardNaming, kOperandAliases,
                            "Returns the product of two or more integer operands.<br>Use the <b>Add "
                            "operand</b> button to multiply by more values.");
}

NodeDescription Instantiate_MathDivideDecimalNode()
{
    // What counts as a zero divisor depends on the side; the limits are in
    // Compute_DivideDecimalsNode.
    return describeVariadic(Compute_DivideDecimalsNode, "Divide Decimals", "DivideDecimals", kDecimal,
                            kStandardNaming, kOperandAliases,
                            "Returns the first decimal operand divided by every subsequent operand.<br>When "
                            "any divisor is zero, the result is <b>0.0</b>.");
}

NodeDescription Instantiate_MathDivideIntegerNode()
{
    return describeVariadic(Compute_DivideIntegersNode, "Divide Integers", "DivideIntegers", kInteger,
                            kStandardNaming, kOperandAliases,
                            "Returns the first integer operand divided by every subsequent operand (integer "
                            "division, fractional part truncated).<br>When any divisor is zero, the result "
                            "is <b>0</b>.");
}

NodeDescription Instantiate_MathMaxDecimalNode()
{
    return describeVariadic(Compute_MaxDecimalNode, "Max Decimal", "MaxDecimal", kDecimal, kStandardNaming,
                            kComparisonAliases,
                            "Returns the largest of two or more decimal operands.<br>Use the <b>Add "
                            "operand</b> button to compare more values.");
}

NodeDescription Instantiate_MathMaxIntegerNode()
{
    return describeVariadic(Compute_MaxIntegerNode, "Max Integer", "MaxInteger", kInteger, kStandardNaming,
                            kComparisonAliases,
                            "Returns the largest of two or more integer operands.<br>Use the <b>Add "
                            "operand</b> button to compare more values.");
}

NodeDescription Instantiate_MathMinDecimalNode()
{
    return describeVariadic(Compute_MinDecimalNode, "Min Decimal", "MinDecimal", kDecimal, kStandardNaming,
                            kComparisonAliases,
                            "Returns the smallest of two or more decimal operands.<br>Use the <b>Add "
                            "operand</b> button to compare more values.");
}

NodeDescription Instantiate_MathMinIntegerNode()
{
    return describeVariadic(Compute_MinIntegerNode, "Min Integer", "MinInteger", kInteger, kStandardNaming,
                            kComparisonAliases,
                            "Returns the smallest of two or more integer operands.<br>Use the <b>Add "
                            "operand</b> button to compare more values.");
}

NodeDescription Instantiate_MathModDecimalNode()
{
    // Modulo has its own naming because its operands play different parts: the first is the
    // numerator, and each later one divides the remainder so far.
    return describeVariadic(
        Compute_ModDecimalNode, "Modulo Decimal", "ModDecimal", kDecimal,
        moduloNaming("The numerator of division operation of which the floating-point remainder is returned.",
                     "The denominator of division operation of which the floating-point remainder is "
                     "returned."),
        kModuloAliases,
        "Returns the floating-point remainder of <b>X</b> divided by <b>Y</b> (equivalent to "
        "<b>fmod</b>).<br>Adding more <b>Y</b> operands chains the remainder operation: "
        "<code>fmod(fmod(X, Y1), Y2)</code> and so on.");
}

NodeDescription Instantiate_MathModIntegerNode()
{
    // Both tooltips are empty, but moduloNaming is still needed for the "x", "y1", "y2" keys,
    // which kModuloAliases relies on.
    return describeVariadic(Compute_ModIntegerNode, "Modulo Integer", "ModInteger", kInteger,
                            moduloNaming("", ""), kModuloAliases,
                            "Returns the integer remainder of <b>X</b> divided by <b>Y</b>.<br>Adding more "
                            "<b>Y</b> operands chains the remainder operation. When any <b>Y</b> is <b>0</b> "
                            "the result becomes <b>0</b>.");
}

} // namespace variadicArithmeticFamily
