/*
 * Runs the string test nodes through tables of inputs and expected results, covering search,
 * prefix, suffix, equality and length for both the editor and the plug-in. A row names a node
 * type, its inputs in port order and the expected value; a second expected value is the plug-in's
 * answer where the two sides differ. One fixture installs the services around its tests and
 * removes them afterwards, and the last test runs without that fixture to pin down the results
 * when no service answers. Texts outside the basic plane show where UTF-16 units and code points
 * give different numbers.
 */
#include <gtest/gtest.h>

#include "catalogue/values/strings/StringNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace stringTestsTest {

namespace {
// U+1F600 (two UTF-16 units, one code point) and a lone high surrogate as a
// text carries it (its 3-byte form).
const std::string kFace = "\xF0\x9F\x98\x80";
// These bytes decode to 0xD83D, the first of the two units that make up kFace, here without its
// second half.
const std::string kLoneHigh = "\xED\xA0\xBD";

class StringTests : public ::testing::Test
{
protected:
    void SetUp() override { installLocalValueServices(); }
    void TearDown() override
    {
        // Passing null takes the services out again, so a later test that doesn't use this fixture
        // starts with none installed.
        installTextService(nullptr);
        installFileService(nullptr);
    }
};
} // namespace

TEST_F(StringTests, ContainsStartsEndsAndEqual)
{
    // ContainsString takes the text, the Substring, case sensitivity and search from the end; the
    // fourth input of StringsEqual is Invert. "ABC" and "abc" with case ignored are equal, so
    // Invert turns true into false. With no inputs given, StringsEqual compares its defaults and
    // gives true.
    expectValueNodeCases(
        stringTestNodeTypes(),
        {
            // An empty Substring is found everywhere, but the plug-in's
            // backward search from the last unit finds nothing in an empty text.
            {"ContainsString", {S(""), S(""), B(true), B(true)}, B(true), B(false)},
            {"ContainsString", {S(""), S(""), B(true), B(false)}, B(true)},
            {"ContainsString", {S("abc"), S(""), B(true), B(true)}, B(true)},
            {"ContainsString", {S("Abc"), S("a"), B(true), B(true)}, B(false)},
            {"ContainsString", {S("Abc"), S("a"), B(false), B(true)}, B(true)},
            {"ContainsString", {S("Abc"), S("a"), B(false), B(false)}, B(true)},
            {"ContainsString", {S("abc"), S("a"), B(true), B(true)}, B(true)},
            {"ContainsString", {S("abc"), S("a"), B(true), B(false)}, B(true)},
            {"StringStartsWith", {S("Hello"), S("he"), B(true)}, B(false)},
            {"StringStartsWith", {S("Hello"), S("he"), B(false)}, B(true)},
            {"StringEndsWith", {S("Hello"), S("LO"), B(true)}, B(false)},
            {"StringEndsWith", {S("Hello"), S("LO"), B(false)}, B(true)},
            {"StringsEqual", {S("ABC"), S("abc"), B(false), B(false)}, B(true)},
            {"StringsEqual", {S("ABC"), S("abc"), B(false), B(true)}, B(false)},
            {"StringsEqual", {S("ABC"), S("abc"), B(true), B(false)}, B(false)},
            {"StringsEqual", {}, B(true)},
            // Case folding beyond ASCII.
            {"StringsEqual", {S("\xC3\x84rger"), S("\xC3\xA4RGER"), B(false), B(false)}, B(true)},
        });
}

TEST_F(StringTests, FindSubstringCountsUnitsFromEitherEnd)
{
    // Case sensitive in the rows that share it; the last row passes false instead, so "b" matches
    // the "B" of "ABC" at 1.
    const NodeValue kCase = B(true);
    // The last two inputs are search from the end and Start Position. Searching backward, Start
    // Position counts from the last unit: in "abcabc", 1 means index 6 - 1 - 1 = 4, where "bc"
    // begins, while 2 means index 3 and so finds the match at 1. At 6 the index falls before the
    // text and the result is -1. A negative start in a forward search acts as 0.
    expectValueNodeCases(stringTestNodeTypes(),
                         {
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(false), I(0)}, I(1)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(false), I(2)}, I(4)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(false), I(5)}, I(-1)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(false), I(-3)}, I(1)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(true), I(0)}, I(4)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(true), I(1)}, I(4)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(true), I(2)}, I(1)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(true), I(6)}, I(-1)},
                             {"FindSubstring", {S("abcabc"), S("bc"), kCase, B(true), I(2147483647)}, I(-1)},
                             // An empty Substring: Start Position while it lies in the text.
                             {"FindSubstring", {S("abc"), S(""), kCase, B(false), I(3)}, I(3)},
                             {"FindSubstring", {S("abc"), S(""), kCase, B(false), I(4)}, I(-1)},
                             {"FindSubstring", {S("abc"), S(""), kCase, B(true), I(2)}, I(0)},
                             {"FindSubstring", {S("abc"), S(""), kCase, B(true), I(3)}, I(-1)},
                             // Indexes are UTF-16 units on both sides: the editor answers.
                             {"FindSubstring", {S(kFace + "x" + kFace + "x"), S("x"), kCase, B(false), I(3)},
                              I(5)},
                             {"FindSubstring", {S("ABC"), S("b"), B(false), B(false), I(0)}, I(1)},
                         });
}

TEST_F(StringTests, StringLengthCountsUnitsInTheEditorAndCodePointsInThePlugin)
{
    // "a", the face and "b" make 1 + 2 + 1 = 4 units but 3 code points.
    expectValueNodeCases(stringTestNodeTypes(), {
                                                    {"StringLength", {S("")}, I(0)},
                                                    {"StringLength", {S("abc")}, I(3)},
                                                    {"StringLength", {S(kFace)}, I(2), I(1)},
                                                    {"StringLength", {S("a" + kFace + "b")}, I(4), I(3)},
                                                });
}

// The plug-in's node model converts its texts strictly, so these texts are
// run through the neutral node only.
TEST_F(StringTests, ALoneSurrogateOrAStrayByteCountsAsOneCharacter)
{
    // Held in a local for the whole test, since the reference taken next may point into it.
    const std::vector<NodeDescription> types = stringTestNodeTypes();
    const NodeDescription& length = describedType(types, "StringLength");
    // Both sides must agree here: with no complete surrogate pair in the text, units and code
    // points come to the same count.
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        EXPECT_EQ(evaluateOnSide(length, side, {S(kLoneHigh)}), I(1));
        EXPECT_EQ(evaluateOnSide(length, side, {S("a" + kLoneHigh)}), I(2));
        // 0xFF can't begin a UTF-8 sequence, so it counts as one character after the "a", giving
        // 2.
        EXPECT_EQ(evaluateOnSide(length, side, {S("a\xFF")}), I(2));
    }
}

// A plain TEST, so the fixture's SetUp doesn't run. StringLength still gives 3, which shows that
// it needs no installed service, unlike the searches and comparisons.
TEST(StringTestsWithoutEditor, GiveTheUnansweredDefaults)
{
    // The plug-in with no editor: nothing found, nothing equal (Invert set
    // gives true).
    expectValueNodeCases(stringTestNodeTypes(),
                         {
                             {"ContainsString", {S("abc"), S("a")}, B(false)},
                             {"StringStartsWith", {S("abc"), S("a")}, B(false)},
                             {"StringsEqual", {S("a"), S("a"), B(true), B(true)}, B(true)},
                             {"FindSubstring", {S("abc"), S("a")}, I(-1)},
                             {"StringLength", {S("abc")}, I(3)},
                         });
}

} // namespace stringTestsTest
