/*
 * Checks which step a Branch node chooses and which condition it used. The condition comes from
 * parameter 0 or from a node linked to in port 1; out port 0 leads to the True chain and out port
 * 1 to the False chain. Some tests run whole chains in a RunContextDouble and compare the captions
 * of the executed steps, while others call execute directly and ask for the next node. Each test
 * calls ensureFlowParameterTypes before it clones a node.
 */
#include <gtest/gtest.h>

#include "model/flow/BranchNodeModel.h"
#include "model/flow/ForLoopNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace branchTest {

namespace {

using Connect = RunContextDouble;

// DefaultConstant leaves parameter 0 as cloned, Constant writes the case's value to it, and Linked
// feeds the value through in port 1.
enum class ConditionSource
{
    DefaultConstant,
    Constant,
    Linked,
};

// The value has no effect with DefaultConstant. The steps are the expected captions in order,
// starting with the Branch itself.
struct BranchCase
{
    const char* name;
    ConditionSource source;
    bool value;
    bool trueLinked;
    bool falseLinked;
    QStringList steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BranchCase& c, std::ostream* os)
{
    *os << c.name;
}

class BranchRun : public ::testing::TestWithParam<BranchCase>
{
protected:
    void SetUp() override { ensureFlowParameterTypes(); }
    RunContextDouble context;
};

} // namespace

