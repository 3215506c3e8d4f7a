// The history, guide and document node types: their descriptions against the
// folder's fixture, every command played and every getter read through both
// programs' node models against a document with a history and guides, New
// Guide counted by Get Guides Count, Undo moving the host's current state,
// the skip request, and the editor without a host.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "catalogue/layers/LayersNodeTypes.h"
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

namespace {

// One snapshot, then seven states with "S4" current (position 5 from 0) and
// "S1" the brush source; a vertical guide at 120 and a horizontal one at 40.
const char kDocument[] = R"({"documents": [{"name": "Doc", "width": 400, "height": 300,
    "history": {"snapshots": ["Snap"], "states": ["Open", "S1", "S2", "S3", "S4", "S5", "S6"],
                "current": "S4", "brushSource": "S1"},
    "guides": [{"position": 120, "vertical": true}, {"position": 40}]}]})";

// Fills the host from the fixture text, by default the document with the history and guides. It
// returns void because gtest's fatal assertions need that, and a failed ASSERT_TRUE leaves only
// this function: the calling test goes on with whatever the host then holds, so read the printed
// error before the later failures.
void load(MemHost& host, const char* json = kDocument)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, json, error)) << error;
}

// The reference names the current state as a property of the history, not by index or ID. It is an
// inner line, indented by two spaces, so a case has to put the opening line with its key ('null',
// 'From' or 'Usng') in front of it.
const std::string kCurrentState = "  'HstS' property 'CrnH'\n";
// Comes second in a reference, after the element it contains: a guide by index reads "'Gd  ' index
// 1" first and this line after it. The order is part of the compared text.
const std::string kTargetDocument = "  'Dcmn' enumerated 'Ordn' 'Trgt'\n";

// Builds the whole text of a Make event for a guide. The position is needed twice, inside the
// guide object and again as "guideUserValue", and the cases expect the same number in both places.
std::string guideOf(const char* position, const char* orientation, const char* target, const char* color)
{
    // The colour's first line takes its two spaces from the literal before it, so the colour
    // passed in starts without an indent, indents its other lines itself and ends with a line
    // break.
    return std::string("'Nw  ' Objc 'Gd  '\n  'Pstn' UntF '#Pxl' ") + position + "\n  'Ornt' enum 'Ornt' '" +
           orientation + "'\n  'Knd ' enum 'Knd ' 'Dcmn'\n  " + color +
           "  'null' obj \n    'Dcmn' enumerated 'Ordn' 'Trgt'\n'null' obj \n  'Gd  ' class\n"
           "\"guideTarget\" enum \"guideTarget\" \"" +
           target + "\"\n\"guideUserValue\" UntF '#Pxl' " + position + "\n";
}

// The first component is 0 here and also in the case that sets a red colour with alpha 128, so the
// alpha of the input does not show up in the guide.
const char kWhiteGuide[] = "'GdCA' long 0\n  'GdCR' long 255\n  'GdCG' long 255\n  'GdCB' long 255\n";

// The target carries its own line break, because an artboard target brings a second line with its
// index while the canvas target is one line. The parts are the column, row and margin lines, which
// come and go with the node's switches; the colour and 'Cntr' close the layout in every case.
std::string layoutOf(const std::string& target, const std::string& parts)
{
    return "\"guideTarget\" enum \"guideTarget\" " + target +
           "\"replace\" bool true\n\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n"
           "\"guideLayout\" Objc \"guideLayout\"\n" +
           parts +
           "  'GdCA' long 0\n  'GdCR' long 255\n  'GdCG' long 255\n  'GdCB' long 255\n  'Cntr' bool false\n";
}

// The layout of a node left at its defaults: one column and one row with gutters of 20 and four
// margins of 0, but no width lines. A "colWidth" line appears once a case sets a width of 0.5,
// while a row width of 0.00005 still writes none.
const std::string kDefaultParts =
    "  \"colCount\" long 1\n  \"colGutter\" UntF '#Pxl' 20\n  \"rowCount\" long 1\n"
    "  \"rowGutter\" UntF '#Pxl' 20\n  \"marginTop\" UntF '#Pxl' 0\n"
    "  \"marginLeft\" UntF '#Pxl' 0\n  \"marginBottom\" UntF '#Pxl' 0\n"
    "  \"marginRight\" UntF '#Pxl' 0\n";

// A new document: its name and artboard keys, then its mode, size, pixel
// factor, contents and depth.
std::string newDocument(const std::string& head, const std::string& tail)
{
    // The pieces are joined with no separator, so both the head and the tail must end with a line
    // break. The empty guide list and the profile "none" are expected for every colour mode the
    // cases use.
    return "'Nw  ' Objc 'Dcmn'\n" + head + "  \"autoPromoteBackgroundLayer\" bool false\n" + tail +
           "  \"profile\" TEXT \"none\"\n  'Gdes' VlLs\n";
}

