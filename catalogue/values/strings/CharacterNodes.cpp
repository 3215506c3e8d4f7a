// Character nodes: a character and its code, and the Unicode class of one
// character of a text. The editor counts UTF-16 code units (a character
// outside the Basic Multilingual Plane takes two indexes); the plug-in counts
// code points and asks the editor for the class tests through the text
// service, so the classification is the editor's in both programs.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/Utf16CodePointIterator.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "catalogue/values/strings/StringNodeTypes.h"

inline namespace characterFamily {

std::vector<NodeDescription> characterNodeTypes()
{
    return {Instantiate_CharFuncCodeToCharNode(),   Instantiate_CharFuncCharToCodeNode(),
            Instantiate_CharFuncCharIsDigitNode(),  Instantiate_CharFuncCharIsLetterNode(),
            Instantiate_CharFuncCharIsLowerNode(),  Instantiate_CharFuncCharIsUpperNode(),
            Instantiate_CharFuncCharIsSpaceNode(),  Instantiate_CharFuncCharIsPunctNode(),
            Instantiate_CharFuncCharIsSymbolNode(), Instantiate_CharFuncCharIsMarkNode(),
            Instantiate_CharFuncCharIsPrintNode()};
}

namespace {
enum CodeInput
{
    Code,
};

enum CharacterInput
{
    Text,
    Index,
};

enum Output
{
    Result,
};

constexpr char32_t kLastCodePoint = 0x10FFFF;

// The plug-in's character at index: the code point after index code points,
// 0 at the end of the text. No value for an index beyond the end or below 0
// (taken as an enormous count), or a broken surrogate pair at the start or
// on the way (std::runtime_error); a lone low surrogate stands for itself.
std::optional<std::int32_t> pluginCodePoint(const std::u16string& units, std::int32_t index)
{
    Utf16CodePointIterator walk(&units);
    walk.readCurrent();
    if (!walk.advance(static_cast<std::uint64_t>(static_cast<std::int64_t>(index))))
        return std::nullopt;
    walk.readCurrent();
    return walk.current();
}

std::u16string textOf(CatalogueNode& node)
{
    return utf16Units(node.inputOr(Text, std::string()));
}

// The editor's text of the low 16 bits; the plug-in's one character, or no
// value for a code that names none.
void Compute_CharFuncCodeToCharNode(CatalogueNode& node, int)
{
    const std::int32_t code = node.inputOr(Code, std::int32_t(0));
    if (node.side() == NodeSide::Editor) {
        node.setOutput(Result, utf8FromUnits(std::u16string(1, static_cast<char16_t>(code & 0xFFFF))));
        return;
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < 0 || static_cast<char32_t>(code) > kLastCodePoint || surrogate) {
        node.withholdOutput();
        return;
    }
    node.setOutput(Result, utf8FromCodePoints(std::u32string(1, static_cast<char32_t>(code))));
}

void Compute_CharFuncCharToCodeNode(CatalogueNode& node, int)
{
    const std::u16string units = textOf(node);
    const std::int32_t index = node.inputOr(Index, std::int32_t(0));
    if (node.side() == NodeSide::Editor) {
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < units.size();
        node.setOutput(Result, inside ? static_cast<std::int32_t>(units[static_cast<std::size_t>(index)]) : 0);
        return;
    }
    try {
        const std::optional<std::int32_t> codePoint = pluginCodePoint(units, index);
        if (codePoint)
            node.setOutput(Result, *codePoint);
        else
            node.withholdOutput();
    } catch (const std::exception&) {
        node.withholdOutput();
    }
}

// The editor tests the unit at index (false outside the text); the plug-in
// the code point at index, giving false and no value where it has none.
void testCharacter(CatalogueNode& node, UnicodeClass unicodeClass)
{
    const std::u16string units = textOf(node);
    const std::int32_t index = node.inputOr(Index, std::int32_t(0));
    if (node.side() == NodeSide::Editor) {
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < units.size();
        node.setOutput(Result, inside && textService().hasClass(units[static_cast<std::size_t>(index)], unicodeClass));
        return;
    }
    try {
        const std::optional<std::int32_t> codePoint = pluginCodePoint(units, index);
        if (!codePoint)
            throw std::out_of_range("Character index out of range");
        node.setOutput(Result, textService().hasClass(*codePoint, unicodeClass));
    } catch (const std::exception&) {
        node.setOutput(Result, false);
        node.withholdOutput();
    }
}

ComputeCallback classTest(UnicodeClass unicodeClass)
{
    return [unicodeClass](CatalogueNode& node, int) { testCharacter(node, unicodeClass); };
}

ParameterDeclaration indexInput(const std::string& tooltip)
{
    return integerInput(Index, "Index:", "idx").tooltip(tooltip);
}

NodeDescription describeClassTest(UnicodeClass unicodeClass, const std::string& caption,
                                  const std::string& identifier, const std::string& help)
{
    return describeValueNode(
        classTest(unicodeClass), caption, identifier,
        {stringInput(Text, "Char:", "char").tooltip("The character to check."),
         indexInput("The index of the character to check. If the index is out of range, false is returned.")},
        NeutralValueType::Boolean, help + "<br>Returns <b>false</b> when <b>Index</b> is out of range.");
}
} // namespace

NodeDescription Instantiate_CharFuncCodeToCharNode()
{
    return describeValueNode(
        Compute_CharFuncCodeToCharNode, "Code To Character", "CodeToChar",
        {integerInput(Code, "Code:", "code").tooltip("Unicode character code.")},
        {NeutralValueType::String, "char", "Char"},
        "Returns the single-character string that corresponds to the given Unicode <b>Code</b> point.");
}

NodeDescription Instantiate_CharFuncCharToCodeNode()
{
    return describeValueNode(
        Compute_CharFuncCharToCodeNode, "Character To Code", "CharToCode",
        {stringInput(Text, "Char:", "char").tooltip("String of characters, which code to get."),
         indexInput("Character index, which code to get. If the index is out of range, 0 code is returned.")},
        {NeutralValueType::Integer, "code", "Code"},
        "Returns the Unicode code point of the character at <b>Index</b> in <b>Char</b>.<br>Indexes start "
        "from <b>0</b>. Returns <b>0</b> when <b>Index</b> is out of range.");
}

NodeDescription Instantiate_CharFuncCharIsDigitNode()
{
    return describeClassTest(UnicodeClass::Digit, "Character Is Digit", "CharIsDigit",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a Unicode "
                             "digit.");
}

NodeDescription Instantiate_CharFuncCharIsLetterNode()
{
    return describeClassTest(UnicodeClass::Letter, "Character Is Letter", "CharIsLetter",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a Unicode "
                             "letter.");
}

NodeDescription Instantiate_CharFuncCharIsLowerNode()
{
    return describeClassTest(UnicodeClass::LowerCase, "Character Is Lower", "CharIsLower",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a lowercase "
                             "letter.");
}

NodeDescription Instantiate_CharFuncCharIsUpperNode()
{
    return describeClassTest(UnicodeClass::UpperCase, "Character Is Upper", "CharIsUpper",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is an uppercase "
                             "letter.");
}

NodeDescription Instantiate_CharFuncCharIsSpaceNode()
{
    return describeClassTest(UnicodeClass::WhiteSpace, "Character Is Space", "CharIsSpace",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is whitespace "
                             "(space, tab, newline, etc.).");
}

NodeDescription Instantiate_CharFuncCharIsPunctNode()
{
    return describeClassTest(UnicodeClass::Punctuation, "Character Is Punctuation", "CharIsPunct",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a punctuation "
                             "character (Unicode category P).");
}

NodeDescription Instantiate_CharFuncCharIsSymbolNode()
{
    return describeClassTest(UnicodeClass::Symbol, "Character Is Symbol", "CharIsSymbol",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a symbol "
                             "(math, currency, etc. &mdash; Unicode category S).");
}

NodeDescription Instantiate_CharFuncCharIsMarkNode()
{
    return describeClassTest(UnicodeClass::Mark, "Character Is Mark", "CharIsMark",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is a combining "
                             "mark (Unicode category M, e.g. diacritics).");
}

NodeDescription Instantiate_CharFuncCharIsPrintNode()
{
    return describeClassTest(UnicodeClass::Printable, "Character Is Printable", "CharIsPrint",
                             "Returns <b>true</b> when the character at <b>Index</b> in <b>Char</b> is printable "
                             "(any non-control character).");
}

} // namespace characterFamily
