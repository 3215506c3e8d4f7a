#pragma once
// What the layer style families share: the "Effect:" list of the ten layer
// effects, the layer target input of a node that sets something, and the
// preset names the effect setters map their lists to.
#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/InputDeclaration.h"
#include "catalogue/commandkit/Targets.h"

// The ten effects in the order of their effect numbers ("Bevel & Emboss" 0
// to "Drop Shadow" 9).
const std::vector<std::string>& layerEffectNames();

// The target input whose tool tip ends in " to set." where the getters' end
// in " to return." ("Layer's index which effect enabled status to set. ...").
ParameterDeclaration targetInputToSet(Target target, std::int32_t index, const std::string& words);

// The contour and pattern preset names a setter maps its list value to, as
// the program side runs in holds them (empty when it holds none), and the
// names a factory lists as items.
std::vector<std::string> effectContourNames(NodeSide side);
std::vector<std::string> effectPatternNames(NodeSide side);
std::vector<std::string> heldEffectContourNames();
std::vector<std::string> heldEffectPatternNames();
