/*
 * Runs For and While loops through a test run context and compares both the values their bodies
 * read and the exact sequence of executed nodes. Helpers create loops and steps and add them to
 * the shared context; the tests link them and start at the outermost node. Body steps note what
 * they read or count passes, and value sources turn those counts into a Break input that changes
 * during the run. Ranges up to the integer limits, nested loops, missing links and a stopped run
 * are covered.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace forWhileLoopTest {

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using Connect = RunContextDouble;

class LoopRunTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureFlowParameterTypes(); }

    // Parameters 0, 1 and 2 are first index, last index and Break, on input ports 1 to 3. The loop
    // joins the context here but still has no links.
    std::shared_ptr<ForLoopNodeModel> forLoop(std::int32_t first, std::int32_t last, bool breakValue = false)
    {
        auto loop = cloneOf(&Instantiate_ForLoopNode);
        loop->parameter(0)->setValue(first);
        loop->parameter(1)->setValue(last);
        loop->parameter(2)->setValue(breakValue);
        context.addNode(loop);
        return loop;
    }
    // A body node whose input 0 reads the loop's Index.
    std::shared_ptr<BaseNodeDataModel> recorder(const QString& caption, std::vector<int>& seen,
                                                const std::shared_ptr<BaseNodeDataModel>& loop)
    {
        auto node = makeStep(
            caption, [&seen](BaseNodeDataModel& n) { seen.push_back(readIntegerInput(n, 0)); }, 1);
        // The loop's output 1 is Index and goes to port 1, which readIntegerInput addresses as
        // parameter 0. The vector is held by reference, so it must outlive the run.
        Connect::connectNodes(loop, 1, node, 1);
        context.addNode(node);
        return node;
    }
    std::shared_ptr<BaseNodeDataModel> step(const QString& caption,
                                            std::function<void(BaseNodeDataModel&)> f = {})
    {
        auto node = makeStep(caption, std::move(f));
        context.addNode(node);
        return node;
    }
    void runFrom(const std::shared_ptr<BaseNodeDataModel>& first)
    {
        // Whether the run finished is left to the caller, because a stopped run also makes
        // runToEnd succeed.
        context.start(first);
        ASSERT_TRUE(context.runToEnd());
    }

    RunContextDouble context;
};

// "For Loop", then ("Body", "For Loop") once per pass, then "Done".
QStringList loopSteps(const QString& loop, int passes)
{
    // The loop appears once more than the body, since a last re-entry is needed to find the end.
    // Two passes give loop, Body, loop, Body, loop, Done.
    QStringList steps{loop};
    for (int i = 0; i < passes; ++i)
        steps << QStringLiteral("Body") << loop;
    steps << QStringLiteral("Done");
    return steps;
}

struct ForCase
{
    const char* name;
    std::int32_t first;
    std::int32_t last;
    // Sets Break before the run starts; the loop still makes its first pass.
    bool breakFromStart;
    std::vector<int> passes;
};

void PrintTo(const ForCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForLoopRun : public LoopRunTest, public ::testing::WithParamInterface<ForCase>
{
};

} // namespace

TEST_P(ForLoopRun, BodySeesEveryIndexThenCompletedSeesZero)
{
    const ForCase& c = GetParam();
    auto loop = forLoop(c.first, c.last, c.breakFromStart);
    std::vector<int> seen, after;
    auto body = recorder(QStringLiteral("Body"), seen, loop);
    auto done = recorder(QStringLiteral("Done"), after, loop);
    Connect::connectNodes(loop, 0, body, 0);
    Connect::connectNodes(loop, 2, done, 0);
    runFrom(loop);
    EXPECT_TRUE(context.isFinished());
    EXPECT_EQ(seen, c.passes);
    // Done reads Index through the same link type as the body, so the loop must have reset it to 0
    // before Completed is followed.
    EXPECT_EQ(after, std::vector<int>{0});
    EXPECT_EQ(context.executedCaptions(), loopSteps(QStringLiteral("For Loop"), int(c.passes.size())));
    for (const RunContextDouble::Step& s : context.steps())
        EXPECT_EQ(s.result, noErr);
}

// A first index above the last one counts down, as in 3, 2, 1, 0. In break_at_entry one pass still
// runs, because Break is looked at only on re-entry. The rows at the integer limits need the loop
// to stop without stepping past its last index, which would overflow.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ForLoopRun,
    ::testing::Values(ForCase{"up", 1, 3, false, {1, 2, 3}}, ForCase{"down", 3, 0, false, {3, 2, 1, 0}},
                      ForCase{"single", 5, 5, false, {5}}, ForCase{"break_at_entry", 1, 3, true, {1}},
                      ForCase{"negative", -1, -3, false, {-1, -2, -3}},
                      ForCase{"up_to_max", kMax - 2, kMax, false, {kMax - 2, kMax - 1, kMax}},
                      ForCase{"down_to_min", kMin + 1, kMin, false, {kMin + 1, kMin}},
                      ForCase{"max_alone", kMax, kMax, false, {kMax}}),
    [](const ::testing::TestParamInfo<ForCase>& info) { return std::string(info.param.name); });

TEST_F(LoopRunTest, ForLoopBreakLinkedDuringTheSecondPass)
{
    int passes = 0;
    auto loop = forLoop(1, 5);
    // Evaluated at each read: it turns true during the second pass, and the loop notices when it
    // is entered again, so index 3 is never reached.
    auto breakSource = makeValueSource([&] { return std::make_shared<BooleanNodeData>(passes >= 2); });
    // Port 3 is Break, one higher than its parameter number because of the sequence port.
    Connect::connectNodes(breakSource, 0, loop, 3);
    std::vector<int> seen;
    auto body = makeStep(
        QStringLiteral("Body"),
        [&](BaseNodeDataModel& n) {
            ++passes;
            seen.push_back(readIntegerInput(n, 0));
        },
        1);
    context.addNode(body);
    Connect::connectNodes(loop, 1, body, 1);
    Connect::connectNodes(loop, 0, body, 0);
    Connect::connectNodes(loop, 2, step(QStringLiteral("Done")), 0);
    runFrom(loop);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(context.executedCaptions(), loopSteps(QStringLiteral("For Loop"), 2));
}

TEST_F(LoopRunTest, NestedForLoopRestartsItsCountOnEveryOuterPass)
{
    auto outer = forLoop(1, 2);
    auto inner = forLoop(1, 3);
    std::vector<std::pair<int, int>> seen;
    // Input 0 reads the outer index and input 1 the inner one, through ports 1 and 2.
    auto body = makeStep(
        QStringLiteral("Body"),
        [&](BaseNodeDataModel& n) { seen.emplace_back(readIntegerInput(n, 0), readIntegerInput(n, 1)); }, 2);
    context.addNode(body);
    // The inner loop's Completed output stays unlinked, so when the inner loop is done the run
    // returns to the outer loop.
    Connect::connectNodes(outer, 0, inner, 0);
    Connect::connectNodes(inner, 0, body, 0);
    Connect::connectNodes(outer, 1, body, 1);
    Connect::connectNodes(inner, 1, body, 2);
    Connect::connectNodes(outer, 2, step(QStringLiteral("Done")), 0);
    runFrom(outer);
    const std::vector<std::pair<int, int>> expected{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(seen, expected);
    // Each inner loop enters once, re-enters after each of its three passes,
    // and its last re-entry ends the outer body's chain.
    const QStringList innerRun{"For Loop", "Body", "For Loop", "Body", "For Loop", "Body", "For Loop"};
    // Both loops have the same caption, so this list alone can't tell them apart; the index pairs
    // above do that. It has 18 entries: three outer executions, two inner runs of seven, and Done.
    QStringList expectedSteps{"For Loop"};
    expectedSteps << innerRun << "For Loop" << innerRun << "For Loop"
                  << "Done";
    EXPECT_EQ(context.executedCaptions(), expectedSteps);
    EXPECT_TRUE(context.isFinished());
}

TEST_F(LoopRunTest, UnlinkedBodyCountsThroughAllPasses)
{
    auto loop = forLoop(1, 3);
    std::vector<int> after;
    auto done = recorder(QStringLiteral("Done"), after, loop);
    Connect::connectNodes(loop, 2, done, 0);
    runFrom(loop);
    // Without a body each re-entry follows directly on the last: one entry, three re-entries of
    // which the last completes, then Done.
    EXPECT_EQ(context.executedCaptions(),
              (QStringList{"For Loop", "For Loop", "For Loop", "For Loop", "Done"}));
    EXPECT_EQ(after, std::vector<int>{0});
}

TEST_F(LoopRunTest, UnlinkedCompletedEndsTheRun)
{
    // Counts down from 2 to 1.
    auto loop = forLoop(2, 1);
    std::vector<int> seen;
    Connect::connectNodes(loop, 0, recorder(QStringLiteral("Body"), seen, loop), 0);
    runFrom(loop);
    EXPECT_TRUE(context.isFinished());
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    // The context holds two nodes, the loop and its body, and both are counted as released when
    // the run ends.
    EXPECT_EQ(context.releasedNodes(), 2);
}

TEST_F(LoopRunTest, RunStoppedDuringAForLoopRestartsFromFirstIndex)
{
    auto loop = forLoop(1, 3);
    std::vector<int> seen;
    // Lets only the first run be stopped, so the second can pass index 2 and reach the end.
    bool stopOnce = true;
    auto body = makeStep(
        QStringLiteral("Body"),
        [&](BaseNodeDataModel& n) {
            const int index = readIntegerInput(n, 0);
            seen.push_back(index);
            if (index == 2 && stopOnce) {
                stopOnce = false;
                // The stop is requested inside the body, which still finishes its step; the loop
                // is not entered again, so index 3 is not seen.
                context.requestStop();
            }
        },
        1);
    context.addNode(body);
    Connect::connectNodes(loop, 1, body, 1);
    Connect::connectNodes(loop, 0, body, 0);
    Connect::connectNodes(loop, 2, step(QStringLiteral("Done")), 0);

    runFrom(loop);
    // The run came to a halt without being finished, and the loop is left open at this point.
    EXPECT_FALSE(context.isFinished());
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(loop->isCompleted());

    seen.clear();
    runFrom(loop);
    EXPECT_TRUE(context.isFinished());
    // The new run begins at 1 and not at 3, so starting must clear the state the stopped run left
    // in the loop.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The list covers the second run alone, so the context drops the earlier steps at each start.
    EXPECT_EQ(context.executedCaptions(), loopSteps(QStringLiteral("For Loop"), 3));
}

TEST_F(LoopRunTest, ForLoopIndexOutsideARun)
{
    auto loop = forLoop(4, 6);
    auto index = [&] { return std::static_pointer_cast<IntegerNodeData>(loop->outData(1))->value(); };
    // Before any run the index is 0 and not the first index of 4, and the loop counts as
    // completed.
    EXPECT_EQ(index(), 0);
    EXPECT_TRUE(loop->isCompleted());
    EXPECT_TRUE(loop->isLoop());
    EXPECT_NE(std::dynamic_pointer_cast<SequenceNodeData>(loop->outData(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SequenceNodeData>(loop->outData(2)), nullptr);
    // Opens the loop by hand, as no run context is started in this test; the execute call after it
    // then enters the first pass.
    loop->resetLoopState();
    EXPECT_FALSE(loop->isCompleted());
    loop->execute(3, false);
    EXPECT_EQ(loop->storedEntryPort(), 3);
    EXPECT_EQ(index(), 4);
    EXPECT_FALSE(loop->isCompleted());
}

TEST_F(LoopRunTest, WhileBreakTrueAtEntryRunsNoPass)
{
    auto loop = cloneOf(&Instantiate_WhileLoopNode);
    // Unlike the For Loop, the While Loop tests Break before its first pass, so Body does not run
    // at all.
    loop->parameter(0)->setValue(true);
    context.addNode(loop);
    Connect::connectNodes(loop, 0, step(QStringLiteral("Body")), 0);
    Connect::connectNodes(loop, 1, step(QStringLiteral("Done")), 0);
    runFrom(loop);
    EXPECT_EQ(context.executedCaptions(), (QStringList{"While Loop", "Done"}));
}

TEST_F(LoopRunTest, WhileBreakLinkedBecomesTrueDuringTheThirdPass)
{
    auto loop = cloneOf(&Instantiate_WhileLoopNode);
    context.addNode(loop);
    int passes = 0;
    // The third pass raises the count to 3, and the fourth execution of the loop reads true and
    // completes.
    auto breakSource = makeValueSource([&] { return std::make_shared<BooleanNodeData>(passes >= 3); });
    Connect::connectNodes(breakSource, 0, loop, 1);
    Connect::connectNodes(loop, 0, step(QStringLiteral("Body"), [&](BaseNodeDataModel&) { ++passes; }), 0);
    Connect::connectNodes(loop, 1, step(QStringLiteral("Done")), 0);
    runFrom(loop);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(context.executedCaptions(), loopSteps(QStringLiteral("While Loop"), 3));

    // A second run reads Break again from the start.
    passes = 1;
    // With the count starting at 1, two passes bring it to 3, so the loop ends after two bodies
    // and not three.
    runFrom(loop);
    EXPECT_EQ(context.executedCaptions(), loopSteps(QStringLiteral("While Loop"), 2));
}

TEST_F(LoopRunTest, WhileInsideForRunsAgainOnEveryOuterPass)
{
    auto outer = forLoop(1, 3);
    auto loop = cloneOf(&Instantiate_WhileLoopNode);
    context.addNode(loop);
    int innerPasses = 0;
    auto breakSource =
        makeValueSource([&] { return std::make_shared<BooleanNodeData>(innerPasses % 2 == 0); });
    Connect::connectNodes(breakSource, 0, loop, 1);
    Connect::connectNodes(outer, 0, step(QStringLiteral("Outer"), [&](BaseNodeDataModel&) { ++innerPasses; }),
                          0);
    // The Outer step was created inside the call above, so it is fetched back through the link.
    // nextNode gives a weak pointer, and lock makes it usable.
    const std::shared_ptr<BaseNodeDataModel> outerBody = outer->nextNode(0).lock();
    Connect::connectNodes(outerBody, 0, loop, 0);
    Connect::connectNodes(loop, 0, step(QStringLiteral("Inner"), [&](BaseNodeDataModel&) { ++innerPasses; }),
                          0);
    runFrom(outer);
    // Every outer pass makes innerPasses odd, so the While Loop runs one
    // pass, which makes it even again.
    EXPECT_EQ(innerPasses, 6);
    // Three of the six increments come from Inner, one for each outer pass; the other three come
    // from Outer.
    EXPECT_EQ(context.executedCaptions().count(QStringLiteral("Inner")), 3);
    EXPECT_TRUE(context.isFinished());
}

} // namespace forWhileLoopTest
