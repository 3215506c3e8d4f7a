// Nodes that build a new text. Change Case, Replace and Trim follow the
// editor's text rules through the text service (the plug-in asks the editor).
// The others each program computes itself: the editor counts positions in
// UTF-16 units, the plug-in in code points, with its own rules outside the
// available characters.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "catalogue/values/strings/StringNodeTypes.h"

inline namespace stringBuildingFamily {

std::vector<NodeDescription> stringBuildingNodeTypes()
{
    return {Instantiate_StrFuncChangeStringCaseNode(), Instantiate_StrFuncConcatStringsNode(), Instantiate_StrFuncInsertStringNode(),  Instantiate_StrFuncLeftNode(), Instantiate_StrFuncMidNode(),
            Instantiate_StrFuncRightNode(),      Instantiate_StrFuncReplaceStringNode(), Instantiate_StrSelectStringNode(), Instantiate_StrFuncTrimNode()};
}

namespace {
// Source is input 0 of every node but Strings Concatenation and Select.
enum Input
{
    Source,
    Second,
    Third,
    Fourth,
};

// Names of the inputs per node.
constexpr int kCase = Second;

constexpr int kPosition = Second;

constexpr int kInserted = Third;

constexpr int kCount = Second;

constexpr int kChop = Third;

constexpr int kStart = Second;

constexpr int kMidCount = Third;

constexpr int kFrom = Second;

constexpr int kTo = Third;

constexpr int kReplaceCase = Fourth;

constexpr int kA = Source;

constexpr int kB = Second;

constexpr int kPickA = Third;

constexpr int kTrimPosition = Second;

enum Output
{
    Result,
};

// The text of a node in the units its program counts: UTF-16 units in the
// editor, code points in the plug-in.
template<class Units> Units unitsOf(const std::string& text);

template<> std::u16string unitsOf<std::u16string>(const std::string& text)
{
    return utf16Units(text);
}

template<> std::u32string unitsOf<std::u32string>(const std::string& text)
{
    return codePoints(text);
}

std::string textOf(const std::u16string& units)
{
    return utf8FromUnits(units);
}

std::string textOf(const std::u32string& points)
{
    return utf8FromCodePoints(points);
}

// Calls compute with the source in the node's own units.
template<class Compute> void onUnits(CatalogueNode& node, const std::string& source, Compute compute)
{
    if (node.side() == NodeSide::Plugin) {
        node.setOutput(Result, textOf(compute(unitsOf<std::u32string>(source), true)));
    } else {
        node.setOutput(Result, textOf(compute(unitsOf<std::u16string>(source), false)));
    }
}

void Compute_ChangeStringCaseNode(CatalogueNode& node, int)
{
    const std::u16string source = utf16Units(node.inputOr(Source, std::string()));
    const bool toUpper = node.inputOr(kCase, std::int32_t(0)) == 0;
    node.setOutput(Result, utf8FromUnits(textService().changeCase(source, toUpper)));
}

// Halves of a surrogate pair cut apart by other nodes join again.
void Compute_StringsConcatNode(CatalogueNode& node, int)
{
    std::string joined;
    for (int i = 0; i < node.inputCount(); ++i) {
        joined += node.inputOr(i, std::string());
    }
    node.setOutput(Result, utf8FromUnits(utf16Units(joined)));
}

// The editor bounds Position to the text; the plug-in leaves the text as it
// is for a Position outside it.
void Compute_InsertStringNode(CatalogueNode& node, int)
{
    const std::string source = node.inputOr(Source, std::string());
    const std::int32_t position = node.inputOr(kPosition, std::int32_t(0));
    const std::string inserted = node.inputOr(kInserted, std::string());
    onUnits(node, source, [&](auto text, bool plugin) {
        const auto length = static_cast<std::int64_t>(text.size());
        if (plugin && (position < 0 || position > length)) {
            return text;
        }
        const std::int64_t at = position < 0 ? 0 : (position > length ? length : position);
        return text.insert(static_cast<std::size_t>(at), unitsOf<decltype(text)>(inserted));
    });
}

// Chop false: the first Count units (a negative Count none, a Count past the
// text all; the plug-in gives nothing for a Count past its characters). Chop
// true: all but the last Count (a Count outside 0 .. length gives nothing;
// the plug-in keeps the whole text for a negative Count).
void Compute_LeftStringNode(CatalogueNode& node, int)
{
    const std::string source = node.inputOr(Source, std::string());
    const std::int32_t count = node.inputOr(kCount, std::int32_t(0));
    const bool chop = node.inputOr(kChop, false);
    onUnits(node, source, [&](auto text, bool plugin) {
        const auto length = static_cast<std::int64_t>(text.size());
        if (chop) {
            if (count < 0) {
                return plugin ? text : decltype(text)();
            }
            return count > length ? decltype(text)() : text.substr(0, static_cast<std::size_t>(length - count));
        }
        if (count < 0 || (plugin && count > length)) {
            return decltype(text)();
        }
        return text.substr(0, static_cast<std::size_t>(count));
    });
}

// Chop false: the last Count units (a Count past the text gives all of it,
// in both programs). Chop true: all but the first Count.
void Compute_RightStringNode(CatalogueNode& node, int)
{
    const std::string source = node.inputOr(Source, std::string());
    const std::int32_t count = node.inputOr(kCount, std::int32_t(0));
    const bool chop = node.inputOr(kChop, false);
    onUnits(node, source, [&](auto text, bool) {
        const auto length = static_cast<std::int64_t>(text.size());
        if (chop) {
            return count < 0 || count > length ? decltype(text)() : text.substr(static_cast<std::size_t>(count));
        }
        if (count <= 0) {
            return decltype(text)();
        }
        return count >= length ? text : text.substr(static_cast<std::size_t>(length - count));
    });
}

// Count -1 (or any below) copies to the end. The editor takes a negative
// Start as 0 and a Count past the end as "to the end"; the plug-in gives
// nothing for either.
void Compute_MidStringNode(CatalogueNode& node, int)
{
    const std::string source = node.inputOr(Source, std::string());
    const std::int32_t start = node.inputOr(kStart, std::int32_t(0));
    const std::int32_t count = node.inputOr(kMidCount, std::int32_t(-1));
    onUnits(node, source, [&](auto text, bool plugin) {
        const auto length = static_cast<std::int64_t>(text.size());
        if (plugin && start < 0) {
            return decltype(text)();
        }
        const std::int64_t from = start < 0 ? 0 : start;
        if (from > length) {
            return decltype(text)();
        }
        const std::int64_t available = length - from;
        if (count < 0) {
            return text.substr(static_cast<std::size_t>(from));
        }
        if (plugin && count > available) {
            return decltype(text)();
        }
        return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    });
}

// Without an answer the plug-in gives no value (the Source stays the output
// for a reader that takes one).
void Compute_ReplaceStringNode(CatalogueNode& node, int)
{
    std::u16string text = utf16Units(node.inputOr(Source, std::string()));
    const std::u16string before = utf16Units(node.inputOr(kFrom, std::string()));
    const std::u16string after = utf16Units(node.inputOr(kTo, std::string()));
    const bool answered = textService().replace(text, before, after, node.inputOr(kReplaceCase, true));
    node.setOutput(Result, utf8FromUnits(text));
    if (!answered) {
        node.withholdOutput();
    }
}

// Both upstream chains are read, whichever is picked.
void Compute_SelectStringNode(CatalogueNode& node, int)
{
    const std::string a = node.inputOr(kA, std::string());
    const std::string b = node.inputOr(kB, std::string());
    node.setOutput(Result, node.inputOr(kPickA, true) ? a : b);
}

void Compute_TrimStringNode(CatalogueNode& node, int)
{
    std::u16string text = utf16Units(node.inputOr(Source, std::string()));
    textService().trim(text, node.inputOr(kTrimPosition, std::int32_t(0)));
    node.setOutput(Result, utf8FromUnits(text));
}

ParameterDeclaration text(int index, const std::string& caption, const std::string& key,
                          const std::string& tooltip)
{
    return stringInput(index, caption, key).tooltip(tooltip);
}

ParameterDeclaration count(int index, const std::string& caption, const std::string& key,
                           const std::string& tooltip)
{
    return integerInput(index, caption, key).range(0, 2147483647).tooltip(tooltip);
}
} // namespace

NodeDescription Instantiate_StrFuncChangeStringCaseNode()
{
    return describeValueNode(
        Compute_ChangeStringCaseNode, "Change String Case", "ChangeStringCase",
        {text(Source, "Source:", "source", "The string to convert."),
         listInput(kCase, "Case:", "new_case")
             .options({"To Upper", "To Lower"})
             .tooltip("Type of conversion: to upper case or to lower case.")},
        NeutralValueType::String,
        "Converts <b>Source</b> to <b>To Upper</b> or <b>To Lower</b> case as selected in "
        "<b>Case</b>.");
}

NodeDescription Instantiate_StrFuncConcatStringsNode()
{
    NodeDescription d = describeVariableOperandsNode(
        Compute_StringsConcatNode, "Strings Concatenation", "StringsConcat", stringInput(0, "String", "str"),
        [](int i) { return "str" + std::to_string(i + 1); },
        [](int i) { return "String " + std::to_string(i + 1) + ":"; }, [](int) { return std::string(); });
    d.operands.minimumCount = 2;
    d.operands.addButtonText = "Add operand";
    d.operands.aliases = {{"string1", "str1"}, {"string2", "str2"}};
    d.addResult(NeutralValueType::String);
    d.setHelp("Strings Concatenation",
              "Joins two or more input strings end-to-end into a single output string.<br>Use the <b>Add "
              "operand</b> button to append more inputs. No separator is inserted between operands.");
    return d;
}

NodeDescription Instantiate_StrFuncInsertStringNode()
{
    return describeValueNode(
        Compute_InsertStringNode, "Insert String", "InsertString",
        {text(Source, "Source:", "source", "The string in which to insert."),
         count(kPosition, "Position:", "pos",
               "Symbol index before which to insert. If the index is equal to or more than the length of the "
               "Source string the Substring will be appended to the Source string."),
         text(kInserted, "Substring:", "substr", "The substring which to insert.")},
        NeutralValueType::String,
        "Inserts <b>Substring</b> into <b>Source</b> immediately before the character at <b>Position</b> and "
        "returns the result.<br>When <b>Position</b> reaches or exceeds the length of <b>Source</b>, "
        "<b>Substring</b> is appended at the end.");
}

NodeDescription Instantiate_StrFuncLeftNode()
{
    return describeValueNode(
        Compute_LeftStringNode, "Left String", "LeftString",
        {text(Source, "Source:", "source", "Source string."),
         count(kCount, "Count:", "count",
               "Count of symbols to copy from the left of the result string. If Chop is checked then this is "
               "the count of symbols to discard from the right."),
         booleanInput(kChop, "Chop:", "chop")
             .tooltip("If checked, then the specified count of symbols will be chopped from the right.")},
        NeutralValueType::String,
        "Returns the leftmost <b>Count</b> characters of <b>Source</b>.<br>When <b>Chop</b> is enabled the "
        "meaning flips: <b>Count</b> characters are removed from the <i>right</i> end instead.");
}

NodeDescription Instantiate_StrFuncMidNode()
{
    return describeValueNode(
        Compute_MidStringNode, "Mid String", "MidString",
        {text(Source, "Source:", "source", "Source string."),
         count(kStart, "Start:", "start", "Index of the symbol to start copying. Indexes start from 0."),
         integerInput(kMidCount, "Count:", "count")
             .byDefault(-1)
             .range(-1, 2147483647)
             .specialValueText("To the end")
             .tooltip(
                 "Count of characters to return starting from specified Position.  If there are less than "
                 "Count characters available in the Source string starting at the given Position, or if "
                 "Count is -1, then it returns all characters that are available from the specified "
                 "Position.")},
        NeutralValueType::String,
        "Returns a substring of <b>Source</b> beginning at index <b>Start</b> and spanning <b>Count</b> "
        "characters.<br>Indexes start from <b>0</b>. Set <b>Count = -1</b> (or to a value larger than the "
        "remaining length) to copy through the end of the string.");
}

NodeDescription Instantiate_StrFuncRightNode()
{
    return describeValueNode(
        Compute_RightStringNode, "Right String", "RightString",
        {text(Source, "Source:", "source", "Source string."),
         count(
             kCount, "Count:", "count",
             "Count of symbols to copy from the right of the result string. If Chop is checked then this is "
             "the count of symbols to discard from the left."),
         booleanInput(kChop, "Chop:", "chop")
             .tooltip("If checked, then the specified count of symbols will be chopped from the left.")},
        NeutralValueType::String,
        "Returns the rightmost <b>Count</b> characters of <b>Source</b>.<br>When <b>Chop</b> is enabled the "
        "meaning flips: <b>Count</b> characters are removed from the <i>left</i> end instead.");
}

NodeDescription Instantiate_StrFuncReplaceStringNode()
{
    return describeValueNode(
        Compute_ReplaceStringNode, "Replace String", "ReplaceString",
        {text(Source, "Source:", "source", "Source string in which to search."),
         text(kFrom, "From:", "from", "String which to search."),
         text(kTo, "To:", "to", "String on which to replace."),
         booleanInput(kReplaceCase, "Case Sensitive:", "case")
             .byDefault(true)
             .tooltip("Does the search case sensitive?")},
        NeutralValueType::String,
        "Replaces every occurrence of <b>From</b> in <b>Source</b> with <b>To</b>.<br>Set "
        "<b>Case Sensitive</b> to make matching case-sensitive.");
}

NodeDescription Instantiate_StrSelectStringNode()
{
    return describeValueNode(
        Compute_SelectStringNode, "Select String", "SelectString",
        {text(kA, "A:", "a", "Value, which returns if Pick A is true."),
         text(kB, "B:", "b", "Value, which returns if Pick A is false."),
         booleanInput(kPickA, "Pick A:", "pick_a")
             .byDefault(true)
             .tooltip("Which value to return. If this value is true then returns A, else returns B.")},
        NeutralValueType::String,
        "Returns <b>A</b> when <b>Pick A</b> is <b>true</b>, otherwise returns <b>B</b>. A simple string "
        "ternary "
        "operator.");
}

NodeDescription Instantiate_StrFuncTrimNode()
{
    return describeValueNode(
        Compute_TrimStringNode, "Trim String", "TrimString",
        {text(Source, "Source:", "source", "Source string to trim from spaces."),
         listInput(kTrimPosition, "Trim Position:", "pos")
             .options({"Left End", "Right End", "Both"})
             .tooltip("The position where to trim.")},
        NeutralValueType::String,
        "Removes whitespace from <b>Source</b> at the side selected by <b>Trim Position</b>: "
        "<b>Left End</b>, <b>Right End</b> or <b>Both</b>.");
}

} // namespace stringBuildingFamily
