// Layer > New > Text Layer: a command node that reads its fourteen inputs and
// the dialog value and calls the text layer builder, which reports the
// outcome to the node.
#include <limits>
#include <string>

#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextLayerBuilders.h"

inline namespace newTextLayerFamily {

NodeDescription Instantiate_CreateTextLayerNode();

std::vector<NodeDescription> newTextLayerNodeTypes()
{
    return {Instantiate_CreateTextLayerNode()};
}

namespace {
enum Input
{
    Text,
    Font,
    Size,
    TextColor,
    Align,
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

void Execute_NewTextLayerNode(CatalogueNode& node, bool)
{
    const std::string text = node.inputOr(Text, std::string());
    const std::string font = node.inputOr(Font, std::string("Tahoma Regular"));
    const std::int32_t size = node.inputOr(Size, std::int32_t(12));
    const Color color = node.inputOr(TextColor, Color(0, 0, 0));
    const std::int32_t align = node.inputOr(Align, std::int32_t(0));
    const double x = node.inputOr(X, 0.0);
    const double y = node.inputOr(Y, 0.0);
    const double width = node.inputOr(Width, 0.0);
    const double height = node.inputOr(Height, 0.0);
    const std::int32_t indents = node.inputOr(Indents, std::int32_t(0));
    const std::int32_t columns = node.inputOr(Columns, std::int32_t(1));
    const std::int32_t columnSpace = node.inputOr(ColumnSpace, std::int32_t(0));
    const std::int32_t rows = node.inputOr(Rows, std::int32_t(1));
    const std::int32_t rowSpace = node.inputOr(RowSpace, std::int32_t(0));
    PsMakeTextLayer(node.dialogValue(), text, font, size, color, align, x, y, width, height, indents, columns,
                    columnSpace, rows, rowSpace, &node);
}

constexpr double kHighest = std::numeric_limits<double>::max();
constexpr double kLowest = std::numeric_limits<double>::lowest();
} // namespace

NodeDescription Instantiate_CreateTextLayerNode()
{
    NodeDescription d = describeCommandNode(Execute_NewTextLayerNode, "New Text Layer", "NewTextLayer", true);
    d.addParameter(stringInput(Text, "Text:", "text"));
    d.addParameter(fontListInput(Font, "Font:", "font").byDefault("Tahoma Regular"));
    d.addParameter(integerInput(Size, "Size:", "size").byDefault(12).range(1, kIntHighest).units(" pt"));
    d.addParameter(colorInput(TextColor, "Color:", "color").byDefault(Color(0, 0, 0)));
    d.addParameter(listInput(Align, "Align Text:", "align").options({"Left", "Center", "Right"}));
    d.addParameter(decimalInput(X, "X:", "x").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(decimalInput(Y, "Y:", "y").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(
        decimalInput(Width, "Width:", "w").range(0.0, kHighest).step(1.0).units(" px").specialValueText("Auto"));
    d.addParameter(
        decimalInput(Height, "Height:", "h").range(0.0, kHighest).step(1.0).units(" px").specialValueText("Auto"));
    d.addParameter(integerInput(Indents, "Indents:", "indents")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent all edges of the text rectangle. Works only when the width and height "
                                "are not Auto."));
    d.addParameter(integerInput(Columns, "Columns:", "columns")
                       .byDefault(1)
                       .range(1, kIntHighest)
                       .tooltip("The number of columns of text. Works only when the width and height are not "
                                "Auto."));
    d.addParameter(integerInput(ColumnSpace, "Columns Space:", "col_space")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent between columns."));
    d.addParameter(integerInput(Rows, "Rows:", "rows")
                       .byDefault(1)
                       .range(1, kIntHighest)
                       .tooltip("The number of rows of text. Works only when the width and height are not Auto."));
    d.addParameter(integerInput(RowSpace, "Rows Space:", "row_space")
                       .range(0, kIntHighest)
                       .units(" px")
                       .tooltip("Indent between rows."));
    d.setHelp("New Text Layer", "Creates a new text layer using the <b>Type</b> tool.<br>Use <b>Text</b>, "
                                "<b>Size</b>, and <b>Color</b> to set the options.");
    return d;
}

} // namespace newTextLayerFamily
