// The in-memory host's selection, bounds only, as the selection builders
// change it and the selection readers read it back: marquees and their
// combinations, select all, deselect, reselect, inverse, the modify
// commands, Transform Selection and the commands that find pixels.
#include "photoshop/core/PlayEvents.h"
#include "photoshop/selection/ColorRangeBuilders.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "photoshop/selection/SelectionQueries.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/selection/MarqueeValues.h"

namespace selectionHostTest {

namespace {

// Edges, not a size: the marquee {10, 20, 100, 50} reads back as {10, 20, 110, 70}. Right and
// bottom lie just past the last pixel, so a single row at 40 runs from 40 to 41.
struct Bounds
{
    double left, top, right, bottom;
    // Compares exactly, without a tolerance; the tests choose amounts whose results are whole
    // numbers.
    bool operator==(const Bounds& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Lets GoogleTest print the edges when a comparison fails. It has to stay in the namespace of
// Bounds, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Bounds& b)
{
    return out << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

// Changes go through run and are read back through hasSelection and bounds. The selection carries
// over from one step of a test to the next, so the order of the steps matters.
class SelectionHost : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        // 400 x 300 pixels.
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "A", "width": 400, "height": 300}]})", error))
            << error;
    }
    // Runs one builder, which must succeed and report 0 once.
    void run(const std::function<OSErr(NodeInterface*)>& build)
    {
        RecordingNode node;
        EXPECT_EQ(build(&node), noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    }
    bool hasSelection()
    {
        // Starts as true, so an EXPECT_FALSE on the result passes only if the query really wrote
        // false.
        bool has = true;
        EXPECT_EQ(PsHasSelection(LayerTarget::current(), has), noErr);
        return has;
    }
    Bounds bounds()
    {
        // No test expects -1, so an edge the query failed to write shows up in the comparison. The
        // checks are EXPECT because ASSERT can't be used in a function that returns a value.
        Bounds b{-1, -1, -1, -1};
        const LayerTarget current = LayerTarget::current();
        EXPECT_EQ(PsGetSelectionBound(current, SelectionBound::Left, b.left), noErr);
        EXPECT_EQ(PsGetSelectionBound(current, SelectionBound::Top, b.top), noErr);
        EXPECT_EQ(PsGetSelectionBound(current, SelectionBound::Right, b.right), noErr);
        EXPECT_EQ(PsGetSelectionBound(current, SelectionBound::Bottom, b.bottom), noErr);
        return b;
    }
};

const MarqueeRect kRect{10, 20, 100, 50}; // left 10, top 20, right 110, bottom 70

} // namespace

TEST_F(SelectionHost, AMarqueeIsReadBackAsItsRectangleAndDeselectClearsIt)
{
    EXPECT_FALSE(hasSelection());
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, kRect), n); });
    EXPECT_TRUE(hasSelection());
    EXPECT_EQ(bounds(), (Bounds{10, 20, 110, 70}));
    double width = 0;
    double height = 0;
    EXPECT_EQ(PsGetSelectionBound(LayerTarget::current(), SelectionBound::Width, width), noErr);
    EXPECT_EQ(PsGetSelectionBound(LayerTarget::current(), SelectionBound::Height, height), noErr);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    run(PsDeselect);
    EXPECT_FALSE(hasSelection());
    // Only the error matters here: without a selection there is no edge to read.
    double left = 5;
    EXPECT_NE(PsGetSelectionBound(LayerTarget::current(), SelectionBound::Left, left), noErr);
    // Reselect brings the rectangle back; select all is the canvas.
    run(PsReselect);
    EXPECT_EQ(bounds(), (Bounds{10, 20, 110, 70}));
    run(PsSelectAll);
    EXPECT_EQ(bounds(), (Bounds{0, 0, 400, 300}));
}

TEST_F(SelectionHost, MarqueesCombineAsBounds)
{
    run([](NodeInterface* n) { return PsSelectEllipse(ellipseMarquee(0, kRect, 0, true), n); });
    // The ellipse counts as the rectangle around it.
    EXPECT_EQ(bounds(), (Bounds{10, 20, 110, 70}));
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(1, MarqueeRect{200, 100, 50, 50}), n); });
    // Adding takes the outer edges of both, so the gap between the two rectangles is covered:
    // right is the larger of 110 and 250, bottom the larger of 70 and 150.
    EXPECT_EQ(bounds(), (Bounds{10, 20, 250, 150}));
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(3, MarqueeRect{0, 0, 100, 100}), n); });
    // Intersecting takes the inner edges: right drops from 250 to 100 and bottom from 150 to 100,
    // while left and top stay at 10 and 20.
    EXPECT_EQ(bounds(), (Bounds{10, 20, 100, 100}));
    // A subtraction across the whole height trims the left side.
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(2, MarqueeRect{0, 0, 50, 300}), n); });
    // The subtracted strip ends at 50 and covers the selection from top to bottom, so only the
    // left edge moves, from 10 to 50.
    EXPECT_EQ(bounds(), (Bounds{50, 20, 100, 100}));
    // One inside leaves the bounds; one over all of it leaves nothing.
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(2, MarqueeRect{60, 30, 10, 10}), n); });
    EXPECT_EQ(bounds(), (Bounds{50, 20, 100, 100}));
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(2, MarqueeRect{0, 0, 400, 300}), n); });
    EXPECT_FALSE(hasSelection());
    // An intersection with nothing is nothing; a row spans the canvas.
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(3, kRect), n); });
    EXPECT_FALSE(hasSelection());
    run([](NodeInterface* n) { return PsSelectSingleRow(0, 40, 0, n); });
    EXPECT_EQ(bounds(), (Bounds{0, 40, 400, 41}));
    run([](NodeInterface* n) { return PsSelectSingleColumn(1, 7, 0, n); });
    // The column alone is 7 to 8 across and 0 to 300 down. Added to the row, which is 0 to 400
    // across, its bounds become the whole canvas.
    EXPECT_EQ(bounds(), (Bounds{0, 0, 400, 300}));
}

