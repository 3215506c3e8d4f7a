// Abs, Sign, Fraction Part and Integer Part map one number to another; Random
// Decimal and Random Integer draw a new number between two bounds on every
// read of their output.
#include <cmath>
#include <string>
#include <utility>

#include "base/catalogue/Int32Arithmetic.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/values/math/MathNodeTypes.h"
#include "catalogue/values/math/RandomDraws.h"

// Being inline, this namespace lets callers name its functions without the namespace prefix.
inline namespace singleValueMathFamily {

// A node added to this family also needs an entry here; defining its Instantiate function does not
// put it in the list.
std::vector<NodeDescription> singleValueMathNodeTypes()
{
    return {Instantiate_MathAbsDecimalNode(),    Instantiate_MathAbsIntegerNode(),
            Instantiate_MathSignDecimalNode(),   Instantiate_MathSignIntegerNode(),
            Instantiate_MathFractionNode(),      Instantiate_MathIntNode(),
            Instantiate_MathRandomDecimalNode(), Instantiate_MathRandomIntegerNode()};
}

namespace {
// Abs reads "x"; Sign, Fraction Part and Integer Part read "value".
enum UnaryInput
{
    X,
    // Both names are index 0, since each of these nodes has one input. The compute function and
    // the description must use the same index.
    Value = X,
};
// The random nodes.
enum BoundsInput
{
    Min,
    Max,
};
enum Output
{
    Result,
};

// The editor's Abs keeps -0.0 (it satisfies x >= 0); the plug-in clears the
// sign bit.
void Compute_AbsDecimalNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(X, 0.0);
    // NaN fails x >= 0, so the editor negates it and the result is still NaN.
    node.setOutput(Result, node.side() == NodeSide::Plugin ? std::fabs(x) : (x >= 0 ? x : -x));
}

// -2147483648 has no positive counterpart and comes back unchanged.
void Compute_AbsIntegerNode(CatalogueNode& node, int)
{
    const std::int32_t x = node.inputOr(X, std::int32_t(0));
    // Negation goes through int32::negate because a plain -x overflows for -2147483648, which is
    // undefined for signed integers in C++.
    node.setOutput(Result, x < 0 ? int32::negate(x) : x);
}

// -0.0 and NaN are neither below nor above zero.
void Compute_SignDecimalNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(Value, 0.0);
    node.setOutput(Result, x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0));
}

void Compute_SignIntegerNode(CatalogueNode& node, int)
{
    const std::int32_t x = node.inputOr(Value, std::int32_t(0));
    node.setOutput(Result, std::int32_t(x < 0 ? -1 : (x > 0 ? 1 : 0)));
}

// modf returns the fraction with the sign of its argument, so -2.5 gives -0.5 and -3.0 gives -0.0.
// An infinite input gives a zero of the same sign, and NaN stays NaN.
void Compute_FractionPartNode(CatalogueNode& node, int)
{
    double whole = 0.0;
    node.setOutput(Result, std::modf(node.inputOr(Value, 0.0), &whole));
}

// The fraction that modf returns is dropped and the part it stores in whole is kept. The result
// stays a double, so 1e300 or an infinity passes through where a 32-bit integer could not hold it;
// -0.4 gives -0.0.
void Compute_IntegerPartNode(CatalogueNode& node, int)
{
    double whole = 0.0;
    std::modf(node.inputOr(Value, 0.0), &whole);
    node.setOutput(Result, whole);
}

