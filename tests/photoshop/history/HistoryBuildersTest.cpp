// The history builders: the one event each plays with its keys in order, and
// the history readers reading back what the host's history holds after them.
#include <iterator>

#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/history/HistoryReaders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// Two snapshots, then three states; "Move" is current, "Open" the brush
// source.
const char kHistory[] = R"({"documents": [{"name": "Doc", "history": {
    "snapshots": ["Doc", "Before"], "states": ["Open", "New Layer", "Move"], "brushSource": "Open"}}]})";
// The same with "New Layer" current, one step before the last.
const char kOneBack[] = R"({"documents": [{"name": "Doc", "history": {
    "snapshots": ["Doc", "Before"], "states": ["Open", "New Layer", "Move"], "current": "New Layer"}}]})";

class HistoryBuilders : public HostTest
{
protected:
    void load(const char* json = kHistory)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, json, error)) << error;
    }
    bool info(const LayerTarget& state, std::int32_t question)
    {
        bool answer = false;
        EXPECT_EQ(PsGetHistoryStateInfo(state, question, answer), noErr);
        return answer;
    }
};

const char kCurrentState[] = "  'HstS' property 'CrnH'\n";

} // namespace

TEST_F(HistoryBuilders, HistoryCommandsPlayTheirEvents)
{
    const std::string current(kCurrentState);
    const std::string snapshot = "'null' obj \n  'SnpS' class\n'From' obj \n" + current +
                                 "'Nm  ' TEXT \"\"\n'Usng' enum 'HstS' 'FllD'\n";
    const std::string merged = "'null' obj \n  'SnpS' class\n'From' obj \n" + current +
                               "'Nm  ' TEXT \"Kept\"\n'Usng' enum 'HstS' 'Mrg2'\n";
    const std::string layer = "'null' obj \n  'SnpS' class\n'From' obj \n" + current +
                              "'Nm  ' TEXT \"L\"\n'Usng' enum 'HstS' 'CrrL'\n";
    const std::string del = "'null' obj \n" + current;
    const std::string fromState = "'null' obj \n  'Dcmn' class\n'Usng' obj \n" + current;
    const BuilderCase cases[] = {
        {"undo three steps", [](NodeInterface* n) { return PsSelectHistoryStateByOffset(-3, n); },
         kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset -3\n"},
        {"redo one", [](NodeInterface* n) { return PsSelectHistoryStateByOffset(1, n); }, kEventSelect,
         kDialogSilent, "'null' obj \n  'HstS' offset 1\n"},
        {"select by index", [](NodeInterface* n) { return PsSelectHistoryState(LayerTarget::byIndex(2), n); },
         kEventSelect, kDialogSilent, "'null' obj \n  'SnpS' index 2\n"},
        {"select by ID",
         [](NodeInterface* n) { return PsSelectHistoryState(LayerTarget::byIdentifier(5), n); }, kEventSelect,
         kDialogSilent, "'null' obj \n  'SnpS' identifier 5\n"},
        {"select by name",
         [](NodeInterface* n) { return PsSelectHistoryState(LayerTarget::byName("Before"), n); }, kEventSelect,
         kDialogSilent, "'null' obj \n  'SnpS' name \"Before\"\n"},
        {"snapshot of source 7 is of the full document, its empty name written",
         [](NodeInterface* n) { return PsMakeSnapshot(false, "", 7, n); }, kEventMake, kDialogSilent,
         snapshot.c_str()},
        {"snapshot of the merged layers, with dialog",
         [](NodeInterface* n) { return PsMakeSnapshot(true, "Kept", 1, n); }, kEventMake, kDialogDisplay,
         merged.c_str()},
        {"snapshot of the current layer", [](NodeInterface* n) { return PsMakeSnapshot(false, "L", 2, n); },
         kEventMake, kDialogSilent, layer.c_str()},
        {"delete the current state", [](NodeInterface* n) { return PsDeleteCurrentHistoryState(n); },
         kEventDelete, kDialogSilent, del.c_str()},
        {"clear the history", [](NodeInterface* n) { return PsClearHistory(n); }, kEventClear, kDialogSilent,
         "'null' obj \n  'Prpr' property 'HsSt'\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n"},
        {"document from the current state",
         [](NodeInterface* n) { return PsMakeDocumentFromCurrentState(n); }, kEventMake, kDialogSilent,
         fromState.c_str()},
        {"brush source by name",
         [](NodeInterface* n) { return PsSetHistoryBrushSource(LayerTarget::byName("Before"), n); },
         kEventSet, kDialogSilent,
         "'null' obj \n  'HstS' property 'HstB'\n'T   ' obj \n  'SnpS' name \"Before\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), [this] {
        host->documents() = HostDocumentModel();
        load(kOneBack);
    });
    expectNoLeaks();
}

TEST_F(HistoryBuilders, TheReadersAnswerFromTheHistory)
{
    load();
    std::int32_t count = -1;
    EXPECT_EQ(PsGetSnapshotCount(count), noErr);
    EXPECT_EQ(count, 2);
    // Question 0 (and any other) asks whether it is a snapshot.
    EXPECT_TRUE(info(LayerTarget::byIndex(1), 0));
    EXPECT_FALSE(info(LayerTarget::byIndex(3), 0));
    EXPECT_FALSE(info(LayerTarget::byIndex(3), 9));
    EXPECT_TRUE(info(LayerTarget::byName("Open"), 1));
    EXPECT_FALSE(info(LayerTarget::byName("Move"), 1));
    // A negative index, and kind 5 with one, ask about the current state.
    EXPECT_TRUE(info(LayerTarget::byIndex(-1), 2));
    EXPECT_TRUE(info(LayerTarget{5, -1, -1, {}}, 2));
    EXPECT_TRUE(info(LayerTarget::byIdentifier(5), 2));
    EXPECT_FALSE(info(LayerTarget::byIdentifier(4), 2));

    // A state the history lacks: the error, the answer unchanged.
    bool answer = true;
    EXPECT_NE(PsGetHistoryStateInfo(LayerTarget::byName("Nothing"), 2, answer), noErr);
    EXPECT_TRUE(answer);
}

TEST_F(HistoryBuilders, TheSnapshotCountStopsAtTheFirstAutomaticState)
{
    load(R"({"documents": [{"name": "Doc", "history": {"states": ["Open"], "snapshots": []}}]})");
    std::int32_t count = -1;
    EXPECT_EQ(PsGetSnapshotCount(count), noErr);
    EXPECT_EQ(count, 0);
    // Only the count and the first state were read.
    EXPECT_EQ(host->callCount(HostCall::ControlGet), 2);

    // Without history (every document the host makes has one; this one's is
    // taken away) the count cannot be read: its error, the count unchanged.
    host->documents() = HostDocumentModel();
    load(R"({"documents": [{"name": "Plain"}]})");
    host->documents().active()->history.reset();
    count = 5;
    EXPECT_NE(PsGetSnapshotCount(count), noErr);
    EXPECT_EQ(count, 5);
}

// Undo, Redo, selecting, deleting and clearing move the host's current state;
// every other accepted event adds a state after it.
TEST_F(HistoryBuilders, TheCommandsMoveTheHostsHistory)
{
    load();
    RecordingNode node;
    const auto current = [this] { return host->documents().active()->history->current; };
    const auto states = [this] { return host->documents().active()->history->states.size(); };
    ASSERT_EQ(current(), 4u);
    ASSERT_EQ(PsSelectHistoryStateByOffset(-2, &node), noErr);
    EXPECT_EQ(current(), 2u);
    ASSERT_EQ(PsSelectHistoryStateByOffset(1, &node), noErr);
    EXPECT_EQ(current(), 3u);
    EXPECT_NE(PsSelectHistoryStateByOffset(5, &node), noErr);
    EXPECT_EQ(current(), 3u);

    // A snapshot goes after the snapshots.
    ASSERT_EQ(PsMakeSnapshot(false, "", 0, &node), noErr);
    EXPECT_EQ(states(), 6u);
    EXPECT_EQ(current(), 4u);
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Open"), &node), noErr);
    EXPECT_EQ(current(), 3u);
    ASSERT_EQ(PsSetHistoryBrushSource(LayerTarget::byIndex(2), &node), noErr);
    EXPECT_TRUE(info(LayerTarget::byIndex(2), 1));
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("New Layer"), &node), noErr);
    ASSERT_EQ(PsDeleteCurrentHistoryState(&node), noErr);
    EXPECT_EQ(states(), 4u);
    EXPECT_EQ(current(), 3u);
    ASSERT_EQ(PsClearHistory(&node), noErr);
    EXPECT_EQ(states(), 4u); // three snapshots and the current state
    std::int32_t snapshots = 0;
    EXPECT_EQ(PsGetSnapshotCount(snapshots), noErr);
    EXPECT_EQ(snapshots, 3);

    ASSERT_EQ(PsMakeDocumentFromCurrentState(&node), noErr);
    EXPECT_EQ(host->documents().documents().size(), 2u);
    EXPECT_EQ(host->documents().active()->name, u"Open");
}
