// The host's history as the builders meet it: each state and snapshot holds
// the document as it was after its command, and making one current puts that
// document back; states are named by their commands in words; at most the
// image editor's number of automatic states is kept. And the texts the host
// gives with a refusal, as a failing command's node hears them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "base/catalogue/FailureReasonSink.h"
#include "base/values/Color.h"
#include "photoshop/actionsets/ActionBuilders.h"
#include "photoshop/animation/AnimationBuilders.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerQueries.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/edit/ClipboardBuilders.h"
#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/history/GuideBuilders.h"
#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerGroups.h"
#include "photoshop/layers/LayerProperties.h"
#include "photoshop/layers/VectorMasks.h"
#include "photoshop/save/SaveBuilders.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "photoshop/slices/SliceCommands.h"
#include "photoshop/timeline/TimelineBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/selection/MarqueeValues.h"

namespace {

// A background and one layer above it, as a fixture gives them: the
// history is the one state "Open".
const char kDocument[] = R"json({"documents": [{"name": "Doc", "width": 400, "height": 300,
    "layers": [{"name": "Background", "background": true}, {"name": "Layer 1"}], "selected": ["Layer 1"],
    "animation": {"frames": [{}, {}, {}]}}],
    "actionSets": [{"name": "Default Actions", "actions": ["Vignette (selection)"]}]})json";

class ReasonNode : public RecordingNode, public FailureReasonSink
{
public:
    void reportFailureReason(const std::string& reason) override { reasons.push_back(reason); }
    std::vector<std::string> reasons;
};

class HistoryStates : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
    }
    HostDocument& doc() { return *host->documents().active(); }
    const HostHistory& history() { return *doc().history; }
    std::vector<std::string> layerNames()
    {
        std::vector<std::string> names;
        for (const HostLayer& layer : doc().layers)
            names.push_back(utf16ToUtf8(layer.name));
        return names;
    }
    std::string currentName() { return utf16ToUtf8(history().states[history().current].name); }
    std::vector<std::string> stateNames()
    {
        std::vector<std::string> names;
        for (const HostHistoryState& state : history().states)
            names.push_back(utf16ToUtf8(state.name));
        return names;
    }
    void newLayer(const std::string& name)
    {
        ASSERT_EQ(PsMakeLayer(false, valuesOf<NewLayerOptions>({name, false, 100.0, 0, 0, false}), &node),
                  noErr)
            << name;
    }
    RecordingNode node;
};

using Names = std::vector<std::string>;

} // namespace

