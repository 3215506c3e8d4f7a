/*
 * Checks the commands that select or delete layers, select documents and show one layer while
 * hiding the rest. The tests compare what was played on the host with the state the documents end
 * up in, and what the node was told with the returned code. The commands really change the
 * in-memory documents, so the fixture can rebuild them between cases. Showing one layer
 * exclusively is a queue of several events, and its tests put the host in a queued mode and
 * deliver the events by hand.
 */
#include <functional>
#include <iterator>

#include "photoshop/core/LayerSelection.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

class LayerSelectionTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The second document is active by default, so tests that work on the first one's layers
        // have to activate it first.
        buildDocuments(2);
    }
    // Three documents, the first one's layers bottom to top: Background, A,
    // [Group: B], C (ids 1 Background, 2 A, 3 Group, 4 its end marker, 5 B,
    // 6 C). Replaces whatever the host held.
    void buildDocuments(std::int32_t active)
    {
        // A new model makes the ids start from 1 again. The expected texts contain literal ids
        // such as identifier 5, which would not match after a rebuild inside the old model.
        host->documents() = HostDocumentModel();
        HostDocument& doc = host->documents().addDocument(u"First");
        doc.addBackground();
        a = doc.addLayer(u"A");
        group = doc.beginGroup(u"Group");
        b = doc.addLayer(u"B");
        doc.endGroup();
        c = doc.addLayer(u"C");
        host->documents().addDocument(u"Second").addLayer(u"Only");
        host->documents().addDocument(u"Third").addLayer(u"Only");
        host->documents().setActive(active);
    }
    // Looks the document up on each call, because a rebuild replaces the model and would leave a
    // stored reference dangling. Document 1 has to exist.
    HostDocument& first() { return *host->documents().byId(1); }
    // Needs a play whose 'null' key holds a reference with at least one element. It does not fit a
    // play that stores a list there.
    const ReferenceElement& nullElement(const PlayRecord& p) const
    {
        return p.descriptor.find(fourCharCode("null"))->reference->elements.at(0);
    }
    std::int32_t a = 0, group = 0, b = 0, c = 0;
};

} // namespace

