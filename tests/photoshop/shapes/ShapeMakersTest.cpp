// The shape makers: the one 'Mk  ' each plays with its keys in order and its
// clamps, the one report, and the shape layer the host makes of it, read
// back by the shape readers.
#include <deque>
#include <iterator>

#include "photoshop/shapes/ShapeMakers.h"
#include "photoshop/shapes/ShapeReaders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/filllayers/FieldsSet.h"
#include "tests/photoshop/shapes/MadeShapeText.h"

namespace shapeMakersTest {

namespace {

using namespace madeShapeText;
using L = ShapeLine;

const char* kept(std::string text)
{
    // The pointers go into the case tables and are read later by expectPlays, so the strings need
    // a container that lasts and leaves its elements in place as it grows.
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back().c_str();
}

// The custom shape tests depend on these two preset names: a maker call with a name that is not
// listed is refused by the host. The only layer is a background, so every shape found later was
// made by the test.
const char kFixture[] = R"({"documents": [{"name": "Poster",
  "layers": [{"name": "Background", "background": true}]}],
  "presets": {"customShapes": ["Heart", "Arrow 2"]}})";

// Every test begins with the one-layer document, which fixes both the layer count and what is
// current before the first shape is made.
class ShapeMakerTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        loadDocument();
    }
    // The fatal check needs a function that returns void and leaves only that function. As it is
    // reached from SetUp, a failure still keeps the test body from running.
    void loadDocument()
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kFixture, error)) << error;
    }
};

} // namespace

