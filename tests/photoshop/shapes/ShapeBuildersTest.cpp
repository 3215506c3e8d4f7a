// The shape setters: the one event each plays on the current shape layer
// with its keys in order, the one report, and what the host keeps of it.
#include <deque>
#include <iterator>

#include "photoshop/shapes/ShapeBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/filllayers/FieldsSet.h"
#include "tests/photoshop/shapes/ShapeDocument.h"

namespace {

// The table keeps plain pointers: the texts built here live to the end.
const char* kept(std::string text)
{
    // A deque does not move its elements when it grows at the end, so each pointer handed out
    // stays valid. In a vector a reallocation would move the strings, and the pointers to short
    // texts held inside the string objects would dangle.
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back().c_str();
}

// The head of each event that targets the current shape layer. It ends with the opening of the 'T
// ' object, so whatever a case appends must start at two spaces of indentation.
const std::string kCurrent = "'null' obj \n  \"contentLayer\" enumerated 'Ordn' 'Trgt'\n'T   ' Objc \"shapeStyle\"\n";
// Rotating and flipping address the current path instead of the content layer, and their keys
// follow at the top level without indentation.
const std::string kPath = "'null' obj \n  'Path' enumerated 'Ordn' 'Trgt'\n";

// The fill's switch lives in the stroke style object, so even a pure fill change ends with this
// block. Setting a fill content expects true, clearing the fill expects false.
std::string fillStyle(bool enabled)
{
    return std::string("  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleVersion\" long 2\n"
                       "    \"fillEnabled\" bool ") +
           (enabled ? "true\n" : "false\n");
}

// Each test starts with a freshly loaded document. A failed load is a fatal failure in SetUp, so
// googletest does not run the test body on a half-prepared host.
class ShapeBuilderTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kShapeDocument, error)) << error;
    }
    // The setters take no layer argument and act on the current layer, so a test that needs
    // another shape must select it before the call.
    void select(std::int32_t id) { host->documents().active()->selectOnly(id); }
};

using SG = ShapeGradient;
using S = ShapeStrokeOptions;
using G = GradientFillOptions;
using P = PatternFillOptions;


// Flags every field except the gradient itself, so a case can check the remaining keys without
// spelling out colour stops. The argument is a copy, so the caller's object keeps its own flags.
ShapeGradient allButTheGradient(ShapeGradient g)
{
    return withSet(g, {SG::Style, SG::Dither, SG::Angle, SG::Reverse, SG::Scale, SG::Align, SG::Method, SG::OffsetX,
                       SG::OffsetY});
}

} // namespace

