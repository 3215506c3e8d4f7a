// Layer > Shape > Set, fill and stroke: clear the current shape layer's fill
// or stroke, set either to a solid colour, a gradient or a pattern, and set
// the stroke's line options. The gradient, pattern and line options change
// only what is ticked; an input that is not ticked is not read.
#include <limits>

#include "catalogue/filllayers/FillLayerOptions.h"
#include "catalogue/filllayers/PatternPresets.h"
#include "catalogue/shapes/ShapeInputs.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeBuilders.h"

inline namespace shapeSetterFamily {

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

enum GradientInput
{
    Gradient,
    Style,
    Dither,
    Angle,
    Reverse,
    Scale,
    Align,
    Method,
    OffsetX,
    OffsetY,
};

enum PatternInput
{
    Pattern,
    PatternAngle,
    PatternScale,
    Link,
    PhaseX,
    PhaseY,
};

enum StrokeInput
{
    Width,
    LineAlign,
    Caps,
    Corners,
    DashStyle,
    FirstDash,
};

void addGradientInputs(NodeDescription& d)
{
    d.addParameter(unticked(gradientInput(Gradient, "Gradient:", "gradient").byDefault(GradientData::makeDefault())));
    d.addParameter(
        unticked(listInput(Style, "Style:", "style").options({"Linear", "Radial", "Angle", "Reflected", "Diamond"})));
    d.addParameter(unticked(booleanInput(Dither, "Dither:", "dither")));
    d.addParameter(unticked(shapeDecimal(Angle, "Angle:", "angle", 90.0, -360.0, 360.0, " °")));
    d.addParameter(unticked(booleanInput(Reverse, "Reverse:", "reverse")));
    d.addParameter(unticked(shapeDecimal(Scale, "Scale:", "scale", 100.0, 1.0, 1000.0, " %")));
    d.addParameter(unticked(booleanInput(Align, "Align with layer:", "align").byDefault(true)));
    d.addParameter(unticked(listInput(Method, "Method:", "method").options({"Perceptual", "Linear", "Classic"})));
    d.addParameter(unticked(shapeDecimal(OffsetX, "Offset X:", "offset_x", 0.0, kLowest, kHighest, " %")));
    d.addParameter(unticked(shapeDecimal(OffsetY, "Offset Y:", "offset_y", 0.0, kLowest, kHighest, " %")));
}

void addPatternInputs(NodeDescription& d)
{
    d.addParameter(unticked(patternListInput(Pattern)));
    d.addParameter(unticked(shapeDecimal(PatternAngle, "Angle:", "angle", 0.0, -360.0, 360.0, " °")));
    d.addParameter(unticked(shapeDecimal(PatternScale, "Scale:", "scale", 100.0, 1.0, 1000.0, " %")));
    d.addParameter(unticked(booleanInput(Link, "Link with layer:", "link").byDefault(true)));
    d.addParameter(unticked(shapeDecimal(PhaseX, "Offset X:", "offset_x", 0.0, kLowest, kHighest, " px")));
    d.addParameter(unticked(shapeDecimal(PhaseY, "Offset Y:", "offset_y", 0.0, kLowest, kHighest, " px")));
}

void addStrokeInputs(NodeDescription& d)
{
    d.addParameter(unticked(shapeDecimal(Width, "Width:", "width", 1.0, 0.0, 384.04, " px")));
    d.addParameter(
        unticked(listInput(LineAlign, "Align:", "align").options({"Inside", "Center", "Outside"}).byDefault(1)));
    d.addParameter(unticked(listInput(Caps, "Caps:", "caps").options({"Butt", "Round", "Square"})));
    d.addParameter(unticked(listInput(Corners, "Corners:", "corners").options({"Miter", "Round", "Bevel"})));
    d.addParameter(unticked(
        listInput(DashStyle, "Style:", "style").options({"Solid line", "Dashed line", "Dotted line", "Custom"})));
    const std::pair<const char*, const char*> dashes[] = {{"Dash 1:", "dash1"}, {"Gap 1:", "gap1"},
                                                          {"Dash 2:", "dash2"}, {"Gap 2:", "gap2"},
                                                          {"Dash 3:", "dash3"}, {"Gap 3:", "gap3"}};
    for (int i = 0; i < 6; ++i)
        d.addParameter(unticked(shapeDecimal(FirstDash + i, dashes[i].first, dashes[i].second, 0.0, 0.0, 320.0, " pt")));
}

ShapeGradient readGradient(CatalogueNode& node, ShapeGradientFlags& flags)
{
    ShapeGradient g;
    readIfTicked(node, Gradient, g.gradient, flags.gradient);
    readIfTicked(node, Style, g.style, flags.style);
    readIfTicked(node, Dither, g.dither, flags.dither);
    readIfTicked(node, Angle, g.angle, flags.angle);
    readIfTicked(node, Reverse, g.reverse, flags.reverse);
    readIfTicked(node, Scale, g.scale, flags.scale);
    readIfTicked(node, Align, g.align, flags.align);
    readIfTicked(node, Method, g.method, flags.method);
    readIfTicked(node, OffsetX, g.offsetX, flags.offsetX);
    readIfTicked(node, OffsetY, g.offsetY, flags.offsetY);
    return g;
}

PatternFillOptions readPattern(CatalogueNode& node, PatternFillFlags& flags)
{
    PatternFillOptions p;
    std::int32_t position = 0;
    readIfTicked(node, Pattern, position, flags.pattern);
    if (flags.pattern)
        p.pattern = patternNameOf(node, Pattern, position);
    readIfTicked(node, PatternAngle, p.angle, flags.angle);
    readIfTicked(node, PatternScale, p.scale, flags.scale);
    readIfTicked(node, Link, p.align, flags.align);
    readIfTicked(node, PhaseX, p.phaseX, flags.phaseX);
    readIfTicked(node, PhaseY, p.phaseY, flags.phaseY);
    return p;
}

using Builder = OSErr (*)(NodeInterface*);
using ColorBuilder = OSErr (*)(const Color&, NodeInterface*);
using GradientBuilder = OSErr (*)(const ShapeGradient&, const ShapeGradientFlags&, NodeInterface*);
using PatternBuilder = OSErr (*)(const PatternFillOptions&, const PatternFillFlags&, NodeInterface*);

NodeDescription describeClear(const char* identifier, const char* caption, Builder build, const char* help)
{
    NodeDescription d = describeCommandNode([build](CatalogueNode& node, bool) { build(&node); }, caption,
                                            identifier, false);
    d.setHelp(caption, help);
    return d;
}

NodeDescription describeColor(const char* identifier, const char* caption, ColorBuilder build, const char* help)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) { build(readColor(node, 0), &node); }, caption, identifier, false);
    addColorInput(d, 0);
    d.setHelp(caption, help);
    return d;
}

