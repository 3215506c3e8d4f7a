// The fill-layer node types: their descriptions against the folder's
// fixture, the commands played through both programs' node models, the
// getters read through both against one document, set-then-get through the
// host, and the editor without a host.
#include <gtest/gtest.h>

#include <memory>

#include <QJsonObject>

#include "catalogue/core/NodeRows.h"
#include "catalogue/filllayers/FillLayerNodeTypes.h"
#include "catalogue/presets/PhotoshopLists.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SidePatternLists.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Bottom to top, reference index = ID - 1: Background (0), Plain (1), Red
// (2), Ramp (3), Tiles (4); Tiles is selected.
const char kDocument[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true},
    {"name": "Plain"},
    {"name": "Red", "fill": {"solidColor": [200, 10, 30]}},
    {"name": "Ramp", "fill": {"gradient": {"type": "Dmnd", "angle": 12, "scale": 80, "reverse": true,
        "dither": false, "align": true, "offset": [5, 6],
        "colors": [{"location": 0, "color": [10, 20, 30]}, {"location": 100, "color": [40, 50, 60]}],
        "opacities": [{"location": 0, "opacity": 100}, {"location": 100, "opacity": 50}]}}},
    {"name": "Tiles", "fill": {"pattern": {"name": "Bubbles", "angle": 15, "scale": 40, "align": false,
        "phase": [1.5, 2]}}}],
  "selected": ["Tiles"]}]})";

// The opening of the texts expected from the New nodes. The lines added to it are indented by two
// spaces because they continue the 'Usng' object, with the general layer options before 'Type' and
// the fill's own keys inside it. It is a plain character array, so the cases wrap it in
// std::string before they add to it.
const char kNewLayer[] = "'null' obj \n  \"contentLayer\" class\n'Usng' Objc \"contentLayer\"\n";

// The pattern names the nodes see, in both programs: installed before the
// node types are described (the lists hold them) and kept while the nodes
// run (a list value becomes its name then).
class FixedPatterns : public PhotoshopListsSource
{
public:
    // Empty braces make an optional without a value here, which is not the same as an empty list:
    // the source gives no answer about contours. The fonts below do the same.
    std::optional<std::vector<std::string>> contours() override { return {}; }
    std::optional<std::vector<std::string>> patterns() override { return names(); }
    std::optional<std::vector<FontFamilyEntry>> fonts() override { return {}; }
    // Answers with the same names as patterns(), so that a position means the same pattern
    // whichever of the two calls is used.
    std::vector<std::string> heldPatterns() override { return names(); }

private:
    // The order counts, as the cases pass positions: 0 is "Bubbles", 1 is "Clouds" and 2 is
    // "Tiles". A position past the end, such as 9, gives "Tiles" too.
    static std::vector<std::string> names() { return {"Bubbles", "Clouds", "Tiles"}; }
};

// Keeps the names installed for as long as the object lives. It must be created before the node
// types are asked for and stay in scope until the nodes have run.
class PatternNames
{
public:
    PatternNames()
    {
        // One source serves both sides, so the editor and the plug-in cannot disagree about a
        // position. The tests of differing lists use InstalledPatternLists instead.
        const auto source = std::make_shared<FixedPatterns>();
        installPhotoshopLists(NodeSide::Editor, source);
        installPhotoshopLists(NodeSide::Plugin, source);
    }
    ~PatternNames()
    {
        // The lists are global to the process. Taking the source out again matters to tests that
        // count on empty lists, such as the one of the descriptions and the one of the empty
        // pattern list, whatever order they run in.
        installPhotoshopLists(NodeSide::Editor, nullptr);
        installPhotoshopLists(NodeSide::Plugin, nullptr);
    }
};

// The same gradient as that of the "Ramp" layer in kDocument, so it serves both as the value a New
// node sends and as the value a getter must read. A change to the colours or opacities in one
// place needs the same change in the other.
GradientData fixtureRamp()
{
    GradientData g;
    // The last two arguments are location and midpoint. Locations are percentages here and become
    // 0..4096 in the descriptor: 0 stays 0 and 100 is sent as 4096, while the midpoint of 50 goes
    // out unchanged.
    g.addColorPoint(UserColor, Color(10, 20, 30), 0.0, 50);
    g.addColorPoint(UserColor, Color(40, 50, 60), 100.0, 50);
    // The opacity comes first and the location second, the reverse of the fixture's text. These
    // two lines mean opacity 100 at location 0 and opacity 50 at location 100.
    g.addOpacityPoint(100.0, 0.0, 50);
    g.addOpacityPoint(50.0, 100.0, 50);
    return g;
}

