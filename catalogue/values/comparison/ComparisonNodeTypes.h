#pragma once
// The node types of the catalogue folder "Comparison" (ComparisonNodes.cpp).
// The registry files every one of them under kComparisonCategory.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kComparisonCategory[] = "Comparison";

// Boolean NOT Operation, Boolean Operation, Compare Booleans, Compare
// Decimals, Compare Integers.
inline namespace comparisonFamily {
std::vector<NodeDescription> comparisonNodeTypes();
NodeDescription Instantiate_BooleanNotOperationNode();
NodeDescription Instantiate_BooleanOperationNode();
NodeDescription Instantiate_CompareBooleansNode();
NodeDescription Instantiate_CompareDecimalsNode();
NodeDescription Instantiate_CompareIntegersNode();
} // namespace comparisonFamily
