#pragma once
// The fill-layer node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// New Solid Color, Gradient and Pattern Fill Layer (NewFillLayers.cpp).
inline namespace newFillLayerFamily {
std::vector<NodeDescription> newFillLayerNodeTypes();
} // namespace newFillLayerFamily

// Set and Get Solid Color, Gradient and Pattern Fill Layer By Index, By ID
// and By Name (LayerContentOptions.cpp).
inline namespace layerContentOptionsFamily {
std::vector<NodeDescription> layerContentOptionNodeTypes();
} // namespace layerContentOptionsFamily

// Every family above, in this order.
std::vector<NodeDescription> fillLayerNodeTypes();
