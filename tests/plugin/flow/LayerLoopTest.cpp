/*
 * Runs the layer loops against an in-memory host and compares the layers they visit, in order,
 * with the expected ids and indexes. The fixture builds one document for each test, with or
 * without a background layer, and run() wires a loop so that a pass logs the layer's id and then
 * its index. pass() and joined() bring expected and actual logs into the same form, one string for
 * each pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace layerLoopTest {

using namespace plugin;
using namespace plugin::test;

namespace {

using Log = std::vector<std::string>;

// Layer loops over the in-memory host's active document:
// [Background,] L1, G1 { L2 }, L3 (bottom to top).
class LayerLoopTest : public ::testing::TestWithParam<bool>
{
protected:
    // The suite and plug-in pointers are global and come from the host, so they are set before the
    // document is built. L3 alone is selected, which the "selected" filter relies on.
    void SetUp() override
    {
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        HostDocument& doc = host->documents().addDocument(u"Doc");
        if (GetParam())
            background = doc.addBackground();
        l1 = doc.addLayer(u"L1");
        g1 = doc.beginGroup(u"G1");
        l2 = doc.addLayer(u"L2");
        doc.endGroup();
        l3 = doc.addLayer(u"L3");
        doc.selectOnly(l3);
        host->documents().setActive(doc.id);
    }
    void TearDown() override
    {
        // Cached suites are released while the host that supplied them still exists; the global
        // pointers are cleared before the host is destroyed.
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        host.reset();
    }

    // Start -> loop(1) [body: 10 logs "layer_id", 11 logs "layer_index"] ->
    // loop_end: 20 logs "count".
    Log run(const std::string& typeId, const std::vector<std::pair<std::string, ValueHolder>>& inputs)
    {
        FlowGraph graph;
        graph.add(1, typeId);
        graph.add(10, "TestCommand");
        graph.add(11, "TestCommand");
        graph.add(20, "TestCommand");
        for (const auto& [port, value] : inputs)
            graph.setInput(1, port, value);
        // EXPECT is used because this function returns a value. Commands 10 and 11 are chained, so
        // a pass always logs in that order.
        EXPECT_TRUE(graph.link(0, "start", 1, "sequence"));
        EXPECT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
        EXPECT_TRUE(graph.link(1, "layer_id", 10, "count"));
        EXPECT_TRUE(graph.link(10, "sequence", 11, "sequence"));
        EXPECT_TRUE(graph.link(1, "layer_index", 11, "count"));
        EXPECT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
        EXPECT_TRUE(graph.link(1, "count", 20, "count"));
        graph.run();
        return commandLog();
    }

    static std::string pass(std::int32_t id, std::int32_t index)
    {
        return "10:" + std::to_string(id) + ",11:" + std::to_string(index);
    }
    // A full pass adds two entries and loop_end one, so a finished run has an odd length and its
    // last entry stands alone. For example "10:7", "11:1", "20:0" becomes "10:7,11:1" and "20:0".
    static Log joined(const Log& log)
    {
        Log passes;
        for (std::size_t i = 0; i + 1 < log.size(); i += 2)
            passes.push_back(log[i] + "," + log[i + 1]);
        if (log.size() % 2)
            passes.push_back(log.back());
        return passes;
    }
    // The layer index the loop reports: item index, less 1 with a background.
    std::int32_t indexOf(std::int32_t position) const { return GetParam() ? position : position + 1; }

    std::unique_ptr<MemHost> host;
    std::int32_t background = 0, l1 = 0, g1 = 0, l2 = 0, l3 = 0;
};

} // namespace

TEST_P(LayerLoopTest, AllLayersBottomToTopWithTheirIndexes)
{
    // Items bottom to top: [Background], L1, G1 end marker, L2, G1, L3.
    const std::int32_t base = GetParam() ? 1 : 0;
    // The end marker at base + 1 takes up an index but is not visited. L1, L2, G1 and L3 therefore
    // have indexes 1, 3, 4 and 5 with or without a background: L2 is at position 3 with one, and
    // at position 2, plus 1, without. A group comes after its content.
    Log expected;
    if (GetParam())
        expected.push_back(pass(background, 0));
    expected.push_back(pass(l1, indexOf(base)));
    expected.push_back(pass(l2, indexOf(base + 2)));
    expected.push_back(pass(g1, indexOf(base + 3)));
    expected.push_back(pass(l3, indexOf(base + 4)));
    expected.push_back("20:0");
    EXPECT_EQ(joined(run("LoopLayers", {})), expected);
}

TEST_P(LayerLoopTest, FiltersAndOrder)
{
    // Type 2 leaves just the group, not the layer inside it.
    EXPECT_EQ(joined(run("LoopLayers", {{"type", std::int32_t(2)}})),
              (Log{pass(g1, indexOf(GetParam() ? 4 : 3)), "20:0"}));
    // Type 1 drops the group, "top_layers" drops L2 inside it, and order 1 turns the walk round,
    // so the background comes last.
    Log topFirst{pass(l3, indexOf(GetParam() ? 5 : 4)), pass(l1, indexOf(GetParam() ? 1 : 0))};
    if (GetParam())
        topFirst.push_back(pass(background, 0));
    topFirst.push_back("20:0");
    EXPECT_EQ(joined(run("LoopLayers", {{"top_layers", true}, {"order", std::int32_t(1)}, {"type", std::int32_t(1)}})),
              topFirst);
    EXPECT_EQ(joined(run("LoopLayers", {{"selected", true}})), (Log{pass(l3, indexOf(GetParam() ? 5 : 4)), "20:0"}));
    EXPECT_EQ(joined(run("LoopGroupLayers", {{"group_id", g1}})), (Log{pass(l2, indexOf(GetParam() ? 3 : 2)), "20:0"}));
}

TEST_P(LayerLoopTest, BreakOnArrivalAsksNothingAndAMissingGroupEndsAtOnce)
{
    EXPECT_EQ(run("LoopLayers", {{"break", true}}), (Log{"20:0"}));
    // L1 exists but is an ordinary layer, so the group loop has nothing to walk and goes straight
    // to loop_end.
    EXPECT_EQ(run("LoopGroupLayers", {{"group_id", l1}}), (Log{"20:0"}));
}

INSTANTIATE_TEST_SUITE_P(Background, LayerLoopTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithBackground" : "WithoutBackground"; });

} // namespace layerLoopTest
