#pragma once
// What the layer style families share: the "Effect:" list of the ten layer
// effects, and the layer target input of a node that sets something.
#include <string>
#include <vector>

#include "catalogue/commandkit/Targets.h"

// The ten effects in the order of their effect numbers ("Bevel & Emboss" 0
// to "Drop Shadow" 9).
const std::vector<std::string>& layerEffectNames();

// The target input whose tool tip ends in " to set." where the getters' end
// in " to return." ("Layer's index which effect enabled status to set. ...").
ParameterDeclaration targetInputToSet(Target target, std::int32_t index, const std::string& words);

// The blend-mode list of the effect setters: the 27 modes "Normal" 0 to
// "Luminosity" 26 with separators before "Darken", "Lighten", "Overlay",
// "Difference" and "Hue"; byDefault is the mode a new node starts with.
ListInput layerEffectBlendModeInput(std::int32_t index, const std::string& caption, const std::string& key,
                                    std::int32_t byDefault);
