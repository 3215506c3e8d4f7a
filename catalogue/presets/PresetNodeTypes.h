#pragma once
// The contour, pattern and font node types: one registration list per
// family source file, and the folder's list of every family. The node types
// are declared nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Get Contour Name, Index and Count, and their pattern twins
// (ContourPatternPresets.cpp).
inline namespace contourPatternPresetFamily {
std::vector<NodeDescription> contourPatternPresetNodeTypes();
} // namespace contourPatternPresetFamily

// Find Font By Name, Get Font Family, Style and Full Name, Get Fonts Count
// (FontNodes.cpp).
inline namespace fontFamily {
std::vector<NodeDescription> fontNodeTypes();
} // namespace fontFamily

// Every family above, in this order.
std::vector<NodeDescription> presetNodeTypes();
