/*
 * Checks the collectors that list layer ids for a whole document, for one group and for the
 * selection. Most tests share one nested document, run once with a background layer and once
 * without, because a background changes where the item indices start. That document records the
 * ids it was given, and the expected lists are written in terms of them. The last two tests build
 * their own small documents, for reads that fail and for a group with nothing beneath it.
 */
#include "photoshop/core/LayerLists.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Takes its argument by value, so the caller's list keeps its order.
Ids reversed(Ids ids)
{
    return Ids(ids.rbegin(), ids.rend());
}

// Bottom to top: [Background,] L1, [G1: L2, [G2: L3], L4], L5.
struct GroupedDocument
{
    // The constructor assigns the other ids on every path; background alone may be skipped, and
    // then stays 0.
    std::int32_t background = 0, l1, g1, l2, g2, l3, l4, l5;

    // The order of these calls is the stacking order. Although beginGroup comes before the
    // children, the group's own entry lies above them, so a bottom-up list reads L2, L3, G2, L4,
    // G1.
    explicit GroupedDocument(HostDocument& doc, bool withBackground)
    {
        if (withBackground)
            background = doc.addBackground();
        l1 = doc.addLayer(u"L1");
        g1 = doc.beginGroup(u"G1");
        l2 = doc.addLayer(u"L2");
        g2 = doc.beginGroup(u"G2");
        l3 = doc.addLayer(u"L3");
        doc.endGroup();
        l4 = doc.addLayer(u"L4");
        doc.endGroup();
        l5 = doc.addLayer(u"L5");
    }
};

class LayerListsTest : public HostTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        doc = &host->documents().addDocument(GetParam() ? u"With background" : u"Without background");
        layers = std::make_unique<GroupedDocument>(*doc, GetParam());
    }
    // Points into the host's document model, so it is valid only until the base TearDown destroys
    // the host. layers holds plain ids and does not depend on it.
    HostDocument* doc = nullptr;
    std::unique_ptr<GroupedDocument> layers;
};

} // namespace