TEST_P(BranchRun, RunsTheChosenOutput)
{
    const BranchCase& c = GetParam();
    auto branch = cloneOf(&Instantiate_BranchNode);
    context.addNode(branch);
    // A local copy, captured by reference in the source, so the second run below can change what
    // the linked node delivers.
    bool value = c.value;
    auto source = makeValueSource([&value] { return std::make_shared<BooleanNodeData>(value); });
    if (c.source == ConditionSource::Constant)
        branch->parameter(0)->setValue(c.value);
    if (c.source == ConditionSource::Linked)
        Connect::connectNodes(source, 0, branch, 1);
    // An output that is not linked gets no step node at all, so a chain that takes it has nowhere
    // to go.
    for (const auto& [port, caption, linked] :
         {std::make_tuple(0, "True", c.trueLinked), std::make_tuple(1, "False", c.falseLinked)}) {
        if (!linked)
            continue;
        auto node = makeStep(QString::fromUtf8(caption));
        context.addNode(node);
        Connect::connectNodes(branch, port, node, 0);
    }
    context.start(branch);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_TRUE(context.isFinished());
    EXPECT_EQ(context.executedCaptions(), c.steps);
    EXPECT_EQ(context.steps().front().result, noErr);
    // The default case passes false and still expects true, which shows that the untouched
    // parameter decided.
    EXPECT_EQ(branch->lastCondition(), c.source == ConditionSource::DefaultConstant ? true : c.value);

    // The next run reads the condition again.
    if (c.source == ConditionSource::Linked && c.trueLinked && c.falseLinked) {
        // Flipped only when both outputs are linked, so either value has a step to reach:
        // linked_false runs "False" first and "True" second.
        value = !value;
        context.start(branch);
        ASSERT_TRUE(context.runToEnd());
        EXPECT_EQ(context.executedCaptions().last(),
                  value ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

// An unlinked output is a normal end: the run finishes with "Branch" as its only step and the
// result noErr.
INSTANTIATE_TEST_SUITE_P(
    Conditions, BranchRun,
    ::testing::Values(
        BranchCase{
            "default_runs_true", ConditionSource::DefaultConstant, false, true, true, {"Branch", "True"}},
        BranchCase{"constant_false", ConditionSource::Constant, false, true, true, {"Branch", "False"}},
        BranchCase{"linked_false", ConditionSource::Linked, false, true, true, {"Branch", "False"}},
        BranchCase{"linked_true", ConditionSource::Linked, true, true, true, {"Branch", "True"}},
        BranchCase{"false_unlinked_ends_chain", ConditionSource::Constant, false, true, false, {"Branch"}},
        BranchCase{"true_unlinked_ends_chain", ConditionSource::Constant, true, false, true, {"Branch"}}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// The first execute sets the last condition to false. The linked node then delivers an
// IntegerNodeData holding 1, which would count as true if it were converted, but the condition
// stays false.
TEST(Branch, LinkedConditionOfAnotherClassKeepsTheLastValue)
{
    ensureFlowParameterTypes();
    auto branch = cloneOf(&Instantiate_BranchNode);
    branch->parameter(0)->setValue(false);
    branch->execute(-1, false);
    ASSERT_FALSE(branch->lastCondition());
    auto source = makeValueSource([] { return std::make_shared<IntegerNodeData>(1); });
    Connect::connectNodes(source, 0, branch, 1);
    branch->execute(-1, false);
    EXPECT_FALSE(branch->lastCondition());
}

TEST(Branch, FalseOutputReconnectedAnswersTheNewInPort)
{
    ensureFlowParameterTypes();
    auto branch = cloneOf(&Instantiate_BranchNode);
    auto first = makeStep(QStringLiteral("First"));
    auto second = makeStep(QStringLiteral("Second"), {}, 2);
    auto onTrue = makeStep(QStringLiteral("OnTrue"));
    Connect::connectNodes(branch, 0, onTrue, 0);
    Connect::connectNodes(branch, 1, first, 0);
    branch->parameter(0)->setValue(false);
    branch->execute(0, false);
    EXPECT_EQ(branch->nextNodeToRun().lock(), first);
    EXPECT_EQ(branch->nextNodeInPort(), 0);

    // There is no execute between these changes, yet the answers follow them: the next node and
    // its in port are looked up from the current links, while the condition stays as last
    // executed. With no link the port is -1.
    Connect::disconnectNodes(branch, 1, first, 0);
    EXPECT_EQ(branch->nextNodeToRun().lock(), nullptr);
    EXPECT_EQ(branch->nextNodeInPort(), -1);
    Connect::connectNodes(branch, 1, second, 2);
    EXPECT_EQ(branch->nextNodeToRun().lock(), second);
    EXPECT_EQ(branch->nextNodeInPort(), 2);

    // nextNode: port 0 is True, every other port False.
    EXPECT_EQ(branch->nextNode(0).lock(), onTrue);
    EXPECT_EQ(branch->nextNode(1).lock(), second);
    EXPECT_EQ(branch->nextNode(5).lock(), second);

    // The same holds for the True side, but here execute must run again because the constant
    // itself changed.
    Connect::disconnectNodes(branch, 0, onTrue, 0);
    branch->parameter(0)->setValue(true);
    branch->execute(0, false);
    EXPECT_EQ(branch->nextNodeToRun().lock(), nullptr);
    EXPECT_EQ(branch->nextNodeInPort(), -1);
}

// False is not linked, so each pass ends at the Branch and control returns to the loop, not to the
// end of the run. With parameter 1 set to 1 the body runs twice, then the loop leaves through port
// 2 to "Done". The linked "True" step never runs.
TEST(Branch, InsideALoopBodyAnEndedChainGoesBackToTheLoop)
{
    ensureFlowParameterTypes();
    RunContextDouble context;
    auto loop = cloneOf(&Instantiate_ForLoopNode);
    loop->parameter(1)->setValue(std::int32_t(1));
    auto branch = cloneOf(&Instantiate_BranchNode);
    branch->parameter(0)->setValue(false);
    auto onTrue = makeStep(QStringLiteral("True"));
    auto done = makeStep(QStringLiteral("Done"));
    // A braced list in a range-for needs a single element type, so the loop and branch pointers
    // are converted to the base class.
    for (const auto& node :
         {std::shared_ptr<BaseNodeDataModel>(loop), std::shared_ptr<BaseNodeDataModel>(branch), onTrue, done})
        context.addNode(node);
    Connect::connectNodes(loop, 0, branch, 0);
    Connect::connectNodes(branch, 0, onTrue, 0);
    Connect::connectNodes(loop, 2, done, 0);
    context.start(loop);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.executedCaptions(),
              (QStringList{"For Loop", "Branch", "For Loop", "Branch", "For Loop", "Done"}));
}

} // namespace branchTest
