// The shape node types: their descriptions against the folder's fixture,
// the kind tests and getters read through both programs' node models against
// one document of shape layers, the setters and makers played through both,
// and the editor without a host.
#include <gtest/gtest.h>

#include "catalogue/shapes/ShapeNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/photoshop/shapes/MadeShapeText.h"
#include "tests/photoshop/shapes/ShapeDocument.h"

namespace {

using Outputs = std::vector<std::pair<std::string, NodeValue>>;

// Marks a refused port. In a query case the third list gives what the node holds; a fourth list
// names by key the ports for which a reader gets something else. A port paired with this value
// there still holds its fallback in the node, but a read of it yields nothing.
const NodeValue kNoValue = std::monostate();

// The same without the is-kind port (the first), which answers false as a
// value where the content is of another kind.
Outputs withoutKind(const Outputs& outputs)
{
    // Drops by position, not by key, so the list passed in must be non-empty and start with its
    // is_ port, as noColor, noGradient and noPattern do.
    return Outputs(outputs.begin() + 1, outputs.end());
}

// For tests that need the shape document. A test that wants a host with no document, or no host at
// all, is a plain TEST, because SetUp here loads one before the body runs.
class ShapeNodes : public ::testing::Test
{
protected:
    // The load sits here and not in a constructor because ASSERT_TRUE needs a function returning
    // void, and gtest skips the test body when SetUp fails fatally. A broken fixture then shows as
    // one load error instead of a row of wrong answers.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), kShapeDocument, error)) << error;
    }
    // gtest builds a new fixture object for each test, so a change one test makes in the host does
    // not reach the next.
    AsynchronousHost m_session;
};

} // namespace

TEST(ShapeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(shapeNodeTypes(), "shapes");
}

// Crosses twelve layer ids with seven kind tests, which gives 84 answered cases. False for an
// existing layer is an answer; false for a missing one is a fallback the reader is refused, so the
// two are listed differently.
TEST_F(ShapeNodes, KindTestsJudgeEntryZero)
{
    // One layer and the answer expected from each kind test. The rows are filled by position and
    // the columns are all bool, so a swapped pair would still compile. No row has more than one
    // specific kind set, and none has one without shape.
    struct Row
    {
        // Id -1 expects the same answers as layer 3, the current layer of this document.
        std::int32_t id;
        bool shape, rect, line, ellipse, triangle, polygon, custom;
    };
    // Multi's entry 0 has kind 3 and Odd's kind 6: shapes of no tested kind.
    const Row rows[] = {
        {3, true, true, false, false, false, false, false},   {-1, true, true, false, false, false, false, false},
        {4, true, true, false, false, false, false, false},   {5, true, false, false, false, false, true, false},
        {7, true, false, false, false, true, false, false},   {8, true, false, true, false, false, false, false},
        {9, true, false, false, true, false, false, false},   {10, true, false, false, false, false, false, true},
        {11, true, false, false, false, false, false, false}, {12, true, false, false, false, false, false, false},
        // A pixel layer and an empty live-shape list: the host's answer is no.
        {2, false, false, false, false, false, false, false}, {13, false, false, false, false, false, false, false},
    };
    std::vector<QueryNodeCase> cases;
    for (const Row& r : rows) {
        // Ties each node identifier to its column. A new kind test needs a field in Row, a value
        // in each row and an entry here; the refusal loop further down finds it by its name.
        const std::pair<const char*, bool> tests[] = {
            {"IsLayerShapeByID", r.shape},           {"IsLayerShapeRectByID", r.rect},
            {"IsLayerShapeLineByID", r.line},        {"IsLayerShapeEllipseByID", r.ellipse},
            {"IsLayerShapeTriangleByID", r.triangle}, {"IsLayerShapePolygonByID", r.polygon},
            {"IsLayerShapeCustomByID", r.custom}};
        // For layer 8, IsLayerShapeByID and IsLayerShapeLineByID expect true and the other five
        // expect false. There is no fourth list, so a reader must get the same value as the node
        // holds.
        for (const auto& [identifier, expected] : tests)
            cases.push_back({identifier, {{"id", I(r.id)}}, {{"result", B(expected)}}});
    }
    // A layer that does not exist: no answer, refused.
    for (const NodeDescription& d : shapeNodeTypes())
        if (d.identifier.rfind("IsLayerShape", 0) == 0)
            cases.push_back(refusedQueryCase(d.identifier, {{"id", I(99)}}, {{"result", B(false)}}));
    // Besides the 84 answered cases the list now has one refusal for each described node whose
    // identifier begins with IsLayerShape: rfind with position 0 can match at the very start only.
    expectQueryNodeCases(shapeNodeTypes(), cases);
}