// 53 random bits: the second draw gives the high 32, the top 21 bits of the
// first draw the low 21; 0 <= u < 1.
void Compute_RandomDecimalNode(CatalogueNode& node, int)
{
    double low = node.inputOr(Min, 0.0);
    double high = node.inputOr(Max, 0.0);
    // Swapping first keeps high - low from being negative: Min 5 and Max 2 draw from 2 to 5.
    if (low > high) {
        std::swap(low, high);
    }
    const std::unique_ptr<RandomDraws> draws = randomDrawsFor(node.side());
    // The two draws are separate statements because their order counts: within one expression C++
    // would not fix which call runs first, and a replaced source with known draws would give
    // unpredictable results.
    const std::uint32_t a = draws->next();
    const std::uint32_t b = draws->next();
    // The widening to 64 bits comes before the shift, or the top 21 bits of b would be lost. A
    // 53-bit integer fits a double exactly, so nothing is rounded here. With b = 0x80000000 and a
    // = 0 the integer is 2^52 and u is 0.5; with all bits set u is 1 - 2^-53, still below 1.
    const double u = std::ldexp(static_cast<double>((std::uint64_t(b) << 21) | (a >> 11)), -53);
    // For bounds 2 and 4, u = 0.5 gives 3.0. Equal finite bounds give that bound, though both
    // draws are still taken.
    node.setOutput(Result, low + u * (high - low));
}

// Uniform over low .. high, both included, by multiply and reject: a draw
// times the span count, redrawn while the low half falls in the biased part.
void Compute_RandomIntegerNode(CatalogueNode& node, int)
{
    std::int32_t low = node.inputOr(Min, std::int32_t(0));
    std::int32_t high = node.inputOr(Max, std::int32_t(0));
    if (low > high) {
        std::swap(low, high);
    }
    const std::unique_ptr<RandomDraws> draws = randomDrawsFor(node.side());
    // Unsigned subtraction gives the distance even where the signed one would overflow: -3 to 4
    // gives 7, and the full 32-bit range gives 0xFFFFFFFF.
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    // For the full range span + 1 would wrap to 0 and the remainder below would divide by zero.
    // Each 32-bit draw already stands for one value of the range, so one draw added to low is
    // enough.
    if (span == 0xFFFFFFFFu) {
        node.setOutput(Result, int32::fromBits(static_cast<std::uint32_t>(low) + draws->next()));
        return;
    }
    const std::uint32_t n = span + 1;
    // The high half of the 64-bit product lies in 0 .. n-1 and is the offset from low. For 1 to 6,
    // n is 6; a draw of 0xC0000000 gives a high half of 4 and a low half of 0x80000000, so the
    // result is 5.
    std::uint64_t m = std::uint64_t(draws->next()) * n;
    std::uint32_t lowBits = static_cast<std::uint32_t>(m);
    // The threshold is a remainder modulo n and so below n. Low bits of n or more can be accepted
    // without computing it, which spares most draws the division when n is small.
    if (lowBits < n) {
        // 0u - n wraps to 2^32 - n, so this is 2^32 mod n: 4 for n = 6. It is 0 when n is a power
        // of two, and then nothing is redrawn.
        const std::uint32_t threshold = (0u - n) % n;
        while (lowBits < threshold) {
            m = std::uint64_t(draws->next()) * n;
            lowBits = static_cast<std::uint32_t>(m);
        }
    }
    // The sum is taken in unsigned arithmetic, where wrapping is defined: low = -3 with offset 5
    // is 0xFFFFFFFD + 5, which wraps to 2.
    node.setOutput(Result,
                   int32::fromBits(static_cast<std::uint32_t>(low) + static_cast<std::uint32_t>(m >> 32)));
}

constexpr NeutralValueType kDecimal = NeutralValueType::Decimal;
constexpr NeutralValueType kInteger = NeutralValueType::Integer;
} // namespace

NodeDescription Instantiate_MathAbsDecimalNode()
{
    return describeValueNode(Compute_AbsDecimalNode, "Abs Decimal", "AbsDecimal",
                             {decimalInput(X, "X:", "x")}, kDecimal,
                             "Returns the absolute value of the decimal <b>X</b>: negatives become positive, "
                             "positives stay unchanged.");
}

NodeDescription Instantiate_MathAbsIntegerNode()
{
    return describeValueNode(Compute_AbsIntegerNode, "Abs Integer", "AbsInteger",
                             {integerInput(X, "X:", "x")}, kInteger,
                             "Returns the absolute value of the integer <b>X</b>: negatives become positive, "
                             "positives stay unchanged.");
}