TEST_F(LayerSelectionTest, DeletingPutsTheLayerUnderNull)
{
    // The numbers go into the reference as given, while identifier -1 is turned into the reference
    // to the current layer.
    const BuilderCase cases[] = {
        {"by index", [](auto n) { return PsDeleteLayer(LayerTarget::byIndex(2), n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Lyr ' index 2\n"},
        {"by identifier", [](auto n) { return PsDeleteLayer(LayerTarget::byIdentifier(5), n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Lyr ' identifier 5\n"},
        {"the current layer", [](auto n) { return PsDeleteLayer(LayerTarget::byIdentifier(-1), n); },
         kEventDelete, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"by name", [](auto n) { return PsDeleteLayer(LayerTarget::byName("B"), n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Lyr ' name \"B\"\n"},
    };
    // Each case deletes from a fresh first document.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { buildDocuments(1); });
}

TEST_F(LayerSelectionTest, DocumentSelectorsPassTheirElementUnchanged)
{
    const BuilderCase cases[] = {
        {"by index", [](auto n) { return PsSelectDocumentByIndex(3, n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Dcmn' index 3\n"},
        {"by identifier", [](auto n) { return PsSelectDocumentByID(1, n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Dcmn' identifier 1\n"},
        {"by name", [](auto n) { return PsSelectDocumentByName("Third", n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Dcmn' name \"Third\"\n"},
        {"the next", [](auto n) { return PsSelectDocumentByOffset(1, n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Dcmn' offset 1\n"},
        {"the previous", [](auto n) { return PsSelectDocumentByOffset(-1, n); }, kEventSelect, kDialogSilent,
         "'null' obj \n  'Dcmn' offset -1\n"},
    };
    // From the second document, so that both offsets name one.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { buildDocuments(2); });
}

// An offset that runs past either end of the documents names none, however
// far: the sum with the active document's place never wraps round.
TEST_F(LayerSelectionTest, ADocumentOffsetPastEitherEndNamesNone)
{
    struct Case
    {
        std::int32_t offset;
        OSErr result;
        std::int32_t active; // the active document's id afterwards
    };
    // Counted from document 2 of 3: offset 1 gives 3 and -1 gives 1, while 2 would give 4 and -2
    // would give 0, which do not exist. With INT32_MAX a 32-bit sum would overflow, and a wrapped
    // result must not count as a document.
    const Case cases[] = {
        {1, noErr, 3}, {-1, noErr, 1}, {2, kHostErrNoSuchElement, 2}, {-2, kHostErrNoSuchElement, 2},
        {INT32_MAX, kHostErrNoSuchElement, 2}, {INT32_MIN, kHostErrNoSuchElement, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // A successful case changes the active document, so each case has to start again from the
        // second one.
        buildDocuments(2);
        RecordingNode node;
        EXPECT_EQ(PsSelectDocumentByOffset(c.offset, &node), c.result);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{c.result});
        EXPECT_EQ(host->documents().active()->id, c.active);
    }
}

TEST_F(LayerSelectionTest, LayerSelectorsAddTheModifierOfTheirModeAndMakeVisibleFalse)
{
    struct Case
    {
        std::int32_t mode;
        const char* modifier; // null: selects the layer alone
        std::vector<std::int32_t> selected;
    };
    // Layer A (2) is selected beforehand, and each mode is applied to B (5). Mode 3 selects the
    // range from A to B, and the group's own entry stays out of it because it lies above B. Mode 5
    // behaves like mode 0.
    const Case cases[] = {
        {0, nullptr, {5}},
        {1, "addToSelection", {2, 5}},
        {2, "removeFromSelection", {}},
        {3, "addToSelectionContinuous", {2, 5}}, // the end marker between them is no layer
        {5, nullptr, {5}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.mode);
        // A new host for each case starts with an empty list of plays, so plays().at(0) below is
        // the play of this case.
        TearDown();
        SetUp();
        host->documents().setActive(1);
        first().selectOnly(a);
        // Removing B proves something only if B was selected, so this mode starts from B instead
        // of A.
        if (t.mode == 2)
            first().selectOnly(b);
        RecordingNode node;
        EXPECT_EQ(PsSelectLayerByID(b, t.mode, &node), noErr);
        const PlayRecord p = host->plays().at(0);
        // Collects the keys in the order they have to be written, since the comparison covers
        // order as well as presence. The modifier comes between the reference and 'MkVs', and is
        // absent when the layer is selected alone.
        std::vector<DescriptorKeyID> keys{fourCharCode("null")};
        if (t.modifier)
            keys.push_back(host->stringId("selectionModifier"));
        keys.push_back(fourCharCode("MkVs"));
        EXPECT_EQ(p.descriptor.keys(), keys);
        if (t.modifier) {
            const HostValue* m = p.descriptor.find(host->stringId("selectionModifier"));
            EXPECT_EQ(m->id, host->stringId("selectionModifierType"));
            EXPECT_EQ(m->enumValue, host->stringId(t.modifier));
        }
        EXPECT_FALSE(p.descriptor.find(fourCharCode("MkVs"))->boolean);
        EXPECT_EQ(first().targetLayerIds, t.selected);
    }
}

TEST_F(LayerSelectionTest, SelectorsByIndexAndNameAndOfAllOrNoLayers)
{
    RecordingNode node;
    host->documents().setActive(1);
    // Index 1 is A and not the background, because a background takes index 0.
    EXPECT_EQ(PsSelectLayerByIndex(1, 0, &node), noErr);
    EXPECT_EQ(first().targetLayerIds, std::vector<std::int32_t>{a});
    EXPECT_EQ(PsSelectLayerByName("C", 1, &node), noErr);
    EXPECT_EQ(first().targetLayerIds, (std::vector<std::int32_t>{a, c}));
    EXPECT_EQ(PsSelectAllLayers(&node), noErr);
    // All layers means all but the background. The group is included and follows its child B, in
    // stacking order.
    EXPECT_EQ(first().targetLayerIds, (std::vector<std::int32_t>{a, b, group, c}));
    EXPECT_EQ(PsSelectNoLayers(&node), noErr);
    EXPECT_TRUE(first().targetLayerIds.empty());
    const auto plays = host->plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[2].event, host->stringId("selectAllLayers"));
    EXPECT_EQ(plays[3].event, host->stringId("selectNoLayers"));
    EXPECT_EQ(nullElement(plays[3]).enumValue, fourCharCode("Trgt"));
    EXPECT_EQ(node.reports(), std::vector<OSErr>(4, noErr));
}

TEST_F(LayerSelectionTest, DeletingChangesTheDocument)
{
    host->documents().setActive(1);
    RecordingNode node;
    first().layerById(a)->visible = false;
    EXPECT_EQ(PsDeleteHiddenLayers(&node), noErr);
    EXPECT_EQ(first().layerById(a), nullptr);
    EXPECT_EQ(nullElement(host->plays().at(0)).enumValue, host->stringId("hidden"));
    // An index of -1 deletes the current layer, which is the group selected here.
    first().selectOnly(group);
    EXPECT_EQ(PsDeleteLayer(LayerTarget::byIndex(-1), &node), noErr);
    // The group went with its child and its end marker.
    EXPECT_EQ(first().layers.size(), 2u);
    // The id names no layer. The host's error is returned and also reported to the node, like the
    // two successes before it.
    EXPECT_EQ(PsDeleteLayer(LayerTarget::byIdentifier(999), &node), kHostErrNoSuchElement);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr, kHostErrNoSuchElement}));
}

TEST_F(LayerSelectionTest, FillingErrorsAreReportedOnceAndNothingIsPlayed)
{
    RecordingNode node;
    // The mode in the next call has to be 1: only a selection with a modifier converts this string
    // id and runs into the fault.
    host->injectFault(HostFault::onStringId("selectionModifierType", OSErr(-50)));
    EXPECT_EQ(PsSelectLayerByIndex(1, 1, &node), OSErr(-50));
    host->injectFault(HostFault::on(HostCall::ReferencePutOffset, OSErr(-51)));
    EXPECT_EQ(PsSelectDocumentByOffset(1, &node), OSErr(-51));
    host->injectFault(HostFault::onStringId("selectNoLayers", OSErr(-52)));
    EXPECT_EQ(PsSelectNoLayers(&node), OSErr(-52));
    // A suite that cannot be acquired inside the filling becomes 'BWer'.
    host->failAcquire(kZStringSuiteName, kZStringSuiteVersion, OSErr(-53));
    // The acquire error -53 is not passed on, unlike the three codes before it, which come back
    // unchanged.
    EXPECT_EQ(PsSelectLayerByName("B", 0, &node), kErrBWer);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{OSErr(-50), OSErr(-51), OSErr(-52), kErrBWer}));
    // All four commands failed while the descriptor was being filled, so no event may have reached
    // the host.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(NoHostTest, LayerBuildersThrowParmBeforeTheirGuardAndReportNothing)
{
    RecordingNode node;
    // Without a host these two throw to the caller instead of returning a code, so the node hears
    // nothing. Code that waits for a report would wait in vain.
    EXPECT_EQ(thrownCode([&] { PsDeleteLayer(LayerTarget::byIndex(1), &node); }), kErrParm);
    EXPECT_EQ(thrownCode([&] { PsSelectAllLayers(&node); }), kErrParm);
    EXPECT_TRUE(node.reports().empty());
    // Its queue is made without the host; the first read is inside the guard.
    EXPECT_EQ(Layer_ShowExclusively(3, &node), kErrBWer);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
}

TEST_F(LayerSelectionTest, ShowExclusivelyHidesEveryLayerButOne)
{
    struct Case
    {
        bool background;
        std::uint32_t firstIndex;
    };
    // The index of the lowest layer depends on the background: 0 with one, 1 without.
    for (const Case t : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(t.background);
        TearDown();
        // Calls the base SetUp and not the fixture's own, because this test needs a host holding
        // just the one document built below.
        HostTest::SetUp();
        // Events now wait in the host until deliverPending runs them, which lets the test count
        // them.
        host->setAsyncMode(AsyncMode::Queued);
        HostDocument& doc = host->documents().addDocument(u"Doc");
        if (t.background)
            doc.addBackground();
        const std::int32_t keep = doc.addLayer(u"Keep");
        doc.addLayer(u"Other");
        RecordingNode node;
        EXPECT_EQ(Layer_ShowExclusively(keep, &node), noErr);
        // The five steps are: select the lowest layer, extend the selection to the topmost, hide
        // it, select the layer to keep, show it. The node gets one report for the whole queue, not
        // one per step.
        EXPECT_EQ(host->deliverPending(), 5);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        const auto plays = host->plays();
        ASSERT_EQ(plays.size(), 5u);
        const DescriptorEventID events[] = {fourCharCode("slct"), fourCharCode("slct"), fourCharCode("Hd  "),
                                            fourCharCode("slct"), fourCharCode("Shw ")};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(plays[i].event, events[i]) << i;
            EXPECT_EQ(plays[i].options, kDialogSilent) << i;
        }
        EXPECT_EQ(nullElement(plays[0]).index, t.firstIndex);
        // The second selection reaches from the lowest layer to the topmost, whose index equals
        // the layer count.
        EXPECT_EQ(nullElement(plays[1]).index, static_cast<std::uint32_t>(doc.layerCount()));
        EXPECT_EQ(plays[1].descriptor.find(host->stringId("selectionModifier"))->enumValue,
                  host->stringId("addToSelectionContinuous"));
        // The hide event stores a list under 'null' with the reference as its first item, so
        // nullElement cannot be used on it.
        const HostValue* hidden = plays[2].descriptor.find(fourCharCode("null"));
        ASSERT_EQ(hidden->type, kTypeValueList);
        EXPECT_EQ(hidden->list->items.at(0).reference->elements.at(0).enumValue, fourCharCode("Trgt"));
        EXPECT_EQ(nullElement(plays[3]).identifier, static_cast<std::uint32_t>(keep));
        for (const HostLayer& layer : doc.layers)
            EXPECT_EQ(layer.visible, layer.id == keep) << utf16ToUtf8(layer.name);
        expectNoLeaks();
    }
}

TEST_F(LayerSelectionTest, ShowExclusivelyQueuesNothingWhenTheLayerOrTheDocumentIsMissing)
{
    host->setAsyncMode(AsyncMode::Queued);
    host->documents().setActive(1);
    RecordingNode node;
    EXPECT_EQ(Layer_ShowExclusively(999, &node), kHostErrNoSuchElement);
    // The missing layer is noticed before anything is queued. Otherwise the hiding steps could run
    // and leave the document with no visible layer.
    EXPECT_EQ(host->deliverPending(), 0);
    EXPECT_TRUE(host->plays().empty());
    // Nothing was hidden: every entry is still visible except the group's end marker, which is
    // never shown.
    for (const HostLayer& layer : first().layers)
        EXPECT_EQ(layer.visible, layer.section != LayerSection::GroupEnd);

    for (std::int32_t id : {1, 2, 3})
        host->documents().removeDocument(id);
    // With all documents removed, first() can no longer be called. a is a plain number and may
    // still be passed.
    EXPECT_EQ(Layer_ShowExclusively(a, &node), kHostErrNoDocument);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{kHostErrNoSuchElement, kHostErrNoDocument}));
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}