// Serves the documents that keep the default size and resolution, since 640, 480 and 72 are fixed
// here; the "Flyer" case changes them and spells its lines out. The factor and depth are passed as
// text because the comparison is on the printed descriptor, where 1.33 must read exactly so.
std::string documentTail(const char* mode, const char* pixelScale, const std::string& contents, const char* depth)
{
    return std::string("  'Md  ' type '") + mode +
           "'\n  'Wdth' UntF '#Rlt' 640\n  'Hght' UntF '#Rlt' 480\n  'Rslt' UntF '#Rsl' 72\n"
           "  \"pixelScaleFactor\" doub " +
           pixelScale + "\n" + contents + "  'Dpth' long " + depth + "\n";
}

// The name key is expected even when the name is empty. With "artboard" false there is no
// "artboardList", which the case with an artboard has between this head and the mode.
const std::string kUnnamed = "  'Nm  ' TEXT \"\"\n  \"artboard\" bool false\n";
const std::string kBackgroundColor = "  'Fl  ' enum 'Fl  ' 'BckC'\n";
// Built from the two strings above, which must stay defined before it: objects of one source file
// are constructed in the order of their definitions, so moving this line up would read strings
// that do not exist yet.
const std::string kDefaultDocument = newDocument(kUnnamed, documentTail("RGBM", "1", kBackgroundColor, "8"));

// Gives the Set event for one of the application's two current colours: 'FrgC' for the foreground,
// 'BckC' for the background. The components are printed as doubles from 0 to 255.
std::string currentColor(const char* which, const char* red, const char* green, const char* blue)
{
    return std::string("'null' obj \n  'Clr ' property '") + which + "'\n'T   ' Objc 'RGBC'\n  'Rd  ' doub " + red +
           "\n  'Grn ' doub " + green + "\n  'Bl  ' doub " + blue + "\n";
}

// A state is addressed through the class 'SnpS' whether it is a snapshot or an ordinary state,
// because the two share one numbering. The element is the rest of the line, such as "index 3" or
// "name \"S2\"".
std::string stateRef(const std::string& element)
{
    return "'null' obj \n  'SnpS' " + element + "\n";
}

// Two references in one event: the target is the brush source property 'HstB' of the history, and
// 'T   ' points to the state it is set to. Swapping them would describe another command.
std::string brushTo(const std::string& element)
{
    return "'null' obj \n  'HstS' property 'HstB'\n'T   ' obj \n  'SnpS' " + element + "\n";
}

} // namespace

TEST(HistoryNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(historyNodeTypes(), "history");
}

