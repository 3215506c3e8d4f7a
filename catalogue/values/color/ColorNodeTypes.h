#pragma once
// The node types of the catalogue folder "Color" (ColorNodes.cpp). The
// registry files every one of them under kColorCategory.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kColorCategory[] = "Color";

// Create CMYK, HSB and RGB colours from integer or normalised components, and
// an RGB colour from a hexadecimal text.
inline namespace colorFamily {
std::vector<NodeDescription> colorNodeTypes();
NodeDescription Instantiate_CreateColorCMYKNode();
NodeDescription Instantiate_CreateColorCMYKNormalizedNode();
NodeDescription Instantiate_CreateColorHSVNode();
NodeDescription Instantiate_CreateColorHSVNormalizedNode();
NodeDescription Instantiate_CreateColorRGBFromStringNode();
NodeDescription Instantiate_CreateColorRGBNode();
NodeDescription Instantiate_CreateColorRGBNormalizedNode();
} // namespace colorFamily
