// The shape readers against the host's shape layers: each value read from
// entry 0 of the live-shape list or from the fill and stroke contents, and
// what a reader refuses.
#include "photoshop/shapes/ShapeReaders.h"

#include <functional>

#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/shapes/ShapeDocument.h"

namespace {

using G = GradientFillOptions;
using P = PatternFillOptions;
using L = ShapeLine;

class ShapeReaderTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kShapeDocument, error)) << error;
    }
};

} // namespace

TEST_F(ShapeReaderTest, OriginTypeAndEntriesComeFromEntryZero)
{
    const std::pair<std::int32_t, std::int32_t> kinds[] = {{3, 2}, {-1, 2}, {5, 8}, {7, 7}, {8, 4},
                                                           {9, 5}, {10, 9}, {11, 3}, {12, 6}};
    for (const auto& [id, kind] : kinds) {
        std::int32_t origin = 0;
        EXPECT_EQ(PsGetShapeOriginType(id, origin), noErr) << id;
        EXPECT_EQ(origin, kind) << id;
    }
    std::int32_t count = 0;
    EXPECT_EQ(PsGetShapeEntryCount(11, count), noErr);
    EXPECT_EQ(count, 2);
    // No live shape: nothing read is no success, and the value stays.
    for (std::int32_t id : {2, 13}) {
        std::int32_t origin = 77;
        EXPECT_EQ(PsGetShapeOriginType(id, origin), kErrBWer) << id;
        EXPECT_EQ(origin, 77);
    }
    std::int32_t origin = 77;
    EXPECT_EQ(PsGetShapeOriginType(99, origin), kHostErrNoSuchElement);
    EXPECT_EQ(PsGetShapeOriginType(0, origin), kHostErrNoSuchElement); // 0 is an ID, not the current layer
    EXPECT_EQ(origin, 77);
    expectNoLeaks();
}

TEST_F(ShapeReaderTest, BoundsOfEitherRectangleClassAreTheSame)
{
    for (std::int32_t id : {3, 4}) {
        ShapeBounds all;
        EXPECT_EQ(PsGetShapeBounds(id, -1, all), noErr);
        EXPECT_EQ(all.decimal(ShapeBounds::X), 10);
        EXPECT_EQ(all.decimal(ShapeBounds::Y), 20);
        EXPECT_EQ(all.decimal(ShapeBounds::Width), 100);
        EXPECT_EQ(all.decimal(ShapeBounds::Height), 50);
        ShapeBounds one;
        EXPECT_EQ(PsGetShapeBounds(id, 2, one), noErr);
        EXPECT_EQ(one.decimal(ShapeBounds::Width), 100);
        EXPECT_EQ(one.decimal(ShapeBounds::X), 0); // only the selected value is written
        EXPECT_EQ(PsGetShapeBounds(id, 4, one), kErrBWer);
    }
    ShapeBounds none;
    EXPECT_EQ(PsGetShapeBounds(2, -1, none), kErrBWer);
    EXPECT_EQ(PsGetShapeBounds(9, -1, none), kErrBWer); // an ellipse without a box
    expectNoLeaks();
}

