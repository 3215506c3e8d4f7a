#include <gtest/gtest.h>

#include "catalogue/values/strings/StringNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace extractNumberTest {

namespace {
struct Extraction
{
    std::string source;
    std::int32_t shift;
    std::int32_t direction;
    std::int32_t number;
    std::int32_t start;
    std::int32_t end;
};

class ExtractNumber : public ::testing::Test
{
protected:
    void SetUp() override { installLocalValueServices(); }
    void TearDown() override { installTextService(nullptr); }

    // Outputs 0 .. 3 after one execution on side.
    static std::vector<NodeValue> extracted(NodeSide side, const Extraction& e)
    {
        NeutralNodeDouble node(extractNumberNodeTypes().front());
        node.setSide(side);
        node.setConstant(0, NodeValue(e.source));
        node.setConstant(1, I(e.shift));
        node.setConstant(2, I(e.direction));
        node.execute(false);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        return {node.output(0), node.output(1), node.output(2), node.output(3)};
    }
};
} // namespace

TEST_F(ExtractNumber, FindsTheFirstRunOfDigitsFromTheShift)
{
    const Extraction cases[] = {
        {"abc123def", 0, 0, 123, 3, 6},
        {"abc123def", 0, 1, 123, 3, 6},
        {"a1b22c333", 0, 0, 1, 1, 2},
        {"a1b22c333", 2, 0, 22, 3, 5},
        {"a1b22c333", 0, 1, 333, 6, 9},
        {"a1b22c333", 1, 1, 33, 6, 8},
        {"a1b22c333", 3, 1, 22, 3, 5},
        {"12345", 2, 0, 345, 2, 5},
        {"-42", 0, 0, 42, 1, 3},
        {"3.14", 0, 0, 3, 0, 1},
        {"3.14", 0, 1, 14, 2, 4},
        {"007", 0, 0, 7, 0, 3},
        // Positions are UTF-16 units: the face is two.
        {"\xF0\x9F\x98\x80" "42", 0, 0, 42, 2, 4},
        // Not found: too long a run, a shift outside, no digits, nothing.
        {"99999999999", 0, 0, -1, -1, -1},
        {"abc1", -1, 0, -1, -1, -1},
        {"abc1", 4, 0, -1, -1, -1},
        {"abc", 0, 0, -1, -1, -1},
        {"", 0, 0, -1, -1, -1},
    };
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const Extraction& e : cases) {
            const bool found = e.number >= 0;
            EXPECT_EQ(extracted(side, e), (std::vector<NodeValue>{I(e.number), B(found), I(e.start), I(e.end)}))
                << e.source << " shift " << e.shift << " direction " << e.direction;
        }
    }
}

TEST_F(ExtractNumber, ThePluginSendsTheLowByteOfTheDirection)
{
    // 256 has a zero low byte: the plug-in scans from the left, the editor
    // (any Direction but 0) from the right.
    const Extraction e{"1a2", 0, 256, 0, 0, 0};
    EXPECT_EQ(extracted(NodeSide::Editor, e)[0], I(2));
    EXPECT_EQ(extracted(NodeSide::Plugin, e)[0], I(1));
}

TEST_F(ExtractNumber, ReportsNotFoundBeforeItRunsAndWithoutAnEditor)
{
    NeutralNodeDouble node(extractNumberNodeTypes().front());
    EXPECT_EQ(node.output(0), I(-1));
    EXPECT_EQ(node.output(1), B(false));
    EXPECT_EQ(node.output(3), I(-1));
    installTextService(nullptr);
    node.setConstant(0, NodeValue(std::string("x12")));
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(node.output(0), I(-1));
    EXPECT_EQ(node.output(2), I(-1));
}

} // namespace extractNumberTest
