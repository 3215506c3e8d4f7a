// The slice node types: their descriptions against the folder's fixture,
// every command played and every getter read through both programs' node
// models against a document with three slices, Add Slice counted by Get
// Slices Count and its web options read back by Get Slice Info, the
// linked inputs, and the editor without a host.
#include <gtest/gtest.h>

#include <QString>

#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/slices/SliceNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/photoshop/slices/SliceFixtures.h"

namespace {

// The document of SliceFixtures.h: three slices, user slice 3 selected.
void load(MemHost& host)
{
    // Filled by the loader and printed if it fails. ASSERT_TRUE ends this function and not the
    // test that called it.
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, kSliceDocument, error)) << error;
}

// Target of the commands that act on the selected slice. They take no index or ID, so what they
// change depends on the selection in the document.
const std::string kSelected = "'null' obj \n  \"slice\" enumerated 'Ordn' 'Trgt'\n";
// Target of the events that name the slice class instead of an existing slice: making one, and
// selecting by a point.
const std::string kSliceClass = "'null' obj \n  \"slice\" class\n";

// Takes the sides in the order they are written, top first, while the nodes take x, y, w, h. The
// first line has no indentation, so a caller that nests the rectangle puts two spaces before it;
// the four sides are already indented for that depth.
std::string rectangle(int top, int left, int bottom, int right)
{
    return "'At  ' Objc 'Rctn'\n    'Top ' UntF '#Pxl' " + std::to_string(top) + "\n    'Left' UntF '#Pxl' " +
           std::to_string(left) + "\n    'Btom' UntF '#Pxl' " + std::to_string(bottom) +
           "\n    'Rght' UntF '#Pxl' " + std::to_string(right) + "\n";
}

// Expected text of a new user slice. The arguments are the four sides and not a size, so a case
// has to add w to x and h to y itself.
std::string made(int top, int left, int bottom, int right)
{
    return kSliceClass + "'Usng' Objc \"slice\"\n  'Type' enum \"sliceType\" \"user\"\n  " +
           rectangle(top, left, bottom, right);
}

// Same rectangle as for a new slice, but set on the selected one and without a slice type.
std::string boundsSet(int top, int left, int bottom, int right)
{
    return kSelected + "'T   ' Objc \"slice\"\n  " + rectangle(top, left, bottom, right);
}

// The argument is the tail of the layer reference, such as index 0, identifier 3, a quoted name or
// the enumerated current layer. The three layer-based nodes differ in this tail alone.
std::string layerSlice(const std::string& layer)
{
    return kSliceClass +
           "'Usng' Objc \"slice\"\n  'Type' enum \"sliceType\" 'Lyr '\n  'Lyr ' obj \n    'Lyr ' " + layer +
           "\n";
}

// Joins the parts in the order they are played: image type, the six texts, then the background.
// The texts and background must bring their own indentation and closing line break.
std::string info(const char* imageType, const std::string& texts, const std::string& background)
{
    return kSelected + "'T   ' Objc \"slice\"\n  \"sliceImageType\" enum \"sliceImageType\" " + imageType +
           "\n" + texts + background;
}

// All six texts are written even when they are empty, so setting the info with default inputs
// overwrites the texts the slice had.
const std::string kNoTexts =
    "  \"htmlText\" TEXT \"\"\n  'Nm  ' TEXT \"\"\n  'URL ' TEXT \"\"\n  'Trgp' TEXT \"\"\n"
    "  'Msge' TEXT \"\"\n  \"altTag\" TEXT \"\"\n";
const std::string kTexts = "  \"htmlText\" TEXT \"<b>cell</b>\"\n  'Nm  ' TEXT \"Footer\"\n"
                           "  'URL ' TEXT \"https://example.org/\"\n  'Trgp' TEXT \"_self\"\n"
                           "  'Msge' TEXT \"hello\"\n  \"altTag\" TEXT \"a footer\"\n";

// The colour is written before the type, though it comes second here so that it can be left out:
// None and matte send no colour at all.
std::string background(const char* type, const std::string& color = {})
{
    return color + "  \"sliceBackgroundType\" enum \"sliceBackgroundType\" " + type + "\n";
}

// Has three channels and no opacity line, so a played alpha would make the comparison fail.
std::string rgb(int red, int green, int blue)
{
    return "  \"sliceBackgroundColor\" Objc 'RGBC'\n    'Rd  ' doub " + std::to_string(red) +
           "\n    'Grn ' doub " + std::to_string(green) + "\n    'Bl  ' doub " + std::to_string(blue) + "\n";
}

