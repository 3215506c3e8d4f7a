#pragma once
// The list inputs the layer-creating node types share: the blend-mode list
// (values 0 Normal to 26 Luminosity, the builders' blend-mode indexes), the
// same list with Pass Through in front (the groups' numbering), and the
// colour-label list (0 None to 7 Gray); and the layer target input of the
// commands, whose tool tip says what the command does to the layer.
#include <cstdint>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/commandkit/Targets.h"

ListInput blendModeListInput(std::int32_t index, const std::string& caption, const std::string& key);
ListInput groupBlendModeListInput(std::int32_t index, const std::string& caption, const std::string& key);
ListInput colorLabelListInput(std::int32_t index, const std::string& caption, const std::string& key);

// The standard layer target input (caption, key, default, minimum, special
// text) with the tool tip "Layer's index which <phrase>. Normal layer's index
// ..." (By ID: "Layer's ID which <phrase>. -1 corresponds ...", By Name:
// "Layer's Name which <phrase>.").
ParameterDeclaration layerCommandTarget(Target target, std::int32_t index, const std::string& phrase);
// The same input with a tool tip of its own.
ParameterDeclaration layerCommandTargetWithTooltip(Target target, std::int32_t index, const std::string& tooltip);