// With no document the kind tests and the content getters' is-kind ports
// could not ask: both refuse.
TEST(ShapeQueriesWithoutADocument, AreRefused)
{
    // The host is there but nothing is loaded into it, which separates this case from the editor
    // test at the end, where there is no host to ask.
    AsynchronousHost session;
    // Some cases leave the id at its default and others name 3 or 4, layers that exist in the
    // shape document, so both ways of choosing a layer must end in a refusal. An expected list may
    // name just some of a node's ports, as the two-port gradient case does.
    expectQueryNodeCases(shapeNodeTypes(),
                         {
                             refusedQueryCase("IsLayerShapeByID", {}, {{"result", B(false)}}),
                             refusedQueryCase("IsLayerShapeEllipseByID", {{"id", I(3)}}, {{"result", B(false)}}),
                             refusedQueryCase("GetShapeFillColorByID", {}, {{"is_color", B(false)}}),
                             refusedQueryCase("GetShapeStrokeGradientByID", {{"id", I(4)}},
                                              {{"is_gradient", B(false)}, {"style", I(-1)}}),
                         });
}

// Three outcomes are told apart. Content of the asked kind gives its values; content of another
// kind, or none, gives an answered false on the is_ port and refuses the rest; a missing layer
// refuses the is_ port too.
TEST_F(ShapeNodes, ContentGettersReadTheFillAndStroke)
{
    // What the colour getters hold when there is no colour to give. The same list serves both the
    // other-kind and the missing-layer cases; what differs is the fourth list beside it.
    const Outputs noColor = {{"is_color", B(false)}, {"color", NodeValue(Color(0, 0, 0))}};
    // The held style is -1 because 0 is a real style: the fill of layer 4 answers 0.
    const Outputs noGradient = {{"is_gradient", B(false)}, {"gradient", NodeValue(GradientData())},
                                {"style", I(-1)},          {"angle", D(0)},
                                {"scale", D(0)},           {"reverse", B(false)},
                                {"dither", B(false)},      {"align", B(false)},
                                {"offset_x", D(0)},        {"offset_y", D(0)}};
    const Outputs noPattern = {{"is_pattern", B(false)}, {"pattern", S("")},   {"angle", D(0)}, {"scale", D(0)},
                               {"link", B(false)},       {"offset_x", D(0)}, {"offset_y", D(0)}};
    // The gradient expected from the fill of layer 4. The stroke of the same layer holds an empty
    // GradientData on that port and refuses it, while its other ports answer.
    GradientData ramp;
    ramp.addColorPoint(UserColor, Color(1, 2, 3), 0.0, 50);
    ramp.addColorPoint(UserColor, Color(4, 5, 6), 100.0, 50);
    // The stroke's gradient has no 'Grad': that port alone fails.
    const Outputs radialStroke = {{"is_gradient", B(true)}, {"style", I(1)},      {"angle", D(0)},
                                  {"scale", D(100)},        {"reverse", B(true)}, {"dither", B(false)},
                                  {"align", B(false)},      {"offset_x", D(0)},   {"offset_y", D(0)},
                                  {"gradient", NodeValue(GradientData())}};
    // Fill and stroke of one layer are given different contents, so a getter that read the wrong
    // one would show. Layer 3 has (255, 128, 0) against (0, 0, 255), layer 4 has style 0, scale 75
    // against style 1, scale 100, and layer 5 has Bubbles against Clouds.
    expectQueryNodeCases(
        shapeNodeTypes(),
        {
            {"GetShapeFillColorByID", {{"id", I(3)}}, {{"is_color", B(true)}, {"color", NodeValue(Color(255, 128, 0))}}},
            {"GetShapeStrokeColorByID", {{"id", I(-1)}}, {{"is_color", B(true)}, {"color", NodeValue(Color(0, 0, 255))}}},
            // A gradient fill asked for its colour, a layer without stroke for
            // a colour stroke: the is-kind port answers false, the colour is refused.
            {"GetShapeFillColorByID", {{"id", I(4)}}, noColor, {{"color", kNoValue}}},
            {"GetShapeStrokeColorByID", {{"id", I(7)}}, noColor, {{"color", kNoValue}}},
            // A pixel layer has no fill: an answered no as well.
            {"GetShapeFillPatternByID", {{"id", I(2)}}, noPattern, withoutKind(refusedOutputs(noPattern))},
            // A layer that does not exist: every port refused, the is-kind one included.
            {"GetShapeFillColorByID", {{"id", I(99)}}, noColor, refusedOutputs(noColor)},
            {"GetShapeStrokePatternByID", {{"id", I(99)}}, noPattern, refusedOutputs(noPattern)},
            {"GetShapeFillGradientByID",
             {{"id", I(4)}},
             {{"is_gradient", B(true)},
              {"gradient", NodeValue(ramp)},
              {"style", I(0)},
              {"angle", D(30)},
              {"scale", D(75)},
              {"reverse", B(false)},
              {"dither", B(true)},
              {"align", B(true)},
              {"offset_x", D(4)},
              {"offset_y", D(-2)}}},
            {"GetShapeStrokeGradientByID", {{"id", I(4)}}, radialStroke, {{"gradient", kNoValue}}},
            {"GetShapeFillGradientByID", {{"id", I(3)}}, noGradient, withoutKind(refusedOutputs(noGradient))},
            {"GetShapeFillPatternByID",
             {{"id", I(5)}},
             {{"is_pattern", B(true)},
              {"pattern", S("Bubbles")},
              {"angle", D(10)},
              {"scale", D(100)},
              {"link", B(true)},
              {"offset_x", D(7)},
              {"offset_y", D(8)}}},
            {"GetShapeStrokePatternByID", {{"id", I(5)}}, {{"pattern", S("Clouds")}, {"scale", D(20)}, {"link", B(false)}}},
            {"GetShapeStrokePatternByID", {{"id", I(3)}}, noPattern, withoutKind(refusedOutputs(noPattern))},
        });
}