// The order is a four-character code, so a shorter one needs its trailing space, as in "Nxt ".
std::string moved(const char* order)
{
    return kSelected + "'T   ' obj \n  \"slice\" enumerated 'Ordn' '" + order + "'\n";
}

// The underscore is there because using is a C++ keyword. Align and distribute send the same key
// and enumeration type; the event ID tells them apart.
std::string using_(const char* value)
{
    return kSelected + "'Usng' enum 'ADSt' '" + value + "'\n";
}

// Input keys begin with text_, while the getters' outputs for the same texts begin with txt_. The
// values must stay equal to those spelled out in kTexts.
const std::vector<std::pair<std::string, NodeValue>> kTextInputs = {
    {"text_cell", S("<b>cell</b>")}, {"text_name", S("Footer")},   {"text_url", S("https://example.org/")},
    {"text_target", S("_self")},     {"text_message", S("hello")}, {"text_alt", S("a footer")}};

// Takes the list by value and appends to that copy, so a case can write its own inputs in place
// and the shared texts stay unchanged.
std::vector<std::pair<std::string, NodeValue>>
withTexts(std::vector<std::pair<std::string, NodeValue>> inputs)
{
    inputs.insert(inputs.end(), kTextInputs.begin(), kTextInputs.end());
    return inputs;
}

NodeDescription described(const std::string& identifier)
{
    return takeDescribed(sliceNodeTypes(), identifier);
}

} // namespace

TEST(SliceNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(sliceNodeTypes(), "slices");
}