TEST_F(SelectionHost, InverseModifyAndTransformChangeTheBounds)
{
    run([](NodeInterface* n) { return PlayEventWithoutDescriptor(kEventInverse, 0, n); });
    // The inverse of no selection is the whole canvas, and the inverse of that is no selection
    // again.
    EXPECT_EQ(bounds(), (Bounds{0, 0, 400, 300}));
    run([](NodeInterface* n) { return PlayEventWithoutDescriptor(kEventInverse, 0, n); });
    EXPECT_FALSE(hasSelection());
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, kRect), n); });
    run([](NodeInterface* n) { return PsExpandSelection(false, 15, true, n); });
    // Each edge moves out by 15 and stops at the canvas: left would be -5 and becomes 0, top goes
    // from 20 to 5.
    EXPECT_EQ(bounds(), (Bounds{0, 5, 125, 85}));
    run([](NodeInterface* n) { return PsContractSelection(false, 5, true, n); });
    // Contracting starts from the clipped bounds, so left goes from 0 to 5 and the part lost at
    // the canvas edge doesn't come back.
    EXPECT_EQ(bounds(), (Bounds{5, 10, 120, 80}));
    run([](NodeInterface* n) { return PsBorderSelection(false, 4, n); });
    // A border of 4 lies half outside the old edge, so each side moves out by 2: left 5 to 3,
    // right 120 to 122.
    EXPECT_EQ(bounds(), (Bounds{3, 8, 122, 82}));
    // These four must succeed but leave the bounds as they are, so one check after the loop is
    // enough.
    for (const auto& kept : std::vector<std::function<OSErr(NodeInterface*)>>{
             [](NodeInterface* n) { return PsSmoothSelection(false, 5, true, n); },
             [](NodeInterface* n) { return PsFeatherSelection(false, 5, true, n); },
             [](NodeInterface* n) { return PsGrowSelection(5, true, true, n); },
             [](NodeInterface* n) { return PsSelectSimilar(5, true, true, n); }})
        run(kept);
    EXPECT_EQ(bounds(), (Bounds{3, 8, 122, 82}));
    // Half the size about the top-left corner, then moved by 10, 20.
    run([](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, MarqueeRect{100, 100, 100, 60}), n); });
    using T = SelectionTransformOptions;
    OptionValues t(T::table());
    t.integer(T::ReferencePoint) = 0;
    t.decimal(T::Width) = 50;
    t.decimal(T::Height) = 50;
    t.decimal(T::OffsetX) = 10;
    t.decimal(T::OffsetY) = 20;
    run([&](NodeInterface* n) { return PsTransformSelection(false, t, n); });
    // The 100 x 60 rectangle shrinks to 50 x 30 with its corner kept at 100, 100, then moves to
    // 110, 120.
    EXPECT_EQ(bounds(), (Bounds{110, 120, 160, 150}));
    // Twice the size about its centre.
    OptionValues twice(T::table());
    twice.decimal(T::Width) = 200;
    twice.decimal(T::Height) = 200;
    run([&](NodeInterface* n) { return PsTransformSelection(false, twice, n); });
    // The reference point is left at the table's default, the centre, here 135, 135. The size
    // grows from 50 x 30 to 100 x 60, which puts 50 on either side and 30 above and below.
    EXPECT_EQ(bounds(), (Bounds{85, 105, 185, 165}));
}

TEST_F(SelectionHost, CommandsThatFindPixelsSelectTheCanvas)
{
    const std::vector<std::function<OSErr(NodeInterface*)>> finders = {
        PsSelectSubject,
        PsSelectSky,
        [](NodeInterface* n) { return PsSelectColorRangeColors(false, 2, n); },
        [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.0, 0, true}), n); },
    };
    for (const auto& find : finders) {
        // Clears the result of the previous command, which would otherwise pass for this one's. On
        // the first pass nothing is selected, and deselecting must still succeed.
        run(PsDeselect);
        run(find);
        EXPECT_EQ(bounds(), (Bounds{0, 0, 400, 300}));
    }
    // Focus Area to a new layer leaves the selection alone.
    run(PsDeselect);
    run([](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.0, 2, true}), n); });
    EXPECT_FALSE(hasSelection());
}

// Uses HostTest itself rather than SelectionHost, whose SetUp would open a document. The list
// mixes a plain selection, a marquee, a modify command and an event without a descriptor; each
// must return the no-document error and report it once.
TEST_F(HostTest, SelectionCommandsNeedAnOpenDocument)
{
    const std::vector<std::function<OSErr(NodeInterface*)>> builders = {
        PsSelectAll,
        [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(1, kRect), n); },
        [](NodeInterface* n) { return PsExpandSelection(false, 5, true, n); },
        [](NodeInterface* n) { return PlayEventWithoutDescriptor(kEventInverse, 0, n); },
    };
    for (const auto& build : builders) {
        RecordingNode node;
        EXPECT_EQ(build(&node), kHostErrNoDocument);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrNoDocument});
    }
}

} // namespace selectionHostTest
