#pragma once
// What the layer style families share: the "Effect:" list of the ten layer
// effects, the layer target input of a node that sets something, the effect
// setters' blend-mode list and the preset names they map to.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/commandkit/Targets.h"
#include "catalogue/core/CatalogueNode.h"
#include "catalogue/core/InputDeclaration.h"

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

// The contour and pattern preset names a setter maps its list value to, as
// the program side runs in holds them (empty when it holds none), and the
// names a factory lists as items.
std::vector<std::string> effectContourNames(NodeSide side);
std::vector<std::string> effectPatternNames(NodeSide side);
std::vector<std::string> heldEffectContourNames();
std::vector<std::string> heldEffectPatternNames();

// What an effect's field records give (a getter's outputs, a setter's
// inputs), each with its field's index, in the order of the indexes.
template<class T> std::vector<T> inIndexOrder(std::vector<std::pair<std::int32_t, T>> fields)
{
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> ordered;
    for (auto& field : fields)
        ordered.push_back(std::move(field.second));
    return ordered;
}
