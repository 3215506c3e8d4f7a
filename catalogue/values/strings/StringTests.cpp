// Tests of and searches in texts. The editor's text rules (case folding,
// positions in UTF-16 units) come from the text service, which the plug-in
// asks of the editor, so both programs give the same answers; only String
// Length is counted by each program itself, in its own units.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "catalogue/values/strings/StringNodeTypes.h"

inline namespace stringTestsFamily {

// Makes every description afresh by calling its Instantiate function. stringNodeTypes() takes this
// family first, so these six lead the joined list, and a node left out here is missing from it.
std::vector<NodeDescription> stringTestNodeTypes()
{
    return {Instantiate_StrFuncContainsNode(), Instantiate_StrFuncStartsWithNode(), Instantiate_StrFuncEndsWithNode(), Instantiate_StrFuncEqualNode(), Instantiate_StrFuncFindSubstringNode(), Instantiate_StrFuncStringLengthNode()};
}

namespace {
// Contains String and Find Substring.
enum SearchInput
{
    // These values are the input indexes: the compute functions read by them and the declarations
    // below are made with them, so a reordering has to keep both in step.
    Text,
    Part,
    CaseSensitive,
    FromEnd,
    // Contains String neither declares nor reads this one; it belongs to Find Substring.
    StartPosition,
};

// Starts With and Ends With.
enum AffixInput
{
    Source,
    Affix,
    // Named apart from CaseSensitive because unscoped enumerators in one namespace share its
    // scope, where a repeated name would not compile.
    AffixCase,
};

// Strings Equal.
enum EqualInput
{
    First,
    Second,
    EqualCase,
    Invert,
};

// String Length.
enum LengthInput
{
    Value,
};

// The one output of each node in this family, at index 0. Its type is given to describeValueNode,
// and the compute functions set a bool or a 32-bit integer to suit.
enum Output
{
    Result,
};

// Reads a text input, with an empty text as the fallback, and converts it to the UTF-16 units that
// the text service takes. String Length reads its input directly instead, since one of its two
// counts needs code points.
std::u16string unitsOf(CatalogueNode& node, int input)
{
    return utf16Units(node.inputOr(input, std::string()));
}

// Backwards the editor searches from the very end, so an empty Substring is
// found in an empty String; the plug-in asks for a search from the last unit.
void Compute_ContainsStringNode(CatalogueNode& node, int)
{
    const std::u16string text = unitsOf(node, Text);
    const std::u16string part = unitsOf(node, Part);
    const bool caseSensitive = node.inputOr(CaseSensitive, true);
    const bool fromEnd = node.inputOr(FromEnd, true);
    // Three of the four cases start at 0: both directions in the plug-in and the forward search in
    // the editor. The editor's backward search alone passes -1.
    const std::int64_t from = fromEnd && node.side() == NodeSide::Editor ? -1 : 0;
    // A match at the very start has index 0 and must count as found, so the test is for 0 or more
    // and not for a non-zero index.
    node.setOutput(Result, textService().indexOf(text, part, from, caseSensitive, fromEnd) >= 0);
}

// The last argument of the service call picks the end that is compared: true here for the start,
// false in Ends With.
void Compute_StringStartsWithNode(CatalogueNode& node, int)
{
    const std::u16string text = unitsOf(node, Source);
    const std::u16string part = unitsOf(node, Affix);
    node.setOutput(Result, textService().startsOrEndsWith(text, part, node.inputOr(AffixCase, true), true));
}

// Reads the same inputs as Starts With and asks for the other end, so Source "report.txt" with
// Substring ".txt" gives true.
void Compute_StringEndsWithNode(CatalogueNode& node, int)
{
    const std::u16string text = unitsOf(node, Source);
    const std::u16string part = unitsOf(node, Affix);
    node.setOutput(Result, textService().startsOrEndsWith(text, part, node.inputOr(AffixCase, true), false));
}

void Compute_StringsEqualNode(CatalogueNode& node, int)
{
    const std::u16string a = unitsOf(node, First);
    const std::u16string b = unitsOf(node, Second);
    const bool caseSensitive = node.inputOr(EqualCase, true);
    const bool invert = node.inputOr(Invert, false);
    // Comparing with != works as an exclusive or, so Invert flips the answer and needs no branch.
    // For "Ab" and "ab" with case ignored, equal gives true; with Invert on, true != true makes
    // the result false.
    node.setOutput(Result, textService().equal(a, b, caseSensitive) != invert);
}

// From the end, Start Position counts units skipped at the end, and the
// index found still counts from the start.
void Compute_FindSubstringNode(CatalogueNode& node, int)
{
    const std::u16string text = unitsOf(node, Text);
    const std::u16string part = unitsOf(node, Part);
    const bool caseSensitive = node.inputOr(CaseSensitive, true);
    const bool fromEnd = node.inputOr(FromEnd, false);
    const std::int32_t start = node.inputOr(StartPosition, std::int32_t(0));
    // A negative Start Position is raised to 0, so -3 searches as 0 does. Without this an input of
    // -1 would reach the service as the value Contains String uses for a search from the very end.
    const std::int64_t found = textService().indexOf(text, part, start < 0 ? 0 : start, caseSensitive, fromEnd);
    // The service's 64-bit index is narrowed to the 32-bit integer the output carries; the -1 of a
    // failed search passes through unchanged.
    node.setOutput(Result, static_cast<std::int32_t>(found));
}

// UTF-16 units in the editor; code points in the plug-in, where a lone
// surrogate counts as one.
void Compute_StringLengthNode(CatalogueNode& node, int)
{
    const std::string text = node.inputOr(Value, std::string());
    // The sides differ for characters outside the Basic Multilingual Plane, which take two UTF-16
    // units but are one code point. The letter "a" followed by one emoji of that kind gives 1 + 2
    // = 3 in the editor and 1 + 1 = 2 in the plug-in.
    const std::size_t length = node.side() == NodeSide::Plugin ? codePoints(text).size() : utf16Units(text).size();
    node.setOutput(Result, static_cast<std::int32_t>(length));
}

// A text input with its tooltip. No default is declared here; the empty fallback comes from the
// compute functions.
ParameterDeclaration text(int index, const std::string& caption, const std::string& key,
                          const std::string& tooltip)
{
    return stringInput(index, caption, key).tooltip(tooltip);
}

// The default declared here has to agree with the fallback the compute function hands to inputOr.
// Search From End shows why it is a parameter: it is true for Contains String and false for Find
// Substring, in both places.
ParameterDeclaration flag(int index, const std::string& caption, const std::string& key, bool byDefault,
                          const std::string& tooltip)
{
    return booleanInput(index, caption, key).byDefault(byDefault).tooltip(tooltip);
}

// Shared by Starts With and Ends With, so a changed caption, key or default reaches both nodes.
std::vector<ParameterDeclaration> affixInputs()
{
    return {text(Source, "Source:", "source", "Source string to check."),
            text(Affix, "Substring:", "substr", "Substring to compare."),
            flag(AffixCase, "Case Sensitive:", "case", true, "Does the check case sensitive?")};
}
} // namespace

// Uses the SearchInput indexes as Find Substring does, but the keys are each node's own: the
// searched text is "string" here and "string_in" there.
NodeDescription Instantiate_StrFuncContainsNode()
{
    return describeValueNode(
        Compute_ContainsStringNode, "Contains String", "ContainsString",
        {text(Text, "String:", "string", "The string to search in."),
         text(Part, "Substring:", "substr", "The substring which to search."),
         flag(CaseSensitive, "Case Sensitive:", "case", true, "Does the search case sensitive?"),
         flag(FromEnd, "Search From End:", "from_end", true, "Search from the end.")},
        NeutralValueType::Boolean,
        "Returns <b>true</b> when <b>String</b> contains <b>Substring</b>.<br>Set <b>Case Sensitive</b> to "
        "make "
        "matching case-sensitive. <b>Search From End</b> scans from the right end of <b>String</b> (the "
        "result "
        "is the same, only the search direction differs).");
}

NodeDescription Instantiate_StrFuncStartsWithNode()
{
    return describeValueNode(
        Compute_StringStartsWithNode, "Starts With", "StringStartsWith", affixInputs(),
        NeutralValueType::Boolean,
        "Returns <b>true</b> when <b>Source</b> starts with <b>Substring</b>.<br>Set <b>Case "
        "Sensitive</b> to make the comparison case-sensitive.");
}

NodeDescription Instantiate_StrFuncEndsWithNode()
{
    return describeValueNode(
        Compute_StringEndsWithNode, "Ends With", "StringEndsWith", affixInputs(), NeutralValueType::Boolean,
        "Returns <b>true</b> when <b>Source</b> ends with <b>Substring</b>.<br>Set <b>Case "
        "Sensitive</b> to make the comparison case-sensitive.");
}

// Invert is off by default, which leaves the node a plain test for equality until it is set.
NodeDescription Instantiate_StrFuncEqualNode()
{
    return describeValueNode(
        Compute_StringsEqualNode, "Strings Equal", "StringsEqual",
        {text(First, "String 1:", "string1", "First string to compare."),
         text(Second, "String 2:", "string2", "Second string to compare."),
         flag(EqualCase, "Case Sensitive:", "case", true, "Does the comparison case sensitive?"),
         flag(Invert, "Invert (Not Equal):", "invert", false, "Check for inequality.")},
        NeutralValueType::Boolean,
        "Returns <b>true</b> when <b>String 1</b> and <b>String 2</b> are equal.<br>Set <b>Case "
        "Sensitive</b> "
        "to make the comparison case-sensitive. Enable <b>Invert (Not Equal)</b> to flip the result and test "
        "for inequality.");
}

// The output is an integer because the caller needs the position, with -1 kept apart from a match
// at index 0. Start Position declares no default of its own; the compute function falls back to 0,
// the first unit forwards and the last one backwards.
NodeDescription Instantiate_StrFuncFindSubstringNode()
{
    return describeValueNode(
        Compute_FindSubstringNode, "Find Substring", "FindSubstring",
        {text(Text, "String:", "string_in", "String to search in."),
         text(Part, "Substring:", "substr", "Substring to search."),
         flag(CaseSensitive, "Case Sensitive:", "case", true, "Does the search case sensitive?"),
         flag(FromEnd, "Search From End:", "from_end", false, "If checked, searches from end to start."),
         integerInput(StartPosition, "Start Position:", "pos")
             .tooltip(
                 "Index of char to start the search from. The first symbol in the string has an index 0. If "
                 "Search From End is checked, then indexes are inverted: 0 - is the last symbol, 1 - is a "
                 "symbol before the last, and so on.")},
        NeutralValueType::Integer,
        "Returns the index of the first occurrence of <b>Substring</b> in <b>String</b>, starting at "
        "<b>Start "
        "Position</b>.<br>Indexes start from <b>0</b>. Returns <b>-1</b> when not found. With <b>Search From "
        "End</b> the scan goes right-to-left and <b>Start Position</b> counts from the end.");
}

NodeDescription Instantiate_StrFuncStringLengthNode()
{
    return describeValueNode(
        Compute_StringLengthNode, "String Length", "StringLength",
        {text(Value, "Value:", "value", "String for which to get the length.")}, NeutralValueType::Integer,
        "Returns the number of characters in <b>Value</b>. A character outside the Basic "
        "Multilingual Plane (a surrogate pair) counts as two.");
}

} // namespace stringTestsFamily