TEST_F(ShapeReaderTest, LiveShapeOptions)
{
    ShapeRadii radii;
    for (std::int32_t s = 0; s < 4; ++s)
        EXPECT_EQ(PsGetShapeRectangleOptions(3, s, radii), noErr) << s;
    EXPECT_EQ(radii.decimal(ShapeRadii::TopLeft), 1);
    EXPECT_EQ(radii.decimal(ShapeRadii::TopRight), 2);
    EXPECT_EQ(radii.decimal(ShapeRadii::BottomLeft), 3);
    EXPECT_EQ(radii.decimal(ShapeRadii::BottomRight), 4);
    EXPECT_EQ(PsGetShapeRectangleOptions(3, 7, radii), kErrBWer);

    ShapePolygon polygon;
    for (std::int32_t s = 0; s < 4; ++s)
        EXPECT_EQ(PsGetShapePolygonOptions(5, s, polygon), noErr) << s;
    EXPECT_EQ(polygon.integer(ShapePolygon::Sides), 6);
    EXPECT_EQ(polygon.decimal(ShapePolygon::CornerRadius), 3);
    EXPECT_EQ(polygon.decimal(ShapePolygon::StarRatio), 50);
    EXPECT_TRUE(polygon.boolean(ShapePolygon::SmoothIndents));
    ShapePolygon star;
    EXPECT_EQ(PsGetShapePolygonOptions(6, 2, star), kErrBWer); // a ratio in pixels is not taken
    EXPECT_EQ(star.decimal(ShapePolygon::StarRatio), 100);

    double radius = 0;
    EXPECT_EQ(PsGetShapeTriangleOptions(7, radius), noErr);
    EXPECT_EQ(radius, 2.5);

    ShapeLine line;
    for (std::int32_t s = 0; s <= 10; ++s)
        EXPECT_EQ(PsGetShapeLineOptions(8, s, line), noErr) << s;
    EXPECT_EQ(line.decimal(L::EndX), 3);
    EXPECT_EQ(line.decimal(L::EndY), 4);
    EXPECT_EQ(line.decimal(L::Length), 5);
    EXPECT_EQ(line.decimal(L::Weight), 2);
    EXPECT_TRUE(line.boolean(L::ArrowStart));
    EXPECT_FALSE(line.boolean(L::ArrowEnd));
    EXPECT_EQ(line.decimal(L::ArrowWidth), 6);
    EXPECT_EQ(line.decimal(L::ArrowLength), 12);
    EXPECT_EQ(line.integer(L::ArrowConcavity), 20);
    EXPECT_EQ(PsGetShapeLineOptions(8, 11, line), kErrBWer);
    EXPECT_EQ(PsGetShapeLineOptions(3, 0, line), kErrBWer); // a rectangle has no end points
    expectNoLeaks();
}