// New Layer, a snapshot, two more layers, then Undo and the snapshot: each
// step back puts the document of that state back, and a redo the later one.
TEST_F(HistoryStates, UndoAndASnapshotPutTheirDocumentBack)
{
    newLayer("L1");
    ASSERT_EQ(PsMakeSnapshot(false, "Snap 1", 0, &node), noErr);
    newLayer("L2");
    newLayer("L3");
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1", "L2", "L3"}));
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1", "L2"}));
    EXPECT_EQ(doc().targetLayerId(), doc().layers.back().id) << "the layer made current by its command";
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Snap 1"), &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Open"), &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1"}));
    EXPECT_EQ(doc().name, u"Doc");
    // The last state, by its index (the snapshot comes first).
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byIndex(5), &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1", "L2", "L3"}));
    ASSERT_EQ(PsSelectHistoryStateByOffset(-2, &node), noErr);
    ASSERT_EQ(PsSelectHistoryStateByOffset(1, &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1", "L2"}));
}

// The selection, the guides and the layers' properties go back with their
// state; the identifiers a document gave out are not given again.
TEST_F(HistoryStates, EveryPartOfTheDocumentGoesBackWithItsState)
{
    const std::int32_t layer = doc().layers.back().id;
    ASSERT_EQ(PsSelectRectangle(rectangleMarquee(0, MarqueeRect{10, 20, 30, 40}), &node), noErr);
    ASSERT_EQ(PsMakeGuide(false, 50.0, 1, 0, Color(0, 0, 0), &node), noErr);
    ASSERT_EQ(PsSetLayerOpacity(LayerTarget::byName("Layer 1"), 50.0, &node), noErr);
    ASSERT_TRUE(doc().hasSelection);
    ASSERT_EQ(doc().guides.size(), 1u);
    ASSERT_NE(doc().layerById(layer)->opacity, 255);

    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_EQ(doc().layerById(layer)->opacity, 255);
    EXPECT_EQ(doc().guides.size(), 1u);
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_TRUE(doc().guides.empty());
    EXPECT_TRUE(doc().hasSelection);
    EXPECT_EQ(doc().selectionBounds.left, 10.0);
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_FALSE(doc().hasSelection);
    EXPECT_FALSE(doc().dirty) << "the state the document was opened with, unchanged";

    // A layer made now has an identifier none of the undone ones had.
    std::vector<std::int32_t> given;
    ASSERT_EQ(PsSelectHistoryStateByOffset(3, &node), noErr);
    newLayer("Given");
    given.push_back(doc().layers.back().id);
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    newLayer("Again");
    EXPECT_NE(doc().layers.back().id, given.front());
}

// A command played after stepping back drops the states after the current
// one, whose documents are gone with them; deleting the current state goes
// back to the one before; clearing keeps the document as it is.
TEST_F(HistoryStates, ACommandAfterAStepBackDropsTheLaterStates)
{
    newLayer("L1");
    newLayer("L2");
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    newLayer("Other");
    EXPECT_EQ(stateNames(), (Names{"Open", "New Layer", "New Layer"}));
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1", "Other"}));
    EXPECT_NE(PsSelectHistoryStateByOffset(1, &node), noErr);

    ASSERT_EQ(PsDeleteCurrentHistoryState(&node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
    EXPECT_EQ(history().states.size(), 2u);

    newLayer("L4");
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    ASSERT_EQ(PsClearHistory(&node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
    EXPECT_EQ(history().states.size(), 1u);
    newLayer("L5");
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
}

// New Document From Current State opens a copy of the document as the
// current state holds it, under the state's name, with a history of its own.
TEST_F(HistoryStates, ANewDocumentFromTheCurrentStateCopiesItsDocument)
{
    newLayer("L1");
    newLayer("L2");
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    const std::int32_t first = doc().id;
    ASSERT_EQ(PsMakeDocumentFromCurrentState(&node), noErr);
    ASSERT_NE(doc().id, first);
    EXPECT_EQ(doc().name, u"New Layer");
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
    EXPECT_EQ(stateNames(), (Names{"New Layer"}));
    // Its one state holds it: a step there after a change puts it back.
    newLayer("Copy's");
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
    // The first document is as it was.
    EXPECT_EQ(host->documents().byId(first)->layers.size(), 3u);
}

// At most the image editor's number of automatic states is kept: the oldest
// goes first; snapshots are kept apart and not counted.
TEST_F(HistoryStates, TheOldestAutomaticStatesGoPastTheLimit)
{
    ASSERT_EQ(PsMakeSnapshot(false, "Start", 0, &node), noErr);
    const std::size_t commands = HostHistory::kKeptStates + 5;
    for (std::size_t i = 0; i < commands; ++i)
        newLayer("L" + std::to_string(i + 1));
    EXPECT_EQ(history().states.size(), HostHistory::kKeptStates + 1);
    EXPECT_EQ(history().snapshotCount(), 1u);
    EXPECT_EQ(history().current, history().states.size() - 1);
    // "Open" and the first five layers' states are gone; the oldest kept is
    // the sixth layer's.
    EXPECT_EQ(PsSelectHistoryState(LayerTarget::byName("Open"), &node), kHostErrNoSuchElement);
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byIndex(2), &node), noErr);
    EXPECT_EQ(doc().layers.back().name, u"L6");
    // The snapshot still holds the document before them all.
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Start"), &node), noErr);
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1"}));
}

// Each state is named by its command in the image editor's words, and
// Select History State By Name finds it by that name.
TEST_F(HistoryStates, StatesAreNamedByTheirCommandsInWords)
{
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> command;
    } cases[] = {
        {"New Layer",
         [](NodeInterface* n) {
             return PsMakeLayer(false,
                                valuesOf<NewLayerOptions>({std::string("A"), false, 100.0, 0, 0, false}), n);
         }},
        {"Layer Properties",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byName("Layer 1"), 40.0, n); }},
        {"Gaussian Blur", [](NodeInterface* n) { return PsApplyGaussianBlur(2, valuesOf<GaussianBlurFilter>({3.0}), n); }},
        {"New Guide", [](NodeInterface* n) { return PsMakeGuide(false, 5.0, 0, 0, Color(0, 0, 0), n); }},
        {"Rectangular Marquee",
         [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, MarqueeRect{1, 2, 3, 4}), n); }},
        {"Deselect", [](NodeInterface* n) { return PsDeselect(n); }},
        {"Select All", [](NodeInterface* n) { return PsSelectAll(n); }},
        {"Delete Layer", [](NodeInterface* n) { return PsDeleteLayer(LayerTarget::byName("A"), n); }},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.command(&node), noErr) << c.name;
        EXPECT_EQ(currentName(), c.name);
    }
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Gaussian Blur"), &node), noErr);
    EXPECT_EQ(currentName(), "Gaussian Blur");
    EXPECT_EQ(history().current, 3u);
}

