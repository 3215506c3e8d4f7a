// The character nodes on both sides: the editor counts UTF-16 units and
// classifies the unit at the index, the plug-in counts code points, gives no
// value where the text has no character for the index, and asks the text
// service (the editor's classification) for the class tests.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "catalogue/values/strings/StringNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/PluginModelEvaluation.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace characterNodesTest {

namespace {
// U+1F600 (two units, one code point), its halves as texts carry lone
// surrogates (their 3-byte forms).
const std::string kFace = "\xF0\x9F\x98\x80";
const std::string kLoneHigh = "\xED\xA0\xBD";
const std::string kLoneLow = "\xED\xB8\x80";

// The editor's classification, with every question the nodes ask recorded.
class RecordingTextService : public LocalTextService
{
public:
    bool hasClass(std::int32_t codePoint, UnicodeClass unicodeClass) override
    {
        asked.emplace_back(codePoint, unicodeClass);
        return LocalTextService::hasClass(codePoint, unicodeClass);
    }
    std::vector<std::pair<std::int32_t, UnicodeClass>> asked;
};

class CharacterNodes : public ::testing::Test
{
protected:
    void SetUp() override { installTextService(m_text); }
    void TearDown() override { installTextService(nullptr); }

    std::vector<NodeDescription> m_types = characterNodeTypes();
    std::shared_ptr<RecordingTextService> m_text = std::make_shared<RecordingTextService>();
};
} // namespace

TEST_F(CharacterNodes, CodesAndCharactersInEachProgramsUnits)
{
    expectValueNodeCases(
        m_types,
        {
            {"CodeToChar", {I(65)}, S("A")},
            {"CodeToChar", {I(0)}, S(std::string(1, '\0'))},
            // The editor keeps the low 16 bits; the plug-in makes a character
            // of a code point and has none for the rest.
            {"CodeToChar", {I(-1)}, S("\xEF\xBF\xBF"), Default()},
            {"CodeToChar", {I(128512)}, S("\xEF\x98\x80"), S(kFace)},
            {"CodeToChar", {I(0xD800)}, S("\xED\xA0\x80"), Default()},
            {"CodeToChar", {I(0x110000)}, S(std::string(1, '\0')), Default()},
            {"CharToCode", {S(kFace + "x"), I(0)}, I(55357), I(128512)},
            {"CharToCode", {S(kFace + "x"), I(1)}, I(56832), I(120)},
            {"CharToCode", {S(kFace + "x"), I(2)}, I(120), I(0)},
            {"CharToCode", {S(kFace + "x"), I(3)}, I(0), Default()},
            {"CharToCode", {S(""), I(0)}, I(0)},
            {"CharToCode", {S(""), I(1)}, I(0), Default()},
            {"CharToCode", {S("a"), I(-1)}, I(0), Default()},
        });
}

