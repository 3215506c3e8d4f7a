#include "catalogue/filllayers/FillLayerOptions.h"

#include <algorithm>
#include <limits>

#include "catalogue/filllayers/PatternPresets.h"

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

// Offsets of the gradient and pattern options from their first input.
enum GradientOption
{
    Gradient,
    Style,
    GradientAngle,
    GradientScale,
    Reverse,
    Dither,
    Align,
    OffsetX,
    OffsetY,
};

enum PatternOption
{
    Pattern,
    PatternAngle,
    PatternScale,
    Link,
    PhaseX,
    PhaseY,
};

template<class Input> ParameterDeclaration option(Input input, bool checkable)
{
    if (checkable)
        input.checkable(false);
    return input;
}

DecimalInput angleInput(std::int32_t index, double byDefault)
{
    return decimalInput(index, "Angle:", "angle").byDefault(byDefault).range(-360.0, 360.0).step(1.0).units(" °");
}

DecimalInput scaleInput(std::int32_t index)
{
    return decimalInput(index, "Scale:", "scale").byDefault(100.0).range(1.0, 1000.0).step(1.0).units(" %");
}

DecimalInput offsetInput(std::int32_t index, const char* caption, const char* key)
{
    return decimalInput(index, caption, key).byDefault(0.0).range(kLowest, kHighest).step(1.0).units(" %");
}

} // namespace

FillLayerCreation readCreation(CatalogueNode& node)
{
    FillLayerCreation layer;
    layer.name = node.inputOr(NewLayerName, std::string());
    layer.clip = node.inputOr(NewLayerClipMask, false);
    layer.colorLabel = node.inputOr(NewLayerColorMark, std::int32_t(0));
    layer.blendMode = node.inputOr(NewLayerMode, std::int32_t(0));
    layer.opacity = std::clamp(node.inputOr(NewLayerOpacity, 100.0), 0.0, 100.0);
    return layer;
}

void addColorInput(NodeDescription& d, std::int32_t index)
{
    d.addParameter(colorInput(index, "Color:", "color").byDefault(Color(255, 255, 255)));
}

Color readColor(CatalogueNode& node, std::int32_t index)
{
    return node.inputOr(index, Color(255, 255, 255));
}

void addGradientInputs(NodeDescription& d, std::int32_t first, bool checkable)
{
    d.addParameter(
        option(gradientInput(first + Gradient, "Gradient:", "gradient").byDefault(GradientData::makeDefault()),
               checkable));
    d.addParameter(option(listInput(first + Style, "Style:", "style")
                              .options({"Linear", "Radial", "Angle", "Reflected", "Diamond"}),
                          checkable));
    d.addParameter(option(angleInput(first + GradientAngle, 90.0), checkable));
    d.addParameter(option(scaleInput(first + GradientScale), checkable));
    d.addParameter(option(booleanInput(first + Reverse, "Reverse:", "reverse"), checkable));
    d.addParameter(option(booleanInput(first + Dither, "Dither:", "dither"), checkable));
    d.addParameter(option(booleanInput(first + Align, "Align with layer:", "align").byDefault(true), checkable));
    d.addParameter(option(offsetInput(first + OffsetX, "Offset X:", "offset_x"), checkable));
    d.addParameter(option(offsetInput(first + OffsetY, "Offset Y:", "offset_y"), checkable));
}

GradientFillOptions readGradientOptions(CatalogueNode& node, std::int32_t first)
{
    GradientFillOptions fill;
    node.input(first + Gradient, fill.gradient);
    node.input(first + Style, fill.type);
    node.input(first + GradientAngle, fill.angle);
    node.input(first + GradientScale, fill.scale);
    node.input(first + Reverse, fill.reverse);
    node.input(first + Dither, fill.dither);
    node.input(first + Align, fill.align);
    node.input(first + OffsetX, fill.offsetX);
    node.input(first + OffsetY, fill.offsetY);
    return fill;
}

GradientFillOptions readTickedGradientOptions(CatalogueNode& node, std::int32_t first, GradientFillFlags& flags)
{
    GradientFillOptions fill;
    readIfTicked(node, first + Gradient, fill.gradient, flags.gradient);
    readIfTicked(node, first + Style, fill.type, flags.type);
    readIfTicked(node, first + GradientAngle, fill.angle, flags.angle);
    readIfTicked(node, first + GradientScale, fill.scale, flags.scale);
    readIfTicked(node, first + Reverse, fill.reverse, flags.reverse);
    readIfTicked(node, first + Dither, fill.dither, flags.dither);
    readIfTicked(node, first + Align, fill.align, flags.align);
    readIfTicked(node, first + OffsetX, fill.offsetX, flags.offsetX);
    readIfTicked(node, first + OffsetY, fill.offsetY, flags.offsetY);
    return fill;
}

void addPatternInputs(NodeDescription& d, std::int32_t first, bool checkable)
{
    d.addParameter(option(patternListInput(first + Pattern), checkable));
    d.addParameter(option(angleInput(first + PatternAngle, 0.0), checkable));
    d.addParameter(option(scaleInput(first + PatternScale), checkable));
    d.addParameter(option(booleanInput(first + Link, "Link with layer:", "link").byDefault(true), checkable));
    d.addParameter(option(offsetInput(first + PhaseX, "Offset X:", "offset_x"), checkable));
    d.addParameter(option(offsetInput(first + PhaseY, "Offset Y:", "offset_y"), checkable));
}

PatternFillOptions readPatternOptions(CatalogueNode& node, std::int32_t first)
{
    PatternFillOptions fill;
    fill.pattern = patternNameOf(node, first + Pattern, node.inputOr(first + Pattern, std::int32_t(0)));
    node.input(first + PatternAngle, fill.angle);
    node.input(first + PatternScale, fill.scale);
    node.input(first + Link, fill.align);
    node.input(first + PhaseX, fill.phaseX);
    node.input(first + PhaseY, fill.phaseY);
    return fill;
}

PatternFillOptions readTickedPatternOptions(CatalogueNode& node, std::int32_t first, PatternFillFlags& flags)
{
    PatternFillOptions fill;
    std::int32_t pattern = 0;
    readIfTicked(node, first + Pattern, pattern, flags.pattern);
    if (flags.pattern)
        fill.pattern = patternNameOf(node, first + Pattern, pattern);
    readIfTicked(node, first + PatternAngle, fill.angle, flags.angle);
    readIfTicked(node, first + PatternScale, fill.scale, flags.scale);
    readIfTicked(node, first + Link, fill.align, flags.align);
    readIfTicked(node, first + PhaseX, fill.phaseX, flags.phaseX);
    readIfTicked(node, first + PhaseY, fill.phaseY, flags.phaseY);
    return fill;
}

NodeValue gradientFillValue(const GradientFillOptions& fill, int output)
{
    switch (output) {
    case 0:
        return fill.gradient;
    case 1:
        return fill.type;
    case 2:
        return fill.angle;
    case 3:
        return fill.scale;
    case 4:
        return fill.reverse;
    case 5:
        return fill.dither;
    case 6:
        return fill.align;
    case 7:
        return fill.offsetX;
    default:
        return fill.offsetY;
    }
}

NodeValue patternFillValue(const PatternFillOptions& fill, int output)
{
    switch (output) {
    case 0:
        return fill.pattern;
    case 1:
        return fill.angle;
    case 2:
        return fill.scale;
    case 3:
        return fill.align;
    case 4:
        return fill.phaseX;
    default:
        return fill.phaseY;
    }
}