NodeDescription Instantiate_MathSignDecimalNode()
{
    return describeValueNode(
        Compute_SignDecimalNode, "Sign Decimal", "SignDecimal",
        {decimalInput(Value, "Value:", "value").tooltip("Value of which to get a sign")}, kDecimal,
        "Returns the sign of decimal <b>Value</b>: <b>-1.0</b> when negative, <b>1.0</b> when positive, "
        "<b>0.0</b> when exactly zero.");
}

NodeDescription Instantiate_MathSignIntegerNode()
{
    return describeValueNode(
        Compute_SignIntegerNode, "Sign Integer", "SignInteger",
        {integerInput(Value, "Value:", "value").tooltip("Value of which to get a sign")}, kInteger,
        "Returns the sign of integer <b>Value</b>: <b>-1</b> when negative, <b>1</b> when "
        "positive, <b>0</b> when exactly zero.");
}

NodeDescription Instantiate_MathFractionNode()
{
    return describeValueNode(
        Compute_FractionPartNode, "Fraction Part", "FractionPart",
        {decimalInput(Value, "Value:", "value").tooltip("The value of which to get fraction part")}, kDecimal,
        "Returns the fractional part of decimal <b>Value</b>.<br>The sign matches the input: <b>3.7</b> "
        "&rarr; <b>0.7</b>, <b>-2.4</b> &rarr; <b>-0.4</b>.");
}

NodeDescription Instantiate_MathIntNode()
{
    // The result type is decimal to match the double that Compute_IntegerPartNode sets.
    return describeValueNode(
        Compute_IntegerPartNode, "Integer Part", "IntegerPart",
        {decimalInput(Value, "Value:", "value").tooltip("The value of which to get integer part")}, kDecimal,
        "Returns the integer part of decimal <b>Value</b> as a decimal (the fractional part is discarded; "
        "rounding toward zero).<br>Example: <b>3.7</b> &rarr; <b>3.0</b>, <b>-2.4</b> &rarr; <b>-2.0</b>.");
}

NodeDescription Instantiate_MathRandomDecimalNode()
{
    NodeDescription d = describePureNode(Compute_RandomDecimalNode, "Random Decimal", "RandomDecimal");
    d.addParameter(
        decimalInput(Min, "Min:", "min")
            .tooltip("The minimum value of the range in which random value is returned. If this value "
                     "is more than Max value, then those values are swapped. The minimum value of the "
                     "range is inclusive: [min..max)"));
    // The 1.0 declared here is separate from the 0.0 that Compute_RandomDecimalNode passes to
    // inputOr as its fallback; changing one does not change the other.
    d.addParameter(
        decimalInput(Max, "Max:", "max")
            .byDefault(1.0)
            .tooltip("The maximum value of the range in which random value is returned. If this value "
                     "is less than Min value, then those values are swapped. The maximum value of the "
                     "range is exclusive: [min..max)"));
    d.addResult(kDecimal);
    d.setHelp("Random Decimal",
              "Returns a uniformly distributed random decimal in the range <b>[Min, "
              "Max)</b>.<br>When <b>Min</b> is greater than <b>Max</b> the two are swapped. The "
              "result is recomputed on every node read.");
    return d;
}

NodeDescription Instantiate_MathRandomIntegerNode()
{
    NodeDescription d = describePureNode(Compute_RandomIntegerNode, "Random Integer", "RandomInteger");
    d.addParameter(integerInput(Min, "Min:", "min"));
    // Max is inclusive here, unlike in Random Decimal: 0 to 100 covers 101 values, so n is 101 in
    // the compute function.
    d.addParameter(integerInput(Max, "Max:", "max").byDefault(100));
    d.addResult(kInteger);
    d.setHelp("Random Integer",
              "Returns a uniformly distributed random integer in the inclusive range "
              "<b>[Min, Max]</b>.<br>When <b>Min</b> is greater than <b>Max</b> the two are "
              "swapped. The result is recomputed on every node read.");
    return d;
}

} // namespace singleValueMathFamily
