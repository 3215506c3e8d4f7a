#pragma once
// The node types of the catalogue folder "String Functions", one registration
// list per family source file. The registry files every one of them under
// kStringCategory.
#include <vector>

#include "catalogue/core/NodeDescription.h"

inline constexpr char kStringCategory[] = "String Functions";

// Contains String, Starts With, Ends With, Strings Equal, Find Substring,
// String Length (StringTests.cpp).
std::vector<NodeDescription> stringTestNodeTypes();
// Change String Case, Strings Concatenation, Insert, Left, Mid, Right,
// Replace, Select and Trim String (StringBuilding.cpp).
std::vector<NodeDescription> stringBuildingNodeTypes();
// Extract Number From String (ExtractNumber.cpp).
std::vector<NodeDescription> extractNumberNodeTypes();

// Every family above, in this order.
std::vector<NodeDescription> stringNodeTypes();
