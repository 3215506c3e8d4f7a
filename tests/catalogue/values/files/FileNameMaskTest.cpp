// File Name Mask Match on both sides over the editor's local file service:
// the mask-list rule (look-aheads searched anywhere in the name, wildcards,
// other characters as themselves, case-sensitive), and the per-node pattern
// that is converted again only when the mask changes.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/values/files/FileNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace fileNameMaskTest {

namespace {
// The editor's rule, with the conversions and matches counted.
class CountingFileService : public LocalFileService
{
public:
    std::u16string maskToPattern(const std::u16string& masks) override
    {
        ++conversions;
        return LocalFileService::maskToPattern(masks);
    }
    bool patternMatches(const std::u16string& pattern, const std::u16string& name) override
    {
        ++matches;
        return LocalFileService::patternMatches(pattern, name);
    }
    int conversions = 0;
    int matches = 0;
};

class FileNameMask : public ::testing::Test
{
protected:
    void SetUp() override { installFileService(m_files); }
    void TearDown() override { installFileService(nullptr); }

    std::vector<NodeDescription> m_types = fileNameMaskNodeTypes();
    std::shared_ptr<CountingFileService> m_files = std::make_shared<CountingFileService>();
};
} // namespace

TEST_F(FileNameMask, MasksMatchWhereTheirTextOccursInTheName)
{
    expectValueNodeCases(m_types, {
                                      {"FileNameMaskMatch", {S("photo.jpeg"), S("*.bmp|*.jpeg")}, B(true)},
                                      {"FileNameMaskMatch", {S("photo.bmp"), S("*.bmp|*.jpeg")}, B(true)},
                                      {"FileNameMaskMatch", {S("photo.jpg"), S("*.bmp|*.jpeg")}, B(false)},
                                      {"FileNameMaskMatch", {S("a.bmp.txt"), S("*.bmp")}, B(true)},
                                      {"FileNameMaskMatch", {S("A.BMP"), S("*.bmp")}, B(false)},
                                      {"FileNameMaskMatch", {S("xaZby"), S("a?b")}, B(true)},
                                      {"FileNameMaskMatch", {S("ab"), S("a?b")}, B(false)},
                                      {"FileNameMaskMatch", {S(""), S("")}, B(true)},
                                      {"FileNameMaskMatch", {S("any.name"), S("")}, B(true)},
                                      {"FileNameMaskMatch", {S("any.name"), S("|")}, B(true)},
                                      {"FileNameMaskMatch", {S("v1+(2)[3].png"), S("*+(2)[3]*")}, B(true)},
                                      {"FileNameMaskMatch", {S("v1+2.png"), S("1+2")}, B(true)},
                                      {"FileNameMaskMatch", {S("v112.png"), S("1+2")}, B(false)},
                                      {"FileNameMaskMatch", {S("a\\b"), S("a\\b")}, B(true)},
                                  });
}

TEST_F(FileNameMask, EachNodeConvertsAMaskOnlyWhenItChanges)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        m_files->conversions = 0;
        m_files->matches = 0;
        NeutralNodeDouble node(describedType(m_types, "FileNameMaskMatch"));
        node.setSide(side);
        node.setConstant(1, S("*.png"));
        int matched = 0;
        for (int i = 0; i < 10; ++i) {
            node.setConstant(0, S("file" + std::to_string(i) + (i % 2 ? ".png" : ".jpg")));
            matched += std::get<bool>(node.output(0)) ? 1 : 0;
        }
        EXPECT_EQ(matched, 5);
        EXPECT_EQ(m_files->conversions, 1);
        EXPECT_EQ(m_files->matches, 10);

        node.setConstant(1, S("*.jpg"));
        EXPECT_EQ(node.output(0), B(false)); // file9.png
        EXPECT_EQ(m_files->conversions, 2);

        // The empty mask is the one a node starts with: nothing to convert.
        NeutralNodeDouble fresh(describedType(m_types, "FileNameMaskMatch"));
        fresh.setSide(side);
        fresh.setConstant(0, S("x"));
        EXPECT_EQ(fresh.output(0), B(true));
        EXPECT_EQ(m_files->conversions, 2);
    }
}

// Without an answer to the conversion the node keeps the empty pattern for
// that mask; without an answer to the match the result is false.
TEST_F(FileNameMask, WithoutAnAnswerNothingMatches)
{
    installFileService(nullptr);
    expectValueNodeCases(m_types, {{"FileNameMaskMatch", {S("a.png"), S("*.png")}, B(false)}});
}

} // namespace fileNameMaskTest
