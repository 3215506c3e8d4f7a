// The gradient point nodes take a gradient and yield an edited copy: a colour
// or opacity stop added at a list position, one removed by position, or all
// of one kind removed. Positions count in the list's current order, which is
// insertion order until a consumer sorts it.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/gradient/GradientNodeTypes.h"

// Each node type here pairs an Instantiate function, which builds the description, with a Compute
// function, which the description carries as its callback. A Compute function reads its own copy
// of the gradient, edits one of the two stop lists, brings that list's sorted state in line with
// the edit and hands the copy to Result. The describe helpers declare the input rows under the
// same Input numbers that the Compute functions read, so a row and its read have to change
// together. The edits keep no state between calls.
inline namespace gradientPointsFamily {

// Calls each factory once, the three colour nodes before the three opacity nodes, so the caller
// gets freshly built descriptions in that order.
std::vector<NodeDescription> gradientPointNodeTypes()
{
    return {Instantiate_GradientAddColorPointNode(),        Instantiate_GradientRemoveColorPointNode(),        Instantiate_GradientRemoveAllColorPointsNode(),
            Instantiate_GradientAddTranspPointNode(), Instantiate_GradientRemoveTranspPointNode(), Instantiate_GradientRemoveAllTranspPointsNode()};
}

namespace {
// Input numbers shared by all six nodes. The add nodes use all five, the nodes that remove one
// stop use Gradient and Index, and those that remove a whole list use Gradient alone.
enum Input
{
    Gradient,
    Index,
    // Add Color Point: Color; Add Transparency Point: Opacity.
    Value,
    Location,
    Midpoint,
};

enum Output
{
    Result,
};

double percent(double value)
{
    return value < 0.0 ? 0.0 : (value > 100.0 ? 100.0 : value);
}

// A linked Midpoint is bounded to 0 .. 100 only (the spin box stops at 5 and 95).
std::int32_t midpointPercent(std::int32_t value)
{
    return value < 0 ? 0 : (value > 100 ? 100 : value);
}

// Where a new stop goes: a negative Index appends, any other inserts at most
// at the end.
int insertionIndex(std::int32_t index, std::size_t count)
{
    // The count is widened to a signed 64-bit value so that the comparison with index stays
    // signed. With 3 stops, -1 and 7 both give 3 (the end), while 1 gives 1 and puts the new stop
    // before the old second one.
    const auto end = static_cast<std::int64_t>(count);
    return static_cast<int>(index < 0 || index > end ? end : index);
}

// The gradient read is a copy: the upstream value never changes. A failed
// read starts from an empty gradient.
GradientData inputGradient(CatalogueNode& node)
{
    return node.inputOr(Gradient, GradientData());
}

// Adds one colour stop. Rows bound what is typed in, but a linked value may lie outside, so the
// index, location and midpoint are bounded again here before the insertion.
void Compute_GradientAddColorPointNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    // If the index can't be read, -1 makes the new stop go to the end, the same as the row's
    // default.
    const std::int32_t index = node.inputOr(Index, std::int32_t(-1));
    const Color color = node.inputOr(Value, Color());
    const double location = percent(node.inputOr(Location, 0.0));
    const std::int32_t midpoint = midpointPercent(node.inputOr(Midpoint, std::int32_t(50)));
    gradient.insertColorPoint(insertionIndex(index, gradient.colorPoints().size()), UserColor, color, location,
                              midpoint);
    // The stop was placed by list position, whatever its location: one at 10 % appended after one
    // at 80 % leaves the locations out of order. The mark tells later users of the list that it
    // needs sorting.
    gradient.markColorPointsUnsorted();
    node.setOutput(Result, gradient);
}

// The opacity counterpart of Compute_GradientAddColorPointNode: the same steps on the opacity
// list, leaving the colour list alone.
void Compute_GradientAddTranspPointNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    const std::int32_t index = node.inputOr(Index, std::int32_t(-1));
    // Value holds a number here, where the colour node reads a Color from the same input. A failed
    // read gives an opacity of 0.
    const double opacity = percent(node.inputOr(Value, 0.0));
    const double location = percent(node.inputOr(Location, 0.0));
    const std::int32_t midpoint = midpointPercent(node.inputOr(Midpoint, std::int32_t(50)));
    gradient.insertOpacityPoint(insertionIndex(index, gradient.opacityPoints().size()), opacity, location,
                                midpoint);
    gradient.markOpacityPointsUnsorted();
    node.setOutput(Result, gradient);
}

