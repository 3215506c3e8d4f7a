#pragma once
// The adjustment node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else; registries and tests take them from these lists by identifier.
#include <vector>

#include "catalogue/core/NodeDescription.h"

// Layer > New Adjustment Layer (NewAdjustmentLayers.cpp).
inline namespace newAdjustmentLayerFamily {
std::vector<NodeDescription> newAdjustmentLayerNodeTypes();
} // namespace newAdjustmentLayerFamily

// Layer > Set > Adjustment Layer (AdjustmentLayerSetters.cpp).
inline namespace adjustmentLayerSetterFamily {
std::vector<NodeDescription> adjustmentLayerSetterNodeTypes();
} // namespace adjustmentLayerSetterFamily

// Every family above, in this order.
std::vector<NodeDescription> adjustmentNodeTypes();
