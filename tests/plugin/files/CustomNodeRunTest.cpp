/*
 * Runs a custom node inside a small outer graph and checks how its inner flow, results and errors
 * reach the outer chain. Definitions are built as binary graphs, wrapped in a CustomNodeModel
 * between a start node and a command, and run by the queue dispatcher. What happened is read from
 * two records: the shared command log, with entries of node id and count, and the reports kept by
 * the recording context. The later tests nest definitions in each other and check that one which
 * reaches itself is refused, both in a run and by a search over the definitions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/StartModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/custom/CustomNodeCycles.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

using namespace plugin;
using namespace plugin::test;

namespace {

// A run context that records what every node reported.
class RecordingContext : public BaseSceneContext
{
public:
    // Answers true for errors too, so recording does not cut a run short. Where a test sees the
    // chain end, the cause lies in the nodes and not in this answer.
    bool continuesAfter(BaseNodeDataModel& node, OSErr result) override
    {
        reports.emplace_back(node.id(), result);
        return true;
    }
    // In the order of the calls, so front and back are the first and the last node that reported.
    std::vector<std::pair<std::uint32_t, OSErr>> reports;
};

// A definition with a sequence input "in", a sequence output "out" and an
// Integer output "result": Inputs(1).in -> 2 -> 3 [-> Outputs(4).out when
// reachesOutputs]; TestInteger(5).value -> Outputs(4).result.
CustomNodeInfoPtr chainDefinition(bool reachesOutputs)
{
    const auto registry = TypesRegistry::instance();
    auto definition = std::make_shared<CustomNodeInfo>();
    definition->name = "Chain";
    definition->caption = u"Chain";
    // Type -1 makes a sequence port, which carries the flow of the run and no value.
    definition->inputs.push_back(registry->createPortSettings(-1, "in"));
    auto out = std::make_shared<VariableData>();
    out->setType(-1);
    out->id = "out";
    auto result = std::make_shared<VariableData>();
    result->setType(1);
    result->id = "result";
    // The default of the output. It differs from the 55 that the inner graph computes, so a test
    // can tell which of the two it was given.
    result->value->setValue(std::int32_t(-5));
    definition->outputs = {out, result};

    // The parameters of TestInteger: one input named "value" and a block of 9 bytes, made of a
    // one-byte flag, the four-byte type 1 and the four-byte value 55. The stated size has to
    // follow any change to those three fields.
    ByteVector five;
    writeBinaryUInt16(five, 1);
    writeBinaryString(five, "value");
    writeBinaryUInt32(five, 9);
    writeBinaryBool(five, false);
    writeBinaryInt32(five, 1);
    writeBinaryInt32(five, 55);
    GraphBlock graph;
    // The 5 is the node count and must match the five node records that follow.
    graph.magic(252, false, false).u32(0).u32(5);
    graph.node(1, "InputsNode", {})
        .node(2, "TestCommand", commandData(1))
        .node(3, "TestCommand", commandData(2));
    graph.node(4, "OutputsNode", {}).node(5, "TestInteger", five);
    // The group count must agree with the groups written below, the last of which depends on the
    // same flag.
    graph.u32(reachesOutputs ? 4 : 3);
    // A group is the source node and its port, the number of targets, then a node and port for
    // each target. This one links "in" of node 1 to "sequence" of node 2.
    graph.u32(1).text("in").u32(1).u32(2).text("sequence");
    graph.u32(2).text("sequence").u32(1).u32(3).text("sequence");
    graph.u32(5).text("value").u32(1).u32(4).text("result");
    if (reachesOutputs)
        graph.u32(3).text("sequence").u32(1).u32(4).text("out");
    // No waypoints and no comments.
    graph.u32(0).u32(0);
    definition->algorithmData = graph.block();
    // The same version as in the graph's header word above.
    definition->algorithmVersion = 252;
    return definition;
}

// Start(10) -> custom(11).out -> TestCommand(12).
struct OuterGraph
{
    RecordingContext context;
    std::shared_ptr<StartModel> start = std::make_shared<StartModel>();
    std::shared_ptr<CustomNodeModel> custom;
    NodeModelPtr after;

    explicit OuterGraph(const CustomNodeInfoPtr& definition)
    {
        custom = std::make_shared<CustomNodeModel>(definition);
        after = BrindlewickRegistry::instance()->createNode("TestCommand", false);
        // The ids have to be the ones used as keys in linkAll below.
        start->setId(10);
        custom->setId(11);
        after->setId(12);
        for (const NodeModelPtr& node : {NodeModelPtr(start), NodeModelPtr(custom), after})
            context.addNode(node);
        // Pairs of node id and port index: output 0 of 10 leads to input 0 of 11, and output 0 of
        // 11, "out", to input 0 of 12. Output 1, "result", stays unconnected and is asked for
        // directly by the tests.
        linkAll({{10, start}, {11, custom}, {12, after}}, {{{10, 0}, {{11, 0}}}, {{11, 0}, {{12, 0}}}});
        context.attachNodes();
    }

    void run()
    {
        // Clears what an earlier run left, so run may be called more than once on the same graph.
        context.resetRun();
        // The queue begins at the node the start node leads to, on the port the link enters, so
        // the start node itself is not executed here.
        ExecutionQueueDispatcher(context).start(start->nextNode(), start->nextNodeInPort());
    }
};

class CustomNodeRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTestNodeTypes();
        // The log and the preset command results are shared by the tests in this process, so both
        // are emptied before each one.
        commandLog().clear();
        clearCommandResults();
    }
    // A failure preset by one test must not reach tests outside this fixture.
    void TearDown() override { clearCommandResults(); }
};

} // namespace

TEST_F(CustomNodeRunTest, InnerFlowThatReachesOutputsGoesOnInTheOuterGraph)
{
    OuterGraph graph(chainDefinition(true));
    graph.run();
    // Entries read as node id and count. The inner commands 2 and 3 run before the outer 12, whose
    // count is still 0 because no data was loaded into it.
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"2:1", "3:2", "12:0"}));
    // The outer step counter continues from the inner steps.
    EXPECT_EQ(graph.after->step(), 4u);
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    // Index 1 is "result". Its value comes through the Outputs node from TestInteger, so 55 is
    // expected and not the default -5.
    ASSERT_TRUE(graph.custom->computeOutput(1, value, lifetime));
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 55);
}

TEST_F(CustomNodeRunTest, InnerFlowThatNeverReachesOutputsEndsTheOuterChain)
{
    OuterGraph graph(chainDefinition(false));
    graph.run();
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"2:1", "3:2"}));
    ASSERT_FALSE(graph.context.reports.empty());
    // Not reaching the Outputs node is no error: the custom node reports noErr under its outer id,
    // and command 12 is just not run.
    EXPECT_EQ(graph.context.reports.back(), (std::pair<std::uint32_t, OSErr>{11, noErr}));
}

TEST_F(CustomNodeRunTest, FirstFailingInnerNodeEndsTheInnerRunAndIsReported)
{
    // The 2 is a node id, not a count: command 2 still logs its entry "2:1" and then fails, and
    // command 3, whose count is 2, is not reached.
    setCommandResult(2, kErrBWer);
    OuterGraph graph(chainDefinition(true));
    graph.run();
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"2:1"}));
    // A single report under id 11 shows that the inner nodes do not report to the outer context;
    // the custom node passes their error on as its own.
    ASSERT_EQ(graph.context.reports.size(), 1u);
    EXPECT_EQ(graph.context.reports[0], (std::pair<std::uint32_t, OSErr>{11, kErrBWer}));
}

TEST_F(CustomNodeRunTest, StoppedRunReleasesTheNestedContext)
{
    OuterGraph graph(chainDefinition(true));
    graph.run();
    // The nested context outlives the run, which lets outputs be computed from the inner graph
    // afterwards.
    ASSERT_NE(graph.custom->runContext(), nullptr);
    graph.context.stop();
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(graph.custom->computeOutput(1, value, lifetime));
    // With the nested context released the output falls back on its default, -5, where the same
    // call after a finished run gives 55.
    EXPECT_EQ(std::any_cast<std::int32_t>(value), -5);
    // Checked after computeOutput, so it also shows that asking for an output does not build the
    // context again.
    EXPECT_EQ(graph.custom->runContext(), nullptr);

    // The next run builds the nested context again.
    commandLog().clear();
    graph.run();
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"2:1", "3:2", "12:0"}));
}

TEST_F(CustomNodeRunTest, UnreadableGraphReportsBWer)
{
    auto definition = chainDefinition(true);
    // Two bytes are too few for a graph. The block is replaced before the outer graph is built
    // over the definition.
    definition->algorithmData = std::make_shared<ByteArray>(2);
    OuterGraph graph(definition);
    graph.run();
    EXPECT_TRUE(commandLog().empty());
    ASSERT_EQ(graph.context.reports.size(), 1u);
    EXPECT_EQ(graph.context.reports[0].second, kErrBWer);
}

namespace {

// "Leaf": Inputs(1).in -> TestCommand(2, count 7) -> Outputs(3).out.
// "Outer": Inputs(1).in -> Leaf(2).in, Leaf(2).out -> Outputs(3).out.
CustomNodeInfoPtr sequenceDefinition(const std::string& name, const std::string& innerType,
                                     bool innerIsCustom)
{
    const auto registry = TypesRegistry::instance();
    auto definition = std::make_shared<CustomNodeInfo>();
    definition->name = name;
    definition->caption = u"Nested";
    definition->inputs.push_back(registry->createPortSettings(-1, "in"));
    auto out = std::make_shared<VariableData>();
    out->setType(-1);
    out->id = "out";
    definition->outputs = {out};
    ByteVector noInputs;
    writeBinaryUInt16(noInputs, 0);
    // Port names depend on the kind of inner node: a custom node has the ports its definition
    // names, "in" and "out", while TestCommand calls both of its ports "sequence". A wrong name
    // here would leave the connection out.
    const std::string innerIn = innerIsCustom ? "in" : "sequence";
    const std::string innerOut = innerIsCustom ? "out" : "sequence";
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(3);
    graph.node(1, "InputsNode", {});
    // A custom inner node is written with a parameter count of 0 and the custom flag, so its type
    // name is looked up among the definitions.
    graph.node(2, innerType, innerIsCustom ? noInputs : commandData(7), innerIsCustom);
    graph.node(3, "OutputsNode", {});
    graph.u32(2);
    graph.u32(1).text("in").u32(1).u32(2).text(innerIn);
    graph.u32(2).text(innerOut).u32(1).u32(3).text("out");
    graph.u32(0).u32(0);
    definition->algorithmData = graph.block();
    definition->algorithmVersion = 252;
    return definition;
}

} // namespace

TEST_F(CustomNodeRunTest, NestedCustomNodesAreMadeOverTheActionsOwnDefinitions)
{
    const CustomNodeInfoPtr leaf = sequenceDefinition("Leaf", "TestCommand", false);
    const CustomNodeInfoPtr outer = sequenceDefinition("Outer", "Leaf", true);
    // Another action's run has replaced the registry's definitions meanwhile.
    BrindlewickRegistry::instance()->clearCustomNodes();
    OuterGraph graph(outer);
    graph.context.setCustomNodes({{"Leaf", leaf}, {"Outer", outer}});
    // The constructor has already attached the nodes, but before the context knew these
    // definitions, so they are attached once more.
    graph.context.attachNodes();
    graph.run();
    // "2:7" comes from the command inside Leaf, two levels down. Flow then passes out through both
    // Outputs nodes to command 12.
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"2:7", "12:0"}));
}

// Definitions that reach themselves, directly ("Self" holds a "Self") or
// through another ("Ping" holds "Pong", which holds "Ping"), as two library
// nodes can by name: the inner node of the definition already running is
// refused, so the custom node fails with 'BWer' instead of recursing.
TEST_F(CustomNodeRunTest, ACustomNodeThatReachesItselfFailsInsteadOfRecursing)
{
    // Each case carries its own table, so a name can be resolved just to the definitions listed
    // with it.
    const struct
    {
        const char* outer;
        std::map<std::string, CustomNodeInfoPtr> definitions;
    } cases[] = {
        {"Self", {{"Self", sequenceDefinition("Self", "Self", true)}}},
        {"Ping", {{"Ping", sequenceDefinition("Ping", "Pong", true)}, {"Pong", sequenceDefinition("Pong", "Ping", true)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outer);
        commandLog().clear();
        OuterGraph graph(c.definitions.at(c.outer));
        graph.context.setCustomNodes(c.definitions);
        graph.context.attachNodes();
        // Capture covers the run alone, and must be ended by GetCapturedStderr before the next
        // pass starts another one.
        testing::internal::CaptureStderr();
        graph.run();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("contains itself"), std::string::npos) << errors;
        ASSERT_FALSE(graph.context.reports.empty());
        // The first report already is the outer custom node's failure. The refusal deeper down is
        // not reported under an inner id.
        EXPECT_EQ(graph.context.reports[0], std::make_pair(std::uint32_t(11), OSErr(kErrBWer)));
        // The inner flow never reached the Outputs node: the outer chain ends.
        EXPECT_TRUE(commandLog().empty());
    }
}

// The same definitions are refused when an action holding them is loaded:
// the search names one that reaches itself, and passes definitions that
// only nest.
TEST_F(CustomNodeRunTest, ALoadFindsTheDefinitionsThatReachThemselves)
{
    const CustomNodeInfoPtr leaf = sequenceDefinition("Leaf", "TestCommand", false);
    const CustomNodeInfoPtr outer = sequenceDefinition("Outer", "Leaf", true);
    const CustomNodeInfoPtr self = sequenceDefinition("Self", "Self", true);
    const CustomNodeInfoPtr ping = sequenceDefinition("Ping", "Pong", true);
    const CustomNodeInfoPtr pong = sequenceDefinition("Pong", "Ping", true);
    // One table holds both the sound definitions and those with a cycle, so Outer and Leaf also
    // show that a cycle elsewhere in the table does not count against a node that cannot reach it.
    const CustomNodeTable definitions{{"Leaf", leaf}, {"Outer", outer}, {"Self", self}, {"Ping", ping}, {"Pong", pong}};
    const struct
    {
        CustomNodeInfoPtr held;
        // Empty when nothing reaches itself. Ping and Pong lie on the same cycle, and the name
        // expected is that of the definition held by the node, so the two cases differ.
        std::string found;
    } cases[] = {{outer, ""}, {leaf, ""}, {self, "Self"}, {ping, "Ping"}, {pong, "Pong"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held->name);
        const NodeTable nodes{{1, std::make_shared<StartModel>()}, {2, std::make_shared<CustomNodeModel>(c.held)}};
        EXPECT_EQ(selfReachingCustomNode(nodes, definitions), c.found);
    }
    // Without a custom node among the nodes there is nothing to follow, even though the table
    // still holds cycles.
    EXPECT_EQ(selfReachingCustomNode({{1, std::make_shared<StartModel>()}}, definitions), "");
}
