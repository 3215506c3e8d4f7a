#pragma once
// The text layer node types: one registration list per family source file,
// and the folder's list of every family. Each family's block is the inline
// namespace its source file lies in.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Layer > New > Text Layer (NewTextLayer.cpp).
inline namespace newTextLayerFamily {
std::vector<NodeDescription> newTextLayerNodeTypes();
} // namespace newTextLayerFamily

// Layer > Set > Text Layer: the whole text (SetTextLayerText.cpp).
inline namespace setTextLayerTextFamily {
std::vector<NodeDescription> setTextLayerTextNodeTypes();
} // namespace setTextLayerTextFamily

// Layer > Set > Text Layer: a range's character style (SetTextLayerFontOptions.cpp).
inline namespace setTextLayerFontOptionsFamily {
std::vector<NodeDescription> setTextLayerFontOptionsNodeTypes();
} // namespace setTextLayerFontOptionsFamily

// Layer > Set > Text Layer: a range's paragraph style (SetTextLayerParagraphOptions.cpp).
inline namespace setTextLayerParagraphOptionsFamily {
std::vector<NodeDescription> setTextLayerParagraphOptionsNodeTypes();
} // namespace setTextLayerParagraphOptionsFamily

// Layer > Get > Text Layer: the whole text, and the click point and box
// (GetTextLayerText.cpp).
inline namespace getTextLayerTextFamily {
std::vector<NodeDescription> getTextLayerTextNodeTypes();
} // namespace getTextLayerTextFamily

// Layer > Get > Text Layer: a character's character and paragraph style
// (GetTextLayerStyleOptions.cpp).
inline namespace getTextLayerStyleOptionsFamily {
std::vector<NodeDescription> getTextLayerStyleOptionsNodeTypes();
} // namespace getTextLayerStyleOptionsFamily

// Layer > Set > Text Layer: the click point and box (SetTextLayerOptions.cpp).
inline namespace setTextLayerOptionsFamily {
std::vector<NodeDescription> setTextLayerOptionsNodeTypes();
} // namespace setTextLayerOptionsFamily

// Every family above, in this order.
std::vector<NodeDescription> textNodeTypes();

// Photoshop > Type: anti-aliasing, orientation, conversions and warp of a
// text layer (TypeNodes.cpp); registered on its own.
inline namespace typeNodesFamily {
std::vector<NodeDescription> typeNodeTypes();
} // namespace typeNodesFamily
