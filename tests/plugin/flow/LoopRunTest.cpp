/*
 * Runs the loop nodes through the real queue and checks the passes by the order of entries in the
 * command log. A loop's body is a chain that simply ends; the run then comes back to the loop,
 * which starts another pass or leaves by loop_end. Covered are counting, breaking, nesting,
 * cancelling, the clipboard list, and a loop wrapped in a custom node. Most checks compare entries
 * of the form "node id:count".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/flow/EditorClipboard.h"
#include "plugin/model/flow/GetValueNodeModel.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace loopRunTest {

using namespace plugin;
using namespace plugin::test;

namespace {

using Log = std::vector<std::string>;

// Start -> For(1) [body: command 10 with count <- index] -> loop_end:
// command 20 with count <- index.
void addCountingFor(FlowGraph& graph, std::int32_t first, std::int32_t last)
{
    // Both commands read the loop's index through a link, so the log shows the value at the moment
    // the command runs. A failed ASSERT leaves this helper, not the test that called it.
    graph.add(1, "ForLoop");
    graph.add(10, "TestCommand");
    graph.add(20, "TestCommand");
    graph.setInput(1, "first_index", first);
    graph.setInput(1, "last_index", last);
    ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
    ASSERT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    ASSERT_TRUE(graph.link(1, "index", 10, "count"));
    ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    ASSERT_TRUE(graph.link(1, "index", 20, "count"));
}

struct ForCase
{
    std::int32_t first;
    std::int32_t last;
    Log expected;
};

class ForLoopRunTest : public ::testing::TestWithParam<ForCase>
{
};

} // namespace

// Both bounds belong to the range, and a first index above the last counts down. Once the loop has
// completed, its index output is 0 again, hence "20:0" after any range.
TEST_P(ForLoopRunTest, BodySeesEveryIndexInclusiveThenCompletedSeesZero)
{
    FlowGraph graph;
    addCountingFor(graph, GetParam().first, GetParam().last);
    graph.run();
    EXPECT_EQ(commandLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ForLoopRunTest,
                         ::testing::Values(ForCase{1, 3, {"10:1", "10:2", "10:3", "20:0"}},
                                           ForCase{3, 1, {"10:3", "10:2", "10:1", "20:0"}},
                                           ForCase{2, 2, {"10:2", "20:0"}},
                                           ForCase{3, 0, {"10:3", "10:2", "10:1", "10:0", "20:0"}}));

TEST(LoopRunTest, ForWithBreakSetRunsTheBodyOnce)
{
    FlowGraph graph;
    addCountingFor(graph, 1, 5);
    // Break is already set when the loop is entered, yet the first pass still runs: this loop
    // looks at it after a pass. WhileLoop, tested below, looks before.
    graph.setInput(1, "break", true);
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"10:1", "20:0"}));
}

TEST(LoopRunTest, ForWithAnEmptyBodyCountsThroughItsRange)
{
    FlowGraph graph;
    graph.add(1, "ForLoop");
    graph.add(20, "TestCommand");
    graph.setInput(1, "last_index", 3);
    ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
    ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"20:0"}));
    // With nothing linked to loop_body the log cannot show whether the loop counted at all; the
    // number of steps can. A loop that jumped straight to loop_end would take fewer.
    EXPECT_EQ(graph.context().stepCounter(), 6u);
}

TEST(LoopRunTest, NestedLoopRestartsOnEveryOuterPass)
{
    FlowGraph graph;
    graph.add(1, "ForLoop");
    graph.add(2, "ForLoop");
    graph.add(10, "TestCommand");
    graph.add(11, "TestCommand");
    graph.add(20, "TestCommand");
    // Both loops count from 1 to 2. The inner one must start at 1 again on the second outer pass,
    // and command 11, behind the inner loop_end, logs the outer index to show which pass it was.
    for (std::uint32_t loop : {1u, 2u}) {
        graph.setInput(loop, "first_index", 1);
        graph.setInput(loop, "last_index", 2);
    }
    ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
    ASSERT_TRUE(graph.link(1, "loop_body", 2, "sequence"));
    ASSERT_TRUE(graph.link(2, "loop_body", 10, "sequence"));
    ASSERT_TRUE(graph.link(2, "index", 10, "count"));
    ASSERT_TRUE(graph.link(2, "loop_end", 11, "sequence"));
    ASSERT_TRUE(graph.link(1, "index", 11, "count"));
    ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"10:1", "10:2", "11:1", "10:1", "10:2", "11:2", "20:0"}));
}

TEST(LoopRunTest, WhileTestsBreakOnEveryArrival)
{
    struct Case
    {
        std::string name;
        bool defineStop;
        bool stopAtEntry;
        Log expected;
    };
    const Case cases[] = {
        // Break true on arrival: straight to loop_end.
        {"break at entry", true, true, {"20:0"}},
        // The body sets the variable that Break reads: one pass.
        {"break from the body", true, false, {"10:0", "20:0"}},
        // Break reads an undefined variable: -50 and out by loop_end.
        {"unreadable break", false, false, {"20:0"}},
    };
    for (const Case& c : cases) {
        FlowGraph graph;
        if (c.defineStop)
            graph.context().defineVariable(0, "stop", c.stopAtEntry);
        graph.add(1, "WhileLoop");
        graph.add(2, "GetValue");
        graph.as<GetValueNodeModel>(2)->setSource(0, GetValueNodeModel::Variable, "stop");
        graph.add(10, "TestCommand");
        graph.add(11, "SetVariable");
        graph.add(20, "TestCommand");
        // Node 11 stores true in "stop" at the end of the body. On the next arrival the loop reads
        // Break afresh through node 2, so exactly one pass is logged.
        rapidjson::Document setter;
        setter.Parse(R"({"parameters": {"var_name": "stop", "var_type": 0,
                                        "var_value": {"type": 0, "value": true}}})");
        ASSERT_TRUE(graph.node(11)->loadFromJson(setter, 252));
        ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
        ASSERT_TRUE(graph.link(2, "result", 1, "break"));
        ASSERT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
        ASSERT_TRUE(graph.link(10, "sequence", 11, "sequence"));
        ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
        graph.run();
        EXPECT_EQ(commandLog(), c.expected) << c.name;
    }
}

TEST(LoopRunTest, CancelledRunStartsTheLoopFreshNextTime)
{
    FlowGraph graph;
    addCountingFor(graph, 1, 3);
    // A body step that cancels the run at its second pass.
    int passes = 0;
    // The lambda holds references to the graph and the counter, so both must live as long as the
    // node is run. It reports success even on the pass that stops the run, so the stop comes from
    // the context and not from a failed node.
    auto cancel = std::make_shared<SequenceNodeDataModel>(
        [&graph, &passes](BaseNodeDataModel& node, bool) {
            if (++passes == 2)
                graph.context().stop();
            node.nodeExecuted(noErr);
            return true;
        },
        u"Cancel", "Cancel", false, true);
    // The registry does not make this node, so its port data is created here, before the graph
    // takes it and links it by port name.
    cancel->createPortData();
    graph.add(11, cancel);
    ASSERT_TRUE(graph.link(10, "sequence", 11, "sequence"));
    graph.run();
    // The second pass logs before it cancels, so "10:2" is present while the third pass and
    // loop_end are not.
    EXPECT_EQ(commandLog(), (Log{"10:1", "10:2"}));
    commandLog().clear();
    // The counter goes on from 10 and never equals 2 again, so the second run is not cancelled. It
    // must count from 1, not go on from where the first run stopped.
    passes = 10;
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"10:1", "10:2", "10:3", "20:0"}));
}

namespace {

// Returns its names whatever the mask is and records the masks it was asked with, so a test can
// check both the mask and the number of calls.
class FakeClipboard : public EditorClipboardService
{
public:
    bool hasFileList() override { return !names.empty(); }
    std::vector<std::u16string> fileList(const std::u16string& mask) override
    {
        masks.push_back(mask);
        return names;
    }
    std::vector<std::u16string> names;
    std::vector<std::u16string> masks;
};

// Clears the global service when the test is left, including by a failed ASSERT, so that later
// tests do not find this one's clipboard.
struct ClipboardScope
{
    explicit ClipboardScope(std::shared_ptr<EditorClipboardService> service)
    {
        setEditorClipboardService(std::move(service));
    }
    ~ClipboardScope() { setEditorClipboardService(nullptr); }
};

} // namespace

TEST(LoopRunTest, ClipboardLoopWalksTheEditorsFileNames)
{
    auto clipboard = std::make_shared<FakeClipboard>();
    clipboard->names = {u"a.psd", u"b.psd"};
    ClipboardScope scope(clipboard);
    FlowGraph graph;
    graph.add(1, "LoopClipboardFileList");
    graph.add(10, "TestCommand");
    graph.add(20, "TestCommand");
    graph.setInput(1, "mask", std::u16string(u"*.psd"));
    ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
    ASSERT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    ASSERT_TRUE(graph.link(1, "index", 10, "count"));
    ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    ASSERT_TRUE(graph.link(1, "count", 20, "count"));
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"10:0", "10:1", "20:2"}));
    // Two passes but one recorded mask: the list is fetched once for the run, not once for each
    // pass.
    EXPECT_EQ(clipboard->masks, std::vector<std::u16string>{u"*.psd"});
    ValueHolder name;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    // Output 1 is the file name. After the loop has ended it gives the first name again, not the
    // last one visited.
    ASSERT_TRUE(graph.node(1)->computeOutput(1, name, lifetime));
    EXPECT_EQ(std::any_cast<std::u16string>(name), u"a.psd");

    // Without an editor the loop ends at once.
    setEditorClipboardService(nullptr);
    // run() keeps the log, so the entries of the first run are removed by hand.
    commandLog().clear();
    graph.run();
    EXPECT_EQ(commandLog(), (Log{"20:0"}));
}

TEST(LoopRunTest, CustomNodeWithAnInnerLoopBecomesALoopOfTheOuterGraph)
{
    // The types are registered here because the definition is put together before FlowGraph, whose
    // constructor would otherwise do it.
    registerTestNodeTypes();
    const auto registry = TypesRegistry::instance();
    auto definition = std::make_shared<CustomNodeInfo>();
    definition->name = "EachIndex";
    definition->inputs.push_back(registry->createPortSettings(-1, "in"));
    // Type -1 marks a sequence port and 1 an Integer one. The custom node thus has two ways out,
    // "out" and "each", and one value.
    for (const auto& [id, type] : std::vector<std::pair<std::string, std::int32_t>>{
             {"out", -1}, {"value", 1}, {"each", -1}}) {
        auto output = std::make_shared<VariableData>();
        output->setType(type);
        output->id = id;
        definition->outputs.push_back(output);
    }
    ByteVector forData;
    writeBinaryBool(forData, false);
    writeBinaryUInt16(forData, 2);
    for (const auto& [id, value] : std::vector<std::pair<std::string, std::int32_t>>{{"first_index", 1},
                                                                                      {"last_index", 3}}) {
        writeBinaryString(forData, id);
        // The 9 bytes are a bool (1), the int32 value type (4) and the int32 value (4). The inner
        // loop runs from 1 to 3.
        writeBinaryUInt32(forData, 9);
        writeBinaryBool(forData, false);
        writeBinaryInt32(forData, 1);
        writeBinaryInt32(forData, value);
    }
    GraphBlock inner;
    inner.magic(252, false, false).u32(0).u32(3);
    inner.node(1, "InputsNode", {}).node(2, "ForLoop", forData).node(3, "OutputsNode", {});
    // Four connections: "in" starts the loop, its body leads to "each", its end to "out", and its
    // index to "value". The outer port names appear here as the ports of the InputsNode and
    // OutputsNode.
    inner.u32(4);
    inner.u32(1).text("in").u32(1).u32(2).text("sequence");
    inner.u32(2).text("loop_body").u32(1).u32(3).text("each");
    inner.u32(2).text("loop_end").u32(1).u32(3).text("out");
    inner.u32(2).text("index").u32(1).u32(3).text("value");
    // No waypoints and no comments; both counts have to be written even when they are zero.
    inner.u32(0).u32(0);
    definition->algorithmData = inner.block();

    FlowGraph graph;
    graph.add(1, std::make_shared<CustomNodeModel>(definition));
    graph.add(10, "TestCommand");
    graph.add(20, "TestCommand");
    ASSERT_TRUE(graph.link(0, "start", 1, "in"));
    ASSERT_TRUE(graph.link(1, "each", 10, "sequence"));
    ASSERT_TRUE(graph.link(1, "value", 10, "count"));
    ASSERT_TRUE(graph.link(1, "out", 20, "sequence"));
    graph.run();
    // The inner loop has no body of its own: a pass leaves by "each", and when the outer chain
    // ends the run returns into the custom node for the next index. Command 20 has no link on its
    // count, so its 0 is not the loop's index.
    EXPECT_EQ(commandLog(), (Log{"10:1", "10:2", "10:3", "20:0"}));
}

} // namespace loopRunTest