// Gives each test a freshly loaded document, so the setters of one test cannot change what the
// getters of another read.
class FillLayerNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), kDocument, error)) << error;
    }
    AsynchronousHost m_session;
    // As a member it is in place before SetUp and before the test body describes any node type. It
    // is declared after the session and therefore destroyed first.
    PatternNames m_names;
};

} // namespace

// A plain test and not one of the FillLayerNodes fixture, whose pattern names would end up in the
// described lists and no longer agree with the stored descriptions.
TEST(FillLayerDescriptions, MatchTheFolderFixture)
{
    // Without a pattern source the pattern lists are empty.
    expectDescriptionsMatchFixture(fillLayerNodeTypes(), "filllayers");
}

TEST(FillLayerNodeCases, NewFillLayersPlayTheirMake)
{
    const PatternNames names; // read again as the nodes run
    // An option left at its default is not written: the first row sends only the colour, while the
    // second, with all options changed, also sends name, opacity, mode, colour mark and group.
    // List values are positions, so mode 26 is sent as 'Lmns', colour mark 7 as 'Gry ' and
    // gradient style 3 as 'Rflc'. In the pattern row a single offset of -3 still sends both
    // coordinates, the other as 0.
    expectCommandNodeCases(
        fillLayerNodeTypes(),
        {
            {"NewSolidColorFillLayer",
             {},
             0,
             kEventMake,
             kDialogSilent,
             std::string(kNewLayer) + "  'Type' Objc \"solidColorLayer\"\n    'Clr ' Objc 'RGBC'\n"
                                      "      'Rd  ' doub 255\n      'Grn ' doub 255\n      'Bl  ' doub 255\n"},
            {"NewSolidColorFillLayer",
             {{"name", S("Sky")},
              {"clip_mask", B(true)},
              {"color_mark", I(7)},
              {"mode", I(26)},
              {"opacity", D(25)},
              {"color", NodeValue(Color(0, 128, 255))}},
             1,
             kEventMake,
             kDialogDisplay,
             std::string(kNewLayer) +
                 "  'Nm  ' TEXT \"Sky\"\n  'Opct' UntF '#Prc' 25\n  'Md  ' enum 'BlnM' 'Lmns'\n"
                 "  'Clr ' enum 'Clr ' 'Gry '\n  'Grup' bool true\n  'Type' Objc \"solidColorLayer\"\n"
                 "    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 0\n      'Grn ' doub 128\n      'Bl  ' doub 255\n"},
            {"NewGradientFillLayer",
             {{"gradient", NodeValue(fixtureRamp())},
              {"style", I(3)},
              {"angle", D(-30)},
              {"scale", D(200)},
              {"reverse", B(true)},
              {"dither", B(true)},
              {"align", B(false)},
              {"offset_x", D(1)},
              {"offset_y", D(2)}},
             0,
             kEventMake,
             kDialogSilent,
             std::string(kNewLayer) +
                 "  'Type' Objc \"gradientLayer\"\n    'Type' enum 'GrdT' 'Rflc'\n    'Angl' UntF '#Ang' -30\n"
                 "    'Scl ' UntF '#Prc' 200\n    'Rvrs' bool true\n    'Dthr' bool true\n    'Algn' bool false\n"
                 "    'Ofst' Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 1\n      'Vrtc' UntF '#Prc' 2\n"
                 "    'Grad' Objc 'Grdn'\n      'Nm  ' TEXT \"Custom\"\n      'Intr' doub 4096\n"
                 "      'GrdF' enum 'GrdF' 'CstS'\n      'Clrs' VlLs\n        [0] Objc 'Clrt'\n"
                 "          'Clr ' Objc 'RGBC'\n            'Rd  ' doub 10\n            'Grn ' doub 20\n"
                 "            'Bl  ' doub 30\n          'Type' enum 'Clry' 'UsrS'\n          'Lctn' long 0\n"
                 "          'Mdpn' long 50\n        [1] Objc 'Clrt'\n          'Clr ' Objc 'RGBC'\n"
                 "            'Rd  ' doub 40\n            'Grn ' doub 50\n            'Bl  ' doub 60\n"
                 "          'Type' enum 'Clry' 'UsrS'\n          'Lctn' long 4096\n          'Mdpn' long 50\n"
                 "      'Trns' VlLs\n        [0] Objc 'TrnS'\n          'Opct' UntF '#Prc' 100\n"
                 "          'Lctn' long 0\n          'Mdpn' long 50\n        [1] Objc 'TrnS'\n"
                 "          'Opct' UntF '#Prc' 50\n          'Lctn' long 4096\n          'Mdpn' long 50\n"},
            // A pattern value past the list takes the last name.
            {"NewPatternFillLayer",
             {{"pattern", I(9)}, {"angle", D(45)}, {"link", B(false)}, {"offset_x", D(-3)}},
             0,
             kEventMake,
             kDialogSilent,
             std::string(kNewLayer) +
                 "  'Type' Objc \"patternLayer\"\n    'Angl' UntF '#Ang' 45\n    'Scl ' UntF '#Prc' 100\n"
                 "    'Algn' bool false\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub -3\n      'Vrtc' doub 0\n"
                 "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Tiles\"\n"},
        },
        kDocument);
}