// Each row gives the identifier, the inputs that differ from their defaults, the dialog tick, the
// event, the dialog mode and the played text. A tick of 1 goes with kDialogDisplay, as in the
// second DivideSlice row.
TEST(SliceCommands, EachPlaysItsEventInBothPrograms)
{
    // The alpha of 64 is there to be lost: with Other as background the text must hold 200, 10, 20
    // and nothing more.
    const Color red(RgbaChannels{200, 10, 20, 64});
    // For AddSlice with x 10, y 20, w 30, h 40 the bottom is 20 + 40 = 60 and the right 10 + 30 =
    // 40, written as 20, 10, 60, 40. Four different numbers reveal a swap of axes. DivideSlice
    // writes the horizontal part under the Down keys and the vertical part under the Across keys,
    // and picks count or size by the type, so h_size 7 is missing from the first row.
    const std::vector<CommandNodeCase> cases = {
        {"NewLayerBasedSliceByIndex",
         {},
         0,
         kEventMake,
         kDialogSilent,
         layerSlice("enumerated 'Ordn' 'Trgt'")},
        {"NewLayerBasedSliceByIndex", {{"index", I(0)}}, 0, kEventMake, kDialogSilent, layerSlice("index 0")},
        {"NewLayerBasedSliceByID", {}, 0, kEventMake, kDialogSilent, layerSlice("enumerated 'Ordn' 'Trgt'")},
        {"NewLayerBasedSliceByID", {{"id", I(3)}}, 0, kEventMake, kDialogSilent, layerSlice("identifier 3")},
        {"NewLayerBasedSliceByName",
         {{"name", S("A")}},
         0,
         kEventMake,
         kDialogSilent,
         layerSlice("name \"A\"")},
        {"AddSlice",
         {{"x", I(10)}, {"y", I(20)}, {"w", I(30)}, {"h", I(40)}},
         0,
         kEventMake,
         kDialogSilent,
         made(20, 10, 60, 40)},
        // W and H 0: right is left and bottom is top.
        {"AddSlice", {{"x", I(7)}, {"y", I(9)}}, 0, kEventMake, kDialogSilent, made(9, 7, 9, 7)},
        {"SetCurrentSliceBounds",
         {{"x", I(10)}, {"y", I(20)}, {"w", I(30)}, {"h", I(40)}},
         0,
         kEventSet,
         kDialogSilent,
         boundsSet(20, 10, 60, 40)},
        {"SetCurrentSliceBounds", {}, 0, kEventSet, kDialogSilent, boundsSet(0, 0, 0, 0)},
        {"SelectSlice",
         {},
         0,
         kEventSelect,
         kDialogSilent,
         kSliceClass + "'At  ' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 0\n  'Vrtc' UntF '#Pxl' 0\n"
                       "\"addToSelection\" bool false\n"},
        {"SelectSlice",
         {{"x", D(12.5)}, {"y", D(1e6)}, {"add_to_sel", B(true)}},
         0,
         kEventSelect,
         kDialogSilent,
         kSliceClass + "'At  ' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 12.5\n  'Vrtc' UntF '#Pxl' 1000000\n"
                       "\"addToSelection\" bool true\n"},
        {"SetCurrentSliceInfo",
         {},
         0,
         kEventSet,
         kDialogSilent,
         info("\"noImage\"", kNoTexts, background("'None'"))},
        // No Image still sends every text.
        {"SetCurrentSliceInfo", withTexts({}), 0, kEventSet, kDialogSilent,
         info("\"noImage\"", kTexts, background("'None'"))},
        {"SetCurrentSliceInfo", withTexts({{"slice_type", I(1)}, {"back_type", I(1)}, {"back_color", red}}),
         0, kEventSet, kDialogSilent, info("'Img '", kTexts, background("\"matte\""))},
        // White and Black whatever the colour; Other the colour without alpha.
        {"SetCurrentSliceInfo",
         {{"back_type", I(2)}, {"back_color", red}},
         0,
         kEventSet,
         kDialogSilent,
         info("\"noImage\"", kNoTexts, background("'Clr '", rgb(255, 255, 255)))},
        {"SetCurrentSliceInfo",
         {{"back_type", I(3)}, {"back_color", red}},
         0,
         kEventSet,
         kDialogSilent,
         info("\"noImage\"", kNoTexts, background("'Clr '", rgb(0, 0, 0)))},
        {"SetCurrentSliceInfo",
         {{"slice_type", I(1)}, {"back_type", I(4)}, {"back_color", red}},
         0,
         kEventSet,
         kDialogSilent,
         info("'Img '", kNoTexts, background("'Clr '", rgb(200, 10, 20)))},
        {"ChangeSliceOrder", {}, 0, kEventMove, kDialogSilent, moved("Frnt")},
        {"ChangeSliceOrder", {{"type", I(1)}}, 0, kEventMove, kDialogSilent, moved("Nxt ")},
        {"ChangeSliceOrder", {{"type", I(2)}}, 0, kEventMove, kDialogSilent, moved("Prvs")},
        {"ChangeSliceOrder", {{"type", I(3)}}, 0, kEventMove, kDialogSilent, moved("Back")},
        // Slices count horizontally, None vertically: only "slicesDown".
        {"DivideSlice",
         {{"h_div_type", I(1)}, {"h_count", I(3)}, {"h_size", I(7)}, {"v_count", I(4)}, {"v_size", I(9)}},
         0,
         kIdDivide,
         kDialogSilent,
         kSelected + "\"slicesDown\" long 3\n"},
        {"DivideSlice",
         {{"h_div_type", I(2)}, {"h_size", I(25)}, {"v_div_type", I(1)}, {"v_count", I(2)}},
         1,
         kIdDivide,
         kDialogDisplay,
         kSelected + "\"pixelsDown\" long 25\n\"slicesAcross\" long 2\n"},
        {"DivideSlice",
         {{"v_div_type", I(2)}, {"v_size", I(40)}},
         0,
         kIdDivide,
         kDialogSilent,
         kSelected + "\"pixelsAcross\" long 40\n"},
        {"PromoteSlice",
         {},
         0,
         kEventSet,
         kDialogSilent,
         kSelected + "'T   ' Objc \"slice\"\n  'Type' enum \"sliceType\" \"user\"\n"},
        {"AlignSlices", {}, 0, kEventAlign, kDialogSilent, using_("AdLf")},
        {"AlignSlices", {{"align", I(4)}}, 0, kEventAlign, kDialogSilent, using_("AdCV")},
        {"DistributeSlices", {}, 0, kEventDistribute, kDialogSilent, using_("AdTp")},
        {"DistributeSlices", {{"distrib", I(5)}}, 0, kEventDistribute, kDialogSilent, using_("AdRg")},
        {"DistributeSlices", {{"distrib", I(6)}}, 0, kEventDistribute, kDialogSilent, using_("AdVr")},
        {"DistributeSlices", {{"distrib", I(7)}}, 0, kEventDistribute, kDialogSilent, using_("AdHr")},
        {"CombineSlices", {}, 0, kIdCombine, kDialogSilent, kSelected},
        {"DeleteSlice", {}, 0, kEventDelete, kDialogSilent, kSelected},
        {"ClearSlices",
         {},
         0,
         kEventDelete,
         kDialogSilent,
         "'null' obj \n  \"slice\" enumerated 'Ordn' 'Al  '\n"},
    };
    // Here the document comes from a function that fills the host, where the shape tests pass its
    // text.
    expectCommandNodeCases(sliceNodeTypes(), cases, [](MemHost& host) { load(host); });
}