// A refusal says what was not there or what cannot be done, after its code:
// the failing command's node hears it.
TEST_F(HistoryStates, ARefusalTellsTheNodeWhatWasNotThere)
{
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> command;
        OSErr error;
        const char* reason;
    } cases[] = {
        {"a layer by name",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byName("No Such Layer"), 40.0, n); },
         kHostErrNoSuchElement, "no layer named \"No Such Layer\""},
        {"a layer by ID",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byIdentifier(77), 40.0, n); },
         kHostErrNoSuchElement, "no layer with ID 77"},
        {"an action of a set",
         [](NodeInterface* n) { return PsPlayActionByName("Default Actions", "No Such Action", n); },
         kHostErrNoSuchElement, "no action \"No Such Action\" in \"Default Actions\""},
        {"an action set",
         [](NodeInterface* n) { return PsPlayActionByName("Mine", "Vignette (selection)", n); },
         kHostErrNoSuchElement, "no action set \"Mine\""},
        {"a history state",
         [](NodeInterface* n) { return PsSelectHistoryState(LayerTarget::byName("Snap 9"), n); },
         kHostErrNoSuchElement, "no history state \"Snap 9\""},
        {"a step past the first state", [](NodeInterface* n) { return PsSelectHistoryStateByOffset(-4, n); },
         kHostErrNoSuchElement, "no history state 4 steps back"},
        {"the furthest step back, a state",
         [](NodeInterface* n) {
             return PsSelectHistoryStateByOffset(std::numeric_limits<std::int32_t>::min(), n);
         },
         kHostErrNoSuchElement, "no history state 2147483648 steps back"},
        {"the furthest step back, a document",
         [](NodeInterface* n) {
             return PsSelectDocumentByOffset(std::numeric_limits<std::int32_t>::min(), n);
         },
         kHostErrNoSuchElement, "no document 2147483648 steps back"},
        {"a frame past the last", [](NodeInterface* n) { return PsSelectAnimationFrame(7, n); },
         kHostErrNoSuchElement, "no frame 7 (the animation has 3)"},
        {"the background's opacity",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byName("Background"), 40.0, n); },
         kHostErrBadParameter, "the Background layer has no opacity or blend mode"},
        {"the first state", [](NodeInterface* n) { return PsDeleteCurrentHistoryState(n); },
         kHostErrNoSuchElement, "the first history state cannot be deleted"},
        {"a second Background",
         [](NodeInterface* n) { return PsMakeBackgroundFromLayer(LayerTarget::byName("Layer 1"), n); },
         kHostErrBadParameter, "the document has a Background layer already"},
        {"a layer outside a group", [](NodeInterface* n) { return PsUngroupLayers(n); },
         kHostErrNoSuchElement, "the layer \"Layer 1\" is not in a group"},
        {"a guide past the last", [](NodeInterface* n) { return PsDeleteGuide(false, 9, n); },
         kHostErrNoSuchElement, "no guide at index 9"},
        {"a paste of nothing", [](NodeInterface* n) { return PsPaste(n); }, kHostErrNoSuchElement,
         "the clipboard holds no pixels"},
        {"a file not on the disk",
         [](NodeInterface* n) {
             return PsOpenDocument(false, valuesOf<OpenDocumentOptions>({std::string("/nowhere/x.psd")}), n);
         },
         kHostErrNoSuchElement, "no file \"/nowhere/x.psd\" on pshost's disk"},
        {"a vector mask not there", [](NodeInterface* n) { return PsDeleteVectorMask(n); },
         kHostErrNoSuchElement, "the layer \"Layer 1\" has no vector mask"},
        {"slices with none selected", [](NodeInterface* n) { return PsCombineSlices(n); },
         kHostErrNoSuchElement, "no slice is selected"},
        {"a timeline's frame without a timeline", [](NodeInterface* n) { return PsGoToNextFrame(n); },
         kHostErrNoSuchElement, "the document has no timeline"},
    };
    for (const auto& c : cases) {
        ReasonNode reasons;
        EXPECT_EQ(c.command(&reasons), c.error) << c.name;
        EXPECT_EQ(reasons.reasons, std::vector<std::string>{c.reason}) << c.name;
    }
    // The selected layers, with none selected.
    doc().targetLayerIds.clear();
    ReasonNode unselected;
    EXPECT_EQ(PsSetLayerOpacity(LayerTarget::current(), 40.0, &unselected), kHostErrNoSuchElement);
    EXPECT_EQ(unselected.reasons, std::vector<std::string>{"no layer is selected"});
    doc().selectOnly(doc().layers.back().id);

    // A command that succeeds after a refusal hears no reason.
    ReasonNode reasons;
    EXPECT_EQ(PsSetLayerOpacity(LayerTarget::byName("Layer 1"), 40.0, &reasons), noErr);
    EXPECT_TRUE(reasons.reasons.empty());

    // A refused get's reason is kept once for the query that asked; the
    // result that came with it is freed.
    std::int32_t id = 5;
    EXPECT_EQ(PsGetLayerID(LayerTarget::byName("No Such Layer"), id), kHostErrNoSuchElement);
    EXPECT_EQ(id, 5);
    EXPECT_EQ(TakeRefusedGetReason(), "no layer named \"No Such Layer\"");
    EXPECT_EQ(TakeRefusedGetReason(), "");
    EXPECT_EQ(PsGetLayerID(LayerTarget::byName("No Such Layer"), id), kHostErrNoSuchElement);
    EXPECT_EQ(PsGetLayerID(LayerTarget::byName("Layer 1"), id), noErr);
    EXPECT_EQ(TakeRefusedGetReason(), "") << "a get that succeeds leaves no reason behind";
    expectNoLeaks();
}

