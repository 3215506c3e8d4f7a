// The slice readers against the host's slices: the count, the lookups by
// position and by ID with their range errors, the origin and every info item
// with the colours that name the background types; and the host's slices as
// the commands change them, read back through the same readers.
#include "photoshop/slices/SliceReaders.h"
#include "photoshop/slices/SliceCommands.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/slices/SliceFixtures.h"

namespace {

class SliceReaders : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kSliceDocument, error)) << error;
    }
    HostSlice& slice(std::size_t at) { return host->documents().active()->slices.slices.at(at); }
    std::int32_t count()
    {
        std::int32_t n = -7;
        EXPECT_EQ(PsGetSliceCount(n), noErr);
        return n;
    }
    SliceBounds boundsAt(std::int32_t index)
    {
        Auto_PIActionDescriptor s(false);
        SliceBounds b;
        EXPECT_EQ(PsGetSliceByIndex(index, s), noErr);
        EXPECT_EQ(ReadSliceBounds(s, b), noErr);
        return b;
    }
    std::int32_t idAt(std::int32_t index)
    {
        Auto_PIActionDescriptor s(false);
        std::int32_t id = -7;
        EXPECT_EQ(PsGetSliceByIndex(index, s), noErr);
        EXPECT_EQ(ReadSliceID(s, id), noErr);
        return id;
    }
    std::int32_t item(const SliceSelector& selector, std::int32_t which, OSErr expected = noErr)
    {
        SliceInfoValues v;
        v.sliceType = -7;
        v.backgroundType = -7;
        EXPECT_EQ(PsGetSliceInfo(selector, which, v), expected);
        return which == 7 ? v.backgroundType : v.sliceType;
    }
    std::int32_t origin(const SliceSelector& selector)
    {
        std::int32_t o = -7;
        EXPECT_EQ(PsGetSliceOrigin(selector, o), noErr);
        return o;
    }
    void run(const std::function<OSErr(NodeInterface*)>& command, OSErr expected = noErr)
    {
        RecordingNode node;
        EXPECT_EQ(command(&node), expected);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{expected});
    }
};

} // namespace