// Removes one colour stop by position. If nothing is removed, the gradient is still passed on,
// with the sorted state it arrived with.
void Compute_GradientRemoveColorPointNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    const std::int32_t index = node.inputOr(Index, std::int32_t(0));
    // The sign test must come first: cast to std::size_t, -1 would become a huge position. The &&
    // then keeps removeColorPointAt from being called, and the mark is set only when that call
    // reports a removal.
    if (index >= 0 && gradient.removeColorPointAt(static_cast<std::size_t>(index))) {
        gradient.markColorPointsUnsorted();
    }
    node.setOutput(Result, gradient);
}

// Works as Compute_GradientRemoveColorPointNode does, on the opacity list and its own mark.
void Compute_GradientRemoveTranspPointNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    const std::int32_t index = node.inputOr(Index, std::int32_t(0));
    if (index >= 0 && gradient.removeOpacityPointAt(static_cast<std::size_t>(index))) {
        gradient.markOpacityPointsUnsorted();
    }
    node.setOutput(Result, gradient);
}

// An empty list is sorted: sorting it clears its flag.
void Compute_GradientRemoveAllColorPointsNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    gradient.clearColorPoints();
    gradient.sortColorPoints();
    node.setOutput(Result, gradient);
}

// Clears first and sorts second, as the colour version does; the colour stops pass through as they
// were read.
void Compute_GradientRemoveAllOpacityPointsNode(CatalogueNode& node, int)
{
    GradientData gradient = inputGradient(node);
    gradient.clearOpacityPoints();
    gradient.sortOpacityPoints();
    node.setOutput(Result, gradient);
}

// Builds the description of every node in this family. The caller supplies just the rows specific
// to its node; the gradient input and the gradient result are added here, so they are the same for
// all six.
NodeDescription describePointNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& identifier, std::vector<ParameterDeclaration> inputs,
                                  const std::string& help)
{
    // The list was taken by value, so it can be extended here and then moved on. The gradient row
    // goes to the front, ahead of the rows from the caller; for the nodes that pass an empty list
    // it is the sole row.
    inputs.insert(inputs.begin(),
                  gradientInput(Gradient, "Gradient", "gradient").byDefault(GradientData::makeDefault()));
    return describeValueNode(std::move(compute), caption, identifier, std::move(inputs),
                             {NeutralValueType::Gradient, "gradient", "Gradient"}, help);
}

// Index row of the add nodes. Its lowest value, -1, is the one insertionIndex turns into the end
// of the list, hence the special text; the range runs up to the largest std::int32_t.
ParameterDeclaration insertIndex(const std::string& tooltip)
{
    return integerInput(Index, "Index:", "index")
        .byDefault(-1)
        .range(-1, 2147483647)
        .specialValueText("Append to End")
        .tooltip(tooltip);
}

// Index row of the remove nodes. It starts at 0 because a negative position removes nothing there,
// unlike in the add nodes, where it means append.
ParameterDeclaration removeIndex(const std::string& tooltip)
{
    return integerInput(Index, "Index:", "index").range(0, 2147483647).tooltip(tooltip);
}

// Row for a percentage held as 0 .. 100, not as a fraction, matching percent(). The input number
// is a parameter because both Location and the opacity in Value use it.
ParameterDeclaration percentInput(Input index, const std::string& caption, const std::string& key,
                                  const std::string& tooltip)
{
    return decimalInput(index, caption, key).range(0.0, 100.0).step(1.0).units(" %").tooltip(tooltip);
}

