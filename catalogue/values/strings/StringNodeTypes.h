#pragma once
// The node types of the catalogue folder "String Functions" and its
// "String Functions>Chars", one registration list per family source file.
// The catalogue table gives each its folder.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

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
// Code To Character, Character To Code and the nine Character Is tests
// (CharacterNodes.cpp).
inline namespace characterFamily {
std::vector<NodeDescription> characterNodeTypes();
NodeDescription Instantiate_CharFuncCodeToCharNode();
NodeDescription Instantiate_CharFuncCharToCodeNode();
NodeDescription Instantiate_CharFuncCharIsDigitNode();
NodeDescription Instantiate_CharFuncCharIsLetterNode();
NodeDescription Instantiate_CharFuncCharIsLowerNode();
NodeDescription Instantiate_CharFuncCharIsUpperNode();
NodeDescription Instantiate_CharFuncCharIsSpaceNode();
NodeDescription Instantiate_CharFuncCharIsPunctNode();
NodeDescription Instantiate_CharFuncCharIsSymbolNode();
NodeDescription Instantiate_CharFuncCharIsMarkNode();
NodeDescription Instantiate_CharFuncCharIsPrintNode();
} // namespace characterFamily

// Every family above, in this order.
std::vector<NodeDescription> stringNodeTypes();
