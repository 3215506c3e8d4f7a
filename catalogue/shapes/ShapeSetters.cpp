// Layer > Shape > Set, fill and stroke: clear the current shape layer's fill
// or stroke, set either to a solid colour, a gradient or a pattern, and set
// the stroke's line options. The gradient, pattern and line options change
// only what is ticked; an input that is not ticked is not read.
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/filllayers/FillLayerOptions.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeBuilders.h"

inline namespace shapeSetterFamily {

namespace {

// The gradient's, pattern's and line options' fields, each with its check
// box (unticked).
const OptionLayout kContentInputs = {0, {}, Unticked::KeepsValue};

// The shapes' pattern offsets are in pixels.
void patternPhaseInPixels(int field, ParameterDeclaration& input)
{
    // Only the two phase fields are touched; an input for another field leaves with the units it
    // came with.
    if (field == PatternFillOptions::PhaseX || field == PatternFillOptions::PhaseY)
        input.units = " px";
}

using Builder = OSErr (*)(NodeInterface*);
using ColorBuilder = OSErr (*)(const Color&, NodeInterface*);
using GradientBuilder = OSErr (*)(const ShapeGradient&, NodeInterface*);
using PatternBuilder = OSErr (*)(const PatternFillOptions&, NodeInterface*);

// The function pointer is copied into the callback, which runs long after this function has
// returned. Nothing is read from the node, so no parameter is added.
NodeDescription describeClear(const char* identifier, const char* caption, Builder build, const char* help)
{
    NodeDescription d = describeCommandNode([build](CatalogueNode& node, bool) { build(&node); }, caption,
                                            identifier, false);
    d.setHelp(caption, help);
    return d;
}

// The colour does not go through kContentInputs: it is read on each run and handed to the builder
// whole. The 0 given to readColor and the 0 given to addColorInput name the same input and have to
// change together.
NodeDescription describeColor(const char* identifier, const char* caption, ColorBuilder build, const char* help)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) { build(readColor(node, 0), &node); }, caption, identifier, false);
    addColorInput(d, 0);
    d.setHelp(caption, help);
    return d;
}

// Shared by fill and stroke, which differ in the builder and in kind, the words set into the help
// text: "gradient fill" gives "Sets the gradient fill settings of the currently selected Shape
// layer."
NodeDescription describeGradient(const char* identifier, const char* caption, GradientBuilder build, const char* kind)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            // A new object for each run, so a field left unticked cannot carry over the value of
            // an earlier run.
            ShapeGradient g;
            readFillContent(node, g, kContentInputs);
            build(g, &node);
        },
        caption, identifier, false);
    // The inputs are laid out by the same kContentInputs that readFillContent uses above. With two
    // different layouts the read would look for a field or its check box in the wrong place.
    addOptionInputs(d, ShapeGradient::table(), kContentInputs);
    d.setHelp(caption, std::string("Sets the ") + kind +
                           " settings of the currently selected <b>Shape</b> layer.<br>Use <b>Gradient</b>, "
                           "<b>Style</b>, <b>Dither</b>, and <b>Align with layer</b> to set the options.");
    return d;
}

// Works as describeGradient does, with one addition: patternPhaseInPixels is passed along to
// adjust the offset inputs while they are added.
NodeDescription describePattern(const char* identifier, const char* caption, PatternBuilder build, const char* kind)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            PatternFillOptions p;
            readPatternOptions(node, p, kContentInputs);
            build(p, &node);
        },
        caption, identifier, false);
    addPatternInputs(d, kContentInputs, patternPhaseInPixels);
    d.setHelp(caption, std::string("Sets the ") + kind +
                           " settings of the currently selected <b>Shape</b> layer.<br>Use <b>Pattern</b>, "
                           "<b>Angle</b>, <b>Scale</b>, and <b>Link with layer</b> to set the options.");
    return d;
}

// No lambda is needed here, because playLaidOptions is given the options type, the layout and the
// builder as template arguments. The type and the layout must be the same as in addOptionInputs
// below, so that what is read matches what the node shows.
NodeDescription describeStrokeOptions()
{
    NodeDescription d =
        describeCommandNode(playLaidOptions<ShapeStrokeOptions, kContentInputs, PsSetShapeStrokeOptions>,
                            "Set Shape Stroke Options", "SetShapeStrokeOptions", false);
    addOptionInputs(d, ShapeStrokeOptions::table(), kContentInputs);
    d.setHelp(d.caption, "Sets the stroke options of the currently selected <b>Shape</b> layer.<br>Use <b>Width</b>, "
                         "<b>Align</b>, and <b>Caps</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> shapeSetterNodeTypes()
{
    // Fill comes first, then stroke, each in the order clear, colour, gradient, pattern; the
    // stroke's line options close the list. The fill and stroke builders of one kind have the same
    // signature, so a row with the builder of the other half would still compile and change the
    // wrong part of the shape.
    return {
        describeClear("ClearShapeFill", "Clear Shape Fill", PsClearShapeFill,
                      "Clears the fill of the currently selected <b>Shape</b> layer."),
        describeColor("SetShapeFillColor", "Set Shape Fill Color", PsSetShapeFillColor,
                      "Sets the fill color of the currently selected <b>Shape</b> layer.<br>Use <b>Color</b> to set "
                      "the fill color."),
        describeGradient("SetShapeFillGradient", "Set Shape Fill Gradient", PsSetShapeFillGradient, "gradient fill"),
        describePattern("SetShapeFillPattern", "Set Shape Fill Pattern", PsSetShapeFillPattern, "pattern fill"),
        describeClear("ClearShapeStroke", "Clear Shape Stroke", PsClearShapeStroke,
                      "Removes the stroke from the currently selected <b>Shape</b> layer."),
        describeColor("SetShapeStrokeColor", "Set Shape Stroke Color", PsSetShapeStrokeColor,
                      "Sets the stroke color of the currently selected <b>Shape</b> layer.<br>Use <b>Color</b> to "
                      "set the stroke color."),
        describeGradient("SetShapeStrokeGradient", "Set Shape Stroke Gradient", PsSetShapeStrokeGradient,
                         "stroke gradient"),
        describePattern("SetShapeStrokePattern", "Set Shape Stroke Pattern", PsSetShapeStrokePattern,
                        "stroke pattern"),
        describeStrokeOptions(),
    };
}

} // namespace shapeSetterFamily