// Beside SliceBounds, in the global namespace, where the comparisons find them.
static bool operator==(const SliceBounds& a, const SliceBounds& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& out, const SliceBounds& b)
{
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

TEST_F(SliceReaders, CountAndLookUpByPositionAndByID)
{
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(idAt(0), 1);
    EXPECT_EQ(idAt(2), 5);
    EXPECT_EQ(boundsAt(1), (SliceBounds{10, 20, 110, 70}));

    {
        // The last slice read stays held until the block ends.
        Auto_PIActionDescriptor s(false);
        // Past the end, and negative: 'BWer'; a negative index asks nothing.
        EXPECT_EQ(PsGetSliceByIndex(3, s), kErrBWer);
        const int gets = host->callCount(HostCall::ControlGet);
        EXPECT_EQ(PsGetSliceByIndex(-1, s), kErrBWer);
        EXPECT_EQ(host->callCount(HostCall::ControlGet), gets);

        std::int32_t index = -7;
        EXPECT_EQ(PsGetSliceByID(5, s, index), noErr);
        EXPECT_EQ(index, 2);
        std::int32_t id = 0;
        EXPECT_EQ(ReadSliceID(s, id), noErr);
        EXPECT_EQ(id, 5);
        // An ID no slice has: success and -1 from the lookup, 'BWer' from the
        // readers that need the slice.
        EXPECT_EQ(PsGetSliceByID(4, s, index), noErr);
        EXPECT_EQ(index, -1);
        std::int32_t o = 9;
        EXPECT_EQ(PsGetSliceOrigin(SliceSelector::byIdentifier(4), o), kErrBWer);
        EXPECT_EQ(o, 9);
        item(SliceSelector::byIdentifier(4), 2, kErrBWer);
    }
    expectNoLeaks();
}

TEST_F(SliceReaders, AnElementOfAnotherClassIsRefusedByPositionAndSkippedByID)
{
    slice(0).elementClass = {kClassRectangle, {}};
    slice(1).elementClass = {kClassRectangle, {}};
    {
        // The last slice read stays held until the block ends.
        Auto_PIActionDescriptor s(false);
        EXPECT_EQ(PsGetSliceByIndex(0, s), kErrBWer);
        std::int32_t index = -7;
        EXPECT_EQ(PsGetSliceByID(3, s, index), noErr);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(PsGetSliceByID(5, s, index), noErr);
        EXPECT_EQ(index, 2);
    }
    expectNoLeaks();
}

TEST_F(SliceReaders, OriginsByPositionAndByID)
{
    EXPECT_EQ(origin(SliceSelector::byIndex(0)), 0);
    EXPECT_EQ(origin(SliceSelector::byIndex(1)), 2);
    EXPECT_EQ(origin(SliceSelector::byIdentifier(5)), 1);
    slice(2).origin = {0, "somethingElse"};
    EXPECT_EQ(origin(SliceSelector::byIdentifier(5)), -1);
    // An origin of another enumeration type is left unread.
    slice(0).originType = {0, "ESliceType"};
    EXPECT_EQ(origin(SliceSelector::byIndex(0)), -7);
}

TEST_F(SliceReaders, TheTextItemsReadTheirOwnKeyOnly)
{
    const SliceSelector header = SliceSelector::byIdentifier(3);
    const std::pair<std::int32_t, std::string SliceInfoValues::*> items[] = {
        {1, &SliceInfoValues::cellText}, {2, &SliceInfoValues::name},    {3, &SliceInfoValues::url},
        {4, &SliceInfoValues::target},   {5, &SliceInfoValues::message}, {6, &SliceInfoValues::altTag}};
    const char* expected[] = {"cell", "Header", "http://example.com/", "_blank", "status", "alt"};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].first);
        SliceInfoValues v;
        for (const auto& [item, member] : items)
            v.*member = "untouched";
        ASSERT_EQ(PsGetSliceInfo(header, items[i].first, v), noErr);
        for (const auto& [item, member] : items)
            EXPECT_EQ(v.*member, item == items[i].first ? expected[i] : "untouched");
        EXPECT_EQ(v.sliceType, -1);
        EXPECT_EQ(v.backgroundType, -1);
    }
}

TEST_F(SliceReaders, TypesAndBackgrounds)
{
    // Item 0 and any item outside 1 to 8: the slice type.
    EXPECT_EQ(item(SliceSelector::byIndex(0), 0), 0);
    EXPECT_EQ(item(SliceSelector::byIndex(1), 0), 1);
    EXPECT_EQ(item(SliceSelector::byIndex(1), 12), 1);
    slice(1).type = {0, "tableData"};
    EXPECT_EQ(item(SliceSelector::byIndex(1), -3), -1);
    slice(0).typeType = {0, "ESliceOrigin"};
    EXPECT_EQ(item(SliceSelector::byIndex(0), 0), -1);

    EXPECT_EQ(item(SliceSelector::byIndex(2), 7), 1);
    struct Case
    {
        std::int32_t red, green, blue, type;
    };
    const Case colours[] = {{255, 255, 255, 2}, {0, 0, 0, 3}, {255, 0, 0, 4}, {0, 0, 1, 4}};
    for (const Case& c : colours) {
        SCOPED_TRACE(testing::Message() << c.red << " " << c.green << " " << c.blue);
        slice(1).red = c.red;
        slice(1).green = c.green;
        slice(1).blue = c.blue;
        EXPECT_EQ(item(SliceSelector::byIdentifier(3), 7), c.type);
        SliceInfoValues v;
        ASSERT_EQ(PsGetSliceInfo(SliceSelector::byIdentifier(3), 8, v), noErr);
        EXPECT_EQ(v.backgroundColor, Color(RgbaChannels{c.red, c.green, c.blue, 255}));
    }
    slice(1).backgroundType = {kEnumNone, {}};
    EXPECT_EQ(item(SliceSelector::byIdentifier(3), 7), 0);
    // The colour is read whatever the type says.
    SliceInfoValues v;
    EXPECT_EQ(PsGetSliceInfo(SliceSelector::byIdentifier(3), 8, v), noErr);

    // A colour of another class, a type of another enumeration type, an
    // unknown value, and no colour at all: 'BWer' or the suite's error.
    slice(1).backgroundType = {kEnumOtherColor, {}};
    slice(1).colorClass = {kClassRgbColor, {}};
    item(SliceSelector::byIdentifier(3), 7, kErrBWer);
    item(SliceSelector::byIdentifier(3), 8, kErrBWer);
    slice(2).backgroundTypeType = {0, "ESliceType"};
    item(SliceSelector::byIndex(2), 7, kErrBWer);
    slice(2).backgroundTypeType = {0, "ESliceBGColorType"};
    slice(2).backgroundType = {0, "pattern"};
    item(SliceSelector::byIndex(2), 7, kErrBWer);
    SliceInfoValues none;
    EXPECT_NE(PsGetSliceInfo(SliceSelector::byIndex(2), 8, none), noErr);
    EXPECT_EQ(none.backgroundColor, Color(0, 0, 0));
    expectNoLeaks();
}

