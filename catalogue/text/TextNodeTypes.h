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

// Layer > Set > Text Layer: the whole text (SetTextLayerText.cpp).
inline namespace setTextLayerTextFamily {
std::vector<NodeDescription> setTextLayerTextNodeTypes();
} // namespace setTextLayerTextFamily

// Layer > Get > Text Layer: the whole text (GetTextLayerText.cpp).
inline namespace getTextLayerTextFamily {
std::vector<NodeDescription> getTextLayerTextNodeTypes();
} // namespace getTextLayerTextFamily

// Every family above, in this order.
std::vector<NodeDescription> textNodeTypes();
