// Set Text Layer Options By ID: a command node that changes the ticked parts
// of one text layer's geometry (click point, box size, inset, columns and
// rows with their gutters) in the document's pixels, through the options
// setter, which keeps what is not ticked and reports the outcome.
#include <limits>

#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextBoxBuilders.h"

inline namespace setTextLayerOptionsFamily {

namespace {
enum Input
{
    Layer,
    X,
    Y,
    Width,
    Height,
    Indents,
    Columns,
    ColumnSpace,
    Rows,
    RowSpace,
};

constexpr double kHighest = std::numeric_limits<double>::max();
constexpr double kLowest = std::numeric_limits<double>::lowest();

// An unticked input is not read: its value stays the start value.
template<class T> void readTicked(CatalogueNode& node, int input, T& value, TextBoxTicks& ticks)
{
    ticks[static_cast<std::size_t>(input - X)] = node.isInputChecked(input);
    if (node.isInputChecked(input))
        node.input(input, value);
}

void Execute_SetTextLayerOptionsByIDNode(CatalogueNode& node, bool)
{
    const std::int32_t identifier = node.inputOr(Layer, std::int32_t(-1));
    TextBoxOptions values;
    TextBoxTicks ticks{};
    readTicked(node, X, values.x, ticks);
    readTicked(node, Y, values.y, ticks);
    readTicked(node, Width, values.width, ticks);
    readTicked(node, Height, values.height, ticks);
    readTicked(node, Indents, values.indents, ticks);
    readTicked(node, Columns, values.columns, ticks);
    readTicked(node, ColumnSpace, values.columnGutter, ticks);
    readTicked(node, Rows, values.rows, ticks);
    readTicked(node, RowSpace, values.rowGutter, ticks);
    PsSetTextLayerOptions(identifier, values, ticks, &node);
}
} // namespace

NodeDescription Instantiate_SetTextLayerOptionsByIDNode()
{
    NodeDescription d = describeCommandNode(Execute_SetTextLayerOptionsByIDNode, "Set Text Layer Options By ID",
                                            "SetTextLayerOptionsByID", false);
    d.addParameter(textSetterTargetInput(Target::LayerById, Layer, "options"));
    d.addParameter(decimalInput(X, "X:", "x").range(kLowest, kHighest).step(1.0).units(" px").checkable());
    d.addParameter(decimalInput(Y, "Y:", "y").range(kLowest, kHighest).step(1.0).units(" px").checkable());
    d.addParameter(
        decimalInput(Width, "Width:", "w").byDefault(1.0).range(1.0, kHighest).step(1.0).units(" px").checkable());
    d.addParameter(
        decimalInput(Height, "Height:", "h").byDefault(1.0).range(1.0, kHighest).step(1.0).units(" px").checkable());
    d.addParameter(integerInput(Indents, "Indents:", "indents")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent all edges of the text rectangle. Works only when the width and height "
                                "are not Auto.")
                       .checkable());
    d.addParameter(integerInput(Columns, "Columns:", "columns")
                       .byDefault(1)
                       .range(1, kIntHighest)
                       .tooltip("The number of columns of text. Works only when the width and height are not "
                                "Auto.")
                       .checkable());
    d.addParameter(integerInput(ColumnSpace, "Columns Space:", "col_space")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent between columns.")
                       .checkable());
    d.addParameter(integerInput(Rows, "Rows:", "rows")
                       .byDefault(1)
                       .range(1, kIntHighest)
                       .tooltip("The number of rows of text. Works only when the width and height are not Auto.")
                       .checkable());
    d.addParameter(integerInput(RowSpace, "Rows Space:", "row_space")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent between rows.")
                       .checkable());
    d.setHelp("Set Text Layer Options By ID", "Sets text layer general options for the text layer specified by "
                                              "<b>Layer ID</b>.<br>Use <b>X</b>, <b>Y</b>, and <b>Width</b> to "
                                              "set the options.");
    return d;
}

std::vector<NodeDescription> setTextLayerOptionsNodeTypes()
{
    return {Instantiate_SetTextLayerOptionsByIDNode()};
}

} // namespace setTextLayerOptionsFamily