// A row holds the node, the inputs it sets, a dialog setting, and then the event, dialog option
// and descriptor text expected. Setting 0 goes with the silent option and 1 with the displayed
// one. Inputs a row leaves out stay at their defaults, so the rows with empty braces also pin
// those defaults.
TEST(HistoryCommands, EachPlaysItsEventInBothPrograms)
{
    // Shared by the three New Snapshot rows: a snapshot is made from the current state. After it
    // come the name, written even when empty, and 'Usng', which follows the "from" list: 0 gives
    // 'FllD', 1 gives 'Mrg2' and 2 gives 'CrrL'.
    const std::string snapshotHead = "'null' obj \n  'SnpS' class\n'From' obj \n" + kCurrentState;
    // In the "Flyer" row the artboard keeps 720 by 360 pixels, while the document's size is
    // converted to points: 720 * 72 / 144 = 360 wide and 360 * 72 / 144 = 180 high. For Clear
    // Guides the list value chooses the event itself and the descriptor stays empty. In the last
    // New Guide Layout row the column width of 9 is dropped, because columns are switched off.
    const std::vector<CommandNodeCase> cases = {
        {"CreateDocument", {}, 0, kEventMake, kDialogSilent, kDefaultDocument},
        {"CreateDocument", {}, 1, kEventMake, kDialogDisplay, kDefaultDocument},
        // An artboard of the canvas in pixels, the size in points at 144 per
        // inch; Grayscale (32 bit), a custom colour, Anamorphic 2:1.
        {"CreateDocument",
         {{"name", S("Flyer")},
          {"width", D(720)},
          {"height", D(360)},
          {"art", B(true)},
          {"resolution", D(144)},
          {"depth", I(3)},
          {"back_contents", I(4)},
          {"custom_back_color", Color(RgbaChannels{10, 20, 30, 128})},
          {"pixel_scale", I(6)}},
         0,
         kEventMake,
         kDialogSilent,
         newDocument("  'Nm  ' TEXT \"Flyer\"\n  \"artboard\" bool true\n  \"artboardList\" VlLs\n"
                     "    [0] Objc \"artboard\"\n      \"artboardRect\" Objc \"classFloatRect\"\n"
                     "        'Top ' doub 0\n        'Left' doub 0\n        'Btom' doub 360\n"
                     "        'Rght' doub 720\n",
                     "  'Md  ' type 'Grys'\n  'Wdth' UntF '#Rlt' 360\n  'Hght' UntF '#Rlt' 180\n"
                     "  'Rslt' UntF '#Rsl' 144\n  \"pixelScaleFactor\" doub 2\n  'Fl  ' enum 'Fl  ' 'Clr '\n"
                     "  'FlCl' Objc 'RGBC'\n    'Rd  ' doub 10\n    'Grn ' doub 20\n    'Bl  ' doub 30\n"
                     "  'Dpth' long 32\n")},
        // Lab Color (16 bit) and DVCPRO HD 1080 (1.5): the last two factors
        // are not in ascending order; the colour goes only with Custom.
        {"CreateDocument",
         {{"depth", I(10)},
          {"pixel_scale", I(7)},
          {"back_contents", I(3)},
          {"custom_back_color", Color(1, 2, 3)}},
         0,
         kEventMake,
         kDialogSilent,
         newDocument(kUnnamed, documentTail("LbCM", "1.5", "  'Fl  ' enum 'Fl  ' 'Trns'\n", "16"))},
        {"CreateDocument",
         {{"depth", I(0)}, {"pixel_scale", I(1)}, {"back_contents", I(0)}},
         0,
         kEventMake,
         kDialogSilent,
         newDocument(kUnnamed, documentTail("BtmM", "0.91", "  'Fl  ' enum 'Fl  ' 'Wht '\n", "1"))},
        {"CreateDocument",
         {{"depth", I(8)}, {"pixel_scale", I(4)}, {"back_contents", I(1)}},
         0,
         kEventMake,
         kDialogSilent,
         newDocument(kUnnamed, documentTail("CMYM", "1.33", "  'Fl  ' enum 'Fl  ' 'Blck'\n", "16"))},
        {"CloseDocument", {}, 0, kEventClose, kDialogSilent, "'Svng' enum 'YsN ' 'N   '\n"},
        {"CloseDocument", {}, 1, kEventClose, kDialogDisplay, "'Svng' enum 'YsN ' 'N   '\n"},
        {"ClearHistory",
         {},
         0,
         kEventClear,
         kDialogSilent,
         "'null' obj \n  'Prpr' property 'HsSt'\n" + kTargetDocument},
        {"NewDocumentFromCurrentState",
         {},
         0,
         kEventMake,
         kDialogSilent,
         "'null' obj \n  'Dcmn' class\n'Usng' obj \n" + kCurrentState},
        {"ClearGuides", {}, 0, "clearAllGuides", kDialogSilent, ""},
        {"ClearGuides", {{"clear_type", I(1)}}, 0, "clearSelectedArtboardGuides", kDialogSilent, ""},
        {"ClearGuides", {{"clear_type", I(2)}}, 0, "clearCanvasGuides", kDialogSilent, ""},
        {"NewSnapshot",
         {},
         0,
         kEventMake,
         kDialogSilent,
         snapshotHead + "'Nm  ' TEXT \"\"\n'Usng' enum 'HstS' 'FllD'\n"},
        {"NewSnapshot",
         {{"name", S("Kept")}, {"from", I(1)}},
         1,
         kEventMake,
         kDialogDisplay,
         snapshotHead + "'Nm  ' TEXT \"Kept\"\n'Usng' enum 'HstS' 'Mrg2'\n"},
        {"NewSnapshot",
         {{"from", I(2)}},
         0,
         kEventMake,
         kDialogSilent,
         snapshotHead + "'Nm  ' TEXT \"\"\n'Usng' enum 'HstS' 'CrrL'\n"},
        {"DeleteCurrentHistoryState", {}, 0, kEventDelete, kDialogSilent, "'null' obj \n" + kCurrentState},
        {"DeleteGuideByIndex",
         {},
         0,
         kEventDelete,
         kDialogSilent,
         "'null' obj \n  'Gd  ' index 1\n" + kTargetDocument},
        {"DeleteGuideByIndex",
         {{"index", I(2)}},
         0,
         kEventDelete,
         kDialogSilent,
         "'null' obj \n  'Gd  ' index 2\n" + kTargetDocument},
        {"DeleteGuideByID",
         {{"id", I(2)}},
         0,
         kEventDelete,
         kDialogSilent,
         "'null' obj \n  'Gd  ' identifier 2\n" + kTargetDocument},
        {"NewGuide",
         {},
         0,
         kEventMake,
         kDialogSilent,
         guideOf("0", "Hrzn", "guideTargetCanvas", kWhiteGuide)},
        {"NewGuide",
         {{"position", D(-40.5)},
          {"orientation", I(2)},
          {"align", I(5)},
          {"color", Color(RgbaChannels{255, 0, 0, 128})}},
         1,
         kEventMake,
         kDialogDisplay,
         guideOf("-40.5", "Vrtc", "guideTargetSelectedArtboard",
                 "'GdCA' long 0\n  'GdCR' long 255\n  'GdCG' long 0\n  'GdCB' long 0\n")},
        {"NewGuideLayout",
         {},
         0,
         "newGuideLayout",
         kDialogSilent,
         layoutOf("\"guideTargetArtboardIndex\"\n\"artboardIndex\" long 0\n", kDefaultParts)},
        {"NewGuideLayout",
         {{"target", I(3)}, {"col_width", D(0.5)}, {"rows", B(false)}, {"margin", B(false)}},
         1,
         "newGuideLayout",
         kDialogDisplay,
         layoutOf("\"guideTargetCanvas\"\n",
                  "  \"colCount\" long 1\n  \"colWidth\" UntF '#Pxl' 0.5\n  \"colGutter\" UntF '#Pxl' 20\n")},
        {"NewGuideLayout",
         {{"target", I(0)},
          {"art_index", I(2)},
          {"cols", B(false)},
          {"col_width", D(9)},
          {"row_width", D(0.00005)},
          {"margin", B(false)}},
         0,
         "newGuideLayout",
         kDialogSilent,
         layoutOf("\"guideTargetArtboardIndex\"\n\"artboardIndex\" long 2\n",
                  "  \"rowCount\" long 1\n  \"rowGutter\" UntF '#Pxl' 20\n")},
        {"NewGuidesFromShape", {}, 0, "newGuidesFromTarget", kDialogSilent, ""},
        // The colour goes without its alpha.
        {"SetCurrentColor", {}, 0, kEventSet, kDialogSilent, currentColor("FrgC", "0", "0", "0")},
        {"SetCurrentColor",
         {{"color_type", I(1)}, {"color", Color(RgbaChannels{255, 0, 0, 128})}},
         0,
         kEventSet,
         kDialogSilent,
         currentColor("BckC", "255", "0", "0")},
        // A count below 1 undoes or redoes one step; 4 steps back in one command.
        {"Undo", {}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset -1\n"},
        {"Undo", {{"count", I(-3)}}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset -1\n"},
        {"Undo", {{"count", I(4)}}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset -4\n"},
        {"Redo", {}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset 1\n"},
        {"Redo", {{"count", I(2)}}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'HstS' offset 2\n"},
        // An index or ID below 2 is 1.
        {"SelectHistoryStateByIndex", {}, 0, kEventSelect, kDialogSilent, stateRef("index 1")},
        {"SelectHistoryStateByIndex",
         {{"index", I(-2)}},
         0,
         kEventSelect,
         kDialogSilent,
         stateRef("index 1")},
        {"SelectHistoryStateByIndex", {{"index", I(3)}}, 0, kEventSelect, kDialogSilent, stateRef("index 3")},
        {"SelectHistoryStateByID", {{"id", I(0)}}, 0, kEventSelect, kDialogSilent, stateRef("identifier 1")},
        {"SelectHistoryStateByID", {{"id", I(4)}}, 0, kEventSelect, kDialogSilent, stateRef("identifier 4")},
        {"SelectHistoryStateByName",
         {{"name", S("S2")}},
         0,
         kEventSelect,
         kDialogSilent,
         stateRef("name \"S2\"")},
        {"SetHistoryBrushSourceByIndex", {{"index", I(0)}}, 0, kEventSet, kDialogSilent, brushTo("index 1")},
        {"SetHistoryBrushSourceByID", {{"id", I(3)}}, 0, kEventSet, kDialogSilent, brushTo("identifier 3")},
        {"SetHistoryBrushSourceByName",
         {{"name", S("Snap")}},
         0,
         kEventSet,
         kDialogSilent,
         brushTo("name \"Snap\"")},
    };
    // The lambda fills in the default document; a plain pointer to load would not carry its
    // default argument.
    expectCommandNodeCases(historyNodeTypes(), cases, [](MemHost& host) { load(host); });
}

// Snapshots and states share one numbering that starts at 1 with the snapshots: "Snap" is 1,
// "Open" 2, "S1" 3, "S4" 6 and "S6" 8. So the states count is 1 + 7 = 8, and the IDs in this
// fixture run the same way.
TEST(HistoryGetters, ReadTheHistoryAndTheGuides)
{
    // The query helper is not handed the host, so this object has to stay alive until the helper
    // returns.
    AsynchronousHost session;
    load(session.host());
    // The empty alternative of a node value, standing for an output that gives no value at all, as
    // opposed to a fallback such as -1 or an empty name.
    const NodeValue none = std::monostate();
    // A row holds the node, its inputs and the outputs expected; a further list, where present, is
    // what the plug-in gives instead of the editor's fallback. For the name "None" the editor
    // gives ID -1 and the plug-in no ID. Note the orientation: the getters answer 0 for the
    // vertical guide at 120 and 1 for the horizontal one at 40, whereas New Guide takes 2 for
    // vertical.
    expectQueryNodeCases(
        historyNodeTypes(),
        {
            {"GetHistoryStatesCount", {}, {{"count", I(8)}}},
            {"GetSnapshotsCount", {}, {{"count", I(1)}}},
            {"GetHistoryStateNameByIndex", {{"index", I(2)}}, {{"name", S("Open")}}},
            {"GetHistoryStateNameByIndex", {}, {{"name", S("S4")}}},
            {"GetHistoryStateNameByID", {{"id", I(1)}}, {{"name", S("Snap")}}},
            {"GetHistoryStateIDByIndex", {{"index", I(3)}}, {{"id", I(3)}}},
            {"GetHistoryStateIDByName", {{"name", S("S6")}}, {{"id", I(8)}}},
            {"GetHistoryStateIndexByID", {{"id", I(7)}}, {{"index", I(7)}}},
            {"GetHistoryStateIndexByID", {}, {{"index", I(6)}}},
            {"GetHistoryStateIndexByName", {{"name", S("S1")}}, {{"index", I(3)}}},
            {"GetHistoryStateInfoByIndex",
             {{"index", I(1)}},
             {{"snap", B(true)}, {"source", B(false)}, {"current", B(false)}}},
            // The current state: -1.
            {"GetHistoryStateInfoByIndex",
             {},
             {{"snap", B(false)}, {"source", B(false)}, {"current", B(true)}}},
            {"GetHistoryStateInfoByID",
             {{"id", I(3)}},
             {{"snap", B(false)}, {"source", B(true)}, {"current", B(false)}}},
            {"GetHistoryStateInfoByName",
             {{"name", S("S4")}},
             {{"snap", B(false)}, {"source", B(false)}, {"current", B(true)}}},
            // Index 0 and a name no state has: the fallbacks, in the plug-in no value.
            {"GetHistoryStateNameByIndex", {{"index", I(0)}}, {{"name", S("")}}, {{"name", none}}},
            {"GetHistoryStateIDByName", {{"name", S("None")}}, {{"id", I(-1)}}, {{"id", none}}},
            {"GetHistoryStateIndexByName", {{"name", S("None")}}, {{"index", I(-1)}}, {{"index", none}}},
            {"GetHistoryStateInfoByName",
             {{"name", S("None")}},
             {{"snap", B(false)}, {"source", B(false)}, {"current", B(false)}},
             {{"snap", none}, {"source", none}, {"current", none}}},
            {"GetGuidesCount", {}, {{"count", I(2)}}},
            {"GetGuideInfoByIndex", {{"index", I(1)}}, {{"id", I(1)}, {"orient", I(0)}, {"pos", D(120.0)}}},
            // An index below 1 reads guide 1.
            {"GetGuideInfoByIndex", {{"index", I(-3)}}, {{"id", I(1)}, {"orient", I(0)}, {"pos", D(120.0)}}},
            {"GetGuideInfoByID", {{"id", I(2)}}, {{"index", I(2)}, {"orient", I(1)}, {"pos", D(40.0)}}},
            // Past the last guide, and ID 0: no guide to answer, every value refused.
            {"GetGuideInfoByIndex", {{"index", I(3)}}, {{"id", I(-1)}, {"orient", I(-1)}, {"pos", D(0.0)}},
             refusedOutputs({{"id", none}, {"orient", none}, {"pos", none}})},
            {"GetGuideInfoByID", {}, {{"index", I(-1)}, {"orient", I(-1)}, {"pos", D(0.0)}},
             refusedOutputs({{"index", none}, {"orient", none}, {"pos", none}})},
        });
}

// A fixture document given no history was opened: its one state is "Open".
// No guides is an answered count of 0.
TEST(HistoryGetters, WithoutAGivenHistoryADocumentHasItsOpenStateAndNoGuides)
{
    AsynchronousHost session;
    load(session.host(), R"({"documents": [{"name": "Plain"}]})");
    // No row has a separate list for the plug-in, so both programs must give the 0 as a real
    // answer and not as a missing value. Snapshots are part of the states count, so 1 and 0
    // together mean a single ordinary state.
    expectQueryNodeCases(historyNodeTypes(), {
                                                 {"GetHistoryStatesCount", {}, {{"count", I(1)}}},
                                                 {"GetSnapshotsCount", {}, {{"count", I(0)}}},
                                                 {"GetHistoryStateNameByIndex", {}, {{"name", S("Open")}}},
                                                 {"GetGuidesCount", {}, {{"count", I(0)}}},
                                             });
}

// A document made by Create Document has a history as the image editor's
// do: "New", a state for each command played on it, snapshots before them;
// Undo, Redo, Select History State By Name, Clear History and New Document
// From Current State work on it, in both programs; closing a document adds
// no state to the one left active.
TEST(HistoryCommands, ADocumentMadeByCreateDocumentHasAHistoryTheCommandsWorkOn)
{
    const std::vector<NodeDescription> types = historyNodeTypes();
    for (const bool plugin : {false, true}) {
        SCOPED_TRACE(plugin ? "plug-in" : "editor");
        // Made inside the loop so that the second program does not inherit the first one's
        // documents. No fixture is loaded: Create Document makes the first document, which the
        // count of documents further down relies on.
        AsynchronousHost session;
        // Comparing with a list of exactly one noErr also catches a command that reports twice or
        // not at all.
        const auto run = [&](const char* identifier, std::vector<std::pair<std::string, NodeValue>> inputs = {}) {
            SCOPED_TRACE(identifier);
            EXPECT_EQ(runCommandWithInputs(takeDescribed(types, identifier), inputs, {}, plugin),
                      std::vector<OSErr>{noErr});
        };
        // The first number includes the snapshots, so the ordinary states are the first less the
        // second. The name is read without an index, which means the current state.
        const auto expectStates = [&](std::int32_t count, std::int32_t snapshots, const char* current) {
            expectQueryNodeCases(types, {{"GetHistoryStatesCount", {}, {{"count", I(count)}}},
                                         {"GetSnapshotsCount", {}, {{"count", I(snapshots)}}},
                                         {"GetHistoryStateNameByIndex", {}, {{"name", S(current)}}}});
        };
        run("CreateDocument", {{"name", S("Made")}});
        // Making the document is itself the first state, so the history is never empty.
        expectStates(1, 0, "New");
        run("NewGuide");
        run("NewGuide");
        // Two equal commands give two states of the same name, 1 + 2 = 3; they are not merged.
        expectStates(3, 0, "New Guide");
        run("NewSnapshot", {{"name", S("Kept")}});
        // The snapshot raises the total from 3 to 4 but does not become the current state.
        expectStates(4, 1, "New Guide");
        run("Undo", {{"count", I(2)}});
        // Two steps back pass both guides. The undone states are still there, so the total stays 4
        // and Redo has somewhere to go.
        expectStates(4, 1, "New");
        run("Redo");
        expectStates(4, 1, "New Guide");
        // The snapshot was made last and still has index 1, because snapshots are numbered before
        // the states.
        expectQueryNodeCases(types, {{"GetHistoryStateIndexByName", {{"name", S("Kept")}}, {{"index", I(1)}}}});
        run("SelectHistoryStateByName", {{"name", S("New")}});
        expectStates(4, 1, "New");
        // A command after an undone state drops the states after it.
        run("NewGuide");
        // One snapshot, "New" and the new guide make 3: both undone guides are gone, and one was
        // added.
        expectStates(3, 1, "New Guide");
        run("ClearHistory");
        // Clearing keeps the current state and the snapshot, 1 + 1 = 2, and drops "New".
        expectStates(2, 1, "New Guide");
        run("NewDocumentFromCurrentState");
        // These numbers belong to the new document, which is now active. Its only state takes the
        // name of the state it was made from, and the snapshot stays behind with the first
        // document.
        expectStates(1, 0, "New Guide");
        // The document made at the start and the one made from its state: the command opens a
        // second document and leaves the first one open.
        EXPECT_EQ(session.host().documents().documents().size(), 2u);
        // Closing it adds no state to the document that is active again.
        run("CloseDocument");
        // The same numbers as after Clear History. Were closing recorded as a state, the total
        // would be 3.
        expectStates(2, 1, "New Guide");
    }
}

// A transparent document, New Layer "L1", a snapshot, two more layers, Undo
// and the snapshot by name, read after each step by Get Layers Count and Get
// Layer Name By Index -1 (the current layer), in both programs: each step
// back puts the document of its state back.
TEST(HistoryCommands, UndoAndASnapshotPutTheDocumentOfTheirStateBack)
{
    // Not const, because the layer commands and the layer getters live in other catalogue folders
    // and are added to the history types below.
    std::vector<NodeDescription> types = historyNodeTypes();
    // The list is taken by value on purpose: the elements of an initializer list are const, so the
    // descriptions could not be moved out through a reference to them.
    for (std::vector<NodeDescription> more : {newLayerNodeTypes(), getterNodeTypes()})
        for (NodeDescription& type : more)
            types.push_back(std::move(type));
    for (const bool plugin : {false, true}) {
        SCOPED_TRACE(plugin ? "plug-in" : "editor");
        AsynchronousHost session;
        // Plays one command, then reads the layers back through the getters. The count and the
        // current layer's name are checked together, since a history that moved only its marker
        // would leave the layers as they were.
        const auto step = [&](const char* identifier, std::vector<std::pair<std::string, NodeValue>> inputs,
                              std::int32_t count, const char* current) {
            SCOPED_TRACE(identifier);
            EXPECT_EQ(runCommandWithInputs(takeDescribed(types, identifier), inputs, {}, plugin),
                      std::vector<OSErr>{noErr});
            expectQueryNodeCases(types,
                                 {{"GetLayersCount", {}, {{"count", I(count)}}},
                                  {"GetLayerNameByIndex", {{"index", I(-1)}}, {{"name", S(current)}}}});
        };
        // Item 3 is transparent contents, so the document starts with an ordinary layer, "Layer
        // 1", which counts as 1.
        step("CreateDocument", {{"name", S("Made")}, {"back_contents", I(3)}}, 1, "Layer 1");
        step("NewLayer", {{"name", S("L1")}}, 2, "L1");
        // Taken while there are two layers. A snapshot changes nothing in the document, so the
        // count and the current layer stay.
        step("NewSnapshot", {{"name", S("Snap 1")}}, 2, "L1");
        step("NewLayer", {{"name", S("L2")}}, 3, "L2");
        step("NewLayer", {{"name", S("L3")}}, 4, "L3");
        // Takes back only the last New Layer: "L3" goes, and "L2" is current again.
        step("Undo", {}, 3, "L2");
        // Goes from three layers to the two that the snapshot holds, with "L1" current as it was
        // then.
        step("SelectHistoryStateByName", {{"name", S("Snap 1")}}, 2, "L1");
        // The first state of that name: the one after "L1" was made.
        step("SelectHistoryStateByName", {{"name", S("New Layer")}}, 2, "L1");
    }
}

// New Guide, then Get Guides Count counts one more; Undo moves the host's
// current state back, and a name no state has is the host's error.
TEST(HistoryCommands, NewGuideCountsOneMoreAndUndoMovesTheCurrentState)
{
    AsynchronousHost session;
    load(session.host());
    ensureApplication();
    ensureParameterTypes();
    // Runs a node in the editor only, with its default inputs. A fresh clone is used for each
    // call, so constants or results of an earlier run cannot carry over.
    const auto run = [](const char* identifier) {
        return runEditorCommand(
            *prototypeFromDescription(takeDescribed(historyNodeTypes(), identifier))->clone(false));
    };
    EXPECT_EQ(run("NewGuide"), std::vector<OSErr>{noErr});
    // The fixture's two guides and the new one.
    expectQueryNodeCases(historyNodeTypes(), {{"GetGuidesCount", {}, {{"count", I(3)}}}});
    // The guide is a new state after S4, which drops S5 and S6.
    const HostHistory& history = *session.host().documents().active()->history;
    // The host's list holds the snapshot too: 8 entries less S5 and S6, plus the new state, make
    // 7. Positions here start at 0, so the new state is 6, where the getters would say 7.
    EXPECT_EQ(history.states.size(), 7u);
    EXPECT_EQ(history.current, 6u);
    EXPECT_EQ(run("Undo"), std::vector<OSErr>{noErr});
    // Back on S4, position 5.
    EXPECT_EQ(history.current, 5u);
    expectQueryNodeCases(historyNodeTypes(), {{"GetHistoryStateNameByIndex", {}, {{"name", S("S4")}}}});

    // The name input is left at its default, which no state of the fixture carries.
    const std::vector<OSErr> reports = run("SelectHistoryStateByName");
    // Fatal, because reading the first report of an empty list below would be undefined.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], noErr);
    // A selection that fails must leave the current state where it was.
    EXPECT_EQ(history.current, 5u);
}

// List values outside their items, as a file may hold them (a stored value
// goes on as it is; a linked one is held to the items): any depth is RGB at
// 8 bits, any background the background colour, any pixel aspect ratio
// square; any colour type but 0 the background colour.
TEST(HistoryCommands, StoredListValuesOutsideTheItemsFallBack)
{
    const struct
    {
        const char* identifier;
        // Inputs are addressed by position here, not by key: 5 is the depth, 6 the background
        // contents and 8 the pixel aspect ratio of Create Document, and 0 the colour type of Set
        // Current Color. Reordering a node's inputs means changing these numbers.
        int port;
        // Taken from both ends: 11 is one past the depth item 10 that the command cases use, and
        // -1 is a negative position, which must not be used to index a table.
        std::int32_t stored;
        DescriptorEventID event;
        std::string descriptor;
    } cases[] = {
        {"CreateDocument", 5, 11, kEventMake, kDefaultDocument},
        {"CreateDocument", 5, -1, kEventMake, kDefaultDocument},
        {"CreateDocument", 6, 7, kEventMake, kDefaultDocument},
        {"CreateDocument", 8, 9, kEventMake, kDefaultDocument},
        {"SetCurrentColor", 0, 5, kEventSet, currentColor("BckC", "0", "0", "0")},
        {"SetCurrentColor", 0, -1, kEventSet, currentColor("BckC", "0", "0", "0")},
    };
    const std::vector<NodeDescription> types = historyNodeTypes();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.identifier) + " " + std::to_string(c.stored));
        // A new host for each case, so that the event taken below can only come from this run.
        AsynchronousHost session;
        load(session.host());
        NeutralNodeDouble node(takeDescribed(types, c.identifier));
        node.setSide(NodeSide::Plugin);
        // Sets the value as a stored constant, the path on which it is not held to the list's
        // items. A failure here ends the whole test, so later cases would not run.
        ASSERT_TRUE(node.setConstant(c.port, I(c.stored)));
        node.execute(false);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        // The same text as for a node left at its defaults, which shows that the odd value neither
        // leaks into the descriptor nor stops the command.
        EXPECT_EQ(session.takePlayed(c.event, kDialogSilent), c.descriptor);
    }
}

// Create Document, then Set Current Color: the host holds the new document,
// active, and the colour as the application's background colour.
TEST(HistoryCommands, CreateDocumentMakesTheDocumentTheHostHolds)
{
    AsynchronousHost session;
    load(session.host());
    ensureApplication();
    ensureParameterTypes();
    NeutralNodeDouble make(takeDescribed(historyNodeTypes(), "CreateDocument"));
    ASSERT_TRUE(make.setConstant(0, S("Made")));
    // A width in pixels. With the resolution of 144 set next, the host should hold 288 * 72 / 144
    // = 144 points, which the check on widthPoints expects.
    ASSERT_TRUE(make.setConstant(1, D(288)));
    ASSERT_TRUE(make.setConstant(4, D(144)));
    // Item 5 of the depth list is a 16 bit one, as the check on the depth shows.
    ASSERT_TRUE(make.setConstant(5, I(5)));
    make.execute(false);
    EXPECT_EQ(make.reports(), std::vector<OSErr>{noErr});
    // The fixture's document was active before, so finding "Made" here also shows that the new
    // document took its place.
    const HostDocument* made = session.host().documents().active();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, u"Made");
    EXPECT_DOUBLE_EQ(made->widthPoints, 144.0);
    EXPECT_DOUBLE_EQ(made->resolution, 144.0);
    EXPECT_EQ(made->depth, 16);
    // The fixture's document and the new one; making a document does not replace the open one.
    EXPECT_EQ(session.host().documents().documents().size(), 2u);

    NeutralNodeDouble color(takeDescribed(historyNodeTypes(), "SetCurrentColor"));
    // Colour type 1 is the background colour.
    ASSERT_TRUE(color.setConstant(0, I(1)));
    ASSERT_TRUE(color.setConstant(1, Color(12, 34, 56)));
    color.execute(false);
    EXPECT_EQ(color.reports(), std::vector<OSErr>{noErr});
    const HostValue* background = session.host().application().properties.find(kKeyBackgroundColor);
    // The lookup gives null for a missing key, so the pointer is tested before its object. The
    // same is done for the three components before they are read.
    ASSERT_TRUE(background && background->object);
    const HostDescriptor& rgb = *background->object;
    ASSERT_TRUE(rgb.find(kKeyRed) && rgb.find(kKeyGreen) && rgb.find(kKeyBlue));
    // Exact comparison is sound, because whole numbers of this size are held exactly in a double.
    EXPECT_EQ(rgb.find(kKeyRed)->number, 12.0);
    EXPECT_EQ(rgb.find(kKeyGreen)->number, 34.0);
    EXPECT_EQ(rgb.find(kKeyBlue)->number, 56.0);
    // The foreground colour was never written, so the command touched only the colour its type
    // names.
    EXPECT_EQ(session.host().application().properties.find(kKeyForegroundColor), nullptr);
}

// Run with the skip request, the history and document commands report 0 and
// play nothing; the guide commands play whatever the request.
TEST(HistoryCommands, TheSkipRequestSkipsTheHistoryCommandsOnly)
{
    ensureApplication();
    ensureParameterTypes();
    // Listed by hand: a history or document command added to the catalogue is covered by this test
    // only once it is named here.
    const char* skipping[] = {"CreateDocument",
                              "CloseDocument",
                              "ClearHistory",
                              "NewDocumentFromCurrentState",
                              "NewSnapshot",
                              "DeleteCurrentHistoryState",
                              "Undo",
                              "Redo",
                              "SelectHistoryStateByIndex",
                              "SelectHistoryStateByID",
                              "SelectHistoryStateByName",
                              "SetHistoryBrushSourceByIndex",
                              "SetHistoryBrushSourceByID",
                              "SetHistoryBrushSourceByName"};
    for (const char* identifier : skipping) {
        SCOPED_TRACE(identifier);
        for (bool plugin : {false, true}) {
            // A new host for each run, so that an empty list of plays speaks for this command
            // alone.
            AsynchronousHost session;
            load(session.host());
            const NodeDescription d = takeDescribed(historyNodeTypes(), identifier);
            EXPECT_FALSE(d.flag);
            // The last argument is the skip request, given to both programs. Only the way of
            // running differs: the plug-in takes the description, the editor a node cloned from
            // its prototype.
            const std::vector<OSErr> reports =
                plugin ? runPluginCommand(d, true)
                       : runEditorCommand(*prototypeFromDescription(d)->clone(false), true);
            // A skipped command still reports once, and with no error.
            EXPECT_EQ(reports, std::vector<OSErr>{noErr});
            // The report alone would look the same for a command that ran, so only the missing
            // play proves the skip.
            EXPECT_TRUE(session.host().plays().empty());
        }
    }
    // Run in the plug-in only, and the result itself is not compared: one report and one play are
    // enough to show that the request did not hold the command back.
    for (const char* identifier : {"ClearGuides", "DeleteGuideByIndex", "DeleteGuideByID"}) {
        SCOPED_TRACE(identifier);
        AsynchronousHost session;
        load(session.host());
        const NodeDescription d = takeDescribed(historyNodeTypes(), identifier);
        EXPECT_EQ(runPluginCommand(d, true).size(), 1u);
        EXPECT_EQ(session.host().plays().size(), 1u);
    }
}

TEST(HistoryNodesInTheEditor, WithoutAHostCommandsFailOnceAndGettersGiveTheirFallback)
{
    // The hosts of the other tests are local to them and gone when they end, so none is left here
    // whatever order the tests run in. Creating one in this test would defeat it.
    expectNodesWithoutAHost(historyNodeTypes(), false);
}