TEST(FillLayerNodeCases, SettersWriteTheTickedOptionsOfTheLayerTheyName)
{
    const PatternNames names; // read again as the nodes run
    // Scale is given a value but no tick, so only the angle may appear in the event. The value
    // alone must not be enough to overwrite what the layer has.
    CommandNodeCase onlyAngle{"SetGradientFillLayerByName",
                              {{"name", S("Ramp")}, {"angle", D(30)}, {"scale", D(500)}},
                              0,
                              kEventSet,
                              kDialogSilent,
                              "'null' obj \n  \"contentLayer\" name \"Ramp\"\n'T   ' Objc \"gradientLayer\"\n"
                              "  'Angl' UntF '#Ang' 30\n"};
    // The ticks are filled in by key after the case is built. A setter's option that is missing
    // from this list stays unticked even if the case gives it a value.
    onlyAngle.ticked = {"angle"};
    CommandNodeCase styleAndOffset{"SetGradientFillLayerByIndex",
                                   {{"index", I(3)}, {"style", I(2)}, {"offset_x", D(8)}},
                                   1,
                                   kEventSet,
                                   kDialogDisplay,
                                   "'null' obj \n  \"contentLayer\" index 3\n'T   ' Objc \"gradientLayer\"\n"
                                   "  'Type' enum 'GrdT' 'Angl'\n  'Ofst' Objc 'Pnt '\n    'Hrzn' UntF '#Prc' 8\n"};
    // The two offsets are ticked separately. With only offset_x ticked, 'Ofst' holds 'Hrzn' and no
    // 'Vrtc', so the layer's vertical offset is not replaced by a default of 0.
    styleAndOffset.ticked = {"style", "offset_x"};
    CommandNodeCase patternAndOffset{"SetPatternFillLayerByID",
                                     {{"id", I(5)}, {"pattern", I(1)}, {"offset_y", D(7)}, {"angle", D(90)}},
                                     0,
                                     kEventSet,
                                     kDialogSilent,
                                     "'null' obj \n  \"contentLayer\" identifier 5\n'T   ' Objc \"patternLayer\"\n"
                                     "  \"phase\" Objc 'Pnt '\n    'Vrtc' doub 7\n  'Ptrn' Objc 'Ptrn'\n"
                                     "    'Nm  ' TEXT \"Clouds\"\n"};
    // The angle of 90 has no tick and stays out. Pattern position 1 is sent as the name "Clouds",
    // and "phase" holds the vertical value alone.
    patternAndOffset.ticked = {"pattern", "offset_y"};
    // The solid colour setters have no tick to set: their colour is always written, white when the
    // case gives none. The layer is named by index, ID or name, and without an ID, or with an
    // index of -1, the reference falls back to the current layer through 'Trgt'.
    expectCommandNodeCases(
        fillLayerNodeTypes(),
        {
            {"SetSolidColorFillLayerByIndex",
             {{"index", I(2)}, {"color", NodeValue(Color(1, 2, 3))}},
             1,
             kEventSet,
             kDialogDisplay,
             "'null' obj \n  \"contentLayer\" index 2\n'T   ' Objc \"solidColorLayer\"\n  'Clr ' Objc 'RGBC'\n"
             "    'Rd  ' doub 1\n    'Grn ' doub 2\n    'Bl  ' doub 3\n"},
            {"SetSolidColorFillLayerByID",
             {},
             0,
             kEventSet,
             kDialogSilent,
             "'null' obj \n  \"contentLayer\" enumerated 'Ordn' 'Trgt'\n'T   ' Objc \"solidColorLayer\"\n"
             "  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 255\n    'Grn ' doub 255\n    'Bl  ' doub 255\n"},
            {"SetSolidColorFillLayerByName",
             {{"name", S("Red")}},
             0,
             kEventSet,
             kDialogSilent,
             "'null' obj \n  \"contentLayer\" name \"Red\"\n'T   ' Objc \"solidColorLayer\"\n  'Clr ' Objc 'RGBC'\n"
             "    'Rd  ' doub 255\n    'Grn ' doub 255\n    'Bl  ' doub 255\n"},
            onlyAngle,
            styleAndOffset,
            patternAndOffset,
            // Nothing ticked: the pattern setter still plays, with no option.
            {"SetPatternFillLayerByIndex",
             {{"index", I(-1)}, {"angle", D(10)}},
             0,
             kEventSet,
             kDialogSilent,
             "'null' obj \n  \"contentLayer\" enumerated 'Ordn' 'Trgt'\n'T   ' Objc \"patternLayer\"\n"},
        },
        kDocument);
}