TEST_F(SliceReaders, BoundsOfAnotherClassAreRefused)
{
    slice(0).boundsClass = {kClassRectangle, {}};
    Auto_PIActionDescriptor s(false);
    ASSERT_EQ(PsGetSliceByIndex(0, s), noErr);
    SliceBounds b{1, 2, 3, 4};
    EXPECT_EQ(ReadSliceBounds(s, b), kErrBWer);
    EXPECT_EQ(b, (SliceBounds{1, 2, 3, 4}));
}

TEST_F(SliceReaders, WithoutADocumentEveryReaderFails)
{
    host->documents() = HostDocumentModel();
    std::int32_t n = 4;
    EXPECT_NE(PsGetSliceCount(n), noErr);
    EXPECT_EQ(n, 4);
    std::int32_t o = 4;
    EXPECT_NE(PsGetSliceOrigin(SliceSelector::byIndex(0), o), noErr);
    SliceInfoValues v;
    EXPECT_NE(PsGetSliceInfo(SliceSelector::byIndex(0), 1, v), noErr);
}

TEST(SliceReadersWithoutAHost, EveryReaderReturnsBWer)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    std::int32_t n = 4;
    EXPECT_EQ(PsGetSliceCount(n), kErrBWer);
    EXPECT_EQ(n, 4);
    Auto_PIActionDescriptor s(false);
    std::int32_t index = 0;
    EXPECT_EQ(PsGetSliceByIndex(0, s), kErrBWer);
    EXPECT_EQ(PsGetSliceByID(1, s, index), kErrBWer);
    EXPECT_EQ(PsGetSliceOrigin(SliceSelector::byIndex(0), n), kErrBWer);
    SliceInfoValues v;
    EXPECT_EQ(PsGetSliceInfo(SliceSelector::byIndex(0), 0, v), kErrBWer);
}

