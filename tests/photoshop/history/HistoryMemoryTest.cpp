// What the host's histories count they hold against what the process holds
// for them: every allocation is counted here (operator new, as the allocator
// rounds it), and after commands and snapshots on a document of text layers
// the growth beyond the document is what the histories count, within a
// margin; under a fixture's "historyMemoryMB" the process grows no more than
// the bound allows.
#include <gtest/gtest.h>

#include <string>

#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerProperties.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/history/LiveBytes.h"

namespace historyMemoryTest {

// layers text layers of 500 characters each, the top one selected.
std::string documentOf(int layers, const std::string& preferences)
{
    return livebytes::textLayersDocument(layers, 500, preferences);
}

class HistoryMemory : public HostTest
{
protected:
    void load(const std::string& fixture)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, fixture, error)) << error;
        // The first play fills the states the fixture named.
        PsSetLayerOpacity(LayerTarget::current(), 90.0, &node);
        host->clearPlays();
    }
    // Every layer changed, a snapshot (where asked), one layer changed, one
    // made and deleted: rounds times.
    void play(int rounds, bool snapshots = true)
    {
        for (int round = 0; round < rounds; ++round) {
            PsSelectAllLayers(&node);
            PsSetLayerOpacity(LayerTarget::current(), 10.0 + round, &node);
            if (snapshots)
                PsMakeSnapshot(false, "", 0, &node);
            PsSelectLayerByIndex(1 + round % 100, 0, &node);
            PsSetLayerOpacity(LayerTarget::current(), 20.0 + round, &node);
            PsMakeLayer(false, valuesOf<NewLayerOptions>({std::string("Layer"), false, 100.0, 0, 0, false}),
                        &node);
            PsDeleteLayer(LayerTarget::current(), &node);
            host->clearPlays();
        }
    }
    const HostHistory& history() { return *host->documents().active()->history; }

    livebytes::SilentNode node;
};

// Automatic states are counted as what they hold; snapshots as what they
// come to hold once the document has changed and the states beside them
// have gone, which is never less: what a snapshot shares with a state is
// counted for both (here every round's layers, so up to twice what is held).
TEST_F(HistoryMemory, TheCountIsWhatTheStatesHoldBeyondTheDocument)
{
    for (const bool snapshots : {false, true}) {
        SCOPED_TRACE(snapshots ? "commands and snapshots" : "commands");
        // A host of its own for each run.
        TearDown();
        SetUp();
        load(documentOf(120, R"("historyStates": 1000, )"));
        const std::int64_t before = livebytes::g_live.load();
        const std::size_t countedBefore = history().heldBytes();
        play(15, snapshots);
        const double grown = static_cast<double>(livebytes::g_live.load() - before);
        const double counted = static_cast<double>(history().heldBytes() - countedBefore);
        ASSERT_GT(grown, 120.0 * 15 * 100) << "every round keeps a copy of each layer";
        EXPECT_GE(counted, grown * 0.95) << "counted " << counted << " of " << grown << " bytes held";
        EXPECT_LE(counted, grown * (snapshots ? 2.25 : 1.1)) << "counted " << counted << " of " << grown << " bytes held";
    }
}

// The bound holds the process: snapshots are refused and the oldest states
// go before the histories hold more.
TEST_F(HistoryMemory, TheBoundIsWhatTheProcessHoldsBeyondTheDocument)
{
    load(documentOf(120, R"("historyStates": 1000, "historyMemoryMB": 1, )"));
    const std::int64_t before = livebytes::g_live.load();
    play(40);
    const std::int64_t grown = livebytes::g_live.load() - before;
    const std::int64_t bound = std::int64_t(1) << 20;
    EXPECT_LE(history().heldBytes(), std::size_t(bound));
    EXPECT_LE(grown, bound) << "grown " << grown << " bytes";
    EXPECT_GT(grown, bound / 2) << "the history uses the room it has";
    EXPECT_GT(history().snapshotCount(), 0u);
    EXPECT_LT(history().snapshotCount(), 40u) << "snapshots past the bound are refused";
}

} // namespace historyMemoryTest