// A query the host refuses keeps the host's words for it, whatever it reads.
TEST_F(HistoryStates, ARefusedQueryKeepsWhatWasNotThere)
{
    const struct
    {
        const char* name;
        std::function<OSErr()> query;
        const char* reason;
    } cases[] = {
        {"a layer's index by name",
         [] {
             std::int32_t index = 0;
             return PsGetLayerIndex(LayerTarget::byName("Nope"), index);
         },
         "no layer named \"Nope\""},
        {"a layer's opacity by ID",
         [] {
             double opacity = 0;
             return PsGetLayerOpacity(LayerTarget::byIdentifier(77), opacity);
         },
         "no layer with ID 77"},
        {"a layer's name by index",
         [] {
             std::string name;
             return PsGetLayerName(LayerTarget::byIndex(9), name);
         },
         "no layer at index 9"},
        {"a guide by index",
         [] {
             std::int32_t id = 0;
             double position = 0;
             bool vertical = false;
             return PsGetGuideInfoByIndex(9, 0, id, position, vertical);
         },
         "no guide at index 9"},
    };
    for (const auto& c : cases) {
        TakeRefusedGetReason();
        EXPECT_NE(c.query(), noErr) << c.name;
        EXPECT_EQ(TakeRefusedGetReason(), c.reason) << c.name;
    }
    expectNoLeaks();
}

