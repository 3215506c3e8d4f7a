/*
 * Makes the target input of a layer command by taking the standard input and replacing its tool
 * tip with wording suited to how the layer is addressed.
 */
#include "catalogue/layers/LayerInputs.h"

ParameterDeclaration layerCommandTargetWithTooltip(Target target, std::int32_t index, const std::string& tooltip)
{
    ParameterDeclaration input = targetInput(target, index, "");
    // Only the tool tip is replaced; whatever else targetInput set for this target is kept.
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
    // Handles By Name and also gives any other target a return value. The phrase "to delete"
    // yields "Layer's Name which to delete."
    default:
        return layerCommandTargetWithTooltip(target, index, "Layer's Name which " + phrase + ".");
    }
}