TEST_F(ShapeReaderTest, FillAndStrokeContentsOfEachKind)
{
    bool is = false;
    Color color;
    EXPECT_EQ(PsGetShapeFillColor(3, is, color), noErr);
    EXPECT_TRUE(is);
    EXPECT_EQ(color, Color(255, 128, 0));
    EXPECT_EQ(PsGetShapeStrokeColor(-1, is, color), noErr);
    EXPECT_EQ(color, Color(0, 0, 255));

    GradientFillOptions g;
    EXPECT_EQ(PsGetShapeFillGradient(4, is, -1, g), noErr);
    EXPECT_TRUE(is);
    const std::int32_t selectors[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (std::int32_t s : selectors)
        EXPECT_EQ(PsGetShapeFillGradient(4, is, s, g), noErr) << s;
    EXPECT_EQ(g.integer(G::Style), 0); // absent: linear
    EXPECT_EQ(g.decimal(G::Angle), 30);
    EXPECT_EQ(g.decimal(G::Scale), 75);
    EXPECT_TRUE(g.boolean(G::Dither)); // absent: true
    EXPECT_TRUE(g.boolean(G::Align));
    EXPECT_EQ(g.decimal(G::OffsetX), 4);
    EXPECT_EQ(g.decimal(G::OffsetY), -2);
    ASSERT_EQ(g.gradient(G::Gradient).colorPoints().size(), 2u);
    GradientFillOptions stroke;
    for (std::int32_t s : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(PsGetShapeStrokeGradient(4, is, s, stroke), noErr) << s;
    EXPECT_EQ(stroke.integer(G::Style), 1);
    EXPECT_EQ(stroke.decimal(G::Scale), 100); // absent
    EXPECT_TRUE(stroke.boolean(G::Reverse));
    EXPECT_FALSE(stroke.boolean(G::Dither));
    EXPECT_FALSE(stroke.boolean(G::Align));
    EXPECT_EQ(stroke.decimal(G::OffsetX), 0);
    EXPECT_EQ(PsGetShapeStrokeGradient(4, is, 0, stroke), kErrBWer); // no 'Grad'
    EXPECT_TRUE(is);
    EXPECT_EQ(PsGetShapeFillGradient(4, is, 9, g), kErrBWer);

    PatternFillOptions p;
    for (std::int32_t s = 0; s < 6; ++s)
        EXPECT_EQ(PsGetShapeFillPattern(5, is, s, p), noErr) << s;
    EXPECT_EQ(p.text(P::Pattern), "Bubbles");
    EXPECT_EQ(p.decimal(P::Angle), 10);
    EXPECT_EQ(p.decimal(P::Scale), 100);
    EXPECT_EQ(p.decimal(P::PhaseX), 7); // plain doubles, read as they were written
    EXPECT_EQ(p.decimal(P::PhaseY), 8);
    PatternFillOptions sp;
    for (std::int32_t s = 0; s < 4; ++s)
        EXPECT_EQ(PsGetShapeStrokePattern(5, is, s, sp), noErr) << s;
    EXPECT_EQ(sp.text(P::Pattern), "Clouds");
    EXPECT_EQ(sp.decimal(P::Scale), 20);
    EXPECT_FALSE(sp.boolean(P::Link));
    EXPECT_EQ(PsGetShapeFillPattern(5, is, 6, p), kErrBWer);
    expectNoLeaks();
}

// A content of another kind, or none, is the host's answer "not this kind":
// noErr with the flag false and nothing read. A layer that does not exist is
// no answer: the host's error.
TEST_F(ShapeReaderTest, AContentOfAnotherKindOrNoneAnswersNotThisKind)
{
    struct KindCase
    {
        const char* name;
        std::function<OSErr(bool&)> read;
        OSErr result;
    };
    Color color(9, 9, 9);
    GradientFillOptions g;
    PatternFillOptions p;
    p.text(P::Pattern) = "kept";
    const KindCase cases[] = {
        {"gradient fill read as colour", [&](bool& is) { return PsGetShapeFillColor(4, is, color); }, noErr},
        {"colour stroke read as gradient", [&](bool& is) { return PsGetShapeStrokeGradient(3, is, 1, g); }, noErr},
        {"no stroke style", [&](bool& is) { return PsGetShapeStrokeColor(7, is, color); }, noErr},
        {"a layer without fill", [&](bool& is) { return PsGetShapeFillPattern(2, is, 0, p); }, noErr},
        {"no such layer", [&](bool& is) { return PsGetShapeFillColor(99, is, color); }, kHostErrNoSuchElement},
        {"no such layer, stroke", [&](bool& is) { return PsGetShapeStrokePattern(99, is, 0, p); },
         kHostErrNoSuchElement},
    };
    for (const KindCase& c : cases) {
        bool is = true;
        EXPECT_EQ(c.read(is), c.result) << c.name;
        EXPECT_FALSE(is) << c.name;
    }
    EXPECT_EQ(color, Color(9, 9, 9));
    EXPECT_EQ(p.text(P::Pattern), "kept");
    expectNoLeaks();
}

// A colour object without one of its components: both readers fail, and
// the colour stays as it was.
TEST_F(ShapeReaderTest, AColourMissingAComponentIsNoSuccess)
{
    HostLayer* rect = host->documents().active()->layerById(3);
    HostDescriptor noGreen;
    noGreen.put(kKeyRed, HostValue::floating(1));
    noGreen.put(kKeyBlue, HostValue::floating(3));
    HostDescriptor content;
    content.put(kKeyColor, HostValue::objectValue(kClassRgbColor, noGreen));
    HostList fill;
    fill.items.push_back(HostValue::objectValue(host->stringId(kIdSolidColorLayer), content));
    rect->extra.put(kKeyAdjustment, HostValue::listValue(fill));
    HostDescriptor style;
    style.put(host->stringId(kIdStrokeStyleContent), fill.items[0]);
    rect->extra.put(host->stringId(kIdAGMStrokeStyleInfo),
                    HostValue::objectValue(host->stringId(kIdStrokeStyle), style));
    bool is = false;
    Color color(7, 7, 7);
    EXPECT_EQ(PsGetShapeFillColor(3, is, color), kErrBWer);
    EXPECT_EQ(color, Color(7, 7, 7));
    EXPECT_EQ(PsGetShapeStrokeColor(3, is, color), kErrBWer);
    EXPECT_EQ(color, Color(7, 7, 7));
    expectNoLeaks();
}
