// Fill Color (the paint bucket at a point of the current layer), Flip Current
// Layer and Transform Current Layer (Edit > Free Transform). Each callback
// reads its inputs in port order and calls one builder, which reports the
// outcome to the node.
#include <algorithm>
#include <limits>

#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/PaintAndTransform.h"

inline namespace paintTransformFamily {

NodeDescription Instantiate_FillLayerWithColorNode();
NodeDescription Instantiate_FlipCurrentLayerNode();
NodeDescription Instantiate_TransformLayerNode();

// Callers see the nodes in this order: fill, flip, transform.
std::vector<NodeDescription> paintTransformNodeTypes()
{
    return {Instantiate_FillLayerWithColorNode(), Instantiate_FlipCurrentLayerNode(), Instantiate_TransformLayerNode()};
}

namespace {

// Port numbers, counted from 0 for the colour type to 7 for all layers. The declarations below
// follow the same order, so a new input needs its place in both.
enum FillInput
{
    ColorType,
    FillMode,
    FillOpacity,
    PointX,
    PointY,
    Tolerance,
    AntiAlias,
    AllLayers,
};
enum FlipInput
{
    Direction,
};
// lowest() is the most negative double. min() would be the smallest positive normal value and
// would shut out zero and negative coordinates.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

// The opacity and the tolerance are clamped to their ranges.
void Execute_FillLayerColorNode(CatalogueNode& node, bool)
{
    FillAtPointOptions o;
    // Folds any nonzero choice into 1, so the builder sees just 0 for Foreground or 1 for
    // Background.
    o.source = node.inputOr(ColorType, std::int32_t(0)) != 0 ? 1 : 0;
    // Passed on as read; unlike the opacity and the tolerance, the mode is not limited here.
    o.mode = node.inputOr(FillMode, std::int32_t(0));
    // The declared range describes the input, while this clamp holds for whatever number arrives:
    // 140 becomes 100 and -3 becomes 0.
    o.opacity = std::clamp(node.inputOr(FillOpacity, 100.0), 0.0, 100.0);
    o.x = node.inputOr(PointX, 0.0);
    o.y = node.inputOr(PointY, 0.0);
    // std::clamp needs one type for its three arguments, which works here because std::int32_t is
    // int. An input of 300 gives 255, and -1 gives 0.
    o.tolerance = std::clamp(node.inputOr(Tolerance, std::int32_t(32)), 0, 255);
    // The fallbacks repeat the defaults declared for the inputs, such as 32 for the tolerance and
    // true here; change them together.
    o.antiAlias = node.inputOr(AntiAlias, true);
    o.allLayers = node.inputOr(AllLayers, false);
    // This is why the node is described with true as its last argument, whereas the flip, which
    // does not read the dialog value, passes false.
    o.dialog = node.dialogValue() != 0;
    PsFillAtPoint(o, &node);
}

void Execute_FlipCurrentLayerNode(CatalogueNode& node, bool)
{
    // Falls back to 0, the place of Horizontally in the option list, and hands the number on
    // without a check.
    PsFlipCurrentLayer(node.inputOr(Direction, std::int32_t(0)), &node);
}

} // namespace

NodeDescription Instantiate_FillLayerWithColorNode()
{
    NodeDescription d = describeCommandNode(Execute_FillLayerColorNode, "Fill Color", "FillLayerColor", true);
    d.addParameter(listInput(ColorType, "Color Type:", "color_type")
                       .options({"Foreground", "Background"})
                       .tooltip("Specifies which currently selected color to use foreground or background. Use "
                                "SetCurrentColor node to change currently selected color."));
    // The separator positions count the separators before them as rows. Darken is option 4 and
    // gets 4; Lighten is option 9 and gets 10; Overlay is 14 and gets 16; Difference is 21 and
    // gets 24; Hue is 25 and gets 29. Adding or removing an option shifts the positions after it.
    d.addParameter(listInput(FillMode, "Mode:", "mode")
                       .options({"Normal",        "Dissolve",    "Behind",       "Clear",       "Darken",
                                 "Multiply",      "Color Burn",  "Linear Burn",  "Darker Color", "Lighten",
                                 "Screen",        "Color Dodge", "Linear Dodge (Add)", "Lighter Color",
                                 "Overlay",       "Soft Light",  "Hard Light",   "Vivid Light", "Linear Light",
                                 "Pin Light",     "Hard Mix",    "Difference",   "Exclusion",   "Subtract",
                                 "Divide",        "Hue",         "Saturation",   "Color",       "Luminosity"})
                       .separatorsAt({4, 10, 16, 24, 29}));
    d.addParameter(
        decimalInput(FillOpacity, "Opacity:", "opacity").byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %"));
    // The coordinates take the whole range of a double, so points with negative values can be
    // entered; the callback does not clamp them either.
    d.addParameter(decimalInput(PointX, "X:", "x").range(kLowest, kHighest).step(0.01));
    d.addParameter(decimalInput(PointY, "Y:", "y").range(kLowest, kHighest).step(0.01));
    d.addParameter(integerInput(Tolerance, "Tolerance:", "tolerance").byDefault(32).range(0, 255).step(1));
    d.addParameter(booleanInput(AntiAlias, "Anti-alias:", "antialias").byDefault(true));
    d.addParameter(booleanInput(AllLayers, "All Layers:", "all_layers"));
    d.setHelp("Fill Color", "Fills the layer with a color at the specified coordinates using the <b>Paint "
                            "Bucket</b> tool.<br>Use <b>Color Type</b>, <b>Mode</b>, and <b>Opacity</b> to set the "
                            "options.");
    return d;
}

NodeDescription Instantiate_FlipCurrentLayerNode()
{
    NodeDescription d =
        describeCommandNode(Execute_FlipCurrentLayerNode, "Flip Current Layer", "FlipCurrentLayer", false);
    // The order of the two options is part of the contract with the builder, which receives the
    // choice as a number.
    d.addParameter(listInput(Direction, "Direction:", "dir").options({"Horizontally", "Vertically"}));
    d.setHelp("Flip Current Layer", "Performs the <b>Flip Current Layer</b> command.<br>Use <b>Direction</b> to set "
                                    "the options.");
    return d;
}

NodeDescription Instantiate_TransformLayerNode()
{
    // Needs no callback in this file: playOptions is instantiated with the options type and its
    // builder, and the inputs are added from that same type below.
    NodeDescription d =
        describeCommandNode(playOptions<TransformCurrentLayerOptions, PsTransformCurrentLayer>,
                            "Transform Current Layer", "TransformCrrLayer", true);
    addOptionInputsOf<TransformCurrentLayerOptions>(d);
    d.setHelp("Transform Current Layer",
              "Performs a transformation on the selected layer (Edit > Free Transform menu command).<br>Use "
              "<b>Offset X</b>, <b>Offset Y</b>, and <b>Width</b> to set the options.");
    return d;
}

} // namespace paintTransformFamily