TEST_F(CharacterNodes, ClassTestsOfTheCharacterAtTheIndex)
{
    expectValueNodeCases(
        m_types,
        {
            {"CharIsDigit", {S("a1"), I(1)}, B(true)},
            {"CharIsDigit", {S("a1"), I(2)}, B(false)},
            {"CharIsDigit", {S("a1"), I(3)}, B(false), Default()},
            {"CharIsDigit", {S("a1"), I(-1)}, B(false), Default()},
            {"CharIsDigit", {S("\xD9\xA3"), I(0)}, B(true)},
            {"CharIsLetter", {S("\xD0\x96"), I(0)}, B(true)},
            {"CharIsLetter", {S("\xE6\xBC\xA2"), I(0)}, B(true)},
            {"CharIsLetter", {S("7"), I(0)}, B(false)},
            {"CharIsLower", {S("aB"), I(0)}, B(true)},
            {"CharIsLower", {S("aB"), I(1)}, B(false)},
            {"CharIsLower", {S("5"), I(0)}, B(false)},
            {"CharIsUpper", {S("aB"), I(1)}, B(true)},
            {"CharIsUpper", {S("5"), I(0)}, B(false)},
            {"CharIsSpace", {S("\t"), I(0)}, B(true)},
            {"CharIsSpace", {S("\n"), I(0)}, B(true)},
            {"CharIsSpace", {S("\xC2\xA0"), I(0)}, B(true)},
            {"CharIsSpace", {S("x"), I(0)}, B(false)},
            {"CharIsPunct", {S("!"), I(0)}, B(true)},
            {"CharIsPunct", {S("+"), I(0)}, B(false)},
            {"CharIsSymbol", {S("+"), I(0)}, B(true)},
            {"CharIsSymbol", {S("$"), I(0)}, B(true)},
            {"CharIsSymbol", {S("!"), I(0)}, B(false)},
            {"CharIsMark", {S("e\xCC\x81"), I(1)}, B(true)},
            {"CharIsMark", {S("e\xCC\x81"), I(0)}, B(false)},
            {"CharIsPrint", {S("\t"), I(0)}, B(false)},
            {"CharIsPrint", {S("a"), I(0)}, B(true)},
            // The face: the editor tests its high half (no class), the plug-in
            // the whole code point (a symbol, printable).
            {"CharIsSymbol", {S(kFace), I(0)}, B(false), B(true)},
            {"CharIsPrint", {S(kFace), I(0)}, B(false), B(true)},
            {"CharIsLetter", {S(kFace), I(1)}, B(false)},
        });
}

// What the plug-in asks: the code point after idx characters, 0 at the end,
// nothing beyond it; a broken pair at the start or on the way gives no value
// without a question.
TEST_F(CharacterNodes, ThePluginAsksAboutTheCodePointAtTheIndex)
{
    using Asked = std::vector<std::pair<std::int32_t, UnicodeClass>>;
    const struct
    {
        const char* identifier;
        std::string text;
        std::int32_t index;
        NodeValue result;
        Asked asked;
    } cases[] = {
        {"CharIsDigit", "a1", 1, B(true), {{0x31, UnicodeClass::Digit}}},
        {"CharIsDigit", "a1", 2, B(false), {{0, UnicodeClass::Digit}}},
        {"CharIsDigit", "a1", 3, Default(), {}},
        {"CharIsDigit", "a1", -1, Default(), {}},
        {"CharIsLetter", kFace, 0, B(false), {{0x1F600, UnicodeClass::Letter}}},
        {"CharIsLetter", kFace, 1, B(false), {{0, UnicodeClass::Letter}}},
        {"CharIsUpper", kLoneHigh + "A", 0, Default(), {}},
        {"CharIsUpper", kLoneHigh + "A", 1, Default(), {}},
        {"CharIsUpper", kLoneLow + "A", 0, B(false), {{0xDE00, UnicodeClass::UpperCase}}},
        {"CharIsUpper", kLoneLow + "A", 1, Default(), {}},
        {"CharIsUpper", "A" + kLoneHigh, 0, B(true), {{0x41, UnicodeClass::UpperCase}}},
        {"CharIsUpper", "A" + kLoneHigh, 1, Default(), {}},
    };
    for (const auto& c : cases) {
        m_text->asked.clear();
        EXPECT_EQ(evaluateOnSide(describedType(m_types, c.identifier), NodeSide::Plugin, {S(c.text), I(c.index)}),
                  c.result)
            << c.identifier << " at " << c.index;
        EXPECT_EQ(m_text->asked, c.asked) << c.identifier << " at " << c.index;
        // The plug-in's own node model, whose texts reach the node as they
        // stand (lone surrogates included).
        EXPECT_EQ(evaluateInPluginModel(describedType(m_types, c.identifier), {S(c.text), I(c.index)}), c.result)
            << c.identifier << " at " << c.index << " in the node model";
    }
}

TEST_F(CharacterNodes, WithoutAnAnswerTheTestsAreFalse)
{
    installTextService(nullptr);
    for (const NodeDescription& d : m_types) {
        if (d.identifier.rfind("CharIs", 0) == 0) {
            EXPECT_EQ(evaluateOnSide(d, NodeSide::Plugin, {S("1"), I(0)}), B(false)) << d.identifier;
        }
    }
}

} // namespace characterNodesTest
