#pragma once
// The node types of the catalogue folder "Color" (ColorNodes.cpp). The
// registry files every one of them under kColorCategory.
#include <vector>

#include "catalogue/core/NodeDescription.h"

inline constexpr char kColorCategory[] = "Color";

// Create CMYK, HSB and RGB colours from integer or normalised components, and
// an RGB colour from a hexadecimal text.
std::vector<NodeDescription> colorNodeTypes();
