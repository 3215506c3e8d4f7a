#include <functional>

#include "photoshop/core/LayerSelection.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

class LayerSelectionTest : public HostTest
{
protected:
    // Bottom to top: Background, A, [Group: B], C. Ids 1 Background, 2 A,
    // 3 Group, 4 its end marker, 5 B, 6 C.
    void SetUp() override
    {
        HostTest::SetUp();
        HostDocument& doc = host->documents().addDocument(u"First");
        doc.addBackground();
        a = doc.addLayer(u"A");
        group = doc.beginGroup(u"Group");
        b = doc.addLayer(u"B");
        doc.endGroup();
        c = doc.addLayer(u"C");
        host->documents().addDocument(u"Second").addLayer(u"Only");
        host->documents().addDocument(u"Third").addLayer(u"Only");
        host->documents().setActive(2);
    }
    HostDocument& first() { return *host->documents().byId(1); }
    const ReferenceElement& nullElement(const PlayRecord& p) const
    {
        return p.descriptor.find(fourCharCode("null"))->reference->elements.at(0);
    }
    std::int32_t a = 0, group = 0, b = 0, c = 0;
};

} // namespace

TEST_F(LayerSelectionTest, SingleEventBuildersPutTheElementUnderNull)
{
    struct Case
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
        DescriptorEventID event;
        DescriptorClassID cls;
        DescriptorFormID form;
        std::int64_t value; // index, identifier or offset
        std::u16string text;
    };
    const Case cases[] = {
        {"delete by index", [](auto n) { return PsDeleteLayer(LayerTarget::byIndex(2), n); },
         fourCharCode("Dlt "), kClassLayer, kFormIndex, 2, u""},
        {"delete by identifier", [](auto n) { return PsDeleteLayer(LayerTarget::byIdentifier(5), n); },
         fourCharCode("Dlt "), kClassLayer, kFormIdentifier, 5, u""},
        {"delete the current layer", [](auto n) { return PsDeleteLayer(LayerTarget::byIdentifier(-1), n); },
         fourCharCode("Dlt "), kClassLayer, kFormEnumerated, 0, u""},
        {"delete by name", [](auto n) { return PsDeleteLayer(LayerTarget::byName("B"), n); },
         fourCharCode("Dlt "), kClassLayer, kFormName, 0, u"B"},
        {"document by index", [](auto n) { return PsSelectDocumentByIndex(3, n); }, fourCharCode("slct"),
         kClassDocument, kFormIndex, 3, u""},
        {"document by identifier", [](auto n) { return PsSelectDocumentByID(1, n); }, fourCharCode("slct"),
         kClassDocument, kFormIdentifier, 1, u""},
        {"document by name", [](auto n) { return PsSelectDocumentByName("Third", n); }, fourCharCode("slct"),
         kClassDocument, kFormName, 0, u"Third"},
        {"next document", [](auto n) { return PsSelectDocumentByOffset(1, n); }, fourCharCode("slct"),
         kClassDocument, kFormOffset, 1, u""},
        {"previous document", [](auto n) { return PsSelectDocumentByOffset(-1, n); }, fourCharCode("slct"),
         kClassDocument, kFormOffset, -1, u""},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        TearDown(); // a fresh host for every case
        SetUp();
        if (t.cls == kClassLayer)
            host->documents().setActive(1);
        RecordingNode node;
        EXPECT_EQ(t.build(&node), noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        const auto plays = host->plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].event, t.event);
        EXPECT_EQ(plays[0].options, kDialogSilent);
        EXPECT_EQ(plays[0].descriptor.keys(), std::vector<DescriptorKeyID>{fourCharCode("null")});
        const ReferenceElement& e = nullElement(plays[0]);
        EXPECT_EQ(e.desiredClass, t.cls);
        EXPECT_EQ(e.form, t.form);
        if (t.form == kFormIndex) {
            EXPECT_EQ(e.index, t.value);
        } else if (t.form == kFormIdentifier) {
            EXPECT_EQ(e.identifier, t.value);
        } else if (t.form == kFormOffset) {
            EXPECT_EQ(e.offset, t.value);
        } else if (t.form == kFormName) {
            EXPECT_EQ(e.name, t.text);
        } else {
            EXPECT_EQ(e.enumType, fourCharCode("Ordn"));
            EXPECT_EQ(e.enumValue, fourCharCode("Trgt"));
        }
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
    const Case cases[] = {
        {0, nullptr, {5}},
        {1, "addToSelection", {2, 5}},
        {2, "removeFromSelection", {}},
        {3, "addToSelectionContinuous", {2, 5}}, // the end marker between them is no layer
        {5, nullptr, {5}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.mode);
        TearDown();
        SetUp();
        host->documents().setActive(1);
        first().selectOnly(a);
        if (t.mode == 2)
            first().selectOnly(b);
        RecordingNode node;
        EXPECT_EQ(PsSelectLayerByID(b, t.mode, &node), noErr);
        const PlayRecord p = host->plays().at(0);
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
    EXPECT_EQ(PsSelectLayerByIndex(1, 0, &node), noErr);
    EXPECT_EQ(first().targetLayerIds, std::vector<std::int32_t>{a});
    EXPECT_EQ(PsSelectLayerByName("C", 1, &node), noErr);
    EXPECT_EQ(first().targetLayerIds, (std::vector<std::int32_t>{a, c}));
    EXPECT_EQ(PsSelectAllLayers(&node), noErr);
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
    first().selectOnly(group);
    EXPECT_EQ(PsDeleteLayer(LayerTarget::byIndex(-1), &node), noErr);
    // The group went with its child and its end marker.
    EXPECT_EQ(first().layers.size(), 2u);
    EXPECT_EQ(PsDeleteLayer(LayerTarget::byIdentifier(999), &node), kHostErrNoSuchElement);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr, kHostErrNoSuchElement}));
}

