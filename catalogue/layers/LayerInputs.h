#pragma once
// The layer target input of the layer commands, whose tool tip says what the
// command does to the layer; and the blend-mode and colour-label lists the
// layer node types share (photoshop/core/BlendModes.h).
#include <cstdint>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/commandkit/Targets.h"
#include "photoshop/core/BlendModes.h"

// The standard layer target input (caption, key, default, minimum, special
// text) with the tool tip "Layer's index which <phrase>. Normal layer's index
// ..." (By ID: "Layer's ID which <phrase>. -1 corresponds ...", By Name:
// "Layer's Name which <phrase>.").
ParameterDeclaration layerCommandTarget(Target target, std::int32_t index, const std::string& phrase);
// The same input with a tool tip of its own.
ParameterDeclaration layerCommandTargetWithTooltip(Target target, std::int32_t index, const std::string& tooltip);
