// The test node types run on the Qt-free double: the callbacks' behaviour as
// any node model must reproduce it.
#include <gtest/gtest.h>

#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/TestNodeTypes.h"

TEST(NeutralNodeTypes, AllDescriptionsAreSound)
{
    for (const NodeDescription& d : testNodeTypes()) {
        EXPECT_EQ(descriptionFault(d), "") << d.identifier;
        EXPECT_FALSE(d.helpText.empty()) << d.identifier;
    }
}

TEST(NeutralNodeTypes, ScaleComputesEachOutputOnDemand)
{
    const struct
    {
        std::int32_t value;
        std::int32_t percent;
        bool round;
        std::int32_t result;
    } cases[] = {
        {3, 200, true, 6},   {5, 50, true, 3},     {5, 50, false, 2}, {-5, 50, true, -3},
        {-5, 50, false, -2}, {7, -150, true, -11}, {0, 950, true, 0},
    };
    for (const auto& c : cases) {
        NeutralNodeDouble node(describeTestScaleIntegerNode());
        ASSERT_TRUE(node.setConstant(0, c.value));
        ASSERT_TRUE(node.setConstant(1, c.percent));
        ASSERT_TRUE(node.setConstant(2, c.round));
        EXPECT_EQ(node.output(0), NodeValue(c.result)) << c.value << " * " << c.percent << "%";
        EXPECT_EQ(node.output(1), NodeValue(std::to_string(c.result)));
    }
}

TEST(NeutralNodeTypes, ScaleStartsFromTheDeclaredDefaults)
{
    NeutralNodeDouble node(describeTestScaleIntegerNode());
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(6)));
    EXPECT_EQ(node.output(1), NodeValue(std::string("6")));
}

TEST(NeutralNodeTypes, ReadsOfAnotherTypeFailAndLeaveTheVariable)
{
    NeutralNodeDouble node(describeTestScaleIntegerNode());
    std::string text = "kept";
    EXPECT_FALSE(node.input(0, text));
    EXPECT_EQ(text, "kept");
    double number = 4.25;
    EXPECT_FALSE(node.input(1, number));
    EXPECT_EQ(number, 4.25);
    std::int32_t missing = 11;
    EXPECT_FALSE(node.input(7, missing));
    EXPECT_EQ(missing, 11);
    EXPECT_EQ(node.inputOr(1, std::int32_t(0)), 200);
    EXPECT_EQ(node.inputOr(0, std::string("fallback")), "fallback");
    EXPECT_FALSE(node.setOutput(0, "text into an Integer output"));
    EXPECT_TRUE(node.setOutput(1, "text"));
}

TEST(NeutralNodeTypes, LinkedInputsPullUpstreamValuesEachRead)
{
    NeutralNodeDouble scale(describeTestScaleIntegerNode());
    NeutralNodeDouble sum(describeTestSumIntegersNode(), 3);
    ASSERT_EQ(sum.inputCount(), 3);
    sum.setConstant(0, std::int32_t(1));
    sum.linkInput(1, scale, 0);
    sum.setConstant(2, std::int32_t(100));
    EXPECT_EQ(sum.output(0), NodeValue(std::int32_t(107)));
    EXPECT_EQ(sum.output(1), NodeValue(std::string("1+6+100")));
    scale.setConstant(0, std::int32_t(21));
    EXPECT_EQ(sum.output(0), NodeValue(std::int32_t(143)));
    // A link to an output of another value type fails the read: no conversion.
    sum.linkInput(1, scale, 1);
    EXPECT_EQ(sum.output(0), NodeValue(std::int32_t(101)));
}

TEST(NeutralNodeTypes, SumHasAtLeastItsMinimumOperands)
{
    NeutralNodeDouble sum(describeTestSumIntegersNode());
    EXPECT_EQ(sum.inputCount(), 2);
    sum.setConstant(0, std::int32_t(-4));
    sum.setConstant(1, std::int32_t(9));
    EXPECT_EQ(sum.output(0), NodeValue(std::int32_t(5)));
    EXPECT_EQ(sum.output(1), NodeValue(std::string("-4+9")));
}

TEST(NeutralNodeTypes, TagCommandReportsOnceWithItsOutcome)
{
    const struct
    {
        const char* name;
        bool flag;
        bool labelTicked;
        std::string label;
        int dialog;
        Color tint;
        OSErr result;
        std::int32_t requestId;
    } cases[] = {
        {"defaults", false, false, "tag", 0, Color(255, 0, 0), noErr, 200},
        {"dialog value", false, false, "tag", 1, Color(255, 0, 0), noErr, 201},
        {"ticked label", false, true, "tag", 0, Color(255, 0, 0), noErr, 1200},
        {"ticked empty label", false, true, "", 0, Color(255, 0, 0), kErrParm, 0},
        {"unticked empty label", false, false, "", 1, Color(255, 0, 0), noErr, 201},
        {"transparent tint", false, false, "tag", 0, Color(RgbaChannels{1, 2, 3, 0}), paramErr, 0},
        {"skipped with the flag", true, true, "", 1, Color(255, 0, 0), noErr, 0},
    };
    for (const auto& c : cases) {
        NeutralNodeDouble node(describeTestTagCommandNode());
        node.setChecked(1, c.labelTicked);
        node.setConstant(1, c.label);
        node.setConstant(2, c.tint);
        node.setDialogValue(c.dialog);
        node.execute(c.flag);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{c.result}) << c.name;
        EXPECT_EQ(node.requestId(), c.requestId) << c.name;
    }
}

TEST(NeutralNodeTypes, TagModeReadsTheListEntryValue)
{
    NeutralNodeDouble node(describeTestTagCommandNode());
    node.setConstant(0, std::int32_t(30));
    node.execute(false);
    EXPECT_EQ(node.requestId(), 300);
}

TEST(NeutralNodeTypes, DivideKeepsItsResultUntilTheNextExecution)
{
    NeutralNodeDouble node(describeTestDivideIntegersNode());
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(0)));
    node.execute(false);
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(3)));
    EXPECT_EQ(node.output(1), NodeValue(std::int32_t(1)));
    node.setConstant(0, std::int32_t(-17));
    node.setConstant(1, std::int32_t(5));
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(3))) << "no new execution yet";
    node.execute(false);
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(-3)));
    EXPECT_EQ(node.output(1), NodeValue(std::int32_t(-2)));
    node.setConstant(1, std::int32_t(0));
    node.execute(false);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr, kErrBWer}));
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(-3)));
}
