/*
 * Walks a LayerLoopCursor over lists of layer identifiers and checks each stop against a document
 * held by an in-memory host. A test fills layerIds, by hand or through PsCollectDocumentLayerIDs,
 * calls start with a counter at 0, then raises the counter by one and calls seek until it returns
 * false. Both calls may move the counter forward past identifiers that cannot be read, so it is
 * the place in the list and not the number of stops made. The layer index at a stop depends on
 * whether the document has a background, which is checked on its own and through whole walks.
 */
#include "catalogue/flow/LayerLoopCursor.h"

#include "photoshop/core/LayerLists.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace layerLoopCursorTest {

namespace {

// What one walk of the cursor met: (layerId, layerIndex) per stop.
struct Stop
{
    std::int32_t layerId;
    std::int32_t layerIndex;
    std::int32_t index;
    bool operator==(const Stop& o) const
    {
        return layerId == o.layerId && layerIndex == o.layerIndex && index == o.index;
    }
};

void PrintTo(const Stop& s, std::ostream* os)
{
    *os << "{id " << s.layerId << ", layer index " << s.layerIndex << ", index " << s.index << "}";
}

std::vector<Stop> walkAll(LayerLoopCursor& cursor)
{
    std::vector<Stop> stops;
    std::int32_t index = 0;
    bool found = cursor.start(index);
    // The limit of 50 ends a walk whose seek keeps answering true; the check of the counter
    // against count then fails, since the lists walked here hold three or four identifiers.
    while (found && stops.size() < 50) {
        stops.push_back({cursor.layerId, cursor.layerIndex, index});
        ++index;
        found = cursor.seek(index);
    }
    // A finished walk leaves the counter one past the last identifier, whether or not the list
    // ended in identifiers that were skipped.
    EXPECT_EQ(index, cursor.count);
    return stops;
}

class LayerLoopCursorTest : public HostTest
{
};

} // namespace

// Item indexes start at 1 for the lowest layer. With a background, item 4 becomes layer index 3
// and the background itself 0; without one, item 4 stays 4 and index 0 is not used.
TEST(LayerIndexFromItemIndex, BackgroundShiftsByOne)
{
    struct Case
    {
        std::int32_t itemIndex;
        bool background;
        std::int32_t expected;
    };
    const Case cases[] = {{1, true, 0}, {4, true, 3}, {1, false, 1}, {4, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(layerIndexFromItemIndex(c.itemIndex, c.background), c.expected);
}

TEST_F(LayerLoopCursorTest, LayerIndexFollowsTheBackgroundLayer)
{
    struct Case
    {
        const char* name;
        bool background;
    };
    for (const Case& c : {Case{"with background", true}, Case{"without background", false}}) {
        SCOPED_TRACE(c.name);
        HostDocument& doc = host->documents().addDocument(u"Doc");
        host->documents().setActive(doc.id);
        // The 0 only fills the variable: the list expected without a background does not use bg.
        std::int32_t bg = c.background ? doc.addBackground() : 0;
        const std::int32_t a = doc.addLayer(u"A");
        const std::int32_t b = doc.addLayer(u"B");
        const std::int32_t top = doc.addLayer(u"C");

        LayerLoopCursor cursor;
        ASSERT_EQ(PsCollectDocumentLayerIDs(cursor.layerIds, false, kLayersAndGroups, false), noErr);
        const std::vector<Stop> expected = c.background
                                               ? std::vector<Stop>{{bg, 0, 0}, {a, 1, 1}, {b, 2, 2}, {top, 3, 3}}
                                               : std::vector<Stop>{{a, 1, 0}, {b, 2, 1}, {top, 3, 2}};
        EXPECT_EQ(walkAll(cursor), expected);
        EXPECT_EQ(cursor.count, static_cast<std::int32_t>(expected.size()));
        host->documents().removeDocument(doc.id);
    }
    expectNoLeaks();
}

TEST_F(LayerLoopCursorTest, UnreadableIdentifiersAreSkipped)
{
    HostDocument& doc = host->documents().addDocument(u"Doc");
    const std::int32_t a = doc.addLayer(u"A");
    const std::int32_t b = doc.addLayer(u"B");
    const std::int32_t c = doc.addLayer(u"C");
    LayerLoopCursor cursor;
    cursor.layerIds = {a, 9999, b, c, 8888};
    // B goes away before its turn comes: C is then at item index 2.
    std::int32_t index = 0;
    ASSERT_TRUE(cursor.start(index));
    EXPECT_EQ(cursor.count, 5);
    EXPECT_EQ((Stop{cursor.layerId, cursor.layerIndex, index}), (Stop{a, 1, 0}));
    // Only the document loses B; its identifier stays in the cursor's list, so seek has to find
    // out by itself that the layer is gone.
    doc.layers.erase(doc.layers.begin() + doc.positionOf(b));
    ++index;
    ASSERT_TRUE(cursor.seek(index));
    // The counter was 1 before seek and passed over 9999 and B to reach C at list place 3. The
    // layer index is 2, not the 3 that C had at the start, so it is looked up at each stop.
    EXPECT_EQ((Stop{cursor.layerId, cursor.layerIndex, index}), (Stop{c, 2, 3}));
    ++index;
    EXPECT_FALSE(cursor.seek(index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(cursor.count, 5);
    expectNoLeaks();
}

// The identifier is kept as -1 while the index is that of the selected layer: B is item 3, and the
// background lowers it to layer index 2.
TEST_F(LayerLoopCursorTest, NegativeIdentifierNamesTheCurrentLayer)
{
    HostDocument& doc = host->documents().addDocument(u"Doc");
    doc.addBackground();
    doc.addLayer(u"A");
    const std::int32_t b = doc.addLayer(u"B");
    doc.selectOnly(b);
    LayerLoopCursor cursor;
    cursor.layerIds = {-1};
    std::int32_t index = 0;
    ASSERT_TRUE(cursor.start(index));
    EXPECT_EQ(cursor.layerId, -1);
    EXPECT_EQ(cursor.layerIndex, 2);
}

TEST_F(LayerLoopCursorTest, EmptyListAndClear)
{
    LayerLoopCursor cursor;
    std::int32_t index = 0;
    EXPECT_FALSE(cursor.start(index));
    EXPECT_EQ(cursor.count, 0);
    // The values differ from those clear leaves behind, so a member it forgot would show.
    cursor.layerIds = {1, 2};
    cursor.layerId = 2;
    cursor.layerIndex = 7;
    cursor.count = 2;
    cursor.clear();
    EXPECT_TRUE(cursor.layerIds.empty());
    EXPECT_EQ(cursor.layerId, -1);
    EXPECT_EQ(cursor.layerIndex, -1);
    EXPECT_EQ(cursor.count, 0);
}

class LayerLoopCursorNoHostTest : public NoHostTest
{
};

// Where no host is present the command core throws instead of answering; the
// loop nodes catch it.
TEST_F(LayerLoopCursorNoHostTest, MissingHostThrowsParm)
{
    LayerLoopCursor cursor;
    // One identifier gives start a layer to ask the host for.
    cursor.layerIds = {3};
    std::int32_t index = 0;
    EXPECT_EQ(thrownCode([&] { cursor.start(index); }), kErrParm);
    std::vector<std::int32_t> ids;
    EXPECT_EQ(thrownCode([&] { PsCollectDocumentLayerIDs(ids, false, kLayersAndGroups, false); }), kErrParm);
}

} // namespace layerLoopCursorTest