// The commands change the host's slices, and the readers read the change.
TEST_F(SliceReaders, AMadeSliceIsCountedAndReadBack)
{
    playAsynchronously = false;
    run([](NodeInterface* n) { return PsMakeSlice(20, 10, 60, 40, n); });
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(idAt(3), 6);
    EXPECT_EQ(boundsAt(3), (SliceBounds{10, 20, 40, 60}));
    EXPECT_EQ(origin(SliceSelector::byIdentifier(6)), 2);

    // The new slice is the one selected: its web options are set.
    using Info = SliceInfoOptions;
    OptionValues info = valuesOf<Info>({0, std::string("cell"), std::string("Footer"),
                                        std::string("https://example.org/"), std::string("_self"),
                                        std::string("hello"), std::string("a footer"), 4,
                                        Color(RgbaChannels{10, 20, 30, 0})});
    run([&](NodeInterface* n) { return PsSetSliceInfo(info, n); });
    const SliceSelector footer = SliceSelector::byIdentifier(6);
    SliceInfoValues v;
    for (std::int32_t i = 0; i <= 8; ++i)
        ASSERT_EQ(PsGetSliceInfo(footer, i, v), noErr) << i;
    EXPECT_EQ(v.sliceType, 0);
    EXPECT_EQ(v.cellText, "cell");
    EXPECT_EQ(v.name, "Footer");
    EXPECT_EQ(v.url, "https://example.org/");
    EXPECT_EQ(v.target, "_self");
    EXPECT_EQ(v.message, "hello");
    EXPECT_EQ(v.altTag, "a footer");
    EXPECT_EQ(v.backgroundType, 4);
    EXPECT_EQ(v.backgroundColor, Color(10, 20, 30));
    // White replaces the colour; matte removes it.
    info.integer(Info::BackgroundType) = 2;
    info.color(Info::BackgroundColor) = Color(1, 1, 1);
    run([&](NodeInterface* n) { return PsSetSliceInfo(info, n); });
    EXPECT_EQ(item(footer, 7), 2);
    info.integer(Info::BackgroundType) = 1;
    run([&](NodeInterface* n) { return PsSetSliceInfo(info, n); });
    EXPECT_EQ(item(footer, 7), 1);
    EXPECT_NE(PsGetSliceInfo(footer, 8, v), noErr);

    run([](NodeInterface* n) { return PsSetSliceBounds(5, 6, 7, 8, n); });
    EXPECT_EQ(boundsAt(3), (SliceBounds{5, 6, 7, 8}));
    run([](NodeInterface* n) { return PsDeleteSlice(n); });
    EXPECT_EQ(count(), 3);
    // Nothing is selected now: the host refuses commands on the selection.
    run([](NodeInterface* n) { return PsPromoteSlice(n); }, kHostErrNoSuchElement);
    run([](NodeInterface* n) { return PsDeleteAllSlices(n); });
    EXPECT_EQ(count(), 0);
    expectNoLeaks();
}

TEST_F(SliceReaders, LayerBasedSlicesFollowTheirLayer)
{
    playAsynchronously = false;
    // Layer A (the current one) has bounds; layer B has none and gives the canvas.
    run([](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIndex(-1), n); });
    EXPECT_EQ(boundsAt(3), (SliceBounds{10, 20, 110, 70}));
    EXPECT_EQ(origin(SliceSelector::byIndex(3)), 1);
    run([](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byName("B"), n); });
    EXPECT_EQ(boundsAt(4), (SliceBounds{0, 0, 400, 300}));
    run([](NodeInterface* n) { return PsMakeLayerBasedSlice(LayerTarget::byIdentifier(99), n); },
        kHostErrNoSuchElement);
    EXPECT_EQ(count(), 5);
    // Promoting makes the selected layer-based slice a user slice.
    run([](NodeInterface* n) { return PsPromoteSlice(n); });
    EXPECT_EQ(origin(SliceSelector::byIndex(4)), 2);
}

TEST_F(SliceReaders, SelectingOrderingAndCombining)
{
    playAsynchronously = false;
    // The point lies in slice 3 only; adding slice 5 keeps slice 3 selected.
    run([](NodeInterface* n) { return PsSelectSlice(valuesOf<SelectSliceOptions>({50.0, 30.0, false}), n); });
    run([](NodeInterface* n) {
        return PsSelectSlice(valuesOf<SelectSliceOptions>({250.5, 200.0, true}), n);
    });
    run([](NodeInterface* n) { return PsMoveSlice(3, n); });
    EXPECT_EQ(idAt(0), 3);
    EXPECT_EQ(idAt(1), 5);
    EXPECT_EQ(idAt(2), 1);
    run([](NodeInterface* n) { return PsMoveSlice(1, n); });
    EXPECT_EQ(idAt(0), 1);
    run([](NodeInterface* n) { return PsCombineSlices(n); });
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(idAt(1), 3);
    EXPECT_EQ(boundsAt(1), (SliceBounds{10, 20, 300, 250}));
    // A point outside every slice selects none.
    run([](NodeInterface* n) {
        return PsSelectSlice(valuesOf<SelectSliceOptions>({399.0, 299.0, false}), n);
    });
    run([](NodeInterface* n) { return PsCombineSlices(n); }, kHostErrNoSuchElement);
}

