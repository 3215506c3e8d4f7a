#pragma once
// The node types of the catalogue folder "String Functions", one registration
// list per family source file. The registry files every one of them under
// kStringCategory.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "catalogue/core/NodeDescription.h"

inline constexpr char kStringCategory[] = "String Functions";

// Contains String, Starts With, Ends With, Strings Equal, Find Substring,
// String Length (StringTests.cpp).
inline namespace stringTestsFamily {
std::vector<NodeDescription> stringTestNodeTypes();
NodeDescription Instantiate_StrFuncContainsNode();
NodeDescription Instantiate_StrFuncStartsWithNode();
NodeDescription Instantiate_StrFuncEndsWithNode();
NodeDescription Instantiate_StrFuncEqualNode();
NodeDescription Instantiate_StrFuncFindSubstringNode();
NodeDescription Instantiate_StrFuncStringLengthNode();
} // namespace stringTestsFamily
// Change String Case, Strings Concatenation, Insert, Left, Mid, Right,
// Replace, Select and Trim String (StringBuilding.cpp).
inline namespace stringBuildingFamily {
std::vector<NodeDescription> stringBuildingNodeTypes();
NodeDescription Instantiate_StrFuncChangeStringCaseNode();
NodeDescription Instantiate_StrFuncConcatStringsNode();
NodeDescription Instantiate_StrFuncInsertStringNode();
NodeDescription Instantiate_StrFuncLeftNode();
NodeDescription Instantiate_StrFuncMidNode();
NodeDescription Instantiate_StrFuncRightNode();
NodeDescription Instantiate_StrFuncReplaceStringNode();
NodeDescription Instantiate_StrSelectStringNode();
NodeDescription Instantiate_StrFuncTrimNode();
} // namespace stringBuildingFamily
// Extract Number From String (ExtractNumber.cpp).
inline namespace extractNumberFamily {
std::vector<NodeDescription> extractNumberNodeTypes();
NodeDescription Instantiate_StrFuncExtractNumberNode();
} // namespace extractNumberFamily

// Every family above, in this order.
std::vector<NodeDescription> stringNodeTypes();