TEST_F(FillLayerNodes, GettersReadEachOptionOfTheFill)
{
    // The failure values of the gradient getters, shared by the two refused cases below. The style
    // is -1 because 0 and above are positions in the list of styles and could be taken for an
    // answer.
    const std::vector<std::pair<std::string, NodeValue>> noGradient = {
        {"gradient", NodeValue(GradientData())}, {"style", I(-1)}, {"angle", D(0)},
        {"scale", D(0)},   {"reverse", B(false)}, {"dither", B(false)},
        {"align", B(false)}, {"offset_x", D(0)},  {"offset_y", D(0)},
    };
    // Indexes are one less than IDs in this document, so index 3 and ID 4 both mean "Ramp", whose
    // 'Dmnd' type reads back as style 4. An ID of -1 reads the selected layer, "Tiles". The
    // pattern comes out as its name and not as a position. The refused cases cover three causes: a
    // fill of another kind, a layer without any fill, and a layer that does not exist.
    expectQueryNodeCases(
        fillLayerNodeTypes(),
        {
            {"GetSolidColorFillLayerByName", {{"name", S("Red")}}, {{"color", NodeValue(Color(200, 10, 30))}}},
            // A gradient fill and a layer without fill contents have no colour to give.
            refusedQueryCase("GetSolidColorFillLayerByIndex", {{"index", I(3)}}, {{"color", NodeValue(Color(0, 0, 0))}}),
            refusedQueryCase("GetSolidColorFillLayerByID", {{"id", I(2)}}, {{"color", NodeValue(Color(0, 0, 0))}}),
            {"GetGradientFillLayerByIndex",
             {{"index", I(3)}},
             {{"gradient", NodeValue(fixtureRamp())},
              {"style", I(4)},
              {"angle", D(12)},
              {"scale", D(80)},
              {"reverse", B(true)},
              {"dither", B(false)},
              {"align", B(true)},
              {"offset_x", D(5)},
              {"offset_y", D(6)}}},
            // A solid colour layer asked for gradient options, and a layer that
            // does not exist: each port refused, its failure value in the editor's node.
            refusedQueryCase("GetGradientFillLayerByName", {{"name", S("Red")}}, noGradient),
            refusedQueryCase("GetGradientFillLayerByID", {{"id", I(42)}}, noGradient),
            {"GetPatternFillLayerByID",
             {{"id", I(-1)}},
             {{"pattern", S("Bubbles")},
              {"angle", D(15)},
              {"scale", D(40)},
              {"link", B(false)},
              {"offset_x", D(1.5)},
              {"offset_y", D(2)}}},
            refusedQueryCase("GetPatternFillLayerByIndex", {{"index", I(0)}}, {{"pattern", S("")}, {"link", B(false)}}),
            refusedQueryCase("GetPatternFillLayerByName", {{"name", S("Missing")}}, {{"angle", D(0)}}),
        });
}