// A snapshot taken while a snapshot is the current state goes in after the
// snapshots; the current mark stays on the state it was on, so Undo and Redo
// step from there.
TEST_F(HistoryStates, ASnapshotMadeOnASnapshotKeepsTheCurrentState)
{
    newLayer("L1");
    ASSERT_EQ(PsMakeSnapshot(false, "First", 0, &node), noErr);
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("First"), &node), noErr);
    ASSERT_EQ(PsMakeSnapshot(false, "Second", 0, &node), noErr);
    EXPECT_EQ(stateNames(), (Names{"First", "Second", "Open", "New Layer"}));
    EXPECT_EQ(currentName(), "First");
    ASSERT_EQ(PsSelectHistoryStateByOffset(1, &node), noErr);
    EXPECT_EQ(currentName(), "Second");
    // On an automatic state, the mark moves with it.
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byName("Open"), &node), noErr);
    ASSERT_EQ(PsMakeSnapshot(false, "Third", 0, &node), noErr);
    EXPECT_EQ(currentName(), "Open");
    ASSERT_EQ(PsSelectHistoryStateByOffset(1, &node), noErr);
    EXPECT_EQ(currentName(), "New Layer");
    EXPECT_EQ(layerNames(), (Names{"Background", "Layer 1", "L1"}));
}

// Every command that adds a state marks the document changed, whether the
// host models it or only records it; a save marks it unchanged, and a state
// made current brings back the flag it had: the saved one unchanged, the
// others changed.
TEST_F(HistoryStates, ACommandMarksTheDocumentChangedAndASaveUnchanged)
{
    const struct
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> command;
    } cases[] = {
        {"Gaussian Blur", [](NodeInterface* n) { return PsApplyGaussianBlur(2, valuesOf<GaussianBlurFilter>({3.0}), n); }},
        {"Image Size", [](NodeInterface* n) { return PsResizeImage(false, valuesOf<ResizeImageOptions>({200.0, 150.0, 72.0, 0, 0}), n); }},
        {"New Guide", [](NodeInterface* n) { return PsMakeGuide(false, 5.0, 0, 0, Color(0, 0, 0), n); }},
        {"Layer Properties",
         [](NodeInterface* n) { return PsSetLayerOpacity(LayerTarget::byName("Layer 1"), 40.0, n); }},
        {"Rectangular Marquee",
         [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, MarqueeRect{1, 2, 3, 4}), n); }},
    };
    for (const auto& c : cases) {
        doc().dirty = false;
        ASSERT_EQ(c.command(&node), noErr) << c.name;
        EXPECT_TRUE(doc().dirty) << c.name;
    }
    doc().dirty = false;
    std::int32_t id = 0;
    ASSERT_EQ(PsGetLayerID(LayerTarget::byName("Layer 1"), id), noErr);
    EXPECT_FALSE(doc().dirty) << "a query changes nothing";

    newLayer("L1");
    doc().filePath = u"/work/doc.psd";
    host->application().saving.outcome = HostSaveOutcome::WriteNothing;
    ASSERT_EQ(PsSaveDocument(&node), noErr);
    EXPECT_FALSE(doc().dirty);
    EXPECT_EQ(currentName(), "New Layer") << "a save adds no state";
    newLayer("L2");
    EXPECT_TRUE(doc().dirty);
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_FALSE(doc().dirty) << "the state that was saved";
    ASSERT_EQ(PsSelectHistoryStateByOffset(-1, &node), noErr);
    EXPECT_TRUE(doc().dirty);
    ASSERT_EQ(PsSelectHistoryStateByOffset(2, &node), noErr);
    EXPECT_TRUE(doc().dirty);
}