TEST_P(LayerListsTest, DocumentLayersByTypeAndDepth)
{
    const GroupedDocument& d = *layers;
    struct Case
    {
        const char* name;
        std::int32_t type;
        bool topLevelOnly;
        Ids bottomUp;
    };
    // The lists leave out the background, which is added below when present. A group follows its
    // contents because the order is bottom-up, and the markers that close the groups never appear.
    const Case cases[] = {
        {"layers and groups", kLayersAndGroups, false, {d.l1, d.l2, d.l3, d.g2, d.l4, d.g1, d.l5}},
        {"layers only", kLayersOnly, false, {d.l1, d.l2, d.l3, d.l4, d.l5}},
        {"groups only", kGroupsOnly, false, {d.g2, d.g1}},
        {"top level", kLayersAndGroups, true, {d.l1, d.g1, d.l5}},
        {"other type values keep all", 9, true, {d.l1, d.g1, d.l5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ids bottomUp, fromTop;
        EXPECT_EQ(PsCollectDocumentLayerIDs(bottomUp, false, c.type, c.topLevelOnly), noErr);
        EXPECT_EQ(PsCollectDocumentLayerIDs(fromTop, true, c.type, c.topLevelOnly), noErr);
        Ids expected = c.bottomUp;
        // The background is an ordinary top-level layer at index 0.
        if (GetParam() && c.type != kGroupsOnly)
            expected.insert(expected.begin(), d.background);
        EXPECT_EQ(bottomUp, expected);
        EXPECT_EQ(fromTop, reversed(expected));
    }
    expectNoLeaks();
}

TEST_P(LayerListsTest, GroupChildrenDirectOrNested)
{
    const GroupedDocument& d = *layers;
    Ids direct, nested, bottomUp, onlyLayers;
    EXPECT_EQ(PsCollectGroupLayerIDs(direct, d.g1, true, kLayersAndGroups, false), noErr);
    // L3 is missing because it belongs to G2, and G1 itself is not part of its own list. The
    // nested call below adds L3 right after G2, its parent, when reading from the top.
    EXPECT_EQ(direct, (Ids{d.l4, d.g2, d.l2}));
    EXPECT_EQ(PsCollectGroupLayerIDs(nested, d.g1, true, kLayersAndGroups, true), noErr);
    EXPECT_EQ(nested, (Ids{d.l4, d.g2, d.l3, d.l2}));
    EXPECT_EQ(PsCollectGroupLayerIDs(bottomUp, d.g1, false, kLayersAndGroups, true), noErr);
    EXPECT_EQ(bottomUp, (Ids{d.l2, d.l3, d.g2, d.l4}));
    EXPECT_EQ(PsCollectGroupLayerIDs(onlyLayers, d.g2, true, kLayersOnly, false), noErr);
    EXPECT_EQ(onlyLayers, (Ids{d.l3}));
    expectNoLeaks();
}

TEST_P(LayerListsTest, AnOrdinaryLayerIsNoGroup)
{
    Ids list;
    // L4 lies inside G1 but is not a group itself, and that is an error rather than an empty list.
    EXPECT_EQ(PsCollectGroupLayerIDs(list, layers->l4, true, kLayersAndGroups, true), kErrBWer);
    EXPECT_TRUE(list.empty());
}

TEST_P(LayerListsTest, SelectedLayersInTheHostsOrder)
{
    const GroupedDocument& d = *layers;
    // The layers are selected in the order L5, L2, G1, yet come back by their place in the stack.
    // L2 lies inside G1, so the top-level list drops it and keeps G1 and L5.
    doc->selectOnly(d.l5);
    doc->addToSelection(d.l2);
    doc->addToSelection(d.g1);
    Ids all, fromTop, onlyLayers, topLevel;
    EXPECT_EQ(PsCollectTargetLayerIDs(all, false, kLayersAndGroups, false), noErr);
    EXPECT_EQ(all, (Ids{d.l2, d.g1, d.l5}));
    EXPECT_EQ(PsCollectTargetLayerIDs(fromTop, true, kLayersAndGroups, false), noErr);
    EXPECT_EQ(fromTop, (Ids{d.l5, d.g1, d.l2}));
    EXPECT_EQ(PsCollectTargetLayerIDs(onlyLayers, false, kLayersOnly, false), noErr);
    EXPECT_EQ(onlyLayers, (Ids{d.l2, d.l5}));
    EXPECT_EQ(PsCollectTargetLayerIDs(topLevel, false, kLayersAndGroups, true), noErr);
    EXPECT_EQ(topLevel, (Ids{d.g1, d.l5}));
    expectNoLeaks();
}

INSTANTIATE_TEST_SUITE_P(Background, LayerListsTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WithBackground" : "WithoutBackground";
});

TEST_F(HostTest, ACollectorSkipsALayerItCannotReadAndStopsOnSetupErrors)
{
    HostDocument& doc = host->documents().addDocument(u"Doc");
    const std::int32_t a = doc.addLayer(u"A");
    const std::int32_t b = doc.addLayer(u"B");
    // Gets: the layer count, the background test, then per layer its id and
    // section; the third get is the first layer's id.
    host->injectFault(HostFault::on(HostCall::ControlGet, OSErr(-70), 3));
    Ids list;
    // A's id could not be read, so A is left out and the rest is still collected. The caller gets
    // noErr and has no sign that the list is incomplete.
    EXPECT_EQ(PsCollectDocumentLayerIDs(list, false, kLayersAndGroups, false), noErr);
    EXPECT_EQ(list, (Ids{b}));

    // A string id that cannot be resolved is a setup error: it ends the call before any layer is
    // listed, and its code is returned unchanged.
    host->injectFault(HostFault::onStringId("layerSectionStart", OSErr(-71)));
    // Shared by the three failing calls, so the check at the end covers all of them.
    Ids none;
    EXPECT_EQ(PsCollectGroupLayerIDs(none, a, true, kLayersAndGroups, false), OSErr(-71));
    // The target list is required.
    host->documents().removeDocument(doc.id);
    // The only document is gone now, and doc must not be used any more.
    EXPECT_EQ(PsCollectTargetLayerIDs(none, true, kLayersAndGroups, false), kHostErrNoDocument);
    EXPECT_EQ(PsCollectDocumentLayerIDs(none, true, kLayersAndGroups, false), kHostErrNoDocument);
    EXPECT_TRUE(none.empty());
    expectNoLeaks();
}

TEST_F(HostTest, AGroupAtTheBottomHasAnEmptyList)
{
    HostDocument& doc = host->documents().addDocument(u"Doc");
    // A group whose item index is 1 cannot have children below it.
    HostLayer group;
    // Pushed straight into the model without beginGroup and endGroup, so the group has no end
    // marker and is the lowest entry.
    group.id = 40;
    group.section = LayerSection::GroupStart;
    doc.layers.push_back(group);
    // The entry 99 shows that the collector neither clears the caller's list nor adds to it here.
    Ids list{99};
    EXPECT_EQ(PsCollectGroupLayerIDs(list, 40, true, kLayersAndGroups, true), noErr);
    EXPECT_EQ(list, (Ids{99}));
}
