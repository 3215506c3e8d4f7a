// Layer > Align and Layer > Arrange on the selected layers, and Image >
// Canvas Size: command nodes that read their options and call one builder,
// which reports the outcome to the node.
#include <limits>
#include <string>

#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "photoshop/core/LayerArrangement.h"
#include "photoshop/documents/DocumentBuilders.h"

inline namespace alignArrangeCanvasSizeFamily {

NodeDescription Instantiate_AlignLayersNode();
NodeDescription Instantiate_ArrangeLayersNode();
NodeDescription Instantiate_CanvasSizeNode();

std::vector<NodeDescription> alignArrangeCanvasSizeNodeTypes()
{
    return {Instantiate_AlignLayersNode(), Instantiate_ArrangeLayersNode(), Instantiate_CanvasSizeNode()};
}

namespace {
enum AlignInput
{
    Align,
};
enum ArrangeInput
{
    Arrange,
};
enum CanvasInput
{
    Width,
    Height,
    Relative,
    AnchorPosition,
    ColorType,
    ExtensionColor,
};

void Execute_AlignSelectedLayersNode(CatalogueNode& node, bool)
{
    PsAlignSelectedLayers(node.inputOr(Align, std::int32_t(0)), &node);
}

void Execute_ArrangeSelectedLayersNode(CatalogueNode& node, bool)
{
    PsArrangeSelectedLayers(node.inputOr(Arrange, std::int32_t(0)), &node);
}

// The fallbacks of inputs that cannot be read differ from the parameters'
// defaults (colour type White, not Background), as saved actions expect.
void Execute_CanvasSizeNode(CatalogueNode& node, bool)
{
    const double width = node.inputOr(Width, 0.0);
    const double height = node.inputOr(Height, 0.0);
    const bool relative = node.inputOr(Relative, false);
    const std::int32_t anchor = node.inputOr(AnchorPosition, std::int32_t(4));
    const std::int32_t colorType = node.inputOr(ColorType, std::int32_t(2));
    const Color color = node.inputOr(ExtensionColor, Color(255, 255, 255));
    PsResizeCanvas(node.dialogValue() != 0, width, height, relative, anchor, colorType, color, &node);
}

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();
} // namespace

NodeDescription Instantiate_AlignLayersNode()
{
    NodeDescription d = describeCommandNode(Execute_AlignSelectedLayersNode, "Align Selected Layers",
                                            "AlignSelectedLayers", false);
    d.addParameter(listInput(Align, "Align:", "align")
                       .tooltip("Align positions")
                       .options({"Top Edges", "Vertical Centers", "Bottom Edges", "Left Edges",
                                 "Horizontal Centers", "Right Edges"})
                       .separatorsAt({3}));
    d.setHelp("Align Selected Layers",
              "Performs one of the <b>Layer > Align</b> commands.<br>Use <b>Align</b> "
              "to choose which command to execute.");
    return d;
}

NodeDescription Instantiate_ArrangeLayersNode()
{
    NodeDescription d = describeCommandNode(Execute_ArrangeSelectedLayersNode, "Arrange Selected Layers",
                                            "ArrangeSelectedLayers", false);
    d.addParameter(
        listInput(Arrange, "Arrange:", "arrange")
            .options({"Bring to Front", "Bring Forward", "Send Backward", "Send to Back", "Reverse"}));
    d.setHelp("Arrange Selected Layers", "Performs one of the <b>Layer > Arrange</b> commands.<br>Use "
                                         "<b>Arrange</b> to choose which command to execute.");
    return d;
}

NodeDescription Instantiate_CanvasSizeNode()
{
    NodeDescription d = describeCommandNode(Execute_CanvasSizeNode, "Canvas Size", "CanvasSize", true);
    d.addParameter(decimalInput(Width, "Width:", "width").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(decimalInput(Height, "Height:", "height").range(kLowest, kHighest).step(1.0).units(" px"));
    // The key is spelt as saved actions have always stored it.
    d.addParameter(booleanInput(Relative, "Relative:", "relatice"));
    d.addParameter(listInput(AnchorPosition, "Anchor:", "anchor")
                       .options({"Left, Top", "Center, Top", "Right, Top", "Left, Center", "Center, Center",
                                 "Right, Center", "Left, Bottom", "Center, Bottom", "Right, Bottom"})
                       .separatorsAt({3, 7})
                       .byDefault(4));
    d.addParameter(listInput(ColorType, "Color Type:", "color_type")
                       .options({"Foreground", "Background", "White", "Black", "Gray", "Other"})
                       .separatorsAt({2, 6})
                       .byDefault(1));
    d.addParameter(colorInput(ExtensionColor, "Color:", "color").byDefault(Color(255, 255, 255)));
    d.setHelp("Canvas Size", "Performs the <b>Canvas Size</b> command.<br>Use <b>Width</b>, <b>Height</b>, "
                             "and <b>Relative</b> to set the options.");
    return d;
}

} // namespace alignArrangeCanvasSizeFamily
