#include "catalogue/layers/LayerInputs.h"

#include <vector>

namespace {

const std::vector<std::string>& blendModes()
{
    static const std::vector<std::string> modes = {
        "Normal",       "Dissolve",     "Darken",      "Multiply",          "Color Burn",    "Linear Burn",
        "Darker Color", "Lighten",      "Screen",      "Color Dodge",       "Linear Dodge (Add)",
        "Lighter Color", "Overlay",     "Soft Light",  "Hard Light",        "Vivid Light",   "Linear Light",
        "Pin Light",    "Hard Mix",     "Difference",  "Exclusion",         "Subtract",      "Divide",
        "Hue",          "Saturation",   "Color",       "Luminosity"};
    return modes;
}

} // namespace

ListInput blendModeListInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    // Separators after Dissolve, Darker Color, Lighter Color, Hard Mix and
    // Divide, counted in rows.
    return listInput(index, caption, key).options(blendModes()).separatorsAt({2, 8, 14, 22, 27});
}

ListInput groupBlendModeListInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    std::vector<std::string> modes = {"Pass Through"};
    modes.insert(modes.end(), blendModes().begin(), blendModes().end());
    return listInput(index, caption, key).options(modes).separatorsAt({1, 4, 10, 16, 24, 29});
}

ListInput colorLabelListInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    return listInput(index, caption, key)
        .options({"None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Gray"})
        .separatorsAt({1});
}

ParameterDeclaration layerCommandTargetWithTooltip(Target target, std::int32_t index, const std::string& tooltip)
{
    ParameterDeclaration input = targetInput(target, index, "");
    input.tooltip = tooltip;
    return input;
}

ParameterDeclaration layerCommandTarget(Target target, std::int32_t index, const std::string& phrase)
{
    switch (target) {
    case Target::LayerByIndex:
        return layerCommandTargetWithTooltip(
            target, index,
            "Layer's index which " + phrase +
                ". Normal layer's index starts from 1. If it is present, the background layer's index is 0. -1 "
                "corresponds to the currently selected layer's index.");
    case Target::LayerById:
        return layerCommandTargetWithTooltip(
            target, index, "Layer's ID which " + phrase + ". -1 corresponds to the currently selected layer's ID.");
    default:
        return layerCommandTargetWithTooltip(target, index, "Layer's Name which " + phrase + ".");
    }
}
