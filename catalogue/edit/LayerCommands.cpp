// Photoshop > Layer and its Matting and Set groups: Mask All Objects,
// Flatten Image, Color Decontaminate, Defringe, Remove Black and White
// Matte, Shift Layer Position, Combine Shapes, Copy CSS and Copy SVG. Each
// reads its options (and the dialog input where it has one) and makes one
// call; linked values outside an input's range pass unchanged.
#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/edit/EditNodeTypes.h"
#include "photoshop/edit/ClipboardBuilders.h"
#include "photoshop/edit/TextShapeBuilders.h"
#include "photoshop/scripts/ScriptBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace layerCommandFamily {

namespace {

enum MaskAllInput
{
    AllLayers,
    HardEdge,
};

enum SingleInput
{
    Value,
};

enum ShiftInput
{
    Horizontal,
    Vertical,
};

NodeDescription describe(ExecuteCallback execute, const char* caption, const char* identifier, bool dialog,
                         const char* help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, dialog);
    d.setHelp(caption, help);
    return d;
}

// A command of its bare event.
NodeDescription describeEvent(DescriptorEventID event, const char* caption, const char* identifier,
                              const char* help)
{
    return describe([event](CatalogueNode& node, bool) { PlayEventGuarded(event, &node); }, caption,
                    identifier, false, help);
}

NodeDescription Instantiate_MaskAllObjectsNode()
{
    NodeDescription d = describe(
        [](CatalogueNode& node, bool) {
            const bool all = node.inputOr(AllLayers, false);
            const bool hard = node.inputOr(HardEdge, true);
            PsMaskAllObjects(all, hard, &node);
        },
        "Mask All Objects", "MaskAllObjects", false,
        "Performs the <b>Layer > Mask All Objects</b> menu command.<br>Use <b>Hard Edge</b> to set the "
        "options.");
    d.addParameter(booleanInput(AllLayers, "Sample All Layers", "all_layers"));
    d.addParameter(booleanInput(HardEdge, "Hard Edge", "hard_edge").byDefault(true));
    return d;
}

NodeDescription Instantiate_Matting_ColorDecontaminateNode()
{
    NodeDescription d = describe(
        [](CatalogueNode& node, bool) {
            const std::int32_t amount = node.inputOr(Value, std::int32_t(1));
            PsDecontaminateColors(node.dialogValue() != 0, amount, &node);
        },
        "Color Decontaminate", "ColorDecontaminate", true,
        "Performs the <b>Layer > Matting > Color Decontaminate...</b> menu command.<br>Use <b>Amount</b> to "
        "set the "
        "options.");
    d.addParameter(integerInput(Value, "Amount:", "amount").byDefault(50).range(1, 100).units("%"));
    return d;
}

NodeDescription Instantiate_Matting_DefringeNode()
{
    NodeDescription d = describe(
        [](CatalogueNode& node, bool) {
            const std::int32_t width = node.inputOr(Value, std::int32_t(1));
            PsDefringe(node.dialogValue() != 0, width, &node);
        },
        "Defringe", "Defringe", true,
        "Performs the <b>Layer > Matting > Defringe...</b> menu command.<br>Use <b>Width</b> to set the "
        "options.");
    d.addParameter(integerInput(Value, "Width:", "width").byDefault(1).range(1, 200).units(" px"));
    return d;
}

NodeDescription Instantiate_ShiftLayerPositionNode()
{
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    constexpr double kHighest = std::numeric_limits<double>::max();
    NodeDescription d = describe(
        [](CatalogueNode& node, bool) {
            const double x = node.inputOr(Horizontal, 0.0);
            const double y = node.inputOr(Vertical, 0.0);
            PsMoveLayerByOffset(x, y, &node);
        },
        "Shift Layer Position", "ShiftLayerPosition", false,
        "Shifts the current layer by the specified number of pixels.<br>Use <b>Horizontal</b> and "
        "<b>Vertical</b> "
        "to set the offset.");
    d.addParameter(
        decimalInput(Horizontal, "Horizontal:", "x").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(decimalInput(Vertical, "Vertical:", "y").range(kLowest, kHighest).step(1.0).units(" px"));
    return d;
}

NodeDescription Instantiate_CombineShapesNode()
{
    NodeDescription d = describe(
        [](CatalogueNode& node, bool) { PsMergeShapes(node.inputOr(Value, std::int32_t(0)), &node); },
        "Combine Shapes", "CombineShapes", false,
        "Performs one of the <b>Layer > Combine Shapes</b> commands.<br>Use <b>Type</b> to choose which "
        "command to "
        "execute.");
    d.addParameter(listInput(Value, "Type:", "type")
                       .options({"Unite Shapes", "Subtract Front Shape", "Unite Shapes at Overlap",
                                 "Subtract Shapes at Overlap"}));
    return d;
}

} // namespace

std::vector<NodeDescription> layerCommandNodeTypes()
{
    return {
        Instantiate_MaskAllObjectsNode(),
        describeEvent(kEventFlattenImage, "Flatten Image", "FlattenImage",
                      "Performs the <b>Layer > Flatten Image</b> menu command."),
        Instantiate_Matting_ColorDecontaminateNode(),
        Instantiate_Matting_DefringeNode(),
        describeEvent(kEventRemoveBlackMatte, "Remove Black Matte", "RemoveBlackMatte",
                      "Performs the <b>Layer > Matting > Remove Black Matte</b> menu command."),
        describeEvent(kEventRemoveWhiteMatte, "Remove White Matte", "RemoveWhiteMatte",
                      "Performs the <b>Layer > Matting > Remove White Matte</b> menu command."),
        Instantiate_ShiftLayerPositionNode(),
        Instantiate_CombineShapesNode(),
        describe([](CatalogueNode& node, bool) { PsCopyLayerCss(&node); }, "Copy CSS", "CopyCSS", false,
                 "Performs the <b>Layer > Copy CSS</b> menu command."),
        describe([](CatalogueNode& node, bool) { PsCopyLayerSvg(&node); }, "Copy SVG", "CopySVG", false,
                 "Performs the <b>Layer > Copy SVG</b> menu command."),
    };
}

} // namespace layerCommandFamily
