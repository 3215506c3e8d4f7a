/*
 * Runs the two layer loop nodes in a run context against a simulated host and checks which layers
 * they hand to their body, in which order and with which indexes. A Body step records the four
 * values it reads on each pass and a Done step records what it reads once the loop has ended, so a
 * test compares two lists of records. A table of cases covers order, type, depth, selection and
 * group. Separate tests cover breaking, stopping, layers deleted during the loop, no open document
 * and no host. Layer ids are looked up by name, so a fixture has to be loaded before expectations
 * are built.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/flow/LoopGroupLayersNodeModel.h"
#include "model/flow/LoopLayersNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "platform/memhost/HostFixture.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace layerLoopNodesTest {

namespace {

using Connect = RunContextDouble;

// What a node linked to outputs 1 to 4 of a layer loop read.
struct Seen
{
    int layerId;
    int layerIndex;
    int index;
    int count;
    bool operator==(const Seen& o) const
    {
        return layerId == o.layerId && layerIndex == o.layerIndex && index == o.index && count == o.count;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "{id " << s.layerId << ", layer index " << s.layerIndex << ", index " << s.index << ", count "
        << s.count << "}";
}

// What the loop's outputs hold once it has ended: no layer (-1) and a zero index and count. Tests
// compare it with a list of one element, which also proves that Done ran exactly once.
const Seen kAfterLoop{-1, -1, 0, 0};

// Inputs of both layer loops by parameter position.
enum Input
{
    kFirstInput = 0, // Selected Only / Group ID
    kOrder = 1,
    kType = 2,
    kDepth = 3, // Top Layers Only / In subgroups
    kBreak = 4,
};

// Builds a small graph round one loop node: output 0 starts Body, output 5 starts Done, and
// outputs 1 to 4 feed both. The steps capture this, so an object must stay where it was
// constructed.
class LayerLoopRun
{
public:
    explicit LayerLoopRun(std::shared_ptr<BaseLayerLoopNode> loop,
                          std::function<void(const Seen&)> onPass = {})
        : loop(std::move(loop))
    {
        // The parameter of the same name hides the member and has already been moved from, so the
        // member has to be named through this.
        context.addNode(this->loop);
        auto read = [](BaseNodeDataModel& n) {
            // Value inputs count from 0 while port 0 takes the sequence link, so input 0 here is
            // what arrives at port 1, and input 3 what arrives at port 4.
            return Seen{readIntegerInput(n, 0), readIntegerInput(n, 1), readIntegerInput(n, 2),
                        readIntegerInput(n, 3)};
        };
        auto body = makeStep(
            QStringLiteral("Body"),
            [this, read, onPass](BaseNodeDataModel& n) {
                passes.push_back(read(n));
                // The pass is recorded before the callback runs, so a callback that deletes layers
                // or stops the run cannot change what was read. Calling an empty std::function
                // would throw, hence the test.
                if (onPass)
                    onPass(passes.back());
            },
            4);
        auto done = makeStep(
            QStringLiteral("Done"), [this, read](BaseNodeDataModel& n) { afterLoop.push_back(read(n)); }, 4);
        for (const auto& node : {body, done}) {
            context.addNode(node);
            for (int port = 1; port <= 4; ++port)
                Connect::connectNodes(this->loop, port, node, port);
        }
        Connect::connectNodes(this->loop, 0, body, 0);
        Connect::connectNodes(this->loop, 5, done, 0);
    }

    // Clears both records first, so a second run is judged by itself. The assertion leaves only
    // this method when it fails, not the calling test. A run stopped on request has to pass it as
    // well, so callers ask isFinished() to tell the two apart.
    void run()
    {
        passes.clear();
        afterLoop.clear();
        context.start(loop);
        ASSERT_TRUE(context.runToEnd());
    }

    std::shared_ptr<BaseLayerLoopNode> loop;
    RunContextDouble context;
    std::vector<Seen> passes;
    std::vector<Seen> afterLoop;
};

class LayerLoopNodesTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ensureFlowParameterTypes();
    }

    // Loads a fixture into the host and notes the id of each layer by name for expected() and the
    // tests. The reference is to the host's active document, so changes made through it are seen
    // by the loop. The check is an EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    HostDocument& loadFixture(const char* name)
    {
        std::string error;
        EXPECT_TRUE(loadHostFixtureFile(*host, std::string(BW_TEST_DATA_DIR "/flow/") + name, error))
            << error;
        HostDocument& doc = *host->documents().active();
        for (const HostLayer& layer : doc.layers) {
            // The end marker of a group is an entry of its own in the layer list. Leaving it out
            // keeps a group's name bound to the id of the group itself.
            if (layer.section != LayerSection::GroupEnd)
                ids[std::string(layer.name.begin(), layer.name.end())] = layer.id;
        }
        return doc;
    }

    // The passes expected for layers named in visiting order, with their
    // layer indexes.
    std::vector<Seen> expected(const std::vector<std::pair<const char*, int>>& layers)
    {
        std::vector<Seen> seen;
        // The index is the size of the list before the new entry, and the count is the full
        // length. For C at 3 and B at 2 this gives indexes 0 and 1, both with count 2. A name the
        // fixture lacks makes ids.at throw, which fails the test.
        for (const auto& [name, layerIndex] : layers)
            seen.push_back({ids.at(name), layerIndex, int(seen.size()), int(layers.size())});
        return seen;
    }

    std::map<std::string, std::int32_t> ids;
};

struct LayerCase
{
    const char* name;
    const char* fixture;
    bool group;            // Loop Group Layers, else Loop Layers
    const char* groupName; // Group ID by layer name (Loop Group Layers)
    // Used only when group is false, as groupName is used only when it is true: both go to the
    // first input.
    bool selectedOnly;
    // 0 visits from the bottom up, 1 from the top down.
    int order;
    // 0 takes layers and groups, 1 layers only, 2 groups only.
    int type;
    // Means opposite things for the two loops: for Loop Layers true keeps to the top level, for
    // Loop Group Layers true also descends into subgroups.
    bool depth;
    std::vector<std::pair<const char*, int>> visits; // name, Layer Index
};

void PrintTo(const LayerCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayerLoopCases : public LayerLoopNodesTest, public ::testing::WithParamInterface<LayerCase>
{
};

const char kFlat[] = "flat-with-background.json";
const char kGrouped[] = "grouped-without-background.json";

// Stack of the grouped document, bottom to top, with item indexes (which are
// the Layer Index there, the document having no background layer): L1 1,
// end of G1 2, L2 3, end of G2 4, L3 5, G2 6, L4 7, G1 8, L5 9. The flat
// document: Background, A, B, C at Layer Index 0 to 3.
const LayerCase kLayerCases[] = {
    {"document_bottom_up",
     kFlat,
     false,
     "",
     false,
     0,
     0,
     false,
     {{"Background", 0}, {"A", 1}, {"B", 2}, {"C", 3}}},
    {"document_top_down",
     kFlat,
     false,
     "",
     false,
     1,
     0,
     false,
     {{"C", 3}, {"B", 2}, {"A", 1}, {"Background", 0}}},
    {"flat_groups_only", kFlat, false, "", false, 0, 2, false, {}},
    {"grouped_all",
     kGrouped,
     false,
     "",
     false,
     0,
     0,
     false,
     {{"L1", 1}, {"L2", 3}, {"L3", 5}, {"G2", 6}, {"L4", 7}, {"G1", 8}, {"L5", 9}}},
    {"grouped_layers_only_top_down",
     kGrouped,
     false,
     "",
     false,
     1,
     1,
     false,
     {{"L5", 9}, {"L4", 7}, {"L3", 5}, {"L2", 3}, {"L1", 1}}},
    {"grouped_groups_only", kGrouped, false, "", false, 0, 2, false, {{"G2", 6}, {"G1", 8}}},
    {"grouped_top_layers", kGrouped, false, "", false, 0, 0, true, {{"L1", 1}, {"G1", 8}, {"L5", 9}}},
    {"grouped_top_layers_only_layers", kGrouped, false, "", false, 0, 1, true, {{"L1", 1}, {"L5", 9}}},
    {"grouped_selected", kGrouped, false, "", true, 0, 0, false, {{"L2", 3}, {"L5", 9}}},
    {"grouped_selected_top_down", kGrouped, false, "", true, 1, 0, false, {{"L5", 9}, {"L2", 3}}},
    {"group_direct_children", kGrouped, true, "G1", false, 0, 0, false, {{"L2", 3}, {"G2", 6}, {"L4", 7}}},
    {"group_nested", kGrouped, true, "G1", false, 0, 0, true, {{"L2", 3}, {"L3", 5}, {"G2", 6}, {"L4", 7}}},
    {"group_nested_top_down",
     kGrouped,
     true,
     "G1",
     false,
     1,
     0,
     true,
     {{"L4", 7}, {"G2", 6}, {"L3", 5}, {"L2", 3}}},
    {"group_nested_layers_only", kGrouped, true, "G1", false, 0, 1, true, {{"L2", 3}, {"L3", 5}, {"L4", 7}}},
    {"group_inner", kGrouped, true, "G2", false, 0, 0, false, {{"L3", 5}}},
    {"group_id_of_a_plain_layer", kGrouped, true, "L4", false, 0, 0, true, {}},
};

} // namespace

TEST_P(LayerLoopCases, VisitsTheCollectedLayers)
{
    const LayerCase& c = GetParam();
    loadFixture(c.fixture);
    std::shared_ptr<BaseLayerLoopNode> loop;
    if (c.group) {
        loop = cloneOf(&Instantiate_LoopGroupLayersNode);
        // The group is given by id, which is known only after loadFixture has filled the map.
        loop->parameter(kFirstInput)->setValue(ids.at(c.groupName));
    } else {
        loop = cloneOf(&Instantiate_LoopLayersNode);
        loop->parameter(kFirstInput)->setValue(c.selectedOnly);
    }
    loop->parameter(kOrder)->setValue(std::int32_t(c.order));
    loop->parameter(kType)->setValue(std::int32_t(c.type));
    loop->parameter(kDepth)->setValue(c.depth);
    LayerLoopRun run(loop);
    run.run();
    EXPECT_TRUE(run.context.isFinished());
    EXPECT_EQ(run.passes, expected(c.visits));
    EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
    // An empty list is no error: flat_groups_only and group_id_of_a_plain_layer run no pass, and
    // their steps still have to report noErr.
    for (const RunContextDouble::Step& step : run.context.steps())
        EXPECT_EQ(step.result, noErr);
    expectNoLeaks();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LayerLoopCases, ::testing::ValuesIn(kLayerCases),
                         [](const ::testing::TestParamInfo<LayerCase>& info) {
                             // The case name becomes part of the test name, so it must be unique
                             // and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(LayerLoopNodesTest, SelectedOnlyWithoutSelectionRunsNoPass)
{
    HostDocument& doc = loadFixture(kFlat);
    doc.clearSelection();
    auto loop = cloneOf(&Instantiate_LoopLayersNode);
    loop->parameter(kFirstInput)->setValue(true);
    LayerLoopRun run(loop);
    run.run();
    EXPECT_TRUE(run.passes.empty());
    EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
}

TEST_F(LayerLoopNodesTest, BreakSetDuringTheSecondPassEndsAtTheNextReentry)
{
    loadFixture(kFlat);
    auto loop = cloneOf(&Instantiate_LoopLayersNode);
    std::size_t passes = 0;
    // Evaluated when the loop reads its Break input: the counter is 0 at the first entry, 1 at the
    // second and 2 at the third, where it first yields true.
    auto breakSource = makeValueSource([&] { return std::make_shared<BooleanNodeData>(passes >= 2); });
    // Parameter positions leave out the sequence port, so the port is one higher than the
    // position.
    Connect::connectNodes(breakSource, 0, loop, kBreak + 1);
    LayerLoopRun run(loop, [&](const Seen&) { ++passes; });
    run.run();
    // Count stays the size of the whole list while the loop runs.
    EXPECT_EQ(run.passes, (std::vector<Seen>{{ids.at("Background"), 0, 0, 4}, {ids.at("A"), 1, 1, 4}}));
    EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
    // Two passes take three executions of the loop, the last of which reads Break and goes on to
    // Done.
    EXPECT_EQ(run.context.executedCaptions(),
              (QStringList{"Loop Layers", "Body", "Loop Layers", "Body", "Loop Layers", "Done"}));
}

TEST_F(LayerLoopNodesTest, BreakTrueAtTheFirstEntryCollectsNothing)
{
    loadFixture(kFlat);
    auto loop = cloneOf(&Instantiate_LoopLayersNode);
    loop->parameter(kBreak)->setValue(true);
    LayerLoopRun run(loop);
    // Counted after the graph is built, so a difference could only come from the run. It shows
    // that Break is read before the loop asks the host for layers.
    const int getsBefore = host->callCount(HostCall::ControlGet);
    run.run();
    EXPECT_TRUE(run.passes.empty());
    EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
    EXPECT_EQ(host->callCount(HostCall::ControlGet), getsBefore);
}

TEST_F(LayerLoopNodesTest, BodyDeletingLayersSkipsThoseItCannotReadAnyMore)
{
    HostDocument& doc = loadFixture(kFlat);
    auto loop = cloneOf(&Instantiate_LoopLayersNode);
    LayerLoopRun run(loop, [&](const Seen& seen) {
        // Only the first pass deletes. Each position is looked up anew, because the first erase
        // shifts the layers behind it.
        if (seen.index != 0)
            return;
        // Deletes the current layer (the background) and B, which is still
        // to come.
        for (const char* name : {"Background", "B"})
            doc.layers.erase(doc.layers.begin() + doc.positionOf(ids.at(name)));
    });
    run.run();
    // Without a background A is at item index 1 and C at 2; B's position
    // is not reported and Count keeps the collected size.
    const std::vector<Seen> expectedPasses{
        {ids.at("Background"), 0, 0, 4}, {ids.at("A"), 1, 1, 4}, {ids.at("C"), 2, 3, 4}};
    EXPECT_EQ(run.passes, expectedPasses);
    EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
}

TEST_F(LayerLoopNodesTest, StoppedRunLeavesNoTrace)
{
    HostDocument& doc = loadFixture(kFlat);
    auto loop = cloneOf(&Instantiate_LoopLayersNode);
    bool stop = true;
    // The callback needs the object whose constructor it is passed to, so it goes through a
    // pointer that is set before the run starts.
    LayerLoopRun* current = nullptr;
    LayerLoopRun run(loop, [&](const Seen& seen) {
        if (stop && seen.index == 1)
            current->context.requestStop();
    });
    current = &run;
    run.run();
    EXPECT_FALSE(run.context.isFinished());
    EXPECT_EQ(run.passes.size(), 2u);

    // The same node runs again on a document with one layer fewer. The expected count of 3 and
    // first index of 0 show that it collects afresh instead of resuming the stopped list of four.
    stop = false;
    doc.layers.erase(doc.layers.begin() + doc.positionOf(ids.at("C")));
    run.run();
    EXPECT_TRUE(run.context.isFinished());
    EXPECT_EQ(run.passes, expected({{"Background", 0}, {"A", 1}, {"B", 2}}));
}

TEST_F(LayerLoopNodesTest, NoDocumentEndsTheLoopWithSuccess)
{
    // The unary plus turns each lambda into a plain function pointer. The two lambdas have
    // different types, and a braced list in a range-for needs a single one.
    for (auto factory : {+[]() -> BaseLayerLoopNode* { return Instantiate_LoopLayersNode(); },
                         +[]() -> BaseLayerLoopNode* { return Instantiate_LoopGroupLayersNode(); }}) {
        std::unique_ptr<BaseLayerLoopNode> prototype(factory());
        auto loop = std::static_pointer_cast<BaseLayerLoopNode>(prototype->clone(false));
        LayerLoopRun run(loop);
        run.run();
        SCOPED_TRACE(loop->caption().toStdString());
        EXPECT_TRUE(run.context.isFinished());
        EXPECT_TRUE(run.passes.empty());
        EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
        EXPECT_EQ(run.context.steps().front().result, noErr);
    }
}

class LayerLoopNoHostTest : public NoHostTest
{
protected:
    void SetUp() override
    {
        NoHostTest::SetUp();
        ensureFlowParameterTypes();
    }
};

// The editor has no Photoshop host: the command core throws kErrParm. The
// loop ends, reports that code, and the run goes on from Completed.
TEST_F(LayerLoopNoHostTest, MissingHostEndsTheLoopAndReportsParm)
{
    for (auto factory : {+[]() -> BaseLayerLoopNode* { return Instantiate_LoopLayersNode(); },
                         +[]() -> BaseLayerLoopNode* { return Instantiate_LoopGroupLayersNode(); }}) {
        std::unique_ptr<BaseLayerLoopNode> prototype(factory());
        auto loop = std::static_pointer_cast<BaseLayerLoopNode>(prototype->clone(false));
        SCOPED_TRACE(loop->caption().toStdString());
        LayerLoopRun run(loop);
        // The second attempt shows that a loop ended by the error can be started again with the
        // same outcome.
        for (int attempt = 0; attempt < 2; ++attempt) {
            run.run();
            EXPECT_TRUE(run.context.isFinished());
            // One step for the loop and one for Done. It is fatal because the next lines index
            // into the list.
            ASSERT_EQ(run.context.steps().size(), 2u);
            EXPECT_EQ(run.context.steps().at(0).result, kErrParm);
            EXPECT_EQ(run.context.steps().at(1).caption, QStringLiteral("Done"));
            EXPECT_TRUE(run.passes.empty());
            EXPECT_EQ(run.afterLoop, std::vector<Seen>{kAfterLoop});
            EXPECT_TRUE(loop->isCompleted());
        }
    }
}

} // namespace layerLoopNodesTest
