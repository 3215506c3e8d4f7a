// The neutral test command with List, String and Color inputs runs in the
// editor's command node as on the neutral double.
#include <gtest/gtest.h>

#include <QColor>

#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/ValueForms.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
// Runs the same command twice, once as the editor's node cloned from a prototype and once as the
// neutral double, and requires the same reports and the same request id. The rows vary the tick,
// label, dialog value, tint, list option and flag. Each row builds both sides anew from one
// description, sets them to matching values, then executes both with the row's flag. The second
// test reads a fresh clone without setting anything, which pins the declared defaults.
class TagCommandInEditor : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(TagCommandInEditor, ExecutesLikeTheNeutralDouble)
{
    const struct
    {
        const char* name;
        bool flag;
        bool labelTicked;
        std::string label;
        int dialog;
        Color tint;
        int option;
    } cases[] = {
        {"defaults", false, false, "tag", 0, Color(255, 0, 0), 1},
        {"dialog value", false, false, "tag", 1, Color(255, 0, 0), 1},
        {"ticked label", false, true, "tag", 0, Color(255, 0, 0), 2},
        {"ticked empty label", false, true, "", 0, Color(255, 0, 0), 0},
        {"unticked empty label", false, false, "", 1, Color(255, 0, 0), 2},
        {"transparent tint", false, false, "tag", 0, Color(RgbaChannels{1, 2, 3, 0}), 1},
        {"skipped with the flag", true, true, "", 1, Color(255, 0, 0), 1},
    };
    // The editor's list parameter is set by entry index, while the double takes the entry's value:
    // option 2 goes in as 2 on one side and as 30 on the other.
    const std::int32_t optionValues[] = {10, 20, 30};
    for (const auto& c : cases) {
        const auto node = prototypeFromDescription(describeTestTagCommandNode())->clone(false);
        node->parameter(0)->setValue<std::int32_t>(c.option);
        node->parameter(1)->useValue = c.labelTicked;
        node->parameter(1)->setValue<QString>(QString::fromStdString(c.label));
        node->parameter(2)->setValue<QColor>(toQColor(c.tint));
        node->setCheckValue(c.dialog);
        // Connected before execute, because the reports are checked right after that call returns.
        std::vector<OSErr> reports;
        QObject::connect(node.get(), &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
        node->execute(1, c.flag);

        NeutralNodeDouble reference(describeTestTagCommandNode());
        reference.setConstant(0, optionValues[c.option]);
        reference.setChecked(1, c.labelTicked);
        reference.setConstant(1, c.label);
        reference.setConstant(2, c.tint);
        reference.setDialogValue(c.dialog);
        reference.execute(c.flag);

        EXPECT_EQ(reports, reference.reports()) << c.name;
        EXPECT_EQ(node->requestId(), reference.requestId()) << c.name;
        // Equal lists could both be empty, so one report is also demanded, even in the row that
        // sets the flag.
        EXPECT_EQ(reports.size(), 1u) << c.name;
    }
}

TEST_F(TagCommandInEditor, ListDefaultIsTheMarkedEntry)
{
    const auto node = prototypeFromDescription(describeTestTagCommandNode())->clone(false);
    // Zero is none of the list's values, so the 20 below must come from the input, not from this
    // start value.
    std::int32_t mode = 0;
    ASSERT_TRUE(node->input(0, mode));
    EXPECT_EQ(mode, 20);
    std::string label;
    ASSERT_TRUE(node->input(1, label));
    EXPECT_EQ(label, "tag");
    Color tint;
    ASSERT_TRUE(node->input(2, tint));
    EXPECT_TRUE(tint.sameRgba(Color(255, 0, 0)));
    // The label input already answered "tag" above although it is unticked.
    EXPECT_FALSE(node->isInputChecked(1));
}
