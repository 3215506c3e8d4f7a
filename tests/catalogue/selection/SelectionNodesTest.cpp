// The selection nodes: descriptions against the folder's fixture, the layer
// selectors through both programs' node models, and the selection queries
// against documents with and without a selection.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"

namespace {

const NodeValue kNoValue = std::monostate();

// "Poster" (ID 1) has no selection; "Print" (ID 2, active) has one.
const char kDocuments[] = R"({"documents": [
    {"name": "Poster", "layers": [{"name": "Background", "background": true}, {"name": "A"},
                                  {"name": "B", "visible": false}]},
    {"name": "Print", "selection": {"left": 10, "top": 20, "right": 110, "bottom": 70},
     "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
     "selected": ["A"]}],
  "active": "Print"})";

const char kMadeInvisible[] = "'MkVs' bool false\n";

NodeDescription described(const std::string& identifier)
{
    return takeDescribed(selectionNodeTypes(), identifier);
}

std::vector<std::pair<std::string, NodeValue>> bounds(double left, double top, double right, double bottom)
{
    return {{"left", D(left)},   {"top", D(top)},
            {"right", D(right)}, {"bottom", D(bottom)},
            {"width", D(right - left)}, {"height", D(bottom - top)}};
}

class SelectionQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), kDocuments, error)) << error;
    }
    AsynchronousHost m_session;
};

} // namespace

TEST(SelectionNodes, DescriptionsMatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(selectionNodeTypes(), "selection");
}