// Divide Slice with None in both lists plays nothing and reports success,
// with the dialog too, in both programs.
TEST(SliceCommands, DivideWithNoneInBothListsPlaysNothing)
{
    ensureApplication();
    ensureParameterTypes();
    // A new session for each pass, so the check for an empty play list covers that pass alone.
    for (int dialog : {0, 1}) {
        SCOPED_TRACE(dialog);
        AsynchronousHost session;
        load(session.host());
        // The clone keeps its default parameters, and the default of both division lists is None.
        const auto editor = prototypeFromDescription(described("DivideSlice"))->clone(false);
        editor->setCheckValue(dialog);
        // Compared as a whole vector: one success report is required, so a command that stayed
        // silent or reported twice would fail too.
        EXPECT_EQ(runEditorCommand(*editor), std::vector<OSErr>{noErr});
        EXPECT_EQ(runPluginCommand(described("DivideSlice")), std::vector<OSErr>{noErr});
        EXPECT_TRUE(session.host().plays().empty());
    }
}

// New Layer Based Slice By Name sends an empty name as it is; the host finds
// no such layer and its answer reaches the node once.
TEST(SliceCommands, AnEmptyLayerNameIsSentAndTheRefusalReported)
{
    ensureApplication();
    ensureParameterTypes();
    AsynchronousHost session;
    load(session.host());
    // No parameter is set, since the name is empty by default.
    const std::vector<OSErr> reports =
        runEditorCommand(*prototypeFromDescription(described("NewLayerBasedSliceByName"))->clone(false));
    ASSERT_EQ(reports.size(), 1u);
    // Any error will do; the test does not tie the node to one particular code from the host.
    EXPECT_NE(reports[0], noErr);
    // The text is checked as well as the error, because a node that rejected the empty name by
    // itself would also report a failure but would have sent nothing.
    EXPECT_EQ(session.takePlayed(kEventMake, kDialogSilent), layerSlice("name \"\""));
}

// Both programs read a linked List input as the position of an option, held
// to the list.
TEST(SliceCommands, ALinkedListValueIsAHeldPositionInBothPrograms)
{
    // One linked value and the event text it must lead to, the same for the editor and the
    // plug-in.
    struct Case
    {
        const char* identifier;
        std::int32_t linked;
        std::string played;
    };
    // The change-order list ends at position 3, so 7 becomes 3 and plays Back. The distribute list
    // ends at 7, so 9 becomes 7 and plays AdHr, and -2 becomes 0 and plays AdTp. A value outside
    // the list is thus moved to the nearest end and not refused.
    const Case cases[] = {
        {"ChangeSliceOrder", 7, moved("Back")},
        {"AlignSlices", 9, using_("AdBt")},
        {"DistributeSlices", 9, using_("AdHr")},
        {"DistributeSlices", -2, using_("AdTp")},
    };
    AsynchronousHost session;
    load(session.host());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.identifier) + " " + std::to_string(c.linked));
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            // The source is declared before the node linked to it, so it is destroyed after it.
            NeutralNodeDouble source(describeTestSourceNode(c.linked));
            NeutralNodeDouble node(described(c.identifier));
            node.setSide(side);
            // The list is input 0 in all three commands; a row for a node whose list sits
            // elsewhere would need its own port number.
            node.linkInput(0, source, 0);
            node.execute(false);
            EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
            // Whatever is not one of the two named commands counts as distribute, so a row for a
            // fourth command needs a branch here.
            const auto event = std::string(c.identifier) == "ChangeSliceOrder" ? kEventMove
                               : std::string(c.identifier) == "AlignSlices"    ? kEventAlign
                                                                               : kEventDistribute;
            EXPECT_EQ(session.takePlayed(event, kDialogSilent), c.played);
        }
    }
}