// A getter asked about a layer of another kind refuses all its ports, since these nodes have no
// is_ port to answer no with. Refusal can also concern one port alone: layer 6 answers its sides
// and refuses its ratio.
TEST_F(ShapeNodes, LiveShapeGettersReadEntryZero)
{
    // Width and height fall back to 1, not 0. The fallbacks of this test mostly look like real
    // answers, so it is the refusal and not the number that tells a caller nothing was read.
    const Outputs noBounds = {{"x", D(0)}, {"y", D(0)}, {"w", D(1)}, {"h", D(1)}};
    const Outputs noLine = {{"x1", D(0)},          {"y1", D(0)},         {"x2", D(0)},
                            {"y2", D(0)},          {"weight", D(1)},     {"length", D(1)},
                            {"arr_start", B(false)}, {"arr_end", B(false)}, {"arr_width", D(5)},
                            {"arr_length", D(10)}, {"arr_conc", I(0)}};
    // Five sides and a ratio of 100 are also what the node holds for layer 6, where the 5 is a
    // true answer and the 100 is the fallback of a refused port.
    const Outputs noPolygon = {{"sides", I(5)}, {"radius", D(0)}, {"ratio", D(100)}, {"smooth", B(false)}};
    const Outputs noRadii = {{"tl_rad", D(0)}, {"tr_rad", D(0)}, {"bl_rad", D(0)}, {"br_rad", D(0)}};
    // The line of layer 8 runs from (0, 0) to (3, 4), which agrees with its length of 5. The four
    // corner radii of the rectangle are 1, 2, 3 and 4, so two exchanged corners cannot pass
    // unnoticed.
    expectQueryNodeCases(
        shapeNodeTypes(),
        {
            {"GetShapeBoundsByID", {{"id", I(3)}}, {{"x", D(10)}, {"y", D(20)}, {"w", D(100)}, {"h", D(50)}}},
            {"GetShapeBoundsByID", {{"id", I(4)}}, {{"x", D(10)}, {"y", D(20)}, {"w", D(100)}, {"h", D(50)}}},
            // A pixel layer has no live shape.
            {"GetShapeBoundsByID", {{"id", I(2)}}, noBounds, refusedOutputs(noBounds)},
            {"GetShapeLineOptionsByID",
             {{"id", I(8)}},
             {{"x1", D(0)},
              {"y1", D(0)},
              {"x2", D(3)},
              {"y2", D(4)},
              {"weight", D(2)},
              {"length", D(5)},
              {"arr_start", B(true)},
              {"arr_end", B(false)},
              {"arr_width", D(6)},
              {"arr_length", D(12)},
              {"arr_conc", I(20)}}},
            {"GetShapeLineOptionsByID", {{"id", I(3)}}, noLine, refusedOutputs(noLine)},
            {"GetShapePolygonOptionsByID",
             {{"id", I(5)}},
             {{"sides", I(6)}, {"radius", D(3)}, {"ratio", D(50)}, {"smooth", B(true)}}},
            // A star ratio in pixels is not a ratio.
            {"GetShapePolygonOptionsByID", {{"id", I(6)}}, {{"sides", I(5)}, {"ratio", D(100)}}, {{"ratio", kNoValue}}},
            {"GetShapePolygonOptionsByID", {{"id", I(2)}}, noPolygon, refusedOutputs(noPolygon)},
            {"GetShapeRectangleOptionsByID",
             {{"id", I(-1)}},
             {{"tl_rad", D(1)}, {"tr_rad", D(2)}, {"bl_rad", D(3)}, {"br_rad", D(4)}}},
            {"GetShapeRectangleOptionsByID", {{"id", I(99)}}, noRadii, refusedOutputs(noRadii)},
            {"GetShapeTriangleOptionsByID", {{"id", I(7)}}, {{"radius", D(2.5)}}},
            {"GetShapeTriangleOptionsByID", {{"id", I(9)}}, {{"radius", D(0)}}, {{"radius", kNoValue}}},
        });
}