TEST_F(ShapeMakerTest, RectangleAndEllipse)
{
    // Giving the stroke a colour and a width does not switch it on; that takes its flag. The
    // expected text therefore has the stroke off but still carries 1, 2, 3, and the width of 500
    // cut to 384.04.
    ShapePaint halfRed;
    halfRed.color(ShapePaint::FillColor) = Color(RgbaChannels{255, 0, 0, 128}); // alpha is not sent
    halfRed.color(ShapePaint::StrokeColor) = Color(1, 2, 3);
    halfRed.decimal(ShapePaint::StrokeWidth) = 500;
    // The reverse: the fill is on by default and has to be unflagged. Its colour was never
    // assigned, so the default white is still written. The stroke width -2 is raised to 0.
    ShapePaint strokeOnly;
    strokeOnly.markSet(ShapePaint::FillColor, false);
    strokeOnly.markSet(ShapePaint::StrokeColor, true);
    strokeOnly.decimal(ShapePaint::StrokeWidth) = -2;
    const BuilderCase cases[] = {
        {"rectangle: the box and radii clamped, the stroke off with its colour",
         [&](NodeInterface* n) {
             // x 40000 becomes 32000 and y -50000 becomes -32000; the width 0.5 is raised to 1.
             // The edges follow from the limited values: right is 32000 + 1 = 32001 and bottom is
             // -32000 + 10 = -31990, so an edge may lie beyond the limit for positions.
             return PsMakeRectangleShape(withValues<ShapeBox>({40000.0, -50000.0, 0.5, 10.0}),
                                         withValues<ShapeRadii>({-1.0, 200000.0, 3.0, 4.0}), halfRed, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Rctn'\n" + quad(-32000, 32000, -31990, 32001) +
                       "    \"topRight\" UntF '#Pxl' 150000\n    \"topLeft\" UntF '#Pxl' 0\n"
                       "    \"bottomLeft\" UntF '#Pxl' 3\n    \"bottomRight\" UntF '#Pxl' 4\n",
                   {true, {255, 0, 0}, false, {1, 2, 3}, 384.04}))},
        {"ellipse: right and bottom are the sums, the fill off in white",
         [&](NodeInterface* n) {
             // Right is 10 + 100 = 110 and bottom is 20 + 50 = 70; quad() takes them in the order
             // top, left, bottom, right.
             return PsMakeEllipseShape(withValues<ShapeBox>({10.0, 20.0, 100.0, 50.0}), strokeOnly, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Elps'\n" + quad(20, 10, 70, 110),
                   {false, {255, 255, 255}, true, {0, 0, 0}, 0}))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ShapeMakerTest, PolygonAndTriangle)
{
    const BuilderCase cases[] = {
        {"polygon: 2 sides, radius 12.7, ratio 150",
         [](NodeInterface* n) {
             // The two sides become 3 and the ratio 150 becomes 100. Here the ratio is sent as a
             // percentage, not as the fraction the setter for an existing polygon uses. The ratio
             // and the indents are written twice under different keys, once in the middle and once
             // in the tail.
             return PsMakePolygonShape(withValues<ShapeBox>({10.0, 20.0, 100.0, 50.0}),
                                       withValues<ShapePolygon>({2, 12.7, 150.0, true}), {}, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Plgn'\n" +
                       polygonLayout(8, 3, 12, 10, 20, 110, 70,
                                     "    \"keyOriginPolySmthIndnt\" bool true\n"
                                     "    \"keyOriginPolyStarRatio\" UntF '#Prc' 100\n",
                                     12.7,
                                     "    \"smoothIndents\" bool true\n    \"starRatio\" UntF '#Prc' 100\n"),
                   kPlain))},
        {"polygon: 101 sides, radius -3, ratio -10",
         [](NodeInterface* n) {
             // The opposite limits: 101 sides become 100, the radius -3 becomes 0 in both of its
             // forms, and the ratio -10 becomes 0.
             return PsMakePolygonShape(withValues<ShapeBox>({0.0, 0.0, 1.0, 1.0}),
                                       withValues<ShapePolygon>({101, -3.0, -10.0, false}), {}, n);
         },
         kEventMake, kDialogSilent,
         kept(
             made("  'Shp ' Objc 'Plgn'\n" +
                      polygonLayout(8, 100, 0, 0, 0, 1, 1,
                                    "    \"keyOriginPolySmthIndnt\" bool false\n"
                                    "    \"keyOriginPolyStarRatio\" UntF '#Prc' 0\n",
                                    0, "    \"smoothIndents\" bool false\n    \"starRatio\" UntF '#Prc' 0\n"),
                  kPlain))},
        {"triangle: three sides, radius 7.9, width 0",
         [](NodeInterface* n) {
             // The integer radius is cut off, not rounded: 7.9 gives 7 beside the exact 7.9. The
             // width 0 is raised to 1, so right is 5 + 1 = 6. The middle and the tail are empty
             // because a triangle has neither indents nor a ratio.
             return PsMakeTriangleShape(withValues<ShapeBox>({5.0, 0.0, 0.0, 10.0}), 7.9, {}, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'TAng'\n" + polygonLayout(7, 3, 7, 5, 0, 6, 10, "", 7.9, ""), kPlain))},
        {"triangle: radius 200000",
         [](NodeInterface* n) {
             // The limit is applied before the radius is split into its two forms, so both read
             // 150000.
             return PsMakeTriangleShape(withValues<ShapeBox>({0.0, 0.0, 1.0, 1.0}), 200000, {}, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'TAng'\n" + polygonLayout(7, 3, 150000, 0, 0, 1, 1, "", 150000, ""),
                   kPlain))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ShapeMakerTest, LineAndCustomShape)
{
    // Each limit of a line in one go: the start becomes (32000, -32000), the weight -5 becomes 0,
    // the arrow width 0 becomes 0.1, the length 60000 becomes 50000 and the concavity 75 becomes
    // 50.
    ShapeLine startArrow;
    startArrow.decimal(L::StartX) = 40000;
    startArrow.decimal(L::StartY) = -40000;
    startArrow.decimal(L::EndX) = 3;
    startArrow.decimal(L::EndY) = 4;
    startArrow.decimal(L::Weight) = -5;
    startArrow.boolean(L::ArrowStart) = true;
    startArrow.decimal(L::ArrowWidth) = 0;
    startArrow.decimal(L::ArrowLength) = 60000;
    startArrow.integer(L::ArrowConcavity) = 75;
    // Only the end arrow is switched on, and its width and length are left alone, so the expected
    // 5 and 10 are the defaults. The weight is cut to 300000 and the concavity -80 is raised to
    // -50. A line of no length is still made.
    ShapeLine endArrow;
    endArrow.decimal(L::StartX) = endArrow.decimal(L::EndX) = 7; // start and end alike
    endArrow.decimal(L::StartY) = endArrow.decimal(L::EndY) = 8;
    endArrow.decimal(L::Weight) = 500000;
    endArrow.boolean(L::ArrowEnd) = true;
    endArrow.integer(L::ArrowConcavity) = -80;
    // With both arrowheads off the width of 0 must leave no trace; if it were written, the event
    // would show an arrowhead with the raised width 0.1. The weight of 1 is the default.
    ShapeLine noArrow;
    noArrow.decimal(L::ArrowWidth) = 0; // not written
    // Used while the table is being built, for the expected texts only. As with arrowhead(), the
    // key brings its own quotes.
    const auto point = [](const char* key, double x, double y) {
        return std::string("    ") + key + " Objc 'Pnt '\n      'Hrzn' UntF '#Pxl' " + num(x) +
               "\n      'Vrtc' UntF '#Pxl' " + num(y) + "\n";
    };
    const BuilderCase cases[] = {
        {"line: the points and weight clamped, the start arrowhead alone",
         [&](NodeInterface* n) { return PsMakeLineShape(startArrow, {}, n); }, kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Ln  '\n" + point("'Strt'", 32000, -32000) + point("'End '", 3, 4) +
                       "    'Wdth' UntF '#Pxl' 0\n" + arrowhead("'StrA'", 0.1, 50000, 50),
                   kPlain))},
        {"line: the end arrowhead alone, equal points",
         [&](NodeInterface* n) { return PsMakeLineShape(endArrow, {}, n); }, kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Ln  '\n" + point("'Strt'", 7, 8) + point("'End '", 7, 8) +
                       "    'Wdth' UntF '#Pxl' 300000\n" + arrowhead("'EndA'", 5, 10, -50),
                   kPlain))},
        {"line: no arrowhead, none of their options",
         [&](NodeInterface* n) { return PsMakeLineShape(noArrow, {}, n); }, kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Ln  '\n" + point("'Strt'", 0, 0) + point("'End '", 0, 0) +
                       "    'Wdth' UntF '#Pxl' 1\n",
                   kPlain))},
        {"custom shape: the name, the origin type, the box",
         [](NodeInterface* n) {
             // The height -10 becomes 1, so bottom is -20 + 1 = -19; x is cut to 32000, so right
             // is 32100. Unlike the rectangle, the four edges have no version key in front, so
             // quad() does not fit here.
             return PsMakeCustomShape(withValues<ShapeBox>({40000.0, -20.0, 100.0, -10.0}), "Heart", {}, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc \"customShape\"\n    'Nm  ' TEXT \"Heart\"\n    \"keyOriginType\" long 9\n"
                   "    'Top ' UntF '#Pxl' -20\n    'Left' UntF '#Pxl' 32000\n    'Btom' UntF '#Pxl' -19\n"
                   "    'Rght' UntF '#Pxl' 32100\n",
                   kPlain))},
        {"custom shape: the widest box",
         [](NodeInterface* n) {
             // The leftmost position with the greatest width: -32000 + 300000 = 268000. The height
             // 0 is raised to 1.
             return PsMakeCustomShape(withValues<ShapeBox>({-32000.0, 0.0, 300000.0, 0.0}), "Arrow 2", {}, n);
         },
         kEventMake, kDialogSilent,
         kept(
             made("  'Shp ' Objc \"customShape\"\n    'Nm  ' TEXT \"Arrow 2\"\n    \"keyOriginType\" long 9\n"
                  "    'Top ' UntF '#Pxl' 0\n    'Left' UntF '#Pxl' -32000\n    'Btom' UntF '#Pxl' 1\n"
                  "    'Rght' UntF '#Pxl' 268000\n",
                  kPlain))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The maker does not test the name: an empty one is played, and the host,
// which has no such preset, refuses it (the refusal reaches the node).
TEST_F(ShapeMakerTest, AnEmptyCustomShapeNameIsPlayedAndTheHostRefusesIt)
{
    RecordingNode node;
    const OSErr result = PsMakeCustomShape(withValues<ShapeBox>({0.0, 0.0, 10.0, 10.0}), "", {}, &node);
    // The test does not fix the error code, which is the host's choice; the next check only
    // demands that the node gets the same one, once.
    EXPECT_NE(result, noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
    // The refused event is still recorded as played, which shows that the error came from the host
    // and not from a check in the maker.
    ASSERT_EQ(host->plays().size(), 1u);
    EXPECT_NE(descriptorText(host->plays()[0].descriptor, host.get()).find("'Nm  ' TEXT \"\"\n"), std::string::npos);
    std::int32_t kind = 0;
    ASSERT_EQ(PsGetShapeOriginType(-1, kind), kErrBWer); // the background stays current, no shape made
    expectNoLeaks();
}

// Every new shape is read back with the values it was made with.
TEST_F(ShapeMakerTest, EachNewShapeReadsBackAsItWasMade)
{
    // Shared by the six makers below, whose reports are counted at the end.
    RecordingNode node;
    // The fill colour needs no flag because the fill is on by default, while the stroke has to be
    // flagged to be switched on.
    ShapePaint paint;
    paint.color(ShapePaint::FillColor) = Color(10, 20, 30);
    paint.markSet(ShapePaint::StrokeColor, true);
    paint.color(ShapePaint::StrokeColor) = Color(40, 50, 60);
    paint.decimal(ShapePaint::StrokeWidth) = 3;
    ASSERT_EQ(PsMakeRectangleShape(withValues<ShapeBox>({10.0, 20.0, 100.0, 50.0}),
                                   withValues<ShapeRadii>({1.0, 2.0, 3.0, 4.0}), paint, &node),
              noErr);
    std::int32_t origin = 0;
    // The id -1 stands for the current layer. The test works without knowing any new id because
    // the host makes each new shape current.
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 1);
    ShapeBounds bounds;
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.decimal(ShapeBounds::X), 10);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Y), 20);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Width), 100);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Height), 50);
    ShapeRadii radii;
    // One selector for each radius, all read into the same object. The four values differ, so two
    // corners exchanged on the way out or back would be noticed.
    for (std::int32_t s = 0; s < 4; ++s)
        ASSERT_EQ(PsGetShapeRectangleOptions(-1, s, radii), noErr) << s;
    EXPECT_EQ(radii.decimal(ShapeRadii::TopLeft), 1);
    EXPECT_EQ(radii.decimal(ShapeRadii::TopRight), 2);
    EXPECT_EQ(radii.decimal(ShapeRadii::BottomLeft), 3);
    EXPECT_EQ(radii.decimal(ShapeRadii::BottomRight), 4);
    bool is = false;
    Color color;
    ASSERT_EQ(PsGetShapeFillColor(-1, is, color), noErr);
    EXPECT_TRUE(is);
    EXPECT_EQ(color, Color(10, 20, 30));
    ASSERT_EQ(PsGetShapeStrokeColor(-1, is, color), noErr);
    EXPECT_TRUE(is);
    EXPECT_EQ(color, Color(40, 50, 60));

    // A negative position is within the limits and must come back unchanged.
    ASSERT_EQ(PsMakeEllipseShape(withValues<ShapeBox>({-5.0, -6.0, 7.0, 8.0}), {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 5);
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.decimal(ShapeBounds::X), -5);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Height), 8);

    ASSERT_EQ(PsMakePolygonShape(withValues<ShapeBox>({1.0, 2.0, 30.0, 40.0}),
                                 withValues<ShapePolygon>({7, 2.5, 40.0, true}), {}, &node),
              noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 8);
    ShapePolygon polygon;
    for (std::int32_t s = 0; s < 4; ++s)
        ASSERT_EQ(PsGetShapePolygonOptions(-1, s, polygon), noErr) << s;
    EXPECT_EQ(polygon.integer(ShapePolygon::Sides), 7);
    // The fraction can only survive through the pixel radius, since the integer form of 2.5 is
    // sent as 2.
    EXPECT_EQ(polygon.decimal(ShapePolygon::CornerRadius), 2.5);
    EXPECT_EQ(polygon.decimal(ShapePolygon::StarRatio), 40);
    EXPECT_TRUE(polygon.boolean(ShapePolygon::SmoothIndents));
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Width), 30);

    ASSERT_EQ(PsMakeTriangleShape(withValues<ShapeBox>({0.0, 0.0, 9.0, 9.0}), 1.5, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 7);
    double radius = 0;
    ASSERT_EQ(PsGetShapeTriangleOptions(-1, radius), noErr);
    EXPECT_EQ(radius, 1.5);

    // The end lies 3 to the right of the start and 4 below it, so that the length read back later
    // is the whole number 5.
    ShapeLine line;
    line.decimal(L::StartX) = 1;
    line.decimal(L::StartY) = 2;
    line.decimal(L::EndX) = 4;
    line.decimal(L::EndY) = 6;
    line.decimal(L::Weight) = 3;
    line.boolean(L::ArrowEnd) = true;
    line.decimal(L::ArrowWidth) = 6;
    line.decimal(L::ArrowLength) = 12;
    line.integer(L::ArrowConcavity) = -20;
    ASSERT_EQ(PsMakeLineShape(line, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 4);
    ShapeLine read;
    // Eleven selectors, 0 to 10, for the eleven values compared below.
    for (std::int32_t s = 0; s <= 10; ++s)
        ASSERT_EQ(PsGetShapeLineOptions(-1, s, read), noErr) << s;
    EXPECT_EQ(read.decimal(L::StartX), 1);
    EXPECT_EQ(read.decimal(L::StartY), 2);
    EXPECT_EQ(read.decimal(L::EndX), 4);
    EXPECT_EQ(read.decimal(L::EndY), 6);
    EXPECT_EQ(read.decimal(L::Weight), 3);
    // Never assigned above: it follows from the two end points, as the square root of 3 * 3 + 4 *
    // 4.
    EXPECT_EQ(read.decimal(L::Length), 5);
    EXPECT_FALSE(read.boolean(L::ArrowStart));
    EXPECT_TRUE(read.boolean(L::ArrowEnd));
    EXPECT_EQ(read.decimal(L::ArrowWidth), 6);
    EXPECT_EQ(read.decimal(L::ArrowLength), 12);
    EXPECT_EQ(read.integer(L::ArrowConcavity), -20);

    // The name has to be one of the fixture's presets. The origin type 9 read back below is the
    // number the maker itself sends for a custom shape.
    ASSERT_EQ(PsMakeCustomShape(withValues<ShapeBox>({3.0, 4.0, 50.0, 60.0}), "Heart", {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 9);
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Y), 4);
    EXPECT_EQ(bounds.decimal(ShapeBounds::Width), 50);
    // Rectangle, ellipse, polygon, triangle, line and custom shape: one success each, with no
    // second report from any of them.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(6, noErr));
    // Six new layers above the background, the last one current.
    EXPECT_EQ(host->documents().active()->layers.size(), 7u);
    expectNoLeaks();
}

} // namespace shapeMakersTest