// The fixture sets how many automatic states a history keeps, as the image
// editor's preference does.
TEST_F(HistoryStates, TheFixtureSetsTheNumberOfKeptStates)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Few"}], "historyStates": 3})", error)) << error;
    ASSERT_EQ(doc().name, u"Few");
    for (int i = 0; i < 5; ++i)
        newLayer("L" + std::to_string(i));
    EXPECT_EQ(stateNames(), (Names{"New Layer", "New Layer", "New Layer"}));
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byIndex(1), &node), noErr);
    EXPECT_EQ(doc().layers.back().name, u"L2");
}

// A state holds what its command changed and shares the rest: on a document
// of 2,000 layers, a hundred commands and a hundred snapshots hold about
// what the layers they changed and their chunks of pointers take, not the
// document each time. Past what the histories may hold, a snapshot is
// refused with the reason, and a command's state makes the oldest states go.
TEST_F(HistoryStates, StatesHoldWhatTheirCommandsChangedWithinABound)
{
    std::string fixture = R"({"documents": [{"name": "Big", "layers": [{"name": "Background", "background": true})";
    for (int i = 1; i < 2000; ++i)
        fixture += R"(, {"name": "L)" + std::to_string(i) + R"("})";
    fixture += R"(], "selected": ["L1999"]}]})";
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, fixture, error)) << error;
    ASSERT_EQ(doc().layers.size(), 2000u);
    const auto held = [this] { return history().heldBytes(); };
    const std::size_t whole = keptBytes(doc(), nullptr);
    ASSERT_GT(whole, 2000 * sizeof(HostLayer));

    newLayer("First");
    const std::size_t start = held();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(PsSetLayerOpacity(LayerTarget::byName("L" + std::to_string(1 + i * 19)), 40.0, &node), noErr);
    const std::size_t perCommand = (held() - start) / 100;
    EXPECT_LT(perCommand, whole / 20) << "a command's state holds its layer and two chunks of pointers";
    const std::size_t beforeSnapshots = held();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(PsMakeSnapshot(false, "", 0, &node), noErr);
    EXPECT_LT((held() - beforeSnapshots) / 100, whole / 20);
    // The states still give their own documents back: the oldest kept is
    // the 51st command's, which set L951; the 52nd set L970.
    const std::size_t oldest = history().snapshotCount() + 1;
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byIndex(static_cast<std::int32_t>(oldest)), &node), noErr);
    EXPECT_EQ(doc().layers[951].opacity, 102);
    EXPECT_EQ(doc().layers[970].opacity, 255);
    EXPECT_EQ(doc().layers.back().name, u"First");
    ASSERT_EQ(PsSelectHistoryState(LayerTarget::byIndex(static_cast<std::int32_t>(history().states.size())), &node),
              noErr);
    EXPECT_EQ(doc().layers[970].opacity, 102);

    // A bound just above what is held now.
    host->application().historyPreferences.memoryBytes = held() + whole / 40;
    ReasonNode refused;
    std::size_t made = 0;
    OSErr last = noErr;
    while ((last = PsMakeSnapshot(false, "", 0, &refused)) == noErr)
        ASSERT_LT(++made, 100u);
    EXPECT_EQ(last, kHostErrNotEnoughMemory);
    ASSERT_EQ(refused.reasons.size(), 1u);
    EXPECT_EQ(refused.reasons.front().rfind("there is not enough memory for another snapshot", 0), 0u)
        << refused.reasons.front();
    const std::size_t snapshots = history().snapshotCount();
    // Commands go on; with less room, the oldest automatic states make room
    // for theirs.
    ASSERT_EQ(history().states.size() - snapshots, HostHistory::kKeptStates);
    host->application().historyPreferences.memoryBytes = held() - 10 * perCommand;
    ASSERT_EQ(PsSetLayerOpacity(LayerTarget::byName("L7"), 30.0, &node), noErr);
    EXPECT_LE(held(), host->application().historyPreferences.memoryBytes);
    EXPECT_LE(history().states.size() - snapshots, HostHistory::kKeptStates - 5);
    EXPECT_EQ(doc().layers[7].opacity, 77);
    EXPECT_EQ(history().snapshotCount(), snapshots);
    EXPECT_EQ(currentName(), "Layer Properties");
}