// Without a host every output gives its failure value and nothing escapes.
// The setters act on the current shape layer (Rect, 3, a solid fill and a
// solid stroke); only ticked inputs are written.
TEST(ShapeNodeCases, SettersWriteTheCurrentShapeLayer)
{
    // Opening text shared by the fill setters: the current content layer as target, then a
    // shapeStyle object left open. Whatever is appended must be indented by two spaces to stay
    // inside it.
    const std::string current = "'null' obj \n  \"contentLayer\" enumerated 'Ordn' 'Trgt'\n'T   ' Objc \"shapeStyle\"\n";
    // Also left open: the fillEnabled line that follows it has four spaces, because the switch for
    // the fill is written inside strokeStyle and not beside the fill colour.
    const std::string style = "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleVersion\" long 2\n";
    // Just the width is ticked, so the other sides come from layer 3, whose bounds are x 10, y 20,
    // w 100, h 50. Top stays 20 and bottom 20 + 50 = 70. The width of 400000 is held to 300000,
    // which puts right at 10 + 300000 = 300010.
    CommandNodeCase width{"SetShapeBounds",
                          {{"w", D(400000)}},
                          0,
                          PlayedEvent(kIdChangePathDetails),
                          kDialogSilent,
                          "\"keyOriginType\" long 2\n\"keyOriginShapeBBox\" Objc \"unitRect\"\n"
                          "  \"unitValueQuadVersion\" long 1\n  'Top ' UntF '#Pxl' 20\n  'Left' UntF '#Pxl' 10\n"
                          "  'Btom' UntF '#Pxl' 70\n  'Rght' UntF '#Pxl' 300010\n"
                          "\"keyActionPreserveLocation\" bool false\n"};
    width.ticked = {"w"};
    // Two sides are raised to 3. The ratio has a value but no tick, so it must be absent from the
    // played text.
    CommandNodeCase sides{"SetPolyShapeOptions",
                          {{"sides", I(2)}, {"ratio", D(50)}},
                          0,
                          PlayedEvent(kIdChangePathDetails),
                          kDialogSilent,
                          "\"keyOriginType\" long 4\n\"keyOriginPolySides\" long 3\n"};
    sides.ticked = {"sides"};
    // ClearShapeFill sends the switch alone, while SetShapeFillColor sends the colour and also
    // turns the fill on. RotateShape and FlipShape target the current path and not the content
    // layer.
    expectCommandNodeCases(
        shapeNodeTypes(),
        {
            {"ClearShapeFill", {}, 0, kEventSet, kDialogSilent, current + style + "    \"fillEnabled\" bool false\n"},
            {"SetShapeFillColor",
             {{"color", NodeValue(Color(1, 2, 3))}},
             0,
             kEventSet,
             kDialogSilent,
             current + "  'FlCn' Objc \"solidColorLayer\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 1\n"
                       "      'Grn ' doub 2\n      'Bl  ' doub 3\n" +
                 style + "    \"fillEnabled\" bool true\n"},
            width,
            sides,
            {"RotateShape", {{"angle", D(-90)}}, 0, kEventRotate, kDialogSilent,
             "'null' obj \n  'Path' enumerated 'Ordn' 'Trgt'\n'Angl' UntF '#Ang' -90\n"},
            {"FlipShape", {{"dir", I(1)}}, 0, kEventFlip, kDialogSilent,
             "'null' obj \n  'Path' enumerated 'Ordn' 'Trgt'\n'Axis' enum 'Ornt' 'Vrtc'\n"},
            {"SetShapePathfinder", {{"op", I(3)}}, 0, PlayedEvent(kIdChangePathDetails), kDialogSilent,
             "\"keyOriginType\" long 3\n\"keyActionMode\" long 3\n"},
        },
        kShapeDocument);
}