// Linked values beyond the inputs' ranges: the far sides are summed in 64
// bits and held to the 32-bit range instead of overflowing.
TEST(SliceCommands, FarSidesOfLinkedValuesAreHeldToThe32BitRange)
{
    AsynchronousHost session;
    load(session.host());
    // Ten below the maximum is 2147483637. Adding the width of 300000 gives 2147783637, which no
    // longer fits and must be held to 2147483647.
    const std::int32_t big = std::numeric_limits<std::int32_t>::max() - 10;
    // Five above the minimum is -2147483643. Adding the height of -20 gives -2147483663, which
    // must be held to -2147483648.
    const std::int32_t low = std::numeric_limits<std::int32_t>::min() + 5;
    NeutralNodeDouble x(describeTestSourceNode(big));
    NeutralNodeDouble w(describeTestSourceNode(std::int32_t(300000)));
    NeutralNodeDouble y(describeTestSourceNode(low));
    NeutralNodeDouble h(describeTestSourceNode(std::int32_t(-20)));
    // Both nodes take x, y, w and h as inputs 0 to 3, so the same four links serve each of them on
    // each side.
    for (const auto& [identifier, side] :
         {std::pair{"AddSlice", NodeSide::Editor}, std::pair{"AddSlice", NodeSide::Plugin},
          std::pair{"SetCurrentSliceBounds", NodeSide::Editor},
          std::pair{"SetCurrentSliceBounds", NodeSide::Plugin}}) {
        SCOPED_TRACE(std::string(identifier) +
                     (side == NodeSide::Editor ? " in the editor" : " in the plug-in"));
        NeutralNodeDouble node(described(identifier));
        node.setSide(side);
        node.linkInput(0, x, 0);
        node.linkInput(1, y, 0);
        node.linkInput(2, w, 0);
        node.linkInput(3, h, 0);
        node.execute(false);
        // Holding a side to the range is not an error: the command still plays and reports
        // success.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        // A copy is taken before the host's list is cleared, so the record can be examined
        // afterwards and the next pass starts from an empty list.
        const std::vector<PlayRecord> plays = session.host().plays();
        session.host().clearPlays();
        ASSERT_EQ(plays.size(), 1u);
        // The two commands play different texts around the same rectangle, so the sides are
        // searched for one by one instead of comparing the whole.
        const std::string text = descriptorText(plays[0].descriptor, &session.host());
        // Left and top go out as linked; only the summed sides are held. The line break belongs to
        // the search text, as without it a longer number with the same beginning would match.
        EXPECT_NE(text.find("'Left' UntF '#Pxl' " + std::to_string(big) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("'Rght' UntF '#Pxl' 2147483647\n"), std::string::npos) << text;
        EXPECT_NE(text.find("'Top ' UntF '#Pxl' " + std::to_string(low) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("'Btom' UntF '#Pxl' -2147483648\n"), std::string::npos) << text;
    }
}

// The cases fix the document's layout: index 0 is auto slice 1, index 1 is user slice 3 and index
// 2 is layer slice 5. The IDs have gaps, so a node that mixed up index and ID would give a wrong
// answer, and 2 and 4 serve as IDs that name nothing.
TEST(SliceGetters, ReadTheDocumentsSlices)
{
    AsynchronousHost session;
    load(session.host());
    const NodeValue black = Color(0, 0, 0);
    // Both types fall back to -1 because 0 is a real answer: the slice at index 0 gives 0 for
    // each. An empty text can be real too, as the slice at index 2 shows, so there only the
    // refusal tells them apart.
    const std::vector<std::pair<std::string, NodeValue>> failedInfo = {
        {"slice_type", I(-1)}, {"txt_cell", S("")},   {"txt_name", S("")},
        {"txt_url", S("")},    {"txt_target", S("")}, {"txt_msg", S("")},
        {"txt_alt", S("")},    {"back_type", I(-1)},  {"back_color", black}};
    // Used for a missing index and for the default ID, which names no slice in this document.
    const std::vector<std::pair<std::string, NodeValue>> failedBounds = {
        {"x", I(-1)}, {"y", I(-1)}, {"w", I(-1)}, {"h", I(-1)}};
    expectQueryNodeCases(sliceNodeTypes(),
                         {
                             {"GetSlicesCount", {}, {{"count", I(3)}}},
                             {"GetSliceIDByIndex", {}, {{"id", I(1)}}},
                             {"GetSliceIDByIndex", {{"index", I(2)}}, {{"id", I(5)}}},
                             // An index that names no slice, or an ID that names none:
                             // refused, the node holding 0 or -1.
                             refusedQueryCase("GetSliceIDByIndex", {{"index", I(3)}}, {{"id", I(0)}}),
                             {"GetSliceIndexByID", {{"id", I(5)}}, {{"index", I(2)}}},
                             refusedQueryCase("GetSliceIndexByID", {{"id", I(4)}}, {{"index", I(-1)}}),
                             {"GetSliceBoundsByIndex",
                              {{"index", I(1)}},
                              {{"x", I(10)}, {"y", I(20)}, {"w", I(100)}, {"h", I(50)}}},
                             {"GetSliceBoundsByID",
                              {{"id", I(5)}},
                              {{"x", I(200)}, {"y", I(100)}, {"w", I(100)}, {"h", I(150)}}},
                             refusedQueryCase("GetSliceBoundsByIndex", {{"index", I(3)}}, failedBounds),
                             refusedQueryCase("GetSliceBoundsByID", {}, failedBounds),
                             {"GetSliceInfoByID",
                              {{"id", I(3)}},
                              {{"slice_type", I(1)},
                               {"txt_cell", S("cell")},
                               {"txt_name", S("Header")},
                               {"txt_url", S("http://example.com/")},
                               {"txt_target", S("_blank")},
                               {"txt_msg", S("status")},
                               {"txt_alt", S("alt")},
                               {"back_type", I(2)},
                               {"back_color", Color(255, 255, 255)}}},
                             // A matte slice holds no colour: that port is refused, the
                             // node holding opaque black.
                             {"GetSliceInfoByIndex",
                              {{"index", I(2)}},
                              {{"slice_type", I(1)},
                               {"txt_cell", S("")},
                               {"txt_name", S("")},
                               {"txt_url", S("")},
                               {"txt_target", S("")},
                               {"txt_msg", S("")},
                               {"txt_alt", S("")},
                               {"back_type", I(1)},
                               {"back_color", black}},
                              {{"back_color", NodeValue(std::monostate())}}},
                             {"GetSliceInfoByIndex", {}, {{"slice_type", I(0)}, {"back_type", I(0)}}},
                             refusedQueryCase("GetSliceInfoByIndex", {{"index", I(3)}}, failedInfo),
                             refusedQueryCase("GetSliceInfoByID", {{"id", I(2)}}, failedInfo),
                             {"IsAutoSliceByIndex", {}, {{"result", B(true)}}},
                             {"IsAutoSliceByID", {{"id", I(3)}}, {{"result", B(false)}}},
                             {"IsLayerSliceByIndex", {{"index", I(2)}}, {{"result", B(true)}}},
                             {"IsLayerSliceByID", {{"id", I(1)}}, {{"result", B(false)}}},
                             {"IsUserSliceByIndex", {{"index", I(1)}}, {{"result", B(true)}}},
                             {"IsUserSliceByID", {{"id", I(3)}}, {{"result", B(true)}}},
                             refusedQueryCase("IsUserSliceByID", {{"id", I(4)}}, {{"result", B(false)}}),
                             refusedQueryCase("IsAutoSliceByIndex", {{"index", I(3)}}, {{"result", B(false)}}),
                         });
}

// A white slice gives 2 on Background Type, while Background Color is the
// colour the slice stores, not one made from the type.
TEST(SliceGetters, TheBackgroundColourIsTheStoredOne)
{
    AsynchronousHost session;
    load(session.host());
    // Index 1 is slice 3. The reference reaches into the loaded document, so the edits below
    // change what the host answers; it has to be taken after load.
    HostSlice& header = session.host().documents().active()->slices.slices.at(1);
    header.backgroundType = {kEnumNone, {}};
    // Green and blue stay at 255, so the expected colour is (9, 255, 255). No background type
    // could produce that, which proves it was read from the slice.
    header.red = 9;
    expectQueryNodeCases(
        sliceNodeTypes(),
        {{"GetSliceInfoByID", {{"id", I(3)}}, {{"back_type", I(0)}, {"back_color", Color(9, 255, 255)}}}});
}

// An origin of another enumeration type is none of the three: the origin
// starts as no origin at all, so the Is ... Slice nodes answer false.
TEST(SliceGetters, AnOriginOfAnotherTypeIsNoneOfTheThree)
{
    AsynchronousHost session;
    load(session.host());
    // Slice 0 answers true as an auto slice in the unchanged document, so the change of its origin
    // is what turns that answer to false.
    session.host().documents().active()->slices.slices.at(0).originType = {0, "ESliceType"};
    // The index is left at its default of 0. These are plain cases and not refusals: the slice
    // exists, so false is a real answer.
    expectQueryNodeCases(sliceNodeTypes(), {
                                               {"IsAutoSliceByIndex", {}, {{"result", B(false)}}},
                                               {"IsLayerSliceByIndex", {}, {{"result", B(false)}}},
                                               {"IsUserSliceByIndex", {}, {{"result", B(false)}}},
                                           });
}

// A negative index from a connected input names no slice: the failure
// values, refused to a reader; every read asks the image editor again.
TEST(SliceGetters, ANegativeLinkedIndexGivesTheFailureValuesOnEveryRead)
{
    AsynchronousHost session;
    load(session.host());
    // Must come through a link, because it stands for a value that arrives from another node and
    // not one typed into the input.
    NeutralNodeDouble minus(describeTestSourceNode(std::int32_t(-1)));
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        NeutralNodeDouble bounds(described("GetSliceBoundsByIndex"));
        bounds.setSide(side);
        bounds.linkInput(0, minus, 0);
        // Port 2 is the width. The node's fallback there is -1, but a reader gets no value at all.
        EXPECT_EQ(bounds.output(2), NodeValue(std::monostate()));
        EXPECT_NE(bounds.refusal(), noErr);
        // A refusal must not be remembered, since the document can change between two reads.
        EXPECT_TRUE(bounds.recomputedOnEveryRead());
        NeutralNodeDouble id(described("GetSliceIDByIndex"));
        id.setSide(side);
        id.linkInput(0, minus, 0);
        EXPECT_EQ(id.output(0), NodeValue(std::monostate()));
        EXPECT_NE(id.refusal(), noErr);
    }
    // Earlier reads have already raised the counter, so the check below works on the difference.
    const int gets = session.host().callCount(HostCall::ControlGet);
    NeutralNodeDouble info(described("GetSliceInfoByIndex"));
    // The nine ports are the slice type, six texts, the background type and its colour. The index
    // stays at 0, which names a real slice.
    for (int port = 0; port < 9; ++port)
        info.output(port);
    // One host query for each port read. Keeping the answer of the first port for the other eight
    // would give less than nine.
    EXPECT_EQ(session.host().callCount(HostCall::ControlGet), gets + 9);
}

// Add Slice, then Get Slices Count counts one more; Set Current Slice Info
// on the new (selected) slice, then Get Slice Info returns the written texts.
TEST(SliceCommands, AddSliceIsCountedAndItsInfoReadBack)
{
    ensureApplication();
    ensureParameterTypes();
    AsynchronousHost session;
    load(session.host());
    // Parameters 0 to 3 are x, y, w and h. Parameter 1 is left alone, so the slice is expected at
    // y 0.
    const auto add = prototypeFromDescription(described("AddSlice"))->clone(false);
    add->parameter(0)->setValue(std::int32_t(15));
    add->parameter(2)->setValue(std::int32_t(30));
    add->parameter(3)->setValue(std::int32_t(40));
    EXPECT_EQ(runEditorCommand(*add), std::vector<OSErr>{noErr});
    // The document had slices 1, 3 and 5, and the new one is found under ID 6. The count of 4
    // shows that it was added and took no other slice's place.
    expectQueryNodeCases(
        sliceNodeTypes(),
        {{"GetSlicesCount", {}, {{"count", I(4)}}},
         {"GetSliceBoundsByID", {{"id", I(6)}}, {{"x", I(15)}, {"y", I(0)}, {"w", I(30)}, {"h", I(40)}}},
         {"IsUserSliceByID", {{"id", I(6)}}, {{"result", B(true)}}}});

    // This command has no input for a slice and writes to the selected one. It reaches slice 6
    // because the slice just added is the selected one, so the two commands must run in this
    // order.
    const auto set = prototypeFromDescription(described("SetCurrentSliceInfo"))->clone(false);
    const char* texts[] = {"cell", "Footer", "https://example.org/", "_self", "hello", "a footer"};
    // Parameter 0 is the slice type and stays at 0, so the texts fill parameters 1 to 6 in the
    // order of the array and the background type is parameter 7.
    for (int i = 0; i < 6; ++i)
        set->parameter(i + 1)->setValue(QString::fromUtf8(texts[i]));
    // Position 3 is Black, which sends its own colour; that is why the read below expects (0, 0,
    // 0) though no colour was set.
    set->parameter(7)->setValue(std::int32_t(3));
    EXPECT_EQ(runEditorCommand(*set), std::vector<OSErr>{noErr});
    expectQueryNodeCases(sliceNodeTypes(), {{"GetSliceInfoByID",
                                             {{"id", I(6)}},
                                             {{"slice_type", I(0)},
                                              {"txt_cell", S("cell")},
                                              {"txt_name", S("Footer")},
                                              {"txt_url", S("https://example.org/")},
                                              {"txt_target", S("_self")},
                                              {"txt_msg", S("hello")},
                                              {"txt_alt", S("a footer")},
                                              {"back_type", I(3)},
                                              {"back_color", Color(0, 0, 0)}}}});
    // Clear Slices in the plug-in: nothing is left to count.
    EXPECT_EQ(runPluginCommand(described("ClearSlices")), std::vector<OSErr>{noErr});
    // An answered 0, not a refused one: the document is still open and has no slices left.
    expectQueryNodeCases(sliceNodeTypes(), {{"GetSlicesCount", {}, {{"count", I(0)}}}});
}

TEST(SliceNodesInTheEditor, WithoutAHostCommandsReportBWerOnceAndGettersRefuseTheirFallback)
{
    // Suites cached by an earlier test are dropped before the pointer is cleared, so the nodes
    // below find no host by either way.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (const NodeDescription& d : sliceNodeTypes()) {
        SCOPED_TRACE(d.identifier);
        if (d.isCommand()) {
            const auto node = prototypeFromDescription(d)->clone(false);
            // Declared outside the macro, because the assignment happens inside the block
            // EXPECT_NO_THROW opens and the result is needed after it.
            std::vector<OSErr> reports;
            EXPECT_NO_THROW(reports = runEditorCommand(*node));
            // Divide Slice with None in both lists plays nothing at all.
            EXPECT_EQ(reports, std::vector<OSErr>{d.identifier == "DivideSlice" ? noErr : kErrBWer});
        }
    }
    // The fallbacks differ by node: 0 for a count, -1 for an index, a side or a type, an empty
    // text, and false. A reader is refused all of them.
    expectQueryNodeCases(sliceNodeTypes(),
                         {refusedQueryCase("GetSlicesCount", {}, {{"count", I(0)}}),
                          refusedQueryCase("GetSliceIndexByID", {{"id", I(1)}}, {{"index", I(-1)}}),
                          refusedQueryCase("GetSliceBoundsByID", {{"id", I(1)}}, {{"h", I(-1)}}),
                          refusedQueryCase("GetSliceInfoByIndex", {}, {{"txt_name", S("")}, {"back_type", I(-1)}}),
                          refusedQueryCase("IsUserSliceByIndex", {}, {{"result", B(false)}})});
}

// With no document nothing could be asked: the count and every slice getter
// refuse; a document without slices answers a count of 0.
TEST(SliceGetters, WithoutADocumentEveryGetterIsRefused)
{
    {
        // The inner block ends this session before the next one is created, so the two hosts never
        // exist side by side.
        AsynchronousHost session;
        expectQueryNodeCases(sliceNodeTypes(),
                             {refusedQueryCase("GetSlicesCount", {}, {{"count", I(0)}}),
                              refusedQueryCase("GetSliceIDByIndex", {}, {{"id", I(0)}}),
                              refusedQueryCase("GetSliceInfoByID", {{"id", I(1)}}, {{"slice_type", I(-1)}}),
                              refusedQueryCase("IsAutoSliceByIndex", {}, {{"result", B(false)}}),
                              refusedQueryCase("IsLayerSliceByID", {{"id", I(1)}}, {{"result", B(false)}})});
    }
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), R"({"documents": [{"name": "Plain"}]})", error)) << error;
    // The count is 0 as in the first case above, but now it is an answer: a document was there to
    // be asked.
    expectQueryNodeCases(sliceNodeTypes(), {{"GetSlicesCount", {}, {{"count", I(0)}}}});
}
