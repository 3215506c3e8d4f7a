// The same loop graphs run in both programs' node models: the editor's For
// loops on its run context, the plug-in's on its execution queue. The
// indexes each body reads and the visited steps agree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/flow/ForLoopNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/RunContextDouble.h"
#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace {

using IndexPairs = std::vector<std::pair<int, int>>;

// The editor: outer For [body: inner For [body: record (outer, inner)]],
// then "Done" recording the outer index; one loop when inner is false.
IndexPairs editorRun(std::int32_t first, std::int32_t last, bool nested, int& doneIndex)
{
    ensureFlowParameterTypes();
    RunContextDouble context;
    const auto forLoop = [&context](std::int32_t from, std::int32_t to) {
        auto loop = cloneOf(&Instantiate_ForLoopNode);
        loop->parameter(0)->setValue(from);
        loop->parameter(1)->setValue(to);
        context.addNode(loop);
        return loop;
    };
    IndexPairs seen;
    auto outer = forLoop(first, last);
    std::shared_ptr<ForLoopNodeModel> inner = nested ? forLoop(1, 2) : nullptr;
    auto body = makeStep(
        QStringLiteral("Body"),
        [&](BaseNodeDataModel& n) { seen.emplace_back(readIntegerInput(n, 0), nested ? readIntegerInput(n, 1) : 0); },
        2);
    auto done = makeStep(QStringLiteral("Done"), [&](BaseNodeDataModel& n) { doneIndex = readIntegerInput(n, 0); }, 1);
    context.addNode(body);
    context.addNode(done);
    if (nested) {
        RunContextDouble::connectNodes(outer, 0, inner, 0);
        RunContextDouble::connectNodes(inner, 0, body, 0);
        RunContextDouble::connectNodes(inner, 1, body, 2);
    } else {
        RunContextDouble::connectNodes(outer, 0, body, 0);
    }
    RunContextDouble::connectNodes(outer, 1, body, 1);
    RunContextDouble::connectNodes(outer, 2, done, 0);
    RunContextDouble::connectNodes(outer, 1, done, 1);
    context.start(outer);
    EXPECT_TRUE(context.runToEnd());
    return seen;
}

// The plug-in: the same graph behind its Start node.
IndexPairs pluginRun(std::int32_t first, std::int32_t last, bool nested, int& doneIndex)
{
    using plugin::test::FlowGraph;
    FlowGraph graph;
    IndexPairs seen;
    auto body = std::make_shared<plugin::SequenceNodeDataModel>(
        [&](plugin::BaseNodeDataModel& node, bool) {
            std::int32_t outer = 0;
            std::int32_t inner = 0;
            plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
            node.getTypedInput(0, outer, lifetime);
            node.getTypedInput(1, inner, lifetime);
            seen.emplace_back(outer, inner);
            node.nodeExecuted(noErr);
            return true;
        },
        u"Body", "Body", false, true);
    for (const char* id : {"outer", "inner"})
        body->addInput(plugin::TypesRegistry::instance()->createPortSettings(1, id));
    body->createPortData();
    graph.add(1, "ForLoop");
    graph.setInput(1, "first_index", first);
    graph.setInput(1, "last_index", last);
    graph.add(10, body);
    graph.add(20, "TestCommand");
    EXPECT_TRUE(graph.link(0, "start", 1, "sequence"));
    if (nested) {
        graph.add(2, "ForLoop");
        graph.setInput(2, "first_index", 1);
        graph.setInput(2, "last_index", 2);
        EXPECT_TRUE(graph.link(1, "loop_body", 2, "sequence"));
        EXPECT_TRUE(graph.link(2, "loop_body", 10, "sequence"));
        EXPECT_TRUE(graph.link(2, "index", 10, "inner"));
    } else {
        EXPECT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    }
    EXPECT_TRUE(graph.link(1, "index", 10, "outer"));
    EXPECT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    EXPECT_TRUE(graph.link(1, "index", 20, "count"));
    graph.run();
    const std::vector<std::string>& log = plugin::test::commandLog();
    EXPECT_EQ(log.size(), 1u);
    doneIndex = log.empty() ? -1 : std::stoi(log.back().substr(log.back().find(':') + 1));
    return seen;
}

struct RunCase
{
    const char* name;
    std::int32_t first;
    std::int32_t last;
    bool nested;
};

} // namespace

TEST(FlowRunCrossSide, LoopGraphsVisitTheSameIndexesInBothModels)
{
    const RunCase cases[] = {
        {"for 1..3", 1, 3, false},
        {"for 3..0", 3, 0, false},
        {"for 2..2", 2, 2, false},
        {"nested", 1, 2, true},
    };
    for (const RunCase& c : cases) {
        int editorDone = -99;
        int pluginDone = -99;
        const IndexPairs editor = editorRun(c.first, c.last, c.nested, editorDone);
        const IndexPairs pluginSeen = pluginRun(c.first, c.last, c.nested, pluginDone);
        EXPECT_FALSE(editor.empty()) << c.name;
        EXPECT_EQ(pluginSeen, editor) << c.name;
        EXPECT_EQ(pluginDone, editorDone) << c.name;
    }
}