namespace {

using namespace madeShapeText;

// The document has a plain background and no shape layer, so the makers cannot lean on a current
// shape. Heart is the preset the custom shape case asks for by name.
const char kMakeDocument[] = R"({"documents": [{"name": "Poster", "layers": [{"name": "Background",
  "background": true}]}], "presets": {"customShapes": ["Heart"]}})";

} // namespace

// Each New node hands its inputs to its maker; a colour input that is not
// ticked goes out off, the fill in white and the stroke in black.
TEST(ShapeNodeCases, NewShapesMakeTheirLayer)
{
    // Left 5 and width 10 give a right side of 15; top and height keep their defaults, so the quad
    // is 0, 5, 1, 15. The fill has a colour but no tick and goes out off and white, not as (1, 2,
    // 3).
    CommandNodeCase noFill{"NewEllipseShape",
                           {{"left", D(5)}, {"width", D(10)}, {"fill_color", NodeValue(Color(1, 2, 3))},
                            {"stroke_color", NodeValue(Color(9, 8, 7))}},
                           0,
                           kEventMake,
                           kDialogSilent,
                           made("  'Shp ' Objc 'Elps'\n" + quad(0, 5, 1, 15), {false, {255, 255, 255}, true, {9, 8, 7}, 0})};
    noFill.ticked = {"stroke_color"};
    // The fill must be unticked by hand because it starts ticked: the second rectangle case sets a
    // fill colour without ticking it and gets it. The stroke starts unticked, so it is ticked
    // above.
    noFill.unticked = {"fill_color"};
    // The stroke colour is given without a tick, so the stroke goes out off and black, yet its
    // width of 2.5 is still written. The frame defaults to 100 by 100 here, against 1 by 1 for a
    // rectangle.
    CommandNodeCase custom{"NewCustomShape",
                           {{"custom", S("Heart")}, {"stroke_color", NodeValue(Color(9, 8, 7))},
                            {"stroke_width", D(2.5)}},
                           0,
                           kEventMake,
                           kDialogSilent,
                           made("  'Shp ' Objc \"customShape\"\n    'Nm  ' TEXT \"Heart\"\n"
                                "    \"keyOriginType\" long 9\n    'Top ' UntF '#Pxl' 0\n    'Left' UntF '#Pxl' 0\n"
                                "    'Btom' UntF '#Pxl' 100\n    'Rght' UntF '#Pxl' 100\n",
                                {true, {255, 255, 255}, false, {0, 0, 0}, 2.5})};
    // Start and end of a line at its defaults, from (0, 0) to (100, 100), indented to sit inside
    // the 'Shp ' object of both line cases.
    const std::string point = "    'Strt' Objc 'Pnt '\n      'Hrzn' UntF '#Pxl' 0\n      'Vrtc' UntF '#Pxl' 0\n"
                              "    'End ' Objc 'Pnt '\n      'Hrzn' UntF '#Pxl' 100\n      'Vrtc' UntF '#Pxl' 100\n";
    // The radii are written in the order top right, top left, bottom left, bottom right, which is
    // not the order of the inputs, hence 2, 1, 3, 4. The polygon's ratio and smoothing appear
    // twice, under different keys. Both arrowheads share one width, length and concavity: 5 and 10
    // are the defaults, -20 is the linked-in setting of the case.
    expectCommandNodeCases(
        shapeNodeTypes(),
        {
            {"NewRectangleShape",
             {},
             0,
             kEventMake,
             kDialogSilent,
             made("  'Shp ' Objc 'Rctn'\n" + quad(0, 0, 1, 1) +
                      "    \"topRight\" UntF '#Pxl' 0\n    \"topLeft\" UntF '#Pxl' 0\n"
                      "    \"bottomLeft\" UntF '#Pxl' 0\n    \"bottomRight\" UntF '#Pxl' 0\n",
                  kPlain)},
            {"NewRectangleShape",
             {{"tl_rad", D(1)}, {"tr_rad", D(2)}, {"bl_rad", D(3)}, {"br_rad", D(4)}, {"fill_color", NodeValue(Color(5, 6, 7))}},
             0,
             kEventMake,
             kDialogSilent,
             made("  'Shp ' Objc 'Rctn'\n" + quad(0, 0, 1, 1) +
                      "    \"topRight\" UntF '#Pxl' 2\n    \"topLeft\" UntF '#Pxl' 1\n"
                      "    \"bottomLeft\" UntF '#Pxl' 3\n    \"bottomRight\" UntF '#Pxl' 4\n",
                  {true, {5, 6, 7}, false, {0, 0, 0}, 0})},
            noFill,
            {"NewPolygonShape",
             {{"sides", I(6)}, {"radius", D(2.5)}, {"ratio", D(40)}, {"smooth", B(true)}},
             0,
             kEventMake,
             kDialogSilent,
             made("  'Shp ' Objc 'Plgn'\n" +
                      polygonLayout(8, 6, 2, 0, 0, 1, 1,
                                    "    \"keyOriginPolySmthIndnt\" bool true\n"
                                    "    \"keyOriginPolyStarRatio\" UntF '#Prc' 40\n",
                                    2.5, "    \"smoothIndents\" bool true\n    \"starRatio\" UntF '#Prc' 40\n"),
                  kPlain)},
            {"NewTriangleShape", {{"radius", D(1)}}, 0, kEventMake, kDialogSilent,
             made("  'Shp ' Objc 'TAng'\n" + polygonLayout(7, 3, 1, 0, 0, 1, 1, "", 1, ""), kPlain)},
            // No arrow: the arrows' options are read and not written.
            {"NewLineShape", {{"arr_width", D(0)}}, 0, kEventMake, kDialogSilent,
             made("  'Shp ' Objc 'Ln  '\n" + point + "    'Wdth' UntF '#Pxl' 1\n", kPlain)},
            {"NewLineShape",
             {{"arr_start", B(true)}, {"arr_end", B(true)}, {"arr_conc", I(-20)}},
             0,
             kEventMake,
             kDialogSilent,
             made("  'Shp ' Objc 'Ln  '\n" + point + "    'Wdth' UntF '#Pxl' 1\n" +
                      arrowhead("'StrA'", 5, 10, -20) + arrowhead("'EndA'", 5, 10, -20),
                  kPlain)},
            custom,
        },
        kMakeDocument);
}