// A refused snapshot says what it needs against the bound, and how the bound
// is raised: a first snapshot holds its whole document, which on a bound
// smaller than the document can never fit, whatever else goes; on a bound
// larger than the document it does not fit beside what is held already.
TEST_F(HistoryStates, ARefusedSnapshotSaysWhatItNeedsAndHowToRaiseTheBound)
{
    std::string fixture = R"({"documents": [{"name": "Big", "layers": [{"name": "Background", "background": true})";
    // Few layers, each with a long name: megabytes of layers, and a play
    // over every layer stays quick.
    const std::string longName(4000, 'n');
    for (int i = 1; i < 150; ++i)
        fixture += R"(, {"name": ")" + longName + std::to_string(i) + R"("})";
    fixture += R"(]}]})";
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, fixture, error)) << error;
    // Every layer changed twice: the states hold their layers.
    ASSERT_EQ(PsSelectAllLayers(&node), noErr);
    ASSERT_EQ(PsSetLayerOpacity(LayerTarget::current(), 90.0, &node), noErr);
    ASSERT_EQ(PsSetLayerOpacity(LayerTarget::current(), 80.0, &node), noErr);
    const std::size_t whole = keptBytes(doc(), nullptr);
    const std::size_t wholeMb = (whole + (1u << 20) - 1) >> 20;
    ASSERT_GE(wholeMb, 2u) << whole;
    const std::size_t held = history().heldBytes();
    ASSERT_GT(held, whole / 2);
    struct Case
    {
        const char* name;
        std::size_t bound;
        std::string says;
    };
    const std::size_t roomBeside = whole + held / 2;
    const std::vector<Case> cases{
        {"a bound below the document", whole / 2,
         "there is not enough memory for the snapshot: it needs about " + std::to_string(wholeMb) +
             " MB, more than the " + std::to_string(((whole / 2) + (1u << 19)) >> 20) +
             " MB the history and snapshots may hold in all (a document fixture's \"historyMemoryMB\" raises "
             "the bound)"},
        {"a bound above the document, too little beside what is held", roomBeside,
         "there is not enough memory for another snapshot: it needs about " + std::to_string(wholeMb) +
             " MB, and the history and snapshots hold " + std::to_string((held + (1u << 19)) >> 20) + " MB of the " +
             std::to_string((roomBeside + (1u << 19)) >> 20) +
             " MB they may (a document fixture's \"historyMemoryMB\" raises the bound)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->application().historyPreferences.memoryBytes = c.bound;
        ReasonNode refused;
        EXPECT_EQ(PsMakeSnapshot(false, "", 0, &refused), kHostErrNotEnoughMemory);
        ASSERT_EQ(refused.reasons.size(), 1u);
        EXPECT_EQ(refused.reasons.front(), c.says);
        EXPECT_EQ(history().snapshotCount(), 0u);
    }
    // With room it is made.
    host->application().historyPreferences.memoryBytes = held + whole + (1u << 20);
    EXPECT_EQ(PsMakeSnapshot(false, "", 0, &node), noErr);
    EXPECT_EQ(history().snapshotCount(), 1u);
}
