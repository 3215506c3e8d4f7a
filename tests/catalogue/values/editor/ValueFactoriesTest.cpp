// Each factory describes the node type its name stands for (the names differ
// from the node ids in places: Instantiate_DirectoryExistsNode is
// "PathExists"), and each family list holds exactly its factories' types.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/values/color/ColorNodeTypes.h"
#include "catalogue/values/comparison/ComparisonNodeTypes.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"
#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/gradient/GradientNodeTypes.h"
#include "catalogue/values/strings/StringNodeTypes.h"

// Compares in both directions. The table ties each factory to the id it must produce, then the ids
// from the table are held against those from the family lists. A type that is in a list but has no
// row fails, and so does a row whose type is in no list; a new node type therefore needs its
// factory, its list entry and a row here.
TEST(ValueFactories, EachFactoryDescribesItsNodeType)
{
    const struct
    {
        // A plain function pointer: a factory takes no arguments and returns its description by
        // value, so building one needs no editor or node.
        NodeDescription (*factory)();
        const char* identifier;
    } factories[] = {
        {Instantiate_CreateColorCMYKNode, "CreateCMYKColor"},
        {Instantiate_CreateColorCMYKNormalizedNode, "CreateCMYKColorNormal"},
        {Instantiate_CreateColorHSVNode, "CreateHSBColor"},
        {Instantiate_CreateColorHSVNormalizedNode, "CreateHSBColorNormal"},
        {Instantiate_CreateColorRGBFromStringNode, "CreateRGBColorFromHex"},
        {Instantiate_CreateColorRGBNode, "CreateRGBColor"},
        {Instantiate_CreateColorRGBNormalizedNode, "CreateRGBColorNormal"},
        {Instantiate_BooleanNotOperationNode, "BooleanNotOperation"},
        {Instantiate_BooleanOperationNode, "BooleanOperation"},
        {Instantiate_CompareBooleansNode, "CompareBooleans"},
        {Instantiate_CompareDecimalsNode, "CompareDecimals"},
        {Instantiate_CompareIntegersNode, "CompareIntegers"},
        {Instantiate_ConvertDecimalToIntegerNode, "DecimalToInteger"},
        {Instantiate_ConvertDecimalToStringNode, "DecimalToString"},
        {Instantiate_ConvertIntegerToDecimalNode, "IntegerToDecimal"},
        {Instantiate_ConvertIntegerToStringNode, "IntegerToString"},
        {Instantiate_ConvertStringToDecimalNode, "StringToDecimal"},
        {Instantiate_ConvertStringToIntegerNode, "StringToInteger"},
        {Instantiate_StrFuncContainsNode, "ContainsString"},
        {Instantiate_StrFuncStartsWithNode, "StringStartsWith"},
        {Instantiate_StrFuncEndsWithNode, "StringEndsWith"},
        {Instantiate_StrFuncEqualNode, "StringsEqual"},
        {Instantiate_StrFuncFindSubstringNode, "FindSubstring"},
        {Instantiate_StrFuncStringLengthNode, "StringLength"},
        {Instantiate_StrFuncChangeStringCaseNode, "ChangeStringCase"},
        {Instantiate_StrFuncConcatStringsNode, "StringsConcat"},
        {Instantiate_StrFuncInsertStringNode, "InsertString"},
        {Instantiate_StrFuncLeftNode, "LeftString"},
        {Instantiate_StrFuncMidNode, "MidString"},
        {Instantiate_StrFuncRightNode, "RightString"},
        {Instantiate_StrFuncReplaceStringNode, "ReplaceString"},
        {Instantiate_StrSelectStringNode, "SelectString"},
        {Instantiate_StrFuncTrimNode, "TrimString"},
        {Instantiate_StrFuncExtractNumberNode, "ExtractNumberFromString"},
        {Instantiate_CharFuncCodeToCharNode, "CodeToChar"},
        {Instantiate_CharFuncCharToCodeNode, "CharToCode"},
        {Instantiate_CharFuncCharIsDigitNode, "CharIsDigit"},
        {Instantiate_CharFuncCharIsLetterNode, "CharIsLetter"},
        {Instantiate_CharFuncCharIsLowerNode, "CharIsLower"},
        {Instantiate_CharFuncCharIsUpperNode, "CharIsUpper"},
        {Instantiate_CharFuncCharIsSpaceNode, "CharIsSpace"},
        {Instantiate_CharFuncCharIsPunctNode, "CharIsPunct"},
        {Instantiate_CharFuncCharIsSymbolNode, "CharIsSymbol"},
        {Instantiate_CharFuncCharIsMarkNode, "CharIsMark"},
        {Instantiate_CharFuncCharIsPrintNode, "CharIsPrint"},
        {Instantiate_GradientAddColorPointNode, "GradientAddColorPoint"},
        {Instantiate_GradientAddTranspPointNode, "GradientAddTranspPoint"},
        {Instantiate_GradientRemoveColorPointNode, "GradientRemoveColorPoint"},
        {Instantiate_GradientRemoveTranspPointNode, "GradientRemoveTranspPoint"},
        {Instantiate_GradientRemoveAllColorPointsNode, "GradientRemoveAllColorPoints"},
        {Instantiate_GradientRemoveAllTranspPointsNode, "GradientRemoveAllOpacityPoints"},
        {Instantiate_CreatePathNode, "CreatePath"},
        {Instantiate_DirectoryExistsNode, "PathExists"},
        {Instantiate_FileExistsNode, "FileExists"},
        {Instantiate_GetUniqueFileNameNode, "GetUniqueFileName"},
        {Instantiate_GetFileInfoNode, "GetFileInfo"},
        {Instantiate_GetFolderFromPathNode, "GetFolderFromPath"},
        {Instantiate_GetFoldersCountInPathNode, "GetFoldersCountInPath"},
        {Instantiate_RemoveLastFoldersFromPathNode, "RemoveLastFoldersFromPath"},
        {Instantiate_ReplaceFileExtensionNode, "ReplaceFileExtension"},
        {Instantiate_ReplaceFileNameNode, "ReplaceFileName"},
        {Instantiate_FileDeleteNode, "FileDelete"},
        {Instantiate_FileCopyNode, "FileCopy"},
        {Instantiate_FileRenameNode, "FileRename"},
        {Instantiate_FileNameMaskMatchNode, "FileNameMaskMatch"},
    };
    // A multiset keeps duplicates. A type entered twice in one family, or in two families, gives a
    // count of 2 against 1 here, which a set would hide.
    std::multiset<std::string> fromFactories;
    for (const auto& f : factories) {
        const NodeDescription d = f.factory();
        // Not fatal, so one wrong id does not keep the remaining rows from being checked.
        EXPECT_EQ(d.identifier, f.identifier);
        // The fault is a text, and an empty one means that the description passed; comparing with
        // "" prints the fault itself when it did not.
        EXPECT_EQ(descriptionFault(d), "") << f.identifier;
        // Takes the id the factory really gave, not the one in the row, so the comparison at the
        // end is between descriptions on both sides.
        fromFactories.insert(d.identifier);
    }
    std::multiset<std::string> fromLists;
    // The functions share one signature, which the braced list needs to deduce its element type.
    // The character types have no entry of their own here: they come in through stringNodeTypes,
    // and naming characterNodeTypes as well would count them twice.
    for (auto family : {colorNodeTypes, comparisonNodeTypes, conversionNodeTypes, stringNodeTypes,
                        gradientPointNodeTypes, fileNameNodeTypes, fileOperationNodeTypes, fileNameMaskNodeTypes}) {
        // The vector returned by family() is a temporary that the loop keeps alive until it ends,
        // so the reference stays valid.
        for (const NodeDescription& d : family()) {
            fromLists.insert(d.identifier);
        }
    }
    // Multisets are sorted, so the order of the rows and of the lists does not matter. The table
    // has 65 rows: 45 for colours, comparisons, conversions and strings, 6 for gradients and 14
    // for files.
    EXPECT_EQ(fromLists, fromFactories);
}