TEST_F(SliceReaders, DividingAligningAndDistributing)
{
    playAsynchronously = false;
    // Slice 3 (100 by 50) into 2 rows of 25 and 3 columns of 40, 40 and 20.
    using Divide = DivideSliceOptions;
    OptionValues division = valuesOf<Divide>({2, 1, 25, 2, 1, 40});
    run([&](NodeInterface* n) { return PsDivideSlice(0, division, n); });
    EXPECT_EQ(count(), 8);
    EXPECT_EQ(boundsAt(1), (SliceBounds{10, 20, 50, 45}));
    EXPECT_EQ(boundsAt(3), (SliceBounds{90, 20, 110, 45}));
    EXPECT_EQ(boundsAt(6), (SliceBounds{90, 45, 110, 70}));
    EXPECT_EQ(idAt(1), 3);
    EXPECT_EQ(idAt(2), 6);

    // Select three slices of one column and one row, then align and distribute.
    run([](NodeInterface* n) {
        return PsSelectSlice(valuesOf<SelectSliceOptions>({5.0, 5.0, false}), n);
    }); // slice 1 (0, 0)-(400, 20)
    run([](NodeInterface* n) {
        return PsSelectSlice(valuesOf<SelectSliceOptions>({95.0, 50.0, true}), n);
    }); // (90, 45)-(110, 70)
    run([](NodeInterface* n) {
        return PsSelectSlice(valuesOf<SelectSliceOptions>({250.0, 200.0, true}), n);
    }); // slice 5 (200, 100)-(300, 250)
    run([](NodeInterface* n) { return PsAlignSlices(0, n); });
    EXPECT_EQ(boundsAt(0), (SliceBounds{0, 0, 400, 20}));
    EXPECT_EQ(boundsAt(6), (SliceBounds{0, 45, 20, 70}));
    EXPECT_EQ(boundsAt(7), (SliceBounds{0, 100, 100, 250}));
    // Equal gaps from the top of the first to the bottom of the last: 250
    // pixels hold 20 + 25 + 150, so each gap is 27 (and a half, rounded down).
    run([](NodeInterface* n) { return PsDistributeSlices(6, n); });
    EXPECT_EQ(boundsAt(0), (SliceBounds{0, 0, 400, 20}));
    EXPECT_EQ(boundsAt(6), (SliceBounds{0, 47, 20, 72}));
    EXPECT_EQ(boundsAt(7), (SliceBounds{0, 100, 100, 250}));

    // A division into more pieces than the slice has pixels is refused.
    division.integer(Divide::HorizontalSize) = 1;
    division.integer(Divide::HorizontalType) = 1;
    division.integer(Divide::HorizontalCount) = 1000;
    run([&](NodeInterface* n) { return PsDivideSlice(0, division, n); }, kHostErrBadParameter);
    EXPECT_EQ(count(), 8);
}

// A host that refuses a suite in the middle of a read gets the document's
// slice list and every slice back: the readers hold the suites they give
// them back through before they ask for them, and fail when one is refused.
TEST_F(SliceReaders, ARefusedSuiteFailsTheReadAndLeavesNoHostObjectBehind)
{
    const std::pair<const char*, std::int32_t> suites[] = {
        {kActionDescriptorSuiteName, kActionDescriptorSuiteVersion},
        {kActionListSuiteName, kActionListSuiteVersion},
        {kActionReferenceSuiteName, kActionReferenceSuiteVersion},
    };
    const std::pair<const char*, std::function<OSErr()>> reads[] = {
        {"count", [] { std::int32_t n = 0; return PsGetSliceCount(n); }},
        {"origin", [] { std::int32_t o = 0; return PsGetSliceOrigin(SliceSelector::byIndex(0), o); }},
        {"by index", [] { Auto_PIActionDescriptor s(false); return PsGetSliceByIndex(0, s); }},
    };
    for (const auto& [what, read] : reads) {
        for (const auto& [name, version] : suites) {
            SCOPED_TRACE(std::string(what) + " without " + name);
            ReleaseCachedSuites();
            host->clearFaults();
            host->failAcquire(name, version, OSErr(-108));
            OSErr result = noErr;
            try {
                result = read();
            } catch (OSErr e) {
                result = e;
            }
            EXPECT_NE(result, noErr);
            expectNoLeaks();
        }
    }
    host->clearFaults();
}