NodeDescription describeGradient(const char* identifier, const char* caption, GradientBuilder build, const char* kind)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            ShapeGradientFlags flags;
            const ShapeGradient g = readGradient(node, flags);
            build(g, flags, &node);
        },
        caption, identifier, false);
    addGradientInputs(d);
    d.setHelp(caption, std::string("Sets the ") + kind +
                           " settings of the currently selected <b>Shape</b> layer.<br>Use <b>Gradient</b>, "
                           "<b>Style</b>, <b>Dither</b>, and <b>Align with layer</b> to set the options.");
    return d;
}

NodeDescription describePattern(const char* identifier, const char* caption, PatternBuilder build, const char* kind)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            PatternFillFlags flags;
            const PatternFillOptions p = readPattern(node, flags);
            build(p, flags, &node);
        },
        caption, identifier, false);
    addPatternInputs(d);
    d.setHelp(caption, std::string("Sets the ") + kind +
                           " settings of the currently selected <b>Shape</b> layer.<br>Use <b>Pattern</b>, "
                           "<b>Angle</b>, <b>Scale</b>, and <b>Link with layer</b> to set the options.");
    return d;
}

void Execute_SetShapeStrokeOptionsNode(CatalogueNode& node, bool)
{
    ShapeStrokeOptions options;
    ShapeStrokeOptionFlags flags;
    readIfTicked(node, Width, options.width, flags.width);
    readIfTicked(node, LineAlign, options.alignment, flags.alignment);
    readIfTicked(node, Caps, options.caps, flags.caps);
    readIfTicked(node, Corners, options.corners, flags.corners);
    readIfTicked(node, DashStyle, options.dashStyle, flags.dashStyle);
    for (int i = 0; i < 6; ++i)
        readIfTicked(node, FirstDash + i, options.dashes[i], flags.dashes[i]);
    PsSetShapeStrokeOptions(options, flags, &node);
}

NodeDescription describeStrokeOptions()
{
    NodeDescription d = describeCommandNode(Execute_SetShapeStrokeOptionsNode, "Set Shape Stroke Options",
                                            "SetShapeStrokeOptions", false);
    addStrokeInputs(d);
    d.setHelp(d.caption, "Sets the stroke options of the currently selected <b>Shape</b> layer.<br>Use <b>Width</b>, "
                         "<b>Align</b>, and <b>Caps</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> shapeSetterNodeTypes()
{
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
