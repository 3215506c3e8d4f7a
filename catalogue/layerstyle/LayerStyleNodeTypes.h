#pragma once
// The layer style node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Set Layer Effect Enabled, Get Layer Effect Enabled, Present and Effects
// Count, each By Index, By ID and By Name (EffectSwitches.cpp).
inline namespace effectSwitchFamily {
std::vector<NodeDescription> effectSwitchNodeTypes();
} // namespace effectSwitchFamily

// Copy, Paste and Clear Layer Style, Set Global Light, Create Layers From
// Styles, Toggle All Effects, Scale Effects and Toggle All Layer Effects
// (StyleCommands.cpp).
inline namespace styleCommandFamily {
std::vector<NodeDescription> styleCommandNodeTypes();
} // namespace styleCommandFamily

// Set and Get Advanced Blending Options, Set and Get Layer Blend Channels and
// Set Layer Blend If Options, each By Index, By ID and By Name
// (BlendingOptionNodes.cpp).
inline namespace blendingOptionFamily {
std::vector<NodeDescription> blendingOptionNodeTypes();
} // namespace blendingOptionFamily

// Get ... Effect Options of the twelve effects, each By Index, By ID and By
// Name (EffectOptionGetters.cpp).
inline namespace effectOptionGetterFamily {
std::vector<NodeDescription> effectOptionGetterNodeTypes();
} // namespace effectOptionGetterFamily

// Set ... Effect of the twelve effects, each By Index, By ID and By Name
// (EffectSetters.cpp).
inline namespace effectSetterFamily {
std::vector<NodeDescription> effectSetterNodeTypes();
} // namespace effectSetterFamily

// Every family above, in this order.
std::vector<NodeDescription> layerStyleNodeTypes();
