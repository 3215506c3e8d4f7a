// Runs through the run-context double: the execute protocol of the nodes.
#include <gtest/gtest.h>

#include <QTimer>

#include "base/catalogue/NodeDescription.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {
// A command that records the flag it ran with and reports result, at once or
// from the event loop.
struct Recorder
{
    std::vector<bool> flags;
};

std::shared_ptr<BaseNodeDataModel> recordingCommand(const std::string& caption,
                                                    std::shared_ptr<Recorder> recorder, OSErr result,
                                                    bool later, bool checkable = false)
{
    NodeDescription d = describeCommandNode(
        [recorder, result, later](CatalogueNode& node, bool flag) {
            recorder->flags.push_back(flag);
            if (!later) {
                node.reportExecuted(result);
                return;
            }
            CatalogueNode* target = &node;
            QTimer::singleShot(1, [target, result] { target->reportExecuted(result); });
        },
        caption, "Test" + caption, checkable);
    return prototypeFromDescription(d)->clone(false);
}

// A loop for the double's stack: its output 0 leads to the body, which it
// runs `rounds` times, then the run goes on with `after`.
class CountingLoop : public SequenceNodeDataModel
{
public:
    explicit CountingLoop(int rounds)
        : SequenceNodeDataModel(nullptr, "Loop", "TestLoop", false, true, true)
        , m_rounds(rounds)
    {}

    void execute(int entryPort, bool) override
    {
        m_entryPort = entryPort;
        ++m_done;
        reportExecuted(noErr);
    }
    bool isLoop() const override { return true; }
    bool isCompleted() const override { return m_done > m_rounds; }
    void resetLoopState() override { m_done = 0; }
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override
    {
        return isCompleted() ? m_after : m_nextNodeLink;
    }
    void setAfter(std::shared_ptr<BaseNodeDataModel> after) { m_after = after; }

private:
    int m_rounds;
    int m_done = 0;
    std::weak_ptr<BaseNodeDataModel> m_after;
};

class NodeRun : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }

    std::shared_ptr<BaseNodeDataModel> start = std::make_shared<StartModel>(false);
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    RunContextDouble context;
};
} // namespace

TEST_F(NodeRun, StartAloneFinishesAfterItself)
{
    context.addNode(start);
    context.start(start);
    EXPECT_TRUE(context.steps().isEmpty()) << "the run goes on from the event loop only";
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.executedCaptions(), QStringList{"Start"});
    EXPECT_TRUE(context.isFinished());
    EXPECT_EQ(context.releasedNodes(), 1);
}

TEST_F(NodeRun, ChainRunsInOrderWithEntryPorts)
{
    const auto first = recordingCommand("First", recorder, noErr, false);
    const auto second = recordingCommand("Second", recorder, kErrBWer, true, true);
    const auto third = recordingCommand("Third", recorder, noErr, false);
    for (const auto& node : {start, first, second, third}) {
        context.addNode(node);
    }
    RunContextDouble::connectNodes(start, 0, first, 0);
    RunContextDouble::connectNodes(first, 0, second, 1);
    RunContextDouble::connectNodes(second, 0, third, 0);
    context.start(start, true);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.executedCaptions(), (QStringList{"Start", "First", "Second", "Third"}));
    EXPECT_EQ(context.startedCaptions(), (QStringList{"Start", "First", "Second", "Third"}));
    const QList<RunContextDouble::Step>& steps = context.steps();
    EXPECT_EQ(steps[1].entryPort, 0);
    EXPECT_EQ(steps[2].entryPort, 1) << "a checkable node is entered through port 1";
    EXPECT_EQ(steps[2].result, kErrBWer) << "the result is reported; the run goes on";
    EXPECT_EQ(recorder->flags, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(context.releasedNodes(), 4);
}

TEST_F(NodeRun, BaseExecuteReportsBeforeReturning)
{
    std::vector<OSErr> executed;
    QObject::connect(start.get(), &BaseNodeDataModel::nodeExecuted,
                     [&executed](BaseNodeDataModel*, OSErr result) { executed.push_back(result); });
    start->execute(5, false);
    EXPECT_EQ(executed, std::vector<OSErr>{noErr});
    EXPECT_EQ(start->storedEntryPort(), 5);
}

TEST_F(NodeRun, StopFlagEndsTheRun)
{
    const auto first = recordingCommand("First", recorder, noErr, false);
    const auto second = recordingCommand("Second", recorder, noErr, false);
    for (const auto& node : {start, first, second}) {
        context.addNode(node);
    }
    RunContextDouble::connectNodes(start, 0, first, 0);
    RunContextDouble::connectNodes(first, 0, second, 0);
    QObject::connect(&context, &RunContextDouble::nodeStarted, &context, [this](const QString& caption) {
        if (caption == "First") {
            context.requestStop();
        }
    });
    context.start(start);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.executedCaptions(), (QStringList{"Start", "First"}));
    EXPECT_FALSE(context.isFinished());
    EXPECT_EQ(context.releasedNodes(), 0);
}

TEST_F(NodeRun, LoopsReturnThroughTheStack)
{
    const auto loop = std::make_shared<CountingLoop>(3);
    const auto body = recordingCommand("Body", recorder, noErr, true);
    const auto after = recordingCommand("After", recorder, noErr, false);
    for (const std::shared_ptr<BaseNodeDataModel>& node :
         {start, std::shared_ptr<BaseNodeDataModel>(loop), body, after}) {
        context.addNode(node);
    }
    RunContextDouble::connectNodes(start, 0, loop, 0);
    RunContextDouble::connectNodes(loop, 0, body, 0);
    loop->setAfter(after);
    context.start(start);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.executedCaptions(),
              (QStringList{"Start", "Loop", "Body", "Loop", "Body", "Loop", "Body", "Loop", "After"}));
    for (const RunContextDouble::Step& step : context.steps()) {
        if (step.caption == "Loop") {
            EXPECT_EQ(step.entryPort, 0) << "the loop is re-entered through the port it had";
        }
    }
    // A second run starts from a reset loop.
    context.start(start);
    ASSERT_TRUE(context.runToEnd());
    EXPECT_EQ(context.steps().size(), 9);
}
