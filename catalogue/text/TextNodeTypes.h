#pragma once
// The text layer node types: one registration list per family source file,
// and the folder's list of every family. Each family's block is the inline
// namespace its source file lies in.
#include <vector>

#include "catalogue/core/NodeDescription.h"

// Layer > New > Text Layer (NewTextLayer.cpp).
inline namespace newTextLayerFamily {
std::vector<NodeDescription> newTextLayerNodeTypes();
} // namespace newTextLayerFamily

// Every family above, in this order.
std::vector<NodeDescription> textNodeTypes();
