// Clamp, In Range, Lerp, Map Range, Normalize To Range, Select and Snap To
// Grid: numbers limited, tested, interpolated, remapped and chosen.
#include <cmath>
#include <string>
#include <utility>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/math/MathNodeTypes.h"

// The Compute functions read their inputs through inputOr, calculate and store one value in
// Result; the Instantiate functions attach them to input rows and help text. Clamp, In Range and
// Select exist for decimals and integers, so a template does the work and thin wrappers give it
// the plain callback signature. Clamp, Map Range and Normalize To Range first pass their range
// ends through order, while In Range and Lerp take theirs as given. Clamp and Map Range share
// clampTo, the one place where the editor and the plug-in may differ.
inline namespace mathRangeFamily {

std::vector<NodeDescription> mathRangeNodeTypes()
{
    return {Instantiate_MathClampDecimalNode(),
            Instantiate_MathClampIntegerNode(),
            Instantiate_MathInRangeDecimalNode(),
            Instantiate_MathInRangeIntegerNode(),
            Instantiate_MathLerpNode(),
            Instantiate_MathMapRangeNode(),
            Instantiate_MathNormalizeToRangeNode(),
            Instantiate_MathSelectDecimalNode(),
            Instantiate_MathSelectIntegerNode(),
            Instantiate_MathSnapToGridNode()};
}

namespace {
namespace clamp {
// The input numbers of each node kind sit in a namespace of their own, because these unscoped
// enums reuse names such as Value, Min and A, which would clash in one scope. The rows and the
// reads of a node must use the same enum.
enum Input
{
    Value,
    Min,
    Max,
};
}
namespace inRange {
enum Input
{
    Value,
    Min,
    Max,
    InclusiveMin,
    InclusiveMax,
};
}
namespace lerping {
enum Input
{
    A,
    B,
    Alpha,
};
}
namespace mapping {
enum Input
{
    Value,
    FromA,
    FromB,
    ToA,
    ToB,
    Clamped,
};
}
namespace normalizing {
enum Input
{
    Value,
    RangeA,
    RangeB,
};
}
namespace selecting {
enum Input
{
    A,
    B,
    PickA,
};
}
namespace snapping {
enum Input
{
    Location,
    GridSize,
};
}
// Every node here has a single result, so one enum outside the namespaces serves them all.
enum Output
{
    Result,
};

// Swaps the two in place if they are reversed, so that low <= high holds afterwards for ordinary
// numbers. If either is NaN, the comparison is false and both stay where they are.
template<class T> void order(T& low, T& high)
{
    if (low > high) {
        std::swap(low, high);
    }
}

// value limited to low .. high (low <= high). The comparisons decide in the
// order each side makes them: the editor's clamp yields low for a NaN value,
// the plug-in's lets it pass.
template<class T> T clampTo(const CatalogueNode& node, T value, T low, T high)
{
    // Returns value itself when neither test holds, which is how a NaN gets through: with 0 .. 10,
    // 12 gives 10, -3 gives 0 and NaN stays NaN.
    if (node.side() == NodeSide::Plugin) {
        return value > high ? high : (low > value ? low : value);
    }
    // Upper bound first, then lower. A NaN value fails the first test and stays in upper, then
    // fails upper > low as well, so low is returned. Writing the second test as low > upper would
    // let the NaN out.
    const T upper = value > high ? high : value;
    return upper > low ? upper : low;
}

// Shared body of both Clamp nodes; T sets the type of the reads and of the result. Failed reads
// count as zero, also for Max, whose row has a non-zero default.
template<class T> void computeClamp(CatalogueNode& node)
{
    const T value = node.inputOr(clamp::Value, T{});
    T low = node.inputOr(clamp::Min, T{});
    T high = node.inputOr(clamp::Max, T{});
    // clampTo relies on ordered ends. With Min = 10 and Max = 0, a value of 5 stays 5 after the
    // swap; without it the plug-in would return 0 and the editor 10.
    order(low, high);
    node.setOutput(Result, clampTo(node, value, low, high));
}

void Compute_ClampDecimalNode(CatalogueNode& node, int)
{
    computeClamp<double>(node);
}

void Compute_ClampIntegerNode(CatalogueNode& node, int)
{
    computeClamp<std::int32_t>(node);
}

// Min and Max are not put in order; a NaN value is never in range.
template<class T> void computeInRange(CatalogueNode& node)
{
    const T value = node.inputOr(inRange::Value, T{});
    const T low = node.inputOr(inRange::Min, T{});
    const T high = node.inputOr(inRange::Max, T{});
    // The rows of both flags default to true, but a failed read counts as false and so excludes
    // that end.
    const bool inclusiveMin = node.inputOr(inRange::InclusiveMin, false);
    const bool inclusiveMax = node.inputOr(inRange::InclusiveMax, false);
    // Each end has its own flag. For 0 .. 10, a value of 10 is in range only with InclusiveMax. If
    // Min equals Max, that one value is in range only with both flags set, and with Min above Max
    // no value is.
    const bool aboveMin = inclusiveMin ? value >= low : value > low;
    const bool belowMax = inclusiveMax ? value <= high : value < high;
    node.setOutput(Result, aboveMin && belowMax);
}

void Compute_InRangeDecimalNode(CatalogueNode& node, int)
{
    computeInRange<double>(node);
}

void Compute_InRangeIntegerNode(CatalogueNode& node, int)
{
    computeInRange<std::int32_t>(node);
}

// The ends are not put in order and Alpha is not bounded. A = 10 and B = 20 give 12.5 for Alpha =
// 0.25 and 25 for Alpha = 1.5; with A = 20 and B = 10, an Alpha of 0.25 gives 17.5.
void Compute_LerpNode(CatalogueNode& node, int)
{
    const double a = node.inputOr(lerping::A, 0.0);
    const double b = node.inputOr(lerping::B, 0.0);
    const double alpha = node.inputOr(lerping::Alpha, 0.0);
    node.setOutput(Result, (b - a) * alpha + a);
}

// Both ranges are put in order on their own, so the mapping always rises; a
// zero-width source range divides by zero.
void Compute_MapRangeNode(CatalogueNode& node, int)
{
    const double value = node.inputOr(mapping::Value, 0.0);
    double low = node.inputOr(mapping::FromA, 0.0);
    double high = node.inputOr(mapping::FromB, 0.0);
    double targetLow = node.inputOr(mapping::ToA, 0.0);
    double targetHigh = node.inputOr(mapping::ToB, 0.0);
    const bool clamped = node.inputOr(mapping::Clamped, false);
    // Since each range is ordered separately, reversing one of them does not flip the mapping:
    // Value = 2 from 10 .. 0 to 0 .. 100 gives 20, not 80.
    order(low, high);
    order(targetLow, targetHigh);
    // Clamping needs the ordered source ends, so it comes after the swaps. Through clampTo, a NaN
    // value becomes low in the editor, and so maps to targetLow, but stays NaN in the plug-in.
    const double v = clamped ? clampTo(node, value, low, high) : value;
    // The position within the source range, as a fraction, is scaled to the target's width and
    // shifted to its start. From 0 .. 10 to 100 .. 200, 5 gives 0.5 * 100 + 100 = 150; 12 gives
    // 200 if clamped and 220 if not.
    node.setOutput(Result, (v - low) / (high - low) * (targetHigh - targetLow) + targetLow);
}

// The first half of Map Range's formula, with no clamping: for 10 .. 20, 15 gives 0.5 and 25 gives
// 1.5. Entering the range as 20 .. 10 gives the same results, because the ends are ordered first.
void Compute_NormalizeToRangeNode(CatalogueNode& node, int)
{
    const double value = node.inputOr(normalizing::Value, 0.0);
    double low = node.inputOr(normalizing::RangeA, 0.0);
    double high = node.inputOr(normalizing::RangeB, 0.0);
    order(low, high);
    node.setOutput(Result, (value - low) / (high - low));
}

// Only the chosen input is read, so the nodes linked to the other one are not
// evaluated.
template<class T> void computeSelect(CatalogueNode& node)
{
    // A failed read of the flag picks B, although the row's default is true and so picks A.
    const bool pickA = node.inputOr(selecting::PickA, false);
    // The condition selects the input number, not the value, so inputOr is called once, for that
    // input. Reading A and B into variables first would evaluate both branches.
    node.setOutput(Result, node.inputOr(pickA ? selecting::A : selecting::B, T{}));
}

void Compute_SelectDecimalNode(CatalogueNode& node, int)
{
    computeSelect<double>(node);
}

void Compute_SelectIntegerNode(CatalogueNode& node, int)
{
    computeSelect<std::int32_t>(node);
}

// The nearest multiple of a positive grid size, halves away from zero.
void Compute_SnapToGridNode(CatalogueNode& node, int)
{
    const double location = node.inputOr(snapping::Location, 0.0);
    const double size = node.inputOr(snapping::GridSize, 0.0);
    // std::trunc cuts towards zero, so moving the location half a cell away from zero beforehand
    // turns the cut into rounding to the nearest multiple.
    const double half = size * 0.5;
    // The shift follows the sign. With a size of 5, 17 becomes 19.5, then 3.9, then 3, giving 15;
    // -17 becomes -19.5 and gives -15. Adding the half to -17 as well would give -14.5, then -2,
    // and so -10.
    const double shifted = location < 0 ? location - half : location + half;
    node.setOutput(Result, std::trunc(shifted / size) * size);
}

// T is deduced from maxDefault and sets the number rows and the result type together. The callback
// must be the one that reads the same T, which the compiler can't check, as both callbacks have
// the same signature.
template<class T>
NodeDescription describeClamp(ComputeCallback compute, const std::string& caption,
                              const std::string& identifier, T maxDefault, const std::string& kind)
{
    return describeValueNode(
        std::move(compute), caption, identifier,
        {NumberInput<T>(clamp::Value, "Value:", "value")
             .tooltip("The value which to clamp in the specified range"),
         NumberInput<T>(clamp::Min, "Min:", "min")
             .tooltip("The minimum value of clamp range. If it is more than Max value, then Min and "
                      "Max values will be swapped"),
         NumberInput<T>(clamp::Max, "Max:", "max")
             .byDefault(maxDefault)
             .tooltip("The maximum value of clamp range. If it is less than Min value, then Min and "
                      "Max values will be swapped")},
        valueTypeOf(NodeValue(T{})),
        "Returns the " + kind +
            " <b>Value</b> clamped into the range <b>Min</b> .. <b>Max</b>.<br>If <b>Min</b> is "
            "greater than <b>Max</b> the two are swapped.");
}

// No argument carries T, so callers have to name it. It affects just the three number rows; the
// result is Boolean for either type.
template<class T>
NodeDescription describeInRange(ComputeCallback compute, const std::string& caption,
                                const std::string& identifier, const std::string& kind)
{
    return describeValueNode(
        std::move(compute), caption, identifier,
        {NumberInput<T>(inRange::Value, "Value:", "value").tooltip("Value which to check"),
         NumberInput<T>(inRange::Min, "Min:", "min").tooltip("The minimum value of the range to check"),
         NumberInput<T>(inRange::Max, "Max:", "max").tooltip("The maximum value of the range to check"),
         booleanInput(inRange::InclusiveMin, "Inclusive Min:", "inc_min")
             .byDefault(true)
             .tooltip("Is the minimum range inclusive?"),
         booleanInput(inRange::InclusiveMax, "Inclusive Max:", "inc_max")
             .byDefault(true)
             .tooltip("Is the maximum range inclusive?")},
        NeutralValueType::Boolean,
        "Returns <b>true</b> when " + kind +
            " <b>Value</b> falls inside the <b>Min</b> .. <b>Max</b> range.<br>Use <b>Inclusive "
            "Min</b> and <b>Inclusive Max</b> to control whether the endpoints are part of the "
            "range.");
}

// As in describeClamp, the result type is derived from a T value, so it follows the type of the A
// and B rows. T must again match the callback.
template<class T>
NodeDescription describeSelect(ComputeCallback compute, const std::string& caption,
                               const std::string& identifier, const std::string& kind)
{
    return describeValueNode(
        std::move(compute), caption, identifier,
        {NumberInput<T>(selecting::A, "A:", "a").tooltip("Value, which returns if Pick A is true"),
         NumberInput<T>(selecting::B, "B:", "b").tooltip("Value, which returns if Pick A is false"),
         booleanInput(selecting::PickA, "Pick A:", "pick_a")
             .byDefault(true)
             .tooltip("Which value to return. If this value is true then returns A, else returns B")},
        valueTypeOf(NodeValue(T{})),
        "Returns " + kind +
            " <b>A</b> when <b>Pick A</b> is <b>true</b>, otherwise returns <b>B</b>. A simple "
            "ternary operator.");
}
} // namespace

NodeDescription Instantiate_MathClampDecimalNode()
{
    // The literal 1.0 makes T double, so the default range is the unit range, while the integer
    // node's default Max is 100.
    return describeClamp(Compute_ClampDecimalNode, "Clamp Decimal", "ClampDecimal", 1.0, "decimal");
}

NodeDescription Instantiate_MathClampIntegerNode()
{
    // The explicit std::int32_t fixes T to the type Compute_ClampIntegerNode reads.
    return describeClamp(Compute_ClampIntegerNode, "Clamp Integer", "ClampInteger", std::int32_t(100),
                         "integer");
}

NodeDescription Instantiate_MathInRangeDecimalNode()
{
    return describeInRange<double>(Compute_InRangeDecimalNode, "In Range Decimal", "InRangeDecimal",
                                   "decimal");
}

NodeDescription Instantiate_MathInRangeIntegerNode()
{
    return describeInRange<std::int32_t>(Compute_InRangeIntegerNode, "In Range Integer", "InRangeInteger",
                                         "integer");
}

NodeDescription Instantiate_MathSelectDecimalNode()
{
    return describeSelect<double>(Compute_SelectDecimalNode, "Select Decimal", "SelectDecimal", "decimal");
}

NodeDescription Instantiate_MathSelectIntegerNode()
{
    return describeSelect<std::int32_t>(Compute_SelectIntegerNode, "Select Integer", "SelectInteger",
                                        "integer");
}

// Built step by step with describePureNode, as are the three factories after it; the three rows
// use the lerping numbers.
NodeDescription Instantiate_MathLerpNode()
{
    NodeDescription d = describePureNode(Compute_LerpNode, "Lerp", "Lerp");
    d.addParameter(decimalInput(lerping::A, "A:", "a").tooltip("The start of the range to interpolate"));
    d.addParameter(decimalInput(lerping::B, "B:", "b").tooltip("The end of the range to interpolate"));
    // The tooltip names 0.0 .. 1.0 as the usual span, but no range is set on the row and the
    // calculation accepts values beyond it, which extrapolate.
    d.addParameter(decimalInput(lerping::Alpha, "Alpha:", "alpha")
                       .tooltip("The interpolation value in 0.0 .. 1.0 range"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp("Lerp",
              "Linearly interpolates between <b>A</b> and <b>B</b> by factor <b>Alpha</b>: returns <b>A + "
              "(B - A) * Alpha</b>.<br><b>Alpha = 0</b> yields <b>A</b>, <b>Alpha = 1</b> yields <b>B</b>. "
              "Values outside <b>0..1</b> extrapolate beyond the endpoints.");
    return d;
}

NodeDescription Instantiate_MathMapRangeNode()
{
    NodeDescription d = describePureNode(Compute_MapRangeNode, "Map Range", "MapRange");
    d.addParameter(decimalInput(mapping::Value, "Value:", "value").tooltip("The value which needs to map"));
    d.addParameter(decimalInput(mapping::FromA, "From Range A:", "from_a")
                       .tooltip("The start of the original range of the value that needs to map"));
    d.addParameter(decimalInput(mapping::FromB, "From Range B:", "from_b")
                       .tooltip("The end of the original range of the value that needs to map"));
    d.addParameter(decimalInput(mapping::ToA, "To Range A:", "to_a")
                       .tooltip("The start of the destination range to which the value needs to map"));
    d.addParameter(decimalInput(mapping::ToB, "To Range B:", "to_b")
                       .tooltip("The end of the destination range to which the value needs to map"));
    // Clamping is on by default, so a value outside the source range ends up at an end of the
    // target range unless the user turns this off.
    d.addParameter(booleanInput(mapping::Clamped, "Clamped:", "clamped")
                       .byDefault(true)
                       .tooltip("If checked, then the value will be clamped to From Range before mapping"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp(
        "Map Range",
        "Remaps <b>Value</b> linearly from the input range <b>[From Range A, From Range B]</b> to the output "
        "range <b>[To Range A, To Range B]</b>.<br>Reversed ranges are normalized automatically. Enable "
        "<b>Clamped</b> to clip the input to the source range first.");
    return d;
}

// There is no clamping row, unlike in Map Range; to keep the result within 0 .. 1, a Clamp node
// can follow, whose default Max of 1.0 suits this.
NodeDescription Instantiate_MathNormalizeToRangeNode()
{
    NodeDescription d =
        describePureNode(Compute_NormalizeToRangeNode, "Normalize To Range", "NormalizeToRange");
    d.addParameter(
        decimalInput(normalizing::Value, "Value:", "value").tooltip("The value which to normalize"));
    d.addParameter(decimalInput(normalizing::RangeA, "Range A:", "range_a")
                       .tooltip("The start of the range in which to normalize"));
    d.addParameter(decimalInput(normalizing::RangeB, "Range B:", "range_b")
                       .tooltip("The end of the range in which to normalize"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp(
        "Normalize To Range",
        "Maps <b>Value</b> from the range <b>[Range A, Range B]</b> into the unit range <b>[0.0, "
        "1.0]</b>.<br>Reversed ranges are normalized automatically. The result is not clamped &mdash; values "
        "outside the input range produce values outside <b>0.0..1.0</b>.");
    return d;
}

NodeDescription Instantiate_MathSnapToGridNode()
{
    NodeDescription d = describePureNode(Compute_SnapToGridNode, "Snap To Grid", "SnapToGrid");
    d.addParameter(
        decimalInput(snapping::Location, "Location:", "location").tooltip("Value position, thich to snap"));
    d.addParameter(
        decimalInput(snapping::GridSize, "Grid Size:", "grid_size").tooltip("Grid size to which to snap"));
    d.addResult(NeutralValueType::Decimal);
    // The example in the help text agrees with Compute_SnapToGridNode's formula, so a change to
    // the rounding there has to be carried over here.
    d.setHelp("Snap To Grid",
              "Rounds <b>Location</b> to the nearest multiple of <b>Grid Size</b>.<br>Example: "
              "<b>Location = 17</b>, <b>Grid Size = 5</b> &rarr; <b>15</b>.");
    return d;
}

} // namespace mathRangeFamily
