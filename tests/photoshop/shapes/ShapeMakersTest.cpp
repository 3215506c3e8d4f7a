// The shape makers: the one 'Mk  ' each plays with its keys in order and its
// clamps, the one report, and the shape layer the host makes of it, read
// back by the shape readers.
#include <deque>
#include <iterator>

#include "photoshop/shapes/ShapeMakers.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/shapes/MadeShapeText.h"

namespace shapeMakersTest {

namespace {

using namespace madeShapeText;

const char* kept(std::string text)
{
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back().c_str();
}

const char kFixture[] = R"({"documents": [{"name": "Poster",
  "layers": [{"name": "Background", "background": true}]}],
  "presets": {"customShapes": ["Heart", "Arrow 2"]}})";

class ShapeMakerTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        loadDocument();
    }
    void loadDocument()
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kFixture, error)) << error;
    }
};

} // namespace

TEST_F(ShapeMakerTest, RectangleAndEllipse)
{
    ShapePaint halfRed;
    halfRed.fillColor = Color(RgbaChannels{255, 0, 0, 128}); // alpha is not sent
    halfRed.strokeColor = Color(1, 2, 3);
    halfRed.strokeWidth = 500;
    ShapePaint strokeOnly;
    strokeOnly.fillEnabled = false;
    strokeOnly.strokeEnabled = true;
    strokeOnly.strokeWidth = -2;
    const BuilderCase cases[] = {
        {"rectangle: the box and radii clamped, the stroke off with its colour",
         [&](NodeInterface* n) {
             return PsMakeRectangleShape({40000, -50000, 0.5, 10}, {-1, 200000, 3, 4}, halfRed, n);
         },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Rctn'\n" + quad(-32000, 32000, -31990, 32001) +
                       "    \"topRight\" UntF '#Pxl' 150000\n    \"topLeft\" UntF '#Pxl' 0\n"
                       "    \"bottomLeft\" UntF '#Pxl' 3\n    \"bottomRight\" UntF '#Pxl' 4\n",
                   {true, {255, 0, 0}, false, {1, 2, 3}, 384.04}))},
        {"ellipse: right and bottom are the sums, the fill off in white",
         [&](NodeInterface* n) { return PsMakeEllipseShape({10, 20, 100, 50}, strokeOnly, n); }, kEventMake,
         kDialogSilent,
         kept(made("  'Shp ' Objc 'Elps'\n" + quad(20, 10, 70, 110), {false, {255, 255, 255}, true, {0, 0, 0}, 0}))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ShapeMakerTest, PolygonAndTriangle)
{
    const BuilderCase cases[] = {
        {"polygon: 2 sides, radius 12.7, ratio 150",
         [](NodeInterface* n) { return PsMakePolygonShape({10, 20, 100, 50}, {2, 12.7, 150, true}, {}, n); },
         kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'Plgn'\n" +
                       polygonLayout(8, 3, 12, 10, 20, 110, 70,
                                     "    \"keyOriginPolySmthIndnt\" bool true\n"
                                     "    \"keyOriginPolyStarRatio\" UntF '#Prc' 100\n",
                                     12.7, "    \"smoothIndents\" bool true\n    \"starRatio\" UntF '#Prc' 100\n"),
                   kPlain))},
        {"polygon: 101 sides, radius -3, ratio -10",
         [](NodeInterface* n) { return PsMakePolygonShape({0, 0, 1, 1}, {101, -3, -10, false}, {}, n); }, kEventMake,
         kDialogSilent,
         kept(made("  'Shp ' Objc 'Plgn'\n" +
                       polygonLayout(8, 100, 0, 0, 0, 1, 1,
                                     "    \"keyOriginPolySmthIndnt\" bool false\n"
                                     "    \"keyOriginPolyStarRatio\" UntF '#Prc' 0\n",
                                     0, "    \"smoothIndents\" bool false\n    \"starRatio\" UntF '#Prc' 0\n"),
                   kPlain))},
        {"triangle: three sides, radius 7.9, width 0",
         [](NodeInterface* n) { return PsMakeTriangleShape({5, 0, 0, 10}, 7.9, {}, n); }, kEventMake, kDialogSilent,
         kept(made("  'Shp ' Objc 'TAng'\n" + polygonLayout(7, 3, 7, 5, 0, 6, 10, "", 7.9, ""), kPlain))},
        {"triangle: radius 200000",
         [](NodeInterface* n) { return PsMakeTriangleShape({0, 0, 1, 1}, 200000, {}, n); }, kEventMake,
         kDialogSilent,
         kept(made("  'Shp ' Objc 'TAng'\n" + polygonLayout(7, 3, 150000, 0, 0, 1, 1, "", 150000, ""), kPlain))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ShapeMakerTest, LineAndCustomShape)
{
    ShapeLine startArrow;
    startArrow.startX = 40000;
    startArrow.startY = -40000;
    startArrow.endX = 3;
    startArrow.endY = 4;
    startArrow.weight = -5;
    startArrow.arrowStart = true;
    startArrow.arrowWidth = 0;
    startArrow.arrowLength = 60000;
    startArrow.arrowConcavity = 75;
    ShapeLine endArrow;
    endArrow.startX = endArrow.endX = 7; // start and end alike
    endArrow.startY = endArrow.endY = 8;
    endArrow.weight = 500000;
    endArrow.arrowEnd = true;
    endArrow.arrowConcavity = -80;
    ShapeLine noArrow;
    noArrow.arrowWidth = 0; // not written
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
         [](NodeInterface* n) { return PsMakeCustomShape({40000, -20, 100, -10}, "Heart", {}, n); }, kEventMake,
         kDialogSilent,
         kept(made("  'Shp ' Objc \"customShape\"\n    'Nm  ' TEXT \"Heart\"\n    \"keyOriginType\" long 9\n"
                   "    'Top ' UntF '#Pxl' -20\n    'Left' UntF '#Pxl' 32000\n    'Btom' UntF '#Pxl' -19\n"
                   "    'Rght' UntF '#Pxl' 32100\n",
                   kPlain))},
        {"custom shape: the widest box",
         [](NodeInterface* n) { return PsMakeCustomShape({-32000, 0, 300000, 0}, "Arrow 2", {}, n); }, kEventMake,
         kDialogSilent,
         kept(made("  'Shp ' Objc \"customShape\"\n    'Nm  ' TEXT \"Arrow 2\"\n    \"keyOriginType\" long 9\n"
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
    const OSErr result = PsMakeCustomShape({0, 0, 10, 10}, "", {}, &node);
    EXPECT_NE(result, noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
    ASSERT_EQ(host->plays().size(), 1u);
    EXPECT_NE(descriptorText(host->plays()[0].descriptor, host.get()).find("'Nm  ' TEXT \"\"\n"), std::string::npos);
    std::int32_t kind = 0;
    ASSERT_EQ(PsGetShapeOriginType(-1, kind), kErrBWer); // the background stays current, no shape made
    expectNoLeaks();
}

// Every new shape is read back with the values it was made with.
TEST_F(ShapeMakerTest, EachNewShapeReadsBackAsItWasMade)
{
    RecordingNode node;
    ShapePaint paint;
    paint.fillColor = Color(10, 20, 30);
    paint.strokeEnabled = true;
    paint.strokeColor = Color(40, 50, 60);
    paint.strokeWidth = 3;
    ASSERT_EQ(PsMakeRectangleShape({10, 20, 100, 50}, {1, 2, 3, 4}, paint, &node), noErr);
    std::int32_t origin = 0;
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 1);
    ShapeBounds bounds;
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.x, 10);
    EXPECT_EQ(bounds.y, 20);
    EXPECT_EQ(bounds.width, 100);
    EXPECT_EQ(bounds.height, 50);
    ShapeRadii radii;
    for (std::int32_t s = 0; s < 4; ++s)
        ASSERT_EQ(PsGetShapeRectangleOptions(-1, s, radii), noErr) << s;
    EXPECT_EQ(radii.topLeft, 1);
    EXPECT_EQ(radii.topRight, 2);
    EXPECT_EQ(radii.bottomLeft, 3);
    EXPECT_EQ(radii.bottomRight, 4);
    bool is = false;
    Color color;
    ASSERT_EQ(PsGetShapeFillColor(-1, is, color), noErr);
    EXPECT_TRUE(is);
    EXPECT_EQ(color, Color(10, 20, 30));
    ASSERT_EQ(PsGetShapeStrokeColor(-1, is, color), noErr);
    EXPECT_TRUE(is);
    EXPECT_EQ(color, Color(40, 50, 60));

    ASSERT_EQ(PsMakeEllipseShape({-5, -6, 7, 8}, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 5);
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.x, -5);
    EXPECT_EQ(bounds.height, 8);

    ASSERT_EQ(PsMakePolygonShape({1, 2, 30, 40}, {7, 2.5, 40, true}, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 8);
    ShapePolygon polygon;
    for (std::int32_t s = 0; s < 4; ++s)
        ASSERT_EQ(PsGetShapePolygonOptions(-1, s, polygon), noErr) << s;
    EXPECT_EQ(polygon.sides, 7);
    EXPECT_EQ(polygon.cornerRadius, 2.5);
    EXPECT_EQ(polygon.starRatio, 40);
    EXPECT_TRUE(polygon.smoothIndents);
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.width, 30);

    ASSERT_EQ(PsMakeTriangleShape({0, 0, 9, 9}, 1.5, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 7);
    double radius = 0;
    ASSERT_EQ(PsGetShapeTriangleOptions(-1, radius), noErr);
    EXPECT_EQ(radius, 1.5);

    ShapeLine line;
    line.startX = 1;
    line.startY = 2;
    line.endX = 4;
    line.endY = 6;
    line.weight = 3;
    line.arrowEnd = true;
    line.arrowWidth = 6;
    line.arrowLength = 12;
    line.arrowConcavity = -20;
    ASSERT_EQ(PsMakeLineShape(line, {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 4);
    ShapeLine read;
    for (std::int32_t s = 0; s <= 10; ++s)
        ASSERT_EQ(PsGetShapeLineOptions(-1, s, read), noErr) << s;
    EXPECT_EQ(read.startX, 1);
    EXPECT_EQ(read.startY, 2);
    EXPECT_EQ(read.endX, 4);
    EXPECT_EQ(read.endY, 6);
    EXPECT_EQ(read.weight, 3);
    EXPECT_EQ(read.length, 5);
    EXPECT_FALSE(read.arrowStart);
    EXPECT_TRUE(read.arrowEnd);
    EXPECT_EQ(read.arrowWidth, 6);
    EXPECT_EQ(read.arrowLength, 12);
    EXPECT_EQ(read.arrowConcavity, -20);

    ASSERT_EQ(PsMakeCustomShape({3, 4, 50, 60}, "Heart", {}, &node), noErr);
    ASSERT_EQ(PsGetShapeOriginType(-1, origin), noErr);
    EXPECT_EQ(origin, 9);
    ASSERT_EQ(PsGetShapeBounds(-1, -1, bounds), noErr);
    EXPECT_EQ(bounds.y, 4);
    EXPECT_EQ(bounds.width, 50);
    EXPECT_EQ(node.reports(), std::vector<OSErr>(6, noErr));
    // Six new layers above the background, the last one current.
    EXPECT_EQ(host->documents().active()->layers.size(), 7u);
    expectNoLeaks();
}

} // namespace shapeMakersTest
