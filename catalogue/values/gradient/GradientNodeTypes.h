#pragma once
// The node types of the catalogue folder "Gradient" that edit a gradient's
// stop lists (GradientPoints.cpp). The registry files every one of them under
// kGradientCategory.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kGradientCategory[] = "Gradient";

// Add Color Point, Remove Color Point, Remove All Color Points, Add
// Transparency Point, Remove Transparency Point, Remove All Opacity Points.
inline namespace gradientPointsFamily {
std::vector<NodeDescription> gradientPointNodeTypes();
NodeDescription Instantiate_GradientAddColorPointNode();
NodeDescription Instantiate_GradientRemoveColorPointNode();
NodeDescription Instantiate_GradientRemoveAllColorPointsNode();
NodeDescription Instantiate_GradientAddTranspPointNode();
NodeDescription Instantiate_GradientRemoveTranspPointNode();
NodeDescription Instantiate_GradientRemoveAllTranspPointsNode();
} // namespace gradientPointsFamily