TEST(ShapesInTheEditor, WithoutAHostCommandsFailOnceAndOutputsGiveTheirFailureValues)
{
    // Clearing the pointer alone would not drop suites an earlier test had cached, so the cache is
    // emptied first and the pointer set to null after it.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (const NodeDescription& d : shapeNodeTypes()) {
        const auto node = prototypeFromDescription(d)->clone(false);
        if (d.isCommand()) {
            // Every option ticked, so that no setter skips its play.
            for (int i = 0; i < static_cast<int>(d.parameters.size()); ++i)
                if (d.parameters[static_cast<std::size_t>(i)].checkable)
                    node->parameter(i)->useValue = true;
            // Collects each result the node signals; its size shows whether the command reported
            // once, twice or not at all.
            std::vector<OSErr> reports;
            // The lambda holds a reference to the local vector, and the node is declared earlier
            // and so outlives it. The connection is kept in order to cut it before the vector
            // goes.
            const QMetaObject::Connection connection =
                QObject::connect(node.get(), &BaseNodeDataModel::nodeExecuted,
                                 [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
            // A sequence node is started through its sequence input, whose index it must be asked
            // for; for other commands the cast gives null and port 0 is used.
            const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(node.get());
            EXPECT_NO_THROW(node->execute(sequence ? sequence->sequenceInPort() : 0, false)) << d.identifier;
            QObject::disconnect(connection);
            // Fatal, because the next line reads reports[0], which does not exist in an empty
            // vector.
            ASSERT_EQ(reports.size(), 1u) << d.identifier;
            EXPECT_TRUE(reports[0] == kErrBWer || reports[0] == kErrParm) << d.identifier << " " << reports[0];
            continue;
        }
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            // Without a host no query could ask: every output is refused.
            EXPECT_TRUE(editorPullRefused(*node, output)) << d.identifier;
            // Reads what the node holds, apart from the refused pull just checked.
            const NodeValue value = node->declaredOutputValue(output);
            const std::string& key = d.outputs[static_cast<std::size_t>(output)].key;
            // Limited to the yes-or-no ports, whose fallback is false in all the nodes; other
            // ports have fallbacks of their own, such as -1 for a style or 1 for a width.
            if (key == "result" || key.rfind("is_", 0) == 0) {
                EXPECT_EQ(describeValue(value), describeValue(B(false))) << d.identifier << " " << key;
            }
        }
    }
}
