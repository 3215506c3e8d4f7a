/*
 * Supplies the layer style nodes with the effect list and a reworded target input, and passes
 * requests for contour and pattern names straight on to the preset lists.
 */
#include "catalogue/layerstyle/LayerStyleInputs.h"

#include "catalogue/presets/PhotoshopLists.h"

const std::vector<std::string>& layerEffectNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {
        "Bevel & Emboss", "Stroke",           "Inner Shadow",    "Inner Glow", "Satin",
        "Color Overlay",  "Gradient Overlay", "Pattern Overlay", "Outer Glow", "Drop Shadow",
    };
    return names;
}

ParameterDeclaration targetInputToSet(Target target, std::int32_t index, const std::string& words)
{
    ParameterDeclaration input = targetInput(target, index, words);
    const std::string toReturn = " to return.";
    const std::size_t at = input.tooltip.find(toReturn);
    // Only the first match is replaced; a tool tip without the phrase stays as it was.
    if (at != std::string::npos)
        input.tooltip.replace(at, toReturn.size(), " to set.");
    return input;
}

std::vector<std::string> effectContourNames(NodeSide side) { return photoshopContourNames(side); }
std::vector<std::string> effectPatternNames(NodeSide side) { return photoshopPatternNames(side); }
std::vector<std::string> heldEffectContourNames() { return heldContourNames(); }
std::vector<std::string> heldEffectPatternNames() { return heldPatternNames(); }