// Both add nodes share this row. Its default of 50 equals the value the Compute functions fall
// back on when the read fails.
ParameterDeclaration midpointInput()
{
    return integerInput(Midpoint, "Midpoint:", "midpoint")
        .byDefault(50)
        .range(5, 95)
        .units(" %")
        .tooltip("Midpoint's location in percents. Range: 5..95 %");
}
} // namespace

NodeDescription Instantiate_GradientAddColorPointNode()
{
    return describePointNode(
        Compute_GradientAddColorPointNode, "Gradient Add Color Point", "GradientAddColorPoint",
        {insertIndex("Color point index to insert. If index is equal to -1, then appends new point to the end."),
         colorInput(Value, "Color:", "color").byDefault(Color(255, 255, 255)).tooltip("New point's color."),
         percentInput(Location, "Location:", "location", "Color point's location in percents. Range: 0..100 %"),
         midpointInput()},
        "Inserts a new color stop into <b>Gradient</b> at the given <b>Index</b> with the specified <b>Color</b>, "
        "<b>Location</b> (<b>0..100&nbsp;%</b>) and <b>Midpoint</b> (<b>5..95&nbsp;%</b>).<br>Set <b>Index</b> to "
        "<b>-1</b> to append the stop to the end.");
}

// The opacity row is declared under Value, the number Compute_GradientAddTranspPointNode reads as
// a double.
NodeDescription Instantiate_GradientAddTranspPointNode()
{
    return describePointNode(
        Compute_GradientAddTranspPointNode, "Gradient Add Transparency Point", "GradientAddTranspPoint",
        {insertIndex("Transparency point index to insert. If index is equal to -1, then appends new point to the "
                     "end."),
         percentInput(Value, "Opacity:", "opacity", "New point's opacity."),
         percentInput(Location, "Location:", "location",
                      "Transparency point's location in percents. Range: 0..100 %"),
         midpointInput()},
        "Inserts a new opacity stop into <b>Gradient</b> at the given <b>Index</b> with the specified "
        "<b>Opacity</b> (<b>0..100&nbsp;%</b>), <b>Location</b> (<b>0..100&nbsp;%</b>) and <b>Midpoint</b> "
        "(<b>5..95&nbsp;%</b>).<br>Set <b>Index</b> to <b>-1</b> to append the stop to the end.");
}

NodeDescription Instantiate_GradientRemoveColorPointNode()
{
    return describePointNode(Compute_GradientRemoveColorPointNode, "Gradient Remove Color Point",
                             "GradientRemoveColorPoint",
                             {removeIndex("Color point's index to remove. Indexes start from 0.")},
                             "Removes the color stop at the given <b>Index</b> from <b>Gradient</b>. Indexes start "
                             "from <b>0</b>.");
}

NodeDescription Instantiate_GradientRemoveTranspPointNode()
{
    return describePointNode(Compute_GradientRemoveTranspPointNode, "Gradient Remove Transparency Point",
                             "GradientRemoveTranspPoint",
                             {removeIndex("Transparency point's index to remove. Indexes start from 0.")},
                             "Removes the opacity stop at the given <b>Index</b> from <b>Gradient</b>. Indexes "
                             "start from <b>0</b>.");
}

NodeDescription Instantiate_GradientRemoveAllColorPointsNode()
{
    return describePointNode(Compute_GradientRemoveAllColorPointsNode, "Gradient Remove All Color Points",
                             "GradientRemoveAllColorPoints", {},
                             "Removes every color stop from <b>Gradient</b>. Opacity stops are left untouched.");
}

// The function name says Transp, but the caption, the identifier and the callback say Opacity, so
// a search for the identifier has to use GradientRemoveAllOpacityPoints.
NodeDescription Instantiate_GradientRemoveAllTranspPointsNode()
{
    return describePointNode(Compute_GradientRemoveAllOpacityPointsNode, "Gradient Remove All Opacity Points",
                             "GradientRemoveAllOpacityPoints", {},
                             "Removes every opacity stop from <b>Gradient</b>. Color stops are left untouched.");
}

} // namespace gradientPointsFamily