// A setter node's change read back by a getter node, in both programs.
TEST_F(FillLayerNodes, SetThenGetRoundTripsThroughTheHost)
{
    // Asked for once the fixture has installed the pattern names, then used for the setters and
    // the getters alike, so both work from the same lists.
    const std::vector<NodeDescription> types = fillLayerNodeTypes();
    NeutralNodeDouble set(takeDescribed(types, "SetPatternFillLayerByName"));
    // Input 0 picks the layer and has no tick. The ones that follow are set by position: 1 is the
    // pattern, 3 the scale and 6 the vertical offset.
    set.setConstant(0, S("Tiles"));
    set.setConstant(1, I(1));
    // Without the tick the value set just before would be left out of the event, and the getter
    // would still read "Bubbles".
    set.setChecked(1, true);
    set.setConstant(3, D(330));
    set.setChecked(3, true);
    set.setConstant(6, D(-4));
    set.setChecked(6, true);
    set.execute(false);
    EXPECT_EQ(set.reports(), std::vector<OSErr>{noErr});
    // Pattern, scale and vertical offset are the new values. Angle 15, link false and horizontal
    // offset 1.5 still come from the fixture, which shows that the host merges the written keys
    // into the fill, down to a single coordinate of the offset, and does not replace it.
    expectQueryNodeCases(types, {
                                    {"GetPatternFillLayerByName",
                                     {{"name", S("Tiles")}},
                                     {{"pattern", S("Clouds")},
                                      {"angle", D(15)},
                                      {"scale", D(330)},
                                      {"link", B(false)},
                                      {"offset_x", D(1.5)},
                                      {"offset_y", D(-4)}}},
                                });

    // Changes two options of "Ramp", ID 4: the style at input 2 and the reverse flag at input 5.
    // The flag is set to false on purpose, since a ticked false has to be written and not taken
    // for an unset option.
    NeutralNodeDouble gradient(takeDescribed(types, "SetGradientFillLayerByID"));
    gradient.setConstant(0, I(4));
    gradient.setConstant(2, I(1));
    gradient.setChecked(2, true);
    gradient.setConstant(5, B(false));
    gradient.setChecked(5, true);
    gradient.execute(false);
    NeutralNodeDouble color(takeDescribed(types, "SetSolidColorFillLayerByIndex"));
    // Index 2 is the layer "Red". The colour at input 1 needs no tick.
    color.setConstant(0, I(2));
    color.setConstant(1, NodeValue(Color(9, 99, 199)));
    color.execute(false);
    EXPECT_EQ(gradient.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(color.reports(), std::vector<OSErr>{noErr});
    // The style went from 4 to 1 and reverse from true to false, while angle 12 and offset 5 are
    // still those of the fixture.
    expectQueryNodeCases(types, {
                                    {"GetGradientFillLayerByID",
                                     {{"id", I(4)}},
                                     {{"style", I(1)}, {"reverse", B(false)}, {"angle", D(12)}, {"offset_x", D(5)}}},
                                    {"GetSolidColorFillLayerByIndex",
                                     {{"index", I(2)}},
                                     {{"color", NodeValue(Color(9, 99, 199))}}},
                                });
}

// A gradient setter with nothing ticked plays nothing and reports 0.
TEST_F(FillLayerNodes, AGradientSetterWithNothingTickedPlaysNothing)
{
    NeutralNodeDouble set(takeDescribed(fillLayerNodeTypes(), "SetGradientFillLayerByIndex"));
    // Input 3 is the angle. It gets a value and no tick, so there is nothing to write. The pattern
    // setters differ here: with nothing ticked they still play an event without options.
    set.setConstant(3, D(45));
    set.execute(false);
    EXPECT_EQ(set.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(m_session.host().plays().empty());
}

// Opacity that reaches the node from a link outside 0..100 is clamped.
TEST_F(FillLayerNodes, ALinkedOpacityIsClampedToItsRange)
{
    // 150 is clamped to 100, which is the default and so is not written at all, hence the empty
    // text. -5 is clamped to 0, which differs from the default and must be written, or the new
    // layer would come out fully opaque.
    const std::pair<double, const char*> cases[] = {{150.0, ""}, {-5.0, "  'Opct' UntF '#Prc' 0\n"}};
    for (const auto& [opacity, written] : cases) {
        NeutralNodeDouble source(describeTestSourceNode(opacity));
        NeutralNodeDouble make(takeDescribed(fillLayerNodeTypes(), "NewSolidColorFillLayer"));
        // Input 4 is the opacity.
        make.linkInput(4, source, 0);
        make.execute(false);
        EXPECT_EQ(make.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(m_session.takePlayed(kEventMake, kDialogSilent),
                  std::string(kNewLayer) + written +
                      "  'Type' Objc \"solidColorLayer\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 255\n"
                      "      'Grn ' doub 255\n      'Bl  ' doub 255\n")
            << opacity;
    }
}

// With no pattern names the pattern value maps to the empty name.
TEST(FillLayerPatterns, AnEmptyPatternListGivesTheEmptyName)
{
    // The session is built here and not taken from the fixture class, because that class would
    // install the pattern names. With no source installed the lists are empty.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    NeutralNodeDouble make(takeDescribed(fillLayerNodeTypes(), "NewPatternFillLayer"));
    // Position 3 of a list without entries: the lookup must neither fail nor read past the end,
    // and the event is still played.
    make.setConstant(5, I(3));
    make.execute(false);
    EXPECT_EQ(make.reports(), std::vector<OSErr>{noErr});
    const std::string played = session.takePlayed(kEventMake, kDialogSilent);
    // Looks for the pattern's part alone, so the test does not depend on the other options. The
    // closing quote directly after the opening one is what proves the name empty.
    EXPECT_NE(played.find("'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"\"\n"), std::string::npos) << played;
}

namespace {

// The "pattern" record of a saved node, which every case's file has.
QJsonObject patternRecord(const QJsonObject& saved)
{
    // Qt gives an empty object for a key that is absent or holds something else, so a file without
    // the record does not fail here. It shows up in the callers' checks as a missing value.
    return saved.value("parameters").toObject().value("pattern").toObject();
}

QJsonObject withPatternRecord(QJsonObject saved, const QJsonObject& record)
{
    // QJsonObject has value semantics and toObject() gives a copy. The changed parameters
    // therefore have to be put back into the node's object, or the edit would be lost.
    QJsonObject parameters = saved.value("parameters").toObject();
    parameters.insert("pattern", record);
    saved.insert("parameters", parameters);
    return saved;
}

// The pattern name of the one event played.
std::string playedPatternName(AsynchronousHost& session, const std::vector<OSErr>& reports,
                              DescriptorEventID event = kEventMake)
{
    // Not fatal, so the descriptor is still examined after a wrong report, and a failure shows
    // both.
    EXPECT_EQ(reports, std::vector<OSErr>{noErr});
    const std::string played = session.takePlayed(event, kDialogSilent);
    // The search starts from the pattern object because 'Nm  ' is also the key of a layer's name,
    // which can stand earlier in the same text.
    const std::string head = "'Ptrn' Objc 'Ptrn'\n";
    const std::size_t pattern = played.find(head);
    // If the head was not found, the search starts from npos and gives npos as well, so both
    // failures are caught by the one check that follows.
    const std::size_t name = played.find("'Nm  ' TEXT \"", pattern);
    if (pattern == std::string::npos || name == std::string::npos) {
        ADD_FAILURE() << "no pattern name in " << played;
        return {};
    }
    // 13 is the length of the text searched for: six characters for the quoted key, a space, four
    // for TEXT, another space and the opening quote. It has to change together with that text.
    const std::size_t first = name + 13;
    // Reads up to the next quote, so an empty name gives an empty string, and the pattern names
    // used here must not contain a quote themselves.
    return played.substr(first, played.find('"', first) - first);
}

} // namespace

// A node saves its pattern by name: the program that runs it plays that name
// whatever its own list holds at that position. A file saved with the
// position alone still loads and runs by the position, from the running
// program's list.
TEST(FillLayerPatterns, ASavedPatternKeepsItsNameWhereTheListsDiffer)
{
    // This test builds the programs' own node models instead of the neutral double, so the Qt
    // application and the parameter types are set up before the first of them.
    ensureApplication();
    ensureParameterTypes();
    // The node is saved with "Clouds" at position 1 of the editor's list. With the name in the
    // file, "Clouds" is played although the running list has "Stone" at 1, or lacks "Clouds"
    // altogether. With the position only, {"Tiles", "Stone", "Clouds"} gives "Stone", and
    // {"Tiles"} has no position 1 and gives its last name.
    const SavedPatternCase cases[] = {
        {"the name, not what stands at its place", "NewPatternFillLayer", {"Tiles", "Stone", "Clouds"}, false,
         "Clouds"},
        {"a name the running list lacks still goes out", "NewPatternFillLayer", {"Stone"}, false, "Clouds"},
        {"a ticked setter's pattern", "SetPatternFillLayerByName", {"Tiles", "Stone", "Clouds"}, false, "Clouds"},
        {"a file with the position only: the running list's name there", "NewPatternFillLayer",
         {"Tiles", "Stone", "Clouds"}, true, "Stone"},
        {"a position only, past the running list: its last name", "SetPatternFillLayerByName", {"Tiles"}, true,
         "Tiles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first list belongs to the editor, where the node is made and saved, the second to
        // the plug-in that runs it. It comes before the node types, whose descriptions take in the
        // list.
        const InstalledPatternLists lists({"Bubbles", "Clouds", "Tiles"}, c.pluginList);
        const std::vector<NodeDescription> types = fillLayerNodeTypes();
        const NodeDescription& description = describedType(types, c.identifier);
        const auto node = prototypeFromDescription(description)->clone(false);
        // The position of the pattern among the parameters, 5 in the New node and 1 in the setter.
        const int pattern = description.identifier == "NewPatternFillLayer" ? 5 : 1;
        // Checks the position written above against the description. A parameter inserted before
        // the pattern then stops the test here and does not let it set some other option.
        ASSERT_EQ(description.parameters[static_cast<std::size_t>(pattern)].key, "pattern");
        node->parameter(pattern)->setValue(std::int32_t(1));
        // The setter writes only ticked options. Without this its event would hold no pattern name
        // to compare.
        node->parameter(pattern)->useValue = true;
        // The setter needs to know its layer. In the New node, parameter 0 is the name of the
        // layer to make and is left alone.
        if (description.identifier != "NewPatternFillLayer")
            node->parameter(0)->setValue(QStringLiteral("Tiles"));
        QJsonObject saved = node->save();
        QJsonObject record = patternRecord(saved);
        // The fallback of -1 keeps a missing value apart from 0, which would be a valid position.
        EXPECT_EQ(record.value("value").toInt(-1), 1);
        EXPECT_EQ(record.value("text").toString(), QStringLiteral("Clouds"));
        if (c.positionOnly) {
            // Taking the name out turns the record into one with the position alone. The record is
            // a copy, so it has to be put back into the saved node.
            record.remove("text");
            saved = withPatternRecord(saved, record);
        }
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
        const std::vector<OSErr> reports = runSavedInPlugin(description, saved);
        // The position also tells which node is being tested: 5 is the New node, which plays a
        // make, and 1 the setter, which plays a set.
        EXPECT_EQ(playedPatternName(session, reports, pattern == 5 ? kEventMake : kEventSet), c.played);
    }
}

// The editor reads its saved name back into a list that changed: the option
// of that name, wherever it now stands; a name the list lacks stays the
// node's pattern, for its runs and its next save, until another is chosen.
TEST(FillLayerPatterns, TheEditorReadsTheSavedNameBackIntoAChangedList)
{
    ensureApplication();
    ensureParameterTypes();
    // Declared outside the block that follows, since the saved form is all that is passed on. The
    // first node and the first lists are gone before the changed ones are installed.
    QJsonObject saved;
    {
        const InstalledPatternLists lists({"Bubbles", "Clouds", "Tiles"}, {});
        const auto node =
            prototypeFromDescription(describedType(fillLayerNodeTypes(), "NewPatternFillLayer"))->clone(false);
        // Position 1 is "Clouds" in the list of this block, so the file holds both the number 1
        // and that name.
        node->parameter(5)->setValue(std::int32_t(1));
        saved = node->save();
    }
    // option is the position expected after loading and played the name expected in the event.
    // When "Clouds" has moved, the position follows it from 1 to 2. When it is gone, the position
    // stays 1, where the new list has "Tiles", and the event must still say "Clouds".
    const struct
    {
        const char* what;
        std::vector<std::string> list;
        int option;
        std::string played;
    } cases[] = {
        {"the name moved", {"Tiles", "Stone", "Clouds"}, 2, "Clouds"},
        {"the name is gone: the position stays, the name is kept", {"Stone", "Tiles"}, 1, "Clouds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both programs get the same changed list here, so a difference can come only from reading
        // the file back.
        const InstalledPatternLists lists(c.list, c.list);
        const auto node =
            prototypeFromDescription(describedType(fillLayerNodeTypes(), "NewPatternFillLayer"))->clone(false);
        // Fatal, because a node that did not load would hold default values, and the checks below
        // would then say nothing about reading the name back.
        ASSERT_TRUE(node->load(saved));
        EXPECT_EQ(patternRecord(node->save()).value("value").toInt(-1), c.option);
        // Saving again must not replace the name with whatever the changed list holds at that
        // position. Otherwise opening and saving a file would be enough to lose its pattern.
        EXPECT_EQ(patternRecord(node->save()).value("text").toString(), QStringLiteral("Clouds"));
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
        EXPECT_EQ(playedPatternName(session, runEditorNode(*node)), c.played);
        // Another option chosen names its own item.
        node->parameter(5)->setValue(std::int32_t(0));
        // Position 0 is the first name of the new list, "Tiles" or "Stone". Choosing it has to end
        // the hold of the kept name, or the node would go on playing "Clouds".
        EXPECT_EQ(patternRecord(node->save()).value("text").toString(), QString::fromStdString(c.list.front()));
    }
}

// Without a host every command reports 'BWer' once and every getter refuses
// its outputs to a reader, its node holding the failure values; nothing else
// escapes into the caller.
TEST(FillLayersInTheEditor, WithoutAHostCommandsReportBWerAndGettersRefuseTheirValues)
{
    // Suites cached while an earlier test had a host would hide that none is present, so they are
    // dropped together with the pointer.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (const NodeDescription& d : fillLayerNodeTypes()) {
        const auto node = prototypeFromDescription(d)->clone(false);
        if (d.isCommand()) {
            std::vector<OSErr> reports;
            // The model tells its result through a signal, which the lambda collects. It refers to
            // the local list, and the node outlives that list because it is declared outside this
            // block. The connection is therefore kept, to be cut before the block ends.
            const QMetaObject::Connection connection =
                QObject::connect(node.get(), &BaseNodeDataModel::nodeExecuted,
                                 [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
            // Null for a command that is not a sequence node. Such a node is executed through port
            // 0.
            const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(node.get());
            // Tick every option, so that the gradient setters play too.
            for (int i = 0; i < static_cast<int>(d.parameters.size()); ++i)
                if (d.parameters[static_cast<std::size_t>(i)].checkable)
                    node->parameter(i)->useValue = true;
            EXPECT_NO_THROW(node->execute(sequence ? sequence->sequenceInPort() : 0, false)) << d.identifier;
            QObject::disconnect(connection);
            // Exactly one report: a command that failed without a word, or reported once for each
            // of its options, would not pass.
            EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << d.identifier;
            continue;
        }
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            EXPECT_TRUE(editorPullRefused(*node, output)) << d.identifier;
            const std::string& key = d.outputs[static_cast<std::size_t>(output)].key;
            // Reads what the model holds without pulling the output, which was refused just
            // before. The two can differ: the reader gets nothing while the node still shows a
            // value.
            const NodeValue value = node->declaredOutputValue(output);
            // What the node holds meanwhile is its output type's empty value.
            EXPECT_EQ(describeValue(value), describeValue(emptyValueOf(d.outputs[static_cast<std::size_t>(output)].type)))
                << d.identifier << " " << key;
        }
    }
}