TEST_F(LayerSelectionTest, FillingErrorsAreReportedOnceAndNothingIsPlayed)
{
    RecordingNode node;
    host->injectFault(HostFault::onStringId("selectionModifierType", OSErr(-50)));
    EXPECT_EQ(PsSelectLayerByIndex(1, 1, &node), OSErr(-50));
    host->injectFault(HostFault::on(HostCall::ReferencePutOffset, OSErr(-51)));
    EXPECT_EQ(PsSelectDocumentByOffset(1, &node), OSErr(-51));
    host->injectFault(HostFault::onStringId("selectNoLayers", OSErr(-52)));
    EXPECT_EQ(PsSelectNoLayers(&node), OSErr(-52));
    // A suite that cannot be acquired inside the filling becomes 'BWer'.
    host->failAcquire(kZStringSuiteName, kZStringSuiteVersion, OSErr(-53));
    EXPECT_EQ(PsSelectLayerByName("B", 0, &node), kErrBWer);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{OSErr(-50), OSErr(-51), OSErr(-52), kErrBWer}));
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(NoHostTest, LayerBuildersThrowParmBeforeTheirGuardAndReportNothing)
{
    RecordingNode node;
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
    for (const Case t : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(t.background);
        TearDown();
        HostTest::SetUp();
        host->setAsyncMode(AsyncMode::Queued);
        HostDocument& doc = host->documents().addDocument(u"Doc");
        if (t.background)
            doc.addBackground();
        const std::int32_t keep = doc.addLayer(u"Keep");
        doc.addLayer(u"Other");
        RecordingNode node;
        EXPECT_EQ(Layer_ShowExclusively(keep, &node), noErr);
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
        EXPECT_EQ(nullElement(plays[1]).index, static_cast<std::uint32_t>(doc.layerCount()));
        EXPECT_EQ(plays[1].descriptor.find(host->stringId("selectionModifier"))->enumValue,
                  host->stringId("addToSelectionContinuous"));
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
    EXPECT_EQ(host->deliverPending(), 0);
    EXPECT_TRUE(host->plays().empty());
    for (const HostLayer& layer : first().layers)
        EXPECT_EQ(layer.visible, layer.section != LayerSection::GroupEnd);

    for (std::int32_t id : {1, 2, 3})
        host->documents().removeDocument(id);
    EXPECT_EQ(Layer_ShowExclusively(a, &node), kHostErrNoDocument);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{kHostErrNoSuchElement, kHostErrNoDocument}));
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}