TEST(SelectionNodes, LayerSelectorsPlayTheirEventInBothPrograms)
{
    const std::string modifier = "\"selectionModifier\" enum \"selectionModifierType\" ";
    expectCommandNodeCases(
        selectionNodeTypes(),
        {
            {"SelectLayerByIndex", {}, 0, kEventSelect, kDialogSilent,
             std::string("'null' obj \n  'Lyr ' index 1\n") + kMadeInvisible},
            {"SelectLayerByIndex", {{"index", I(0)}, {"sel_type", I(1)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Lyr ' index 0\n" + modifier + "\"addToSelection\"\n" + kMadeInvisible},
            {"SelectLayerByID", {}, 0, kEventSelect, kDialogSilent,
             std::string("'null' obj \n  'Lyr ' identifier 1\n") + kMadeInvisible},
            {"SelectLayerByID", {{"id", I(2)}, {"sel_type", I(2)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Lyr ' identifier 2\n" + modifier + "\"removeFromSelection\"\n" + kMadeInvisible},
            {"SelectLayerByName", {{"name", S("B")}, {"sel_type", I(3)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"B\"\n" + modifier + "\"addToSelectionContinuous\"\n" + kMadeInvisible},
        },
        kDocuments);
}

// A linked negative index or ID is sent as 0. A linked selection type is a
// clamped position in both programs (7: the last item, Continuous
// Selection).
TEST(SelectionNodes, LinkedIndexesAndSelectionTypes)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kDocuments, error)) << error;
    const auto played = [&session] {
        const auto plays = session.host().plays();
        session.host().clearPlays();
        return plays.size() == 1 ? descriptorText(plays[0].descriptor, &session.host()) : std::string("none");
    };
    {
        NeutralNodeDouble source(describeTestSourceNode(std::int32_t(-1)));
        NeutralNodeDouble select(described("SelectLayerByIndex"));
        select.linkInput(0, source, 0);
        select.execute(false);
        EXPECT_EQ(select.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(played(), std::string("'null' obj \n  'Lyr ' index 0\n") + kMadeInvisible);
    }
    const char* const modifier =
        "\"selectionModifier\" enum \"selectionModifierType\" \"addToSelectionContinuous\"\n";
    for (const NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        NeutralNodeDouble source(describeTestSourceNode(std::int32_t(7)));
        NeutralNodeDouble select(described("SelectLayerByName"));
        select.setSide(side);
        ASSERT_TRUE(select.setConstant(0, S("A")));
        select.linkInput(1, source, 0);
        select.execute(false);
        EXPECT_EQ(played(), std::string("'null' obj \n  'Lyr ' name \"A\"\n") + modifier + kMadeInvisible);
    }
}

namespace {

const std::string kFsel = "'null' obj \n  'Chnl' property 'fsel'\n";
const char kModel[] = "\"colorModel\" long 0\n";
const char kCanvasBounds[] = "\"selectionModifyEffectAtCanvasBounds\" bool ";

std::string marquee(const char* shape, const char* bounds, const char* feather)
{
    return kFsel + "'T   ' Objc '" + shape + "'\n" + bounds + "'Fthr' UntF '#Pxl' " + feather + "\n";
}

std::string transformText(const char* point, const std::string& extra, const char* interpolation)
{
    return kFsel + "'FTcs' enum 'QCSt' '" + point + "'\n" + extra +
           "'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' 0\n  'Vrtc' UntF '#Pxl' 0\n'Wdth' UntF '#Prc' 100\n"
           "'Hght' UntF '#Prc' 100\n'Angl' UntF '#Ang' 0\n'Skew' Objc 'Pnt '\n  'Hrzn' UntF '#Ang' 0\n"
           "  'Vrtc' UntF '#Ang' 0\n'Intr' enum 'Intp' " +
           interpolation + "\n";
}

const char kRectangleBounds[] =
    "  'Top ' UntF '#Pxl' 20\n  'Left' UntF '#Pxl' 10\n  'Btom' UntF '#Pxl' 60\n  'Rght' UntF '#Pxl' 40\n";
const char kDefaultBounds[] =
    "  'Top ' UntF '#Pxl' 0\n  'Left' UntF '#Pxl' 0\n  'Btom' UntF '#Pxl' 10\n  'Rght' UntF '#Pxl' 10\n";

std::string focusText(const std::string& head, const char* soft, const char* output)
{
    return head +
           "\"focusMaskBinarySegLambda\" doub 500\n\"focusMaskUseAutoBinarySegSigma\" bool true\n"
           "\"focusMaskPowerLaw\" doub 1\n\"focusMaskUseSoftMask\" bool " +
           soft + "\n\"focusMaskOutput\" enum \"focusMaskOutput\" \"" + output + "\"\n";
}

} // namespace

TEST(SelectionNodes, SelectCommandsPlayTheirEventInBothPrograms)
{
    const std::string autoFocus =
        "\"focusMaskUseAutoInFocusRadius\" bool true\n\"focusMaskUseAutoImageNoiseLevel\" bool true\n";
    expectCommandNodeCases(
        selectionNodeTypes(),
        {
            {"SelectAll", {}, 0, kEventSet, kDialogSilent, kFsel + "'T   ' enum 'Ordn' 'Al  '\n"},
            {"Deselect", {}, 0, kEventSet, kDialogSilent, kFsel + "'T   ' enum 'Ordn' 'None'\n"},
            {"Reselect", {}, 0, kEventSet, kDialogSilent, kFsel + "'T   ' enum 'Ordn' 'Prvs'\n"},
            {"InverseSelection", {}, 0, kEventInverse, kDialogSilent, ""},
            {"SelectAllLayers", {}, 0, kIdSelectAllLayers, kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
            {"DeselectLayers", {}, 0, kIdSelectNoLayers, kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
            {"ColorRangeSampled", {}, 1, kEventColorRange, kDialogDisplay,
             std::string("'Fzns' long 0\n'Mnm ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n  'Bl  ' doub 0\n"
                         "'Mxm ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 255\n  'Bl  ' doub 255\n") +
                 kModel},
            {"ColorRangeSampled",
             {{"fuzz", I(40)}, {"min_color", Color(1, 2, 3)}, {"max_color", Color(10, 20, 30)}},
             0,
             kEventColorRange,
             kDialogSilent,
             std::string("'Fzns' long 40\n'Mnm ' Objc 'RGBC'\n  'Rd  ' doub 1\n  'Grn ' doub 2\n  'Bl  ' doub 3\n"
                         "'Mxm ' Objc 'RGBC'\n  'Rd  ' doub 10\n  'Grn ' doub 20\n  'Bl  ' doub 30\n") +
                 kModel},
            {"ColorRangeColors", {{"select", I(4)}}, 0, kEventColorRange, kDialogSilent,
             std::string("'Clrs' enum 'Clrs' 'Bls '\n") + kModel},
            {"ColorRangeTones", {}, 0, kEventColorRange, kDialogSilent,
             std::string("'Clrs' enum 'Clrs' 'Hghl'\n\"highlightsFuzziness\" long 20\n"
                         "\"highlightsLowerLimit\" long 190\n") +
                 kModel},
            // Mid Up 100 and Mid Low 180: the larger is the upper limit.
            {"ColorRangeTones",
             {{"select", I(1)}, {"mid_up_range", I(100)}, {"mid_low_range", I(180)}},
             1,
             kEventColorRange,
             kDialogDisplay,
             std::string("'Clrs' enum 'Clrs' 'Mdtn'\n\"midtonesFuzziness\" long 20\n\"midtonesUpperLimit\" long 180\n"
                         "\"midtonesLowerLimit\" long 100\n") +
                 kModel},
            {"ColorRangeTones", {{"select", I(2)}, {"fuzz", I(7)}}, 0, kEventColorRange, kDialogSilent,
             std::string("'Clrs' enum 'Clrs' 'Shdw'\n\"shadowsFuzziness\" long 7\n\"shadowsUpperLimit\" long 65\n") +
                 kModel},
            {"ColorRangeSkinTones", {{"det_face", B(true)}, {"fuzz", I(30)}}, 0, kEventColorRange, kDialogSilent,
             std::string("'Clrs' enum 'Clrs' \"skinTone\"\n'Fzns' long 30\n\"UseFacesKey\" bool true\n") + kModel},
            {"ColorRangeOutOfGamut", {}, 1, kEventColorRange, kDialogDisplay,
             std::string("'Clrs' enum 'Clrs' 'OtOf'\n") + kModel},
            {"FocusArea", {}, 0, kIdFocusMask, kDialogSilent,
             focusText(autoFocus, "true", "selectionOutputToSelection")},
            {"FocusArea",
             {{"range", D(3)}, {"level", D(0.002)}, {"output", I(3)}, {"soft_edge", B(false)}},
             1,
             kIdFocusMask,
             kDialogDisplay,
             focusText("\"focusMaskInFocusRadius\" doub 3\n\"focusMaskUseAutoImageNoiseLevel\" bool true\n", "false",
                       "selectionOutputToNewSheetAndMask")},
            {"SelectSubject", {}, 0, kIdAutoCutout, kDialogSilent, "\"sampleAllLayers\" bool false\n"},
            {"SelectSky", {}, 0, kIdSelectSky, kDialogSilent, "\"sampleAllLayers\" bool false\n"},
        },
        kDocuments);
}

TEST(SelectionNodes, MarqueesModifiersAndTransformPlayInBothPrograms)
{
    expectCommandNodeCases(
        selectionNodeTypes(),
        {
            {"RectangularMarquee", {}, 0, kEventSet, kDialogSilent, marquee("Rctn", kDefaultBounds, "0")},
            {"RectangularMarquee",
             {{"sel_type", I(1)}, {"x", D(10)}, {"y", D(20)}, {"w", D(30)}, {"h", D(40)}, {"feather", D(2)}},
             0,
             kEventAddTo,
             kDialogSilent,
             marquee("Rctn", kRectangleBounds, "2")},
            {"EllipticalMarquee",
             {{"sel_type", I(2)}, {"x", D(10)}, {"y", D(20)}, {"w", D(30)}, {"h", D(40)}, {"antiAlias", B(false)}},
             0,
             kEventSubtractFrom,
             kDialogSilent,
             marquee("Elps", kRectangleBounds, "0") + "'AntA' bool false\n"},
            {"EllipticalMarquee", {{"sel_type", I(3)}}, 0, kEventIntersectWith, kDialogSilent,
             marquee("Elps", kDefaultBounds, "0") + "'AntA' bool true\n"},
            {"SingleRowMarquee", {{"y", D(-12.5)}}, 0, kEventSet, kDialogSilent,
             marquee("Sngr", "  'Top ' UntF '#Pxl' -12.5\n", "0")},
            {"SingleColumnMarquee", {{"sel_type", I(1)}, {"x", D(7)}, {"feather", D(1)}}, 0, kEventAddTo,
             kDialogSilent, marquee("Sngc", "  'Left' UntF '#Pxl' 7\n", "1")},
            {"SelectModifyBorder", {}, 0, kEventBorder, kDialogSilent, "'Wdth' UntF '#Pxl' 5\n"},
            {"SelectModifyBorder", {{"width", I(200)}}, 1, kEventBorder, kDialogDisplay, "'Wdth' UntF '#Pxl' 200\n"},
            {"SelectModifySmooth", {{"radius", I(12)}, {"bounds", B(false)}}, 0, kEventSmooth, kDialogSilent,
             std::string("'Rds ' UntF '#Pxl' 12\n") + kCanvasBounds + "false\n"},
            {"SelectModifyExpand", {}, 0, kEventExpand, kDialogSilent,
             std::string("'By  ' UntF '#Pxl' 5\n") + kCanvasBounds + "true\n"},
            {"SelectModifyContract", {{"contract", I(3)}}, 1, kEventContract, kDialogDisplay,
             std::string("'By  ' UntF '#Pxl' 3\n") + kCanvasBounds + "true\n"},
            {"SelectModifyFeather", {{"feather", D(2.5)}}, 0, kEventFeather, kDialogSilent,
             std::string("'Rds ' UntF '#Pxl' 2.5\n") + kCanvasBounds + "true\n"},
            // Sample All Layers is sent as 'Mrgd', before the anti-alias flag.
            {"GrowSelection", {{"tolerance", I(32)}, {"anti_alias", B(false)}}, 0, kEventGrow, kDialogSilent,
             kFsel + "'Tlrn' long 32\n'Mrgd' bool true\n'AntA' bool false\n"},
            {"SelectSimilar", {{"all_layers", B(false)}}, 0, kEventSimilar, kDialogSilent,
             kFsel + "'Tlrn' long 5\n'Mrgd' bool false\n'AntA' bool true\n"},
            {"TransformSelection", {}, 0, kEventTransform, kDialogSilent, transformText("Qcsa", "", "'Bcbc'")},
            {"TransformSelection",
             {{"center_pos", I(9)}, {"center_x", D(4)}, {"center_y", D(5)}, {"interpolation", I(5)}},
             0,
             kEventTransform,
             kDialogSilent,
             transformText("Qcsi", "'Pstn' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 4\n  'Vrtc' UntF '#Pxl' 5\n",
                           "\"bicubicAutomatic\"")},
            {"TransformSelection", {{"center_pos", I(8)}, {"center_x", D(4)}, {"interpolation", I(0)}}, 0,
             kEventTransform, kDialogSilent, transformText("Qcs2", "", "'Nrst'")},
        },
        kDocuments);
}

// Values from connected inputs reach the builders unchanged: the builders
// clamp the fuzziness, the modify amounts and the focus values and map list
// values outside their items; the marquee and grow values go as they are.
TEST(SelectionNodes, LinkedValuesOutsideTheRangesReachTheBuilders)
{
    struct Case
    {
        const char* identifier;
        int port;
        NodeValue linked;
        DescriptorEventID event;
        std::string descriptor;
    };
    const Case cases[] = {
        {"ColorRangeSampled", 0, std::int32_t(250), kEventColorRange,
         std::string("'Fzns' long 200\n'Mnm ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n  'Bl  ' doub 0\n"
                     "'Mxm ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 255\n  'Bl  ' doub 255\n") +
             kModel},
        {"ColorRangeSkinTones", 1, std::int32_t(-5), kEventColorRange,
         std::string("'Clrs' enum 'Clrs' \"skinTone\"\n'Fzns' long 0\n\"UseFacesKey\" bool false\n") + kModel},
        {"ColorRangeTones", 1, std::int32_t(150), kEventColorRange,
         std::string("'Clrs' enum 'Clrs' 'Hghl'\n\"highlightsFuzziness\" long 100\n\"highlightsLowerLimit\" long 190\n") +
             kModel},
        {"SelectModifyBorder", 0, std::int32_t(500), kEventBorder, "'Wdth' UntF '#Pxl' 200\n"},
        {"SelectModifyBorder", 0, std::int32_t(0), kEventBorder, "'Wdth' UntF '#Pxl' 1\n"},
        {"SelectModifySmooth", 0, std::int32_t(1000), kEventSmooth,
         std::string("'Rds ' UntF '#Pxl' 500\n") + kCanvasBounds + "true\n"},
        {"SelectModifyFeather", 0, 0.05, kEventFeather,
         std::string("'Rds ' UntF '#Pxl' 0.1\n") + kCanvasBounds + "true\n"},
        {"GrowSelection", 0, std::int32_t(300), kEventGrow,
         kFsel + "'Tlrn' long 300\n'Mrgd' bool true\n'AntA' bool true\n"},
        {"RectangularMarquee", 3, -4.0, kEventSet,
         marquee("Rctn", "  'Top ' UntF '#Pxl' 0\n  'Left' UntF '#Pxl' 0\n  'Btom' UntF '#Pxl' 10\n"
                         "  'Rght' UntF '#Pxl' -4\n",
                 "0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kDocuments, error)) << error;
        NeutralNodeDouble source(describeTestSourceNode(c.linked));
        NeutralNodeDouble node(described(c.identifier));
        node.linkInput(c.port, source, 0);
        node.execute(false);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(c.event, kDialogSilent), c.descriptor);
    }
    // A list value outside the items, as a file may hold it (a stored value
    // goes on as it is; a linked one is held to the items): Selection Type 7
    // makes a new selection, family 9 reds, interpolation 9 and center
    // position 12 the defaults of their tables.
    struct ListCase
    {
        const char* identifier;
        int port;
        std::int32_t stored;
        PlayedEvent event;
        std::string descriptor;
    };
    const ListCase lists[] = {
        {"RectangularMarquee", 0, 7, kEventSet, marquee("Rctn", kDefaultBounds, "0")},
        {"ColorRangeColors", 0, 9, kEventColorRange, std::string("'Clrs' enum 'Clrs' 'Rds '\n") + kModel},
        {"ColorRangeTones", 0, 7, kEventColorRange,
         std::string("'Clrs' enum 'Clrs' 'Hghl'\n\"highlightsFuzziness\" long 20\n\"highlightsLowerLimit\" long 190\n") +
             kModel},
        {"FocusArea", 2, 9, kIdFocusMask,
         focusText("\"focusMaskUseAutoInFocusRadius\" bool true\n\"focusMaskUseAutoImageNoiseLevel\" bool true\n",
                   "true", "selectionOutputToSelection")},
        {"TransformSelection", 4, 12, kEventTransform, transformText("Qcsa", "", "'Bcbc'")},
        {"TransformSelection", 10, 9, kEventTransform, transformText("Qcsa", "", "'Nrst'")},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(std::string(c.identifier) + " port " + std::to_string(c.port));
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kDocuments, error)) << error;
        NeutralNodeDouble node(described(c.identifier));
        node.setSide(NodeSide::Plugin);
        ASSERT_TRUE(node.setConstant(c.port, NodeValue(c.stored)));
        node.execute(false);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        const DescriptorEventID event = c.event.code ? c.event.code : session.host().stringId(c.event.stringId);
        EXPECT_EQ(session.takePlayed(event, kDialogSilent), c.descriptor);
    }
}

// Rectangular Marquee then Get Selection Bounds reads the rectangle; Deselect
// then Has Selection gives false, and there are no bounds to give.
TEST_F(SelectionQueries, AMarqueeIsReadBackAndDeselectClearsIt)
{
    NeutralNodeDouble marqueeNode(described("RectangularMarquee"));
    ASSERT_TRUE(marqueeNode.setConstant(1, D(30)));
    ASSERT_TRUE(marqueeNode.setConstant(2, D(40)));
    ASSERT_TRUE(marqueeNode.setConstant(3, D(50)));
    ASSERT_TRUE(marqueeNode.setConstant(4, D(60)));
    marqueeNode.execute(false);
    EXPECT_EQ(marqueeNode.reports(), std::vector<OSErr>{noErr});
    expectQueryNodeCases(selectionNodeTypes(), {{"GetSelectionBoundsByDocIndex", {}, bounds(30, 40, 80, 100)},
                                                {"HasSelectionByDocIndex", {}, {{"result", B(true)}}}});
    NeutralNodeDouble deselect(described("Deselect"));
    deselect.execute(false);
    EXPECT_EQ(deselect.reports(), std::vector<OSErr>{noErr});
    expectQueryNodeCases(selectionNodeTypes(),
                         {{"HasSelectionByDocIndex", {}, {{"result", B(false)}}},
                          {"GetSelectionBoundsByDocIndex", {}, bounds(0, 0, 0, 0), refusedOutputs(bounds(0, 0, 0, 0))}});
}

TEST_F(SelectionQueries, HasSelectionAndItsBoundsInEveryForm)
{
    expectQueryNodeCases(
        selectionNodeTypes(),
        {
            {"HasSelectionByDocIndex", {}, {{"result", B(true)}}},
            {"HasSelectionByDocIndex", {{"index", I(1)}}, {{"result", B(false)}}},
            {"HasSelectionByDocIndex", {{"index", I(2)}}, {{"result", B(true)}}},
            // Index 0 goes to the image editor, which has no such document.
            {"HasSelectionByDocIndex", {{"index", I(0)}}, {{"result", B(false)}}, {{"result", kNoValue}}},
            {"HasSelectionByDocID", {{"id", I(2)}}, {{"result", B(true)}}},
            {"HasSelectionByDocID", {{"id", I(1)}}, {{"result", B(false)}}},
            {"HasSelectionByDocName", {{"name", S("Print")}}, {{"result", B(true)}}},
            {"HasSelectionByDocName", {{"name", S("")}}, {{"result", B(false)}}, {{"result", kNoValue}}},
            {"GetSelectionBoundsByDocIndex", {}, bounds(10, 20, 110, 70)},
            {"GetSelectionBoundsByDocID", {{"id", I(2)}}, bounds(10, 20, 110, 70)},
            {"GetSelectionBoundsByDocName", {{"name", S("Print")}}, bounds(10, 20, 110, 70)},
            // No selection, no such document: no bounds.
            {"GetSelectionBoundsByDocName", {{"name", S("Poster")}}, bounds(0, 0, 0, 0), refusedOutputs(bounds(0, 0, 0, 0))},
            {"GetSelectionBoundsByDocID", {{"id", I(0)}}, bounds(0, 0, 0, 0), refusedOutputs(bounds(0, 0, 0, 0))},
            {"GetSelectionBoundsByDocIndex", {{"index", I(5)}}, bounds(0, 0, 0, 0), refusedOutputs(bounds(0, 0, 0, 0))},
        });
}

// An 'fsel' that is no rectangle has no bounds: every bounds output is
// refused while Has Selection answers yes.
TEST_F(SelectionQueries, ASelectionThatIsNoRectangleHasNoBounds)
{
    HostDocument& print = *m_session.host().documents().active();
    print.hasSelection = false;
    print.extra.put(kKeySelection, HostValue::objectValue(fourCharCode("Elps"), HostDescriptor()));
    expectQueryNodeCases(selectionNodeTypes(),
                         {{"GetSelectionBoundsByDocIndex", {}, bounds(0, 0, 0, 0), refusedOutputs(bounds(0, 0, 0, 0))},
                          {"HasSelectionByDocIndex", {}, {{"result", B(true)}}}});
}

// Without a host the layer selectors, Inverse Selection, Select All Layers
// and Deselect Layers let the exception reach the run, the other commands
// report 'BWer' and the queries refuse their values.
TEST(SelectionNodesInTheEditor, WithoutAHostCommandsFailAndQueriesRefuse)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    for (const NodeDescription& d : selectionNodeTypes()) {
        SCOPED_TRACE(d.identifier);
        NeutralNodeDouble node(d);
        const bool coreBuilder = d.identifier.rfind("SelectLayerBy", 0) == 0 || d.identifier == "InverseSelection" ||
                                 d.identifier == "SelectAllLayers" || d.identifier == "DeselectLayers";
        if (d.isCommand() && coreBuilder) {
            // The layer selectors and the plain plays of the command core
            // guard their writing alone: the exception reaches the run,
            // which makes it the node's error.
            EXPECT_ANY_THROW(node.execute(false));
            EXPECT_TRUE(node.reports().empty());
            continue;
        }
        if (d.isCommand()) {
            EXPECT_NO_THROW(node.execute(false));
            EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
            continue;
        }
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            NodeValue value;
            EXPECT_NO_THROW(value = node.output(output));
            EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << describeValue(value);
            EXPECT_NE(node.refusal(), noErr);
        }
    }
}