TEST_F(ShapeBuilderTest, FillAndStrokeContents)
{
    // Values beyond the usual ranges. The expected text shows the angle 720 and the scale 5000
    // going out as they are, while the unknown style 7 falls back to 'Lnr ' and the unknown method
    // 5 to 'Perc'.
    ShapeGradient wide;
    wide.integer(SG::Style) = 7;
    wide.decimal(SG::Angle) = 720;
    wide.decimal(SG::Scale) = 5000;
    wide.integer(SG::Method) = 5;
    wide.decimal(SG::OffsetX) = 1;
    wide.decimal(SG::OffsetY) = 2;
    // The copy is taken while wide has no flag of its own. Only the method is then marked, so the
    // style 4 and the inherited angle, scale and offsets must be absent from the event, and method
    // 2 appears as 'Gcls'.
    ShapeGradient classic = wide;
    classic.integer(SG::Style) = 4;
    classic.integer(SG::Method) = 2;
    classic.markSet(SG::Method);
    // All values are filled in but no flag is set. The first pattern case uses it like this and
    // expects an empty pattern object, which shows that values without flags are not sent; the
    // event still plays because it switches the fill on.
    PatternFillOptions bubbles;
    bubbles.text(P::Pattern) = "Bubbles";
    bubbles.decimal(P::Angle) = 30;
    bubbles.decimal(P::Scale) = 50;
    bubbles.boolean(P::Link) = false;
    bubbles.decimal(P::PhaseX) = 3;
    bubbles.decimal(P::PhaseY) = 4;
    // The same values with every flag set, so the two pattern cases differ in nothing but the
    // flags.
    const PatternFillOptions everyPatternOption =
        withSet(bubbles, {P::Pattern, P::Angle, P::Scale, P::Link, P::PhaseX, P::PhaseY});
    const std::string solid = "'Clr ' Objc 'RGBC'\n";
    // Each row gives a name, the call, the expected event, the dialog mode and the whole
    // descriptor text. The lambdas capture the options above by reference, so those objects must
    // outlive the expectPlays call below. Since the full text is compared, a key that is added,
    // dropped or moved fails the row.
    const BuilderCase cases[] = {
        {"clear fill", [](NodeInterface* n) { return PsClearShapeFill(n); }, kEventSet, kDialogSilent,
         kept(kCurrent + fillStyle(false))},
        {"clear stroke", [](NodeInterface* n) { return PsClearShapeStroke(n); }, kEventSet, kDialogSilent,
         kept(kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleVersion\" long 2\n"
                     "    \"strokeEnabled\" bool false\n")},
        // The colour's alpha is not read.
        {"fill colour", [](NodeInterface* n) { return PsSetShapeFillColor(Color(RgbaChannels{1, 2, 3, 0}), n); },
         kEventSet, kDialogSilent,
         kept(kCurrent + "  'FlCn' Objc \"solidColorLayer\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 1\n"
                     "      'Grn ' doub 2\n      'Bl  ' doub 3\n" + fillStyle(true))},
        {"stroke colour", [](NodeInterface* n) { return PsSetShapeStrokeColor(Color(9, 8, 7), n); }, kEventSet,
         kDialogSilent,
         kept(kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleContent\" Objc \"solidColorLayer\"\n"
                     "      'Clr ' Objc 'RGBC'\n        'Rd  ' doub 9\n        'Grn ' doub 8\n        'Bl  ' doub 7\n"
                     "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n")},
        {"every gradient option but the gradient, unclamped, unknown style and method",
         [&](NodeInterface* n) { return PsSetShapeFillGradient(allButTheGradient(wide), n); }, kEventSet,
         kDialogSilent,
         kept(kCurrent + "  'FlCn' Objc \"gradientLayer\"\n    'Type' enum 'GrdT' 'Lnr '\n    'Dthr' bool true\n"
                     "    'Angl' UntF '#Ang' 720\n    'Rvrs' bool false\n    'Scl ' UntF '#Prc' 5000\n"
                     "    'Algn' bool true\n"
                     "    \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Perc'\n"
                     "    'Ofst' Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 1\n      'Vrtc' UntF '#Prc' 2\n" +
          fillStyle(true))},
        {"the classic method of a stroke gradient",
         [&](NodeInterface* n) { return PsSetShapeStrokeGradient(classic, n); }, kEventSet,
         kDialogSilent,
         kept(kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleContent\" Objc \"gradientLayer\"\n"
                     "      \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Gcls'\n"
                     "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n")},
        {"a pattern with no flag still plays", [&](NodeInterface* n) { return PsSetShapeFillPattern(bubbles, n); },
         kEventSet, kDialogSilent, kept(kCurrent + "  'FlCn' Objc \"patternLayer\"\n" + fillStyle(true))},
        {"every pattern option: the phase as plain doubles, the name last",
         [&](NodeInterface* n) { return PsSetShapeFillPattern(everyPatternOption, n); }, kEventSet,
         kDialogSilent,
         kept(kCurrent + "  'FlCn' Objc \"patternLayer\"\n    'Angl' UntF '#Ang' 30\n    'Scl ' UntF '#Prc' 50\n"
                     "    'Algn' bool false\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n      'Vrtc' doub 4\n"
                     "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Bubbles\"\n" +
          fillStyle(true))},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// One offset ticked: the other keeps the current layer's value.
TEST_F(ShapeBuilderTest, OneOffsetKeepsTheOtherAsTheLayerHasIt)
{
    select(4); // a gradient fill with offset (4, -2), a gradient stroke without one
    // Only the X offset is flagged. The Y value of 0 is there to be ignored: for the fill the
    // event must carry the layer's own -2, giving the pair (25, -2). Both components go out
    // together in one 'Ofst' object, which is why the unflagged one has to be looked up at all.
    ShapeGradient g;
    g.decimal(SG::OffsetX) = 25;
    g.decimal(SG::OffsetY) = 0;
    g.markSet(SG::OffsetX);
    // The mirror case for patterns: the flagged Y phase of 9 is joined with the X phase of 7 that
    // layer 5 already has.
    PatternFillOptions p;
    p.decimal(P::PhaseY) = 9;
    p.markSet(P::PhaseY);
    const BuilderCase cases[] = {
        {"fill gradient offset X", [&](NodeInterface* n) { return PsSetShapeFillGradient(g, n); },
         kEventSet, kDialogSilent,
         kept(kCurrent + "  'FlCn' Objc \"gradientLayer\"\n    'Ofst' Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 25\n"
                     "      'Vrtc' UntF '#Prc' -2\n" + fillStyle(true))},
        // The stroke has no offset: the missing component counts as 0.
        {"stroke gradient offset X", [&](NodeInterface* n) { return PsSetShapeStrokeGradient(g, n); },
         kEventSet, kDialogSilent,
         kept(kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleContent\" Objc \"gradientLayer\"\n"
                     "      'Ofst' Objc 'Pnt '\n        'Hrzn' UntF '#Prc' 25\n        'Vrtc' UntF '#Prc' 0\n"
                     "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n")},
    };
    // This table must run before the next selection, because the calls are made here and not where
    // the rows are written. With layer 5 already current, the gradient rows would find no offset
    // of (4, -2) to complete.
    expectPlays(*host, std::begin(cases), std::end(cases));
    select(5); // a pattern fill with phase (7, 8)
    const BuilderCase patterns[] = {
        {"fill pattern phase Y", [&](NodeInterface* n) { return PsSetShapeFillPattern(p, n); }, kEventSet,
         kDialogSilent,
         kept(kCurrent + "  'FlCn' Objc \"patternLayer\"\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 7\n"
                     "      'Vrtc' doub 9\n" + fillStyle(true))},
    };
    expectPlays(*host, std::begin(patterns), std::end(patterns));
    expectNoLeaks();
}

TEST_F(ShapeBuilderTest, StrokeOptionsAndTheirDashSets)
{
    // One dash pattern to try: dashes holds pairs of a slot, counted from 0, and its value, and
    // list is the text expected inside the dash set, empty for a continuous line.
    struct Case
    {
        const char* name;
        std::int32_t style;
        std::vector<std::pair<int, double>> dashes;
        const char* list;
    };
    // Style 3 takes the dashes from the options. Slots below the last used one are filled with 0,
    // so slot 3 alone gives 0, 0, 0, 5; a value of 500 is cut to 320; and when nothing is above 0
    // the list is empty. Styles 1 and 2 have fixed lists, 4, 2 and 0, 2, so the 9 given with style
    // 1 has no effect.
    const Case cases[] = {
        {"custom 6, 3", 3, {{0, 6}, {1, 3}}, "      [0] UntF '#Nne' 6\n      [1] UntF '#Nne' 3\n"},
        {"custom gap 2 alone", 3, {{3, 5}},
         "      [0] UntF '#Nne' 0\n      [1] UntF '#Nne' 0\n      [2] UntF '#Nne' 0\n      [3] UntF '#Nne' 5\n"},
        {"custom clamped", 3, {{0, 500}}, "      [0] UntF '#Nne' 320\n"},
        {"custom negative alone: none", 3, {{2, -4}}, ""},
        {"custom all zero", 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, ""},
        {"dashed whatever the values", 1, {{0, 9}}, "      [0] UntF '#Nne' 4\n      [1] UntF '#Nne' 2\n"},
        {"dotted", 2, {}, "      [0] UntF '#Nne' 0\n      [1] UntF '#Nne' 2\n"},
        {"solid", 0, {}, ""},
    };
    // The dash cases run on the asynchronous path. In the Immediate mode the play is already
    // recorded when the setter returns, which lets the loop look at it straight after the call.
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Immediate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeStrokeOptions o;
        o.integer(S::DashStyle) = c.style;
        o.markSet(S::DashStyle);
        for (const auto& [slot, value] : c.dashes) {
            // The dash fields have consecutive indices, so slot 3 is FirstDash + 3. Each value
            // needs its flag as well.
            o.decimal(S::FirstDash + slot) = value;
            o.markSet(S::FirstDash + slot);
        }
        // Forgets the previous round's event; otherwise the count of one below would fail from the
        // second case on, and index 0 would show an old descriptor.
        host->clearPlays();
        RecordingNode node;
        EXPECT_EQ(PsSetShapeStrokeOptions(o, &node), noErr);
        // Must be the fatal check, since the next statement reads element 0 and an empty list has
        // none.
        ASSERT_EQ(host->plays().size(), 1u);
        EXPECT_EQ(descriptorText(host->plays()[0].descriptor, host.get()),
                  kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleLineDashSet\" VlLs\n" + c.list +
                      "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n");
    }
    // Back to synchronous plays for the table below.
    playAsynchronously = false;

    // Unknown choices on both sides of the range: alignment 5, caps -1 and corners 3 come out as
    // centre, butt and miter. The width of 10000 is passed on unchanged, while the makers limit
    // theirs (see ShapeMakersTest.cpp).
    ShapeStrokeOptions o;
    o.decimal(S::Width) = 10000;
    o.integer(S::Alignment) = 5;
    o.integer(S::Caps) = -1;
    o.integer(S::Corners) = 3;
    o = withSet(o, {S::Width, S::Alignment, S::Caps, S::Corners});
    // The width is flagged without being assigned, so the 1 in the expected text is the field's
    // default. The other three are known choices: 2 is outside, 1 is round caps and 2 is bevel.
    ShapeStrokeOptions rounded;
    rounded.integer(S::Alignment) = 2;
    rounded.integer(S::Caps) = 1;
    rounded.integer(S::Corners) = 2;
    rounded = withSet(rounded, {S::Width, S::Alignment, S::Caps, S::Corners});
    // The last row passes options without any flag. That is still a change here, because the event
    // switches the stroke on; a gradient setter given no flags plays nothing, as a later test
    // shows.
    const BuilderCase options[] = {
        {"width, alignment, caps and corners",
         [&](NodeInterface* n) { return PsSetShapeStrokeOptions(o, n); }, kEventSet, kDialogSilent,
         kept(
             kCurrent +
             "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleLineWidth\" UntF '#Pxl' 10000\n"
             "    \"strokeStyleLineAlignment\" enum \"strokeStyleLineAlignment\" \"strokeStyleAlignCenter\"\n"
             "    \"strokeStyleLineCapType\" enum \"strokeStyleLineCapType\" \"strokeStyleButtCap\"\n"
             "    \"strokeStyleLineJoinType\" enum \"strokeStyleLineJoinType\" \"strokeStyleMiterJoin\"\n"
             "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n")},
        {"outside, round caps, bevel", [&](NodeInterface* n) { return PsSetShapeStrokeOptions(rounded, n); },
         kEventSet, kDialogSilent,
         kept(kCurrent +
              "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleLineWidth\" UntF '#Pxl' 1\n"
              "    \"strokeStyleLineAlignment\" enum \"strokeStyleLineAlignment\" "
              "\"strokeStyleAlignOutside\"\n"
              "    \"strokeStyleLineCapType\" enum \"strokeStyleLineCapType\" \"strokeStyleRoundCap\"\n"
              "    \"strokeStyleLineJoinType\" enum \"strokeStyleLineJoinType\" \"strokeStyleBevelJoin\"\n"
              "    \"strokeStyleVersion\" long 2\n    \"strokeEnabled\" bool true\n")},
        {"no flag: the stroke is switched on",
         [](NodeInterface* n) { return PsSetShapeStrokeOptions({}, n); }, kEventSet, kDialogSilent,
         kept(kCurrent + "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleVersion\" long 2\n"
                         "    \"strokeEnabled\" bool true\n")},
    };
    expectPlays(*host, std::begin(options), std::end(options));
    expectNoLeaks();
}

TEST_F(ShapeBuilderTest, GeometrySetters)
{
    using B = ShapeBounds;
    using Polygon = ShapePolygon;
    // Named lists, because the lambdas run only in expectPlays: the array behind a named
    // initializer_list lives as long as the list itself, here to the end of the test.
    const std::initializer_list<int> allEdges = {B::X, B::Y, B::Width, B::Height};
    const std::initializer_list<int> polygonAll = {Polygon::Sides, Polygon::CornerRadius, Polygon::StarRatio,
                                                   Polygon::SmoothIndents};
    // Besides the clamps explained at the rows, the angle is cut and not wrapped: 270 becomes 180,
    // where wrapping would give -90, and -200 becomes -180. An unknown path operation, here 7,
    // falls back to 0.
    const BuilderCase cases[] = {
        {"bounds: the width alone, the rest from the current shape",
         [&](NodeInterface* n) {
             // The width 400000 is cut to 300000 and added to the current left edge of 10, giving
             // a right edge of 300010. The zeros for x, y and height carry no flag, so top 20 and
             // bottom 70 come from the shape.
             return PsSetShapeBounds(withSet(withValues<B>({0.0, 0.0, 400000.0, 0.0}), {B::Width}), n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 2\n\"keyOriginShapeBBox\" Objc \"unitRect\"\n  \"unitValueQuadVersion\" "
         "long 1\n"
         "  'Top ' UntF '#Pxl' 20\n  'Left' UntF '#Pxl' 10\n  'Btom' UntF '#Pxl' 70\n  'Rght' UntF '#Pxl' "
         "300010\n"
         "\"keyActionPreserveLocation\" bool false\n"},
        {"bounds: all four clamped",
         [&](NodeInterface* n) {
             // Position and size are limited before the edges are computed: x -40000 becomes
             // -32000, and the width 0 becomes 1, so right is -31999. The height is cut to 300000,
             // so bottom is 5 + 300000 = 300005.
             return PsSetShapeBounds(withSet(withValues<B>({-40000.0, 5.0, 0.0, 400000.0}), allEdges), n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 2\n\"keyOriginShapeBBox\" Objc \"unitRect\"\n  \"unitValueQuadVersion\" "
         "long 1\n"
         "  'Top ' UntF '#Pxl' 5\n  'Left' UntF '#Pxl' -32000\n  'Btom' UntF '#Pxl' 300005\n"
         "  'Rght' UntF '#Pxl' -31999\n\"keyActionPreserveLocation\" bool false\n"},
        {"rotate 270", [](NodeInterface* n) { return PsRotateShape(270, n); }, kEventRotate, kDialogSilent,
         kept(kPath + "'Angl' UntF '#Ang' 180\n")},
        {"rotate -200", [](NodeInterface* n) { return PsRotateShape(-200, n); }, kEventRotate, kDialogSilent,
         kept(kPath + "'Angl' UntF '#Ang' -180\n")},
        {"flip vertically", [](NodeInterface* n) { return PsFlipShape(true, n); }, kEventFlip, kDialogSilent,
         kept(kPath + "'Axis' enum 'Ornt' 'Vrtc'\n")},
        {"flip horizontally", [](NodeInterface* n) { return PsFlipShape(false, n); }, kEventFlip,
         kDialogSilent, kept(kPath + "'Axis' enum 'Ornt' 'Hrzn'\n")},
        {"rectangle radii clamped, each under its key",
         [](NodeInterface* n) {
             // The values are given as top left, top right, bottom left, bottom right, but the
             // event names the top right first. The out-of-range pair -5 and 200000 becomes 0 and
             // 150000, so a swap of the two top corners would show. No flags are needed: all four
             // radii are sent.
             return PsSetShapeRectangleOptions(withValues<ShapeRadii>({-5.0, 200000.0, 3.0, 4.0}), n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 1\n\"keyOriginRRectRadii\" Objc \"radii\"\n  \"unitValueQuadVersion\" long "
         "1\n"
         "  \"topRight\" UntF '#Pxl' 150000\n  \"topLeft\" UntF '#Pxl' 0\n  \"bottomLeft\" UntF '#Pxl' 3\n"
         "  \"bottomRight\" UntF '#Pxl' 4\n\"keyActionChangeAllCorners\" bool false\n"},
        {"polygon: every option clamped, the ratio as a fraction",
         [&](NodeInterface* n) {
             // Two sides are raised to 3, the radius -1 to 0, and the ratio of 250 percent is cut
             // to 100 and sent as the fraction 1.
             return PsSetShapePolygonOptions(withSet(withValues<Polygon>({2, -1.0, 250.0, true}), polygonAll),
                                             n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 4\n\"keyOriginPolySides\" long 3\n\"keyOriginPolyCornerRadius\" doub 0\n"
         "\"keyOriginPolyStarRatio\" doub 1\n\"keyOriginPolySmthIndnt\" bool true\n"},
        {"polygon: 150 sides and a ratio of 0",
         [&](NodeInterface* n) {
             // The other ends of the ranges: 150 sides are cut to 100, and the ratio 0 is raised
             // to 1 percent, sent as 0.01.
             return PsSetShapePolygonOptions(withSet(withValues<Polygon>({150, 2.0, 0.0, false}), polygonAll),
                                             n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 4\n\"keyOriginPolySides\" long 100\n\"keyOriginPolyCornerRadius\" doub 2\n"
         "\"keyOriginPolyStarRatio\" doub 0.01\n\"keyOriginPolySmthIndnt\" bool false\n"},
        {"polygon: smooth indents alone",
         [&](NodeInterface* n) {
             // Polygon options are independent keys, so an unflagged one is simply left out.
             // Bounds differ: they travel as one box and need the missing edges filled in.
             return PsSetShapePolygonOptions(
                 withSet(withValues<Polygon>({5, 0.0, 50.0, true}), {Polygon::SmoothIndents}), n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 4\n\"keyOriginPolySmthIndnt\" bool true\n"},
        {"triangle",
         [](NodeInterface* n) {
             // Of the polygon record a triangle uses the corner radius alone, and without a flag;
             // the sides, the ratio and the indents do not reach the event.
             return PsSetShapeTriangleOptions(withValues<Polygon>({3, 2.5, 50.0, false}), n);
         },
         kIdChangePathDetails, kDialogSilent,
         "\"keyOriginType\" long 5\n\"keyOriginPolyCornerRadius\" doub 2.5\n"},
        {"path operation 2", [](NodeInterface* n) { return PsSetShapePathfinderMode(2, n); },
         kIdChangePathDetails, kDialogSilent, "\"keyOriginType\" long 3\n\"keyActionMode\" long 2\n"},
        {"path operation 7 is combine", [](NodeInterface* n) { return PsSetShapePathfinderMode(7, n); },
         kIdChangePathDetails, kDialogSilent, "\"keyOriginType\" long 3\n\"keyActionMode\" long 0\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ShapeBuilderTest, SettersWithNothingToDoReportSuccessWithoutPlaying)
{
    RecordingNode node;
    // Taken as a starting count, because loading the document or other set-up may already have
    // made such calls; only the difference matters.
    const int gets = host->callCount(HostCall::ControlGet);
    EXPECT_EQ(PsSetShapeFillGradient({}, &node), noErr);
    // Bounds with values but no flag: there is nothing to change, so the setter must return before
    // it asks the host for the current box.
    EXPECT_EQ(PsSetShapeBounds(withValues<ShapeBounds>({1.0, 2.0, 3.0, 4.0}), &node), noErr);
    EXPECT_EQ(PsSetShapePolygonOptions({}, &node), noErr);
    // Three calls, three reports: a setter that plays nothing still has to report once, or the
    // node would wait for an answer.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(3, noErr));
    EXPECT_TRUE(host->plays().empty());
    EXPECT_EQ(host->callCount(HostCall::ControlGet), gets); // the bounds were not read
    // A current layer without live shape: the bounds cannot be read.
    select(2);
    // A second node, so that its single error report is not mixed with the three successes above.
    RecordingNode pixel;
    // Flagging the width alone forces a read of the current box, since the other edges must come
    // from the layer. With all four flagged this test would not depend on that read.
    const ShapeBounds widthAlone =
        withSet(withValues<ShapeBounds>({0.0, 0.0, 5.0, 5.0}), {ShapeBounds::Width});
    EXPECT_EQ(PsSetShapeBounds(widthAlone, &pixel), kErrBWer);
    EXPECT_EQ(pixel.reports(), std::vector<OSErr>{kErrBWer});
    // Still empty since the document was loaded, so the error comes from the failed read and not
    // from a refused event.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// What a setter changes, the readers read back from the host.
TEST_F(ShapeBuilderTest, SetThenGetRoundTripsThroughTheHost)
{
    // One node collects the reports of all six setters in this test; they are counted at the end.
    // The readers take no node and add nothing.
    RecordingNode node;
    // The setter acts on the current layer, and the reader below asks for layer 3 by its id, so
    // the test relies on the document opening with layer 3 current.
    ASSERT_EQ(PsSetShapeFillColor(Color(10, 20, 30), &node), noErr);
    bool is = false;
    Color color;
    ASSERT_EQ(PsGetShapeFillColor(3, is, color), noErr);
    EXPECT_EQ(color, Color(10, 20, 30));

    ShapeGradient g;
    g.gradient(SG::Gradient) = GradientData::makeDefault();
    g.integer(SG::Style) = 3;
    g.decimal(SG::Angle) = 45;
    g.decimal(SG::OffsetY) = 12;
    for (int field : {SG::Gradient, SG::Style, SG::Angle, SG::OffsetY})
        g.markSet(field);
    ASSERT_EQ(PsSetShapeStrokeGradient(g, &node), noErr);
    // The same object goes through every call of the loop, each selector asking for one part, and
    // the values are compared only when all parts are in.
    GradientFillOptions read;
    for (std::int32_t s : {0, 1, 2, 7, 8})
        ASSERT_EQ(PsGetShapeStrokeGradient(3, is, s, read), noErr) << s;
    EXPECT_EQ(read.integer(G::Style), 3);
    EXPECT_EQ(read.decimal(G::Angle), 45);
    EXPECT_EQ(read.decimal(G::OffsetY), 12);
    EXPECT_EQ(read.gradient(G::Gradient).colorPoints().size(), 2u);

    // Only the X phase is flagged, and the fill was a solid colour until now, so there is no
    // earlier phase to keep: Y must read back as 0. The colour was checked above, before this
    // pattern replaces it.
    PatternFillOptions p;
    p.text(P::Pattern) = "Clouds";
    p.decimal(P::PhaseX) = 5;
    p.decimal(P::Scale) = 33;
    for (int field : {P::Pattern, P::PhaseX, P::Scale})
        p.markSet(field);
    ASSERT_EQ(PsSetShapeFillPattern(p, &node), noErr);
    PatternFillOptions pr;
    for (std::int32_t s = 0; s < 6; ++s)
        ASSERT_EQ(PsGetShapeFillPattern(-1, is, s, pr), noErr) << s;
    EXPECT_EQ(pr.text(P::Pattern), "Clouds");
    EXPECT_EQ(pr.decimal(P::Scale), 33);
    EXPECT_EQ(pr.decimal(P::PhaseX), 5);
    EXPECT_EQ(pr.decimal(P::PhaseY), 0);

    using B = ShapeBounds;
    const ShapeBounds all = withSet(withValues<B>({1.0, 2.0, 30.0, 40.0}), {B::X, B::Y, B::Width, B::Height});
    ASSERT_EQ(PsSetShapeBounds(all, &node), noErr);
    ShapeBounds bounds;
    // The selector -1 asks for the whole box in one call, in contrast to the loops above.
    ASSERT_EQ(PsGetShapeBounds(3, -1, bounds), noErr);
    EXPECT_EQ(bounds.decimal(B::X), 1);
    EXPECT_EQ(bounds.decimal(B::Height), 40);
    ASSERT_EQ(PsSetShapeRectangleOptions(withValues<ShapeRadii>({5.0, 6.0, 7.0, 8.0}), &node), noErr);
    ShapeRadii radii;
    ASSERT_EQ(PsGetShapeRectangleOptions(3, 1, radii), noErr);
    EXPECT_EQ(radii.decimal(ShapeRadii::TopRight), 6);
    // The rectangle options were the last change and carry a "keyOriginType" of 1, so a host that
    // took this value over would answer 1 here.
    std::int32_t origin = 0;
    ASSERT_EQ(PsGetShapeOriginType(3, origin), noErr);
    EXPECT_EQ(origin, 2); // the change's own "keyOriginType" does not become the kind
    ASSERT_EQ(PsClearShapeStroke(&node), noErr);
    // The stroke content stays while the stroke is off.
    ASSERT_EQ(PsGetShapeStrokeGradient(3, is, 1, read), noErr);
    // Colour, stroke gradient, pattern, bounds, radii and the cleared stroke: six setters with one
    // report each.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(6, noErr));
    expectNoLeaks();
}
