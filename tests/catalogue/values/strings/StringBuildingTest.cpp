#include <gtest/gtest.h>

#include "catalogue/values/strings/StringNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace stringBuildingTest {

namespace {
const std::string kFace = "\xF0\x9F\x98\x80";
const std::string kFaceHigh = "\xED\xA0\xBD";
const std::string kFaceLow = "\xED\xB8\x80";

class StringBuilding : public ::testing::Test
{
protected:
    void SetUp() override { installLocalValueServices(); }
    void TearDown() override { installTextService(nullptr); }

    std::vector<NodeDescription> m_types = stringBuildingNodeTypes();
};
} // namespace

TEST_F(StringBuilding, CaseReplaceAndTrimFollowTheEditorsRules)
{
    expectValueNodeCases(m_types,
                         {
                             // The sharp s becomes two capitals.
                             {"ChangeStringCase", {S("Stra\xC3\x9F" "e"), I(0)}, S("STRASSE")},
                             {"ChangeStringCase", {S("Stra\xC3\x9F" "e"), I(1)}, S("stra\xC3\x9F" "e")},
                             {"ChangeStringCase", {S("MiXeD"), I(7)}, S("mixed")},
                             {"ReplaceString", {S("aAa"), S("a"), S("b"), B(true)}, S("bAb")},
                             {"ReplaceString", {S("aAa"), S("a"), S("b"), B(false)}, S("bbb")},
                             {"ReplaceString", {S("aaa"), S("aa"), S("b")}, S("ba")},
                             {"ReplaceString", {S("abc"), S(""), S("-")}, S("-a-b-c-")},
                             {"ReplaceString", {S(""), S("a"), S("-")}, S("")},
                             {"ReplaceString", {S(""), S(""), S("-")}, S("-")},
                             {"TrimString", {S("  \ta\n"), I(0)}, S("a\n")},
                             {"TrimString", {S("  \ta\n"), I(1)}, S("  \ta")},
                             {"TrimString", {S("  \ta\n"), I(2)}, S("a")},
                             {"TrimString", {S("  a  "), I(1)}, S("  a")},
                             // A no-break space is white space; inner blanks stay.
                             {"TrimString", {S("\xC2\xA0" "a b\xC2\xA0"), I(2)}, S("a b")},
                         });
}

TEST_F(StringBuilding, PositionsCountUnitsInTheEditorAndCodePointsInThePlugin)
{
    expectValueNodeCases(
        m_types,
        {
            {"InsertString", {S("abc"), I(0), S("X")}, S("Xabc")},
            {"InsertString", {S("abc"), I(3), S("X")}, S("abcX")},
            {"InsertString", {S("abc"), I(100), S("X")}, S("abcX"), S("abc")},
            {"InsertString", {S("abc"), I(-5), S("X")}, S("Xabc"), S("abc")},
            {"InsertString", {S(kFace + "b"), I(1), S("X")}, S(kFaceHigh + "X" + kFaceLow + "b"),
             S(kFace + "Xb")},
            {"LeftString", {S("abcdef"), I(2)}, S("ab")},
            {"LeftString", {S("abcdef"), I(10)}, S("abcdef"), S("")},
            {"LeftString", {S("abcdef"), I(0)}, S("")},
            {"LeftString", {S("abcdef"), I(-1)}, S("")},
            {"LeftString", {S("abcdef"), I(2), B(true)}, S("abcd")},
            {"LeftString", {S("abcdef"), I(6), B(true)}, S("")},
            {"LeftString", {S("abcdef"), I(7), B(true)}, S("")},
            {"LeftString", {S("abcdef"), I(-1), B(true)}, S(""), S("abcdef")},
            {"LeftString", {S(kFace + "b"), I(1)}, S(kFaceHigh), S(kFace)},
            {"RightString", {S("abcdef"), I(2)}, S("ef")},
            {"RightString", {S("abcdef"), I(10)}, S("abcdef")},
            {"RightString", {S("abcdef"), I(2), B(true)}, S("cdef")},
            {"RightString", {S("abcdef"), I(7), B(true)}, S("")},
            {"RightString", {S("a" + kFace), I(1)}, S(kFaceLow), S(kFace)},
            {"MidString", {S("abcdef"), I(2), I(-1)}, S("cdef")},
            {"MidString", {S("abcdef"), I(2), I(2)}, S("cd")},
            {"MidString", {S("abcdef"), I(2), I(10)}, S("cdef"), S("")},
            {"MidString", {S("abcdef"), I(6)}, S("")},
            {"MidString", {S("abcdef"), I(7)}, S("")},
            {"MidString", {S("abcdef"), I(2), I(0)}, S("")},
            {"MidString", {S("abcdef"), I(-2), I(2)}, S("ab"), S("")},
            {"MidString", {S("abcdef"), I(1), I(-7)}, S("bcdef")},
            {"MidString", {S(kFace + "ab"), I(1), I(1)}, S(kFaceLow), S("a")},
            {"SelectString", {S("A"), S("B"), B(false)}, S("B")},
            {"SelectString", {S("A"), S("B")}, S("A")},
        });
}

TEST_F(StringBuilding, ConcatenationJoinsOperandsAndRejoinsCutPairs)
{
    const NodeDescription& concat = describedType(m_types, "StringsConcat");
    EXPECT_EQ(operandDeclaration(concat, 0).key, "str1");
    EXPECT_EQ(operandDeclaration(concat, 1).caption, "String 2:");
    EXPECT_EQ(concat.operands.minimumCount, 2);
    expectValueNodeCases(m_types, {
                                      {"StringsConcat", {S("ab"), S("cd")}, S("abcd")},
                                      {"StringsConcat", {S("ab"), S("cd"), S("ef")}, S("abcdef")},
                                  });
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        EXPECT_EQ(evaluateOnSide(concat, side, {S(kFaceHigh), S(kFaceLow)}), S(kFace));
    }
}

TEST_F(StringBuilding, SelectStringReadsBothInputs)
{
    int readsOfA = 0;
    int readsOfB = 0;
    NeutralNodeDouble a(describeTestSourceNode(S("A"), &readsOfA));
    NeutralNodeDouble b(describeTestSourceNode(S("B"), &readsOfB));
    NeutralNodeDouble select(describedType(m_types, "SelectString"));
    select.linkInput(0, a, 0);
    select.linkInput(1, b, 0);
    select.setConstant(2, B(false));
    EXPECT_EQ(select.output(0), S("B"));
    EXPECT_EQ(readsOfA, 1);
    EXPECT_EQ(readsOfB, 1);
}

TEST(StringBuildingWithoutEditor, KeepsTheSourceOrGivesNothing)
{
    expectValueNodeCases(stringBuildingNodeTypes(), {
                                                        {"ChangeStringCase", {S("abc")}, S("")},
                                                        // No value: the reader keeps what it held.
                                                        {"ReplaceString", {S("abc"), S("a"), S("b")}, Default()},
                                                        {"TrimString", {S("  a ")}, S("  a ")},
                                                        {"LeftString", {S("abc"), I(1)}, S("a")},
                                                    });
}

} // namespace stringBuildingTest
