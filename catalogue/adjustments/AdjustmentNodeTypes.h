#pragma once
// The adjustment node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else; registries and tests take them from these lists by identifier.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Layer > New Adjustment Layer (NewAdjustmentLayers.cpp).
inline namespace newAdjustmentLayerFamily {
std::vector<NodeDescription> newAdjustmentLayerNodeTypes();
} // namespace newAdjustmentLayerFamily

// Layer > Set > Adjustment Layer (AdjustmentLayerSetters.cpp).
inline namespace adjustmentLayerSetterFamily {
std::vector<NodeDescription> adjustmentLayerSetterNodeTypes();
} // namespace adjustmentLayerSetterFamily

// Image > Adjustments with values (ImageAdjustmentNodes.cpp).
inline namespace imageAdjustmentFamily {
std::vector<NodeDescription> imageAdjustmentNodeTypes();
} // namespace imageAdjustmentFamily

// Image > Adjustments from preset files (PresetAdjustmentNodes.cpp).
inline namespace presetAdjustmentFamily {
std::vector<NodeDescription> presetAdjustmentNodeTypes();
} // namespace presetAdjustmentFamily

// The Image menu's other commands: auto commands, rotations and flips, Crop,
// Trim, Reveal All and Duplicate (ImageNodes.cpp).
inline namespace imageMenuFamily {
std::vector<NodeDescription> imageMenuNodeTypes();
} // namespace imageMenuFamily

// Every family above, in this order.
std::vector<NodeDescription> adjustmentNodeTypes();
