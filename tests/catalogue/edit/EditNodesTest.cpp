// The Edit menu's and the layer command node types: their descriptions
// against the folder's fixture, each play through both programs' node models
// against the in-memory host (list values outside their tables, values
// outside an input's range), and the host's layers as Copy, Paste and
// Flatten Image leave them.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/edit/EditNodeTypes.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

namespace editNodesTest {
namespace {

// "A" (ID 2) is current; "T" (ID 3) is a text layer; the document has a
// selection and the clipboard holds pixels.
const char kDocument[] = R"({"documents": [{"name": "Poster", "selection": true,
    "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "T", "text": "Hello"}],
    "selected": ["A"]}], "clipboard": true})";

// Names the layer as the current one, not by ID or name, so the text does not depend on which
// layer the fixture selects. The space inside 'Lyr ' belongs to the four-character code and must
// stay.
const std::string kCurrentLayer = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

} // namespace
} // namespace editNodesTest

using namespace editNodesTest;

// Kept apart from the plays below: this test looks at what the node types declare and needs no
// host, so a failure here alone points to a description and not to an event.
TEST(EditNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(editNodeTypes(), "edit");
}

// Unlike the document cases, each row names its own host document in its last field. That lets the
// second Find and Replace row run on a document with a single selected text layer, while the
// others use kDocument with its selection and full clipboard. The event is either one of the
// constants or, as in "cafWorkspace" and "decontaminate", an identifier given as a string. Inputs
// that a row leaves out keep their defaults, so the rows without inputs pin those defaults: Stroke
// sends width 1 and a centred location, Fill sends the foreground at 100 percent.
TEST(EditNodes, EachPlaysItsEventInBothPrograms)
{
    // List inputs are positions that the node turns into codes: Fill with contents 2 and mode 3
    // sends 'Clr ' with its colour and 'Mltp', and contents 4 sends 'Ptrn' with a name. Numbers go
    // out as they come in, such as opacity 250, a scale width of -50 or a shift of 1e6, which the
    // text shows as 1000000. One input can change several keys: search_all set to false turns
    // "checkAll" to false and also the reference from 'Al  ' to 'Trgt'. A changed key, order or
    // default in a node shows up as a difference in these texts.
    expectCommandNodeCases(
        editNodeTypes(),
        {
            {"Copy", {}, 0, kEventCopy, kDialogSilent, "\"copyHint\" TEXT \"pixels\"\n", {}, kDocument},
            {"CopyMerged", {}, 0, kEventCopyMerged, kDialogSilent, "", {}, kDocument},
            {"Cut", {}, 0, kEventCut, kDialogSilent, "", {}, kDocument},
            {"Paste",
             {},
             0,
             kEventPaste,
             kDialogSilent,
             "'AntA' enum 'Annt' 'Anno'\n'As  ' type 'Pxel'\n",
             {}, kDocument},
            {"PasteInPlace", {}, 0, kEventPaste, kDialogSilent, "\"inPlace\" bool true\n", {}, kDocument},
            {"PasteInto", {}, 0, kEventPasteInto, kDialogSilent, "", {}, kDocument},
            {"PasteOutside", {}, 0, kEventPasteOutside, kDialogSilent, "", {}, kDocument},
            {"Clear", {}, 0, kEventDelete, kDialogSilent, "", {}, kDocument},
            {"EditFindAndReplaceText",
             {{"what", S("Hello")}, {"to", S("Bye")}},
             0,
             kIdReplace,
             kDialogSilent,
             "'null' obj \n  'Prpr' property \"replace\"\n  'TxLr' enumerated 'Ordn' 'Al  '\n'Usng' Objc "
             "\"findReplace\"\n  \"find\" TEXT \"Hello\"\n  \"replace\" TEXT \"Bye\"\n  \"checkAll\" bool "
             "true\n  'Fwd ' bool true\n  \"caseSensitive\" bool false\n  \"wholeWord\" bool false\n  "
             "\"ignoreAccents\" bool true\n",
             {}, kDocument},
            {"EditFindAndReplaceText",
             {{"what", S("a")}, {"search_all", B(false)}, {"case", B(true)}, {"whole", B(true)}},
             1,
             kIdReplace,
             kDialogDisplay,
             "'null' obj \n  'Prpr' property \"replace\"\n  'TxLr' enumerated 'Ordn' 'Trgt'\n'Usng' Objc "
             "\"findReplace\"\n  \"find\" TEXT \"a\"\n  \"replace\" TEXT \"\"\n  \"checkAll\" bool false\n  "
             "'Fwd ' bool true\n  \"caseSensitive\" bool true\n  \"wholeWord\" bool true\n  "
             "\"ignoreAccents\" bool true\n",
             {}, R"({"documents": [{"name": "D", "layers": [{"name": "T", "text": "a"}], "selected": ["T"]}]})"},
            {"EditFill",
             {},
             0,
             kEventFill,
             kDialogSilent,
             "'Usng' enum 'FlCn' 'FrgC'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool "
             "false\n",
             {}, kDocument},
            {"EditFill",
             {{"contents", I(2)}, {"color", NodeValue(Color(0, 255, 0))}, {"mode", I(3)}, {"opacity", I(40)}},
             1,
             kEventFill,
             kDialogDisplay,
             "'Usng' enum 'FlCn' 'Clr '\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 255\n  'Bl  ' "
             "doub 0\n'Md  ' enum 'BlnM' 'Mltp'\n'Opct' UntF '#Prc' 40\n'PrsT' bool false\n",
             {}, kDocument},
            {"EditFill",
             {{"contents", I(4)}, {"pattern", S("Bubbles")}},
             0,
             kEventFill,
             kDialogSilent,
             "'Usng' enum 'FlCn' 'Ptrn'\n'Ptrn' Objc 'Ptrn'\n  'Nm  ' TEXT \"Bubbles\"\n'Md  ' enum 'BlnM' "
             "'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool false\n",
             {}, kDocument},
            // An empty pattern name still sends the pattern; opacity past its range goes as it is.
            {"EditFill",
             {{"contents", I(4)}, {"opacity", I(250)}},
             0,
             kEventFill,
             kDialogSilent,
             "'Usng' enum 'FlCn' 'Ptrn'\n'Ptrn' Objc 'Ptrn'\n  'Nm  ' TEXT \"\"\n'Md  ' enum 'BlnM' "
             "'Nrml'\n'Opct' UntF '#Prc' 250\n'PrsT' bool false\n",
             {}, kDocument},
            // The foreground sends no colour, pattern or content-aware keys.
            {"EditFill",
             {{"contents", I(0)}, {"pattern", S("Bubbles")}, {"adapt_color", B(false)}},
             0,
             kEventFill,
             kDialogSilent,
             "'Usng' enum 'FlCn' 'FrgC'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool "
             "false\n",
             {}, kDocument},
            {"EditStroke",
             {},
             0,
             kEventStroke,
             kDialogSilent,
             "'Wdth' long 1\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n  'Bl  ' doub 0\n'Lctn' "
             "enum 'StrL' 'Cntr'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool false\n",
             {}, kDocument},
            {"EditStroke",
             {{"width", I(500)}, {"location", I(0)}, {"transparency", B(true)}},
             1,
             kEventStroke,
             kDialogDisplay,
             "'Wdth' long 500\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n  'Bl  ' doub 0\n'Lctn' "
             "enum 'StrL' 'Insd'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool true\n",
             {}, kDocument},
            {"EditContentAwareFill",
             {},
             0,
             "cafWorkspace",
             kDialogSilent,
             "\"cafSamplingRegion\" enum \"cafSamplingRegion\" "
             "\"cafSamplingRegionAuto\"\n\"cafSampleAllLayers\" bool false\n\"cafColorAdaptationLevel\" enum "
             "\"cafColorAdaptationLevel\" \"cafColorAdaptationDefault\"\n\"cafRotationAmount\" enum "
             "\"cafRotationAmount\" \"cafRotationAmountNone\"\n\"cafScale\" bool false\n\"cafMirror\" bool "
             "false\n\"cafOutput\" enum \"cafOutput\" \"cafOutputToNewLayer\"\n",
             {}, kDocument},
            {"EditContentAwareFill",
             {{"type", I(2)},
              {"all_layers", B(true)},
              {"color", I(0)},
              {"rotation", I(4)},
              {"scale", B(true)},
              {"miror", B(true)},
              {"output", I(0)}},
             1,
             "cafWorkspace",
             kDialogDisplay,
             "\"cafSamplingRegion\" enum \"cafSamplingRegion\" "
             "\"cafSamplingRegionCustom\"\n\"cafSampleAllLayers\" bool true\n\"cafColorAdaptationLevel\" "
             "enum \"cafColorAdaptationLevel\" \"cafColorAdaptationNone\"\n\"cafRotationAmount\" enum "
             "\"cafRotationAmount\" \"cafRotationAmountFull\"\n\"cafScale\" bool true\n\"cafMirror\" bool "
             "true\n\"cafOutput\" enum \"cafOutput\" \"cafOutputToCurrentLayer\"\n",
             {}, kDocument},
            {"EditContentAwareScale",
             {},
             0,
             kEventTransform,
             kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'FTcs' enum 'QCSt' 'Qcsa'\n'Ofst' Objc "
             "'Ofst'\n  'Hrzn' UntF '#Pxl' 0\n  'Vrtc' UntF '#Pxl' 0\n'Wdth' UntF '#Prc' 100\n'Hght' UntF "
             "'#Prc' 100\n\"contentAware\" bool true\n\"skinTone\" bool false\n'Amnt' doub 100\n'Intr' enum "
             "'Intp' 'Bcbc'\n",
             {}, kDocument},
            // Center ignores the custom point; Custom sends it.
            {"EditContentAwareScale",
             {{"center_x", D(12)}, {"width", D(-50)}},
             0,
             kEventTransform,
             kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'FTcs' enum 'QCSt' 'Qcsa'\n'Ofst' Objc "
             "'Ofst'\n  'Hrzn' UntF '#Pxl' 0\n  'Vrtc' UntF '#Pxl' 0\n'Wdth' UntF '#Prc' -50\n'Hght' UntF "
             "'#Prc' 100\n\"contentAware\" bool true\n\"skinTone\" bool false\n'Amnt' doub 100\n'Intr' enum "
             "'Intp' 'Bcbc'\n",
             {}, kDocument},
            {"EditContentAwareScale",
             {{"center_pos", I(9)}, {"center_x", D(12)}, {"center_y", D(-3)}},
             1,
             kEventTransform,
             kDialogDisplay,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'FTcs' enum 'QCSt' 'Qcsi'\n'Pstn' Objc 'Pnt "
             "'\n  'Hrzn' UntF '#Pxl' 12\n  'Vrtc' UntF '#Pxl' -3\n'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' "
             "0\n  'Vrtc' UntF '#Pxl' 0\n'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n\"contentAware\" "
             "bool true\n\"skinTone\" bool false\n'Amnt' doub 100\n'Intr' enum 'Intp' 'Bcbc'\n",
             {}, kDocument},
            {"MaskAllObjects",
             {},
             0,
             "autoMaskGenerate",
             kDialogSilent,
             "\"sampleAllLayers\" bool false\n\"hardEdge\" bool true\n",
             {}, kDocument},
            {"FlattenImage", {}, 0, kEventFlattenImage, kDialogSilent, "", {}, kDocument},
            {"ColorDecontaminate",
             {},
             0,
             "decontaminate",
             kDialogSilent,
             "\"weight\" UntF '#Prc' 50\n",
             {}, kDocument},
            {"ColorDecontaminate",
             {{"amount", I(100)}},
             1,
             "decontaminate",
             kDialogDisplay,
             "\"weight\" UntF '#Prc' 100\n",
             {}, kDocument},
            {"Defringe",
             {{"width", I(3)}},
             0,
             kEventDefringe,
             kDialogSilent,
             "'Wdth' UntF '#Pxl' 3\n",
             {}, kDocument},
            {"RemoveBlackMatte", {}, 0, kEventRemoveBlackMatte, kDialogSilent, "", {}, kDocument},
            {"RemoveWhiteMatte", {}, 0, kEventRemoveWhiteMatte, kDialogSilent, "", {}, kDocument},
            {"ShiftLayerPosition",
             {{"x", D(-4.5)}, {"y", D(1e6)}},
             0,
             kEventMove,
             kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' "
             "-4.5\n  'Vrtc' UntF '#Pxl' 1000000\n",
             {}, kDocument},
            {"CombineShapes",
             {},
             0,
             kEventMergeShapes,
             kDialogSilent,
             "\"shapeOperation\" enum \"shapeOperation\" 'Add '\n",
             {}, kDocument},
            {"CombineShapes",
             {{"type", I(3)}},
             0,
             kEventMergeShapes,
             kDialogSilent,
             "\"shapeOperation\" enum \"shapeOperation\" \"xor\"\n",
             {}, kDocument},
            {"CopyCSS", {}, 0, kIdCopyLayerCSS, kDialogSilent, kCurrentLayer, {}, kDocument},
            {"CopySVG", {}, 0, kIdCopyLayerSVG, kDialogSilent, kCurrentLayer, {}, kDocument},
        });
}

// One document goes through five commands, and each step builds on the state left by the one
// before: a paste that fails leaves 2 layers, a copy fills the clipboard, a second paste makes 3
// layers, and flattening leaves 1. The steps cannot be reordered or split without new expected
// numbers.
TEST(EditNodes, CopyThenPasteAddsALayerAndFlattenLeavesOneBackground)
{
    // Has to exist before the first node runs and last until the final check, because the nodes
    // are not handed a host and the document read below belongs to it.
    AsynchronousHost session;
    std::string error;
    // Unlike kDocument, this fixture sets no clipboard, which is what makes the first paste fail.
    // "A" is selected so that the copy has a layer to take from. The load is asserted because the
    // active document is dereferenced further down without another check.
    ASSERT_TRUE(loadHostFixture(session.host(), R"({"documents": [{"name": "Poster",
        "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}]})",
                                error))
        << error;
    // Runs one command to its end and gives back what it reported. The lambda captures nothing:
    // what carries over from one command to the next, such as the clipboard, lives in the host and
    // not in a node.
    const auto run = [](const std::string& identifier) {
        // A new node for each call, so the reports hold this run's result and none from an earlier
        // command.
        NeutralNodeDouble node(takeDescribed(editNodeTypes(), identifier));
        // Runs without the dialog, as the rows with kDialogSilent do.
        node.execute(false);
        // The lambda returns by value, so the caller gets its own list, which stays valid after
        // the node is destroyed here.
        return node.reports();
    };
    // A reference to the host's own document and not a copy, so the checks below see what the
    // commands did to it. It is taken once and used to the end, which holds because the commands
    // of this test change the active document and neither open nor close one.
    HostDocument& doc = *session.host().documents().active();
    // The clipboard is empty: a paste fails once and makes nothing.
    EXPECT_EQ(run("Paste"), std::vector<OSErr>{kHostErrNoSuchElement});
    // Still "Background" and "A": the error must not leave an empty layer behind.
    EXPECT_EQ(doc.layers.size(), 2u);
    // Copies from the current layer "A". That the clipboard was really filled shows only in the
    // next step.
    EXPECT_EQ(run("Copy"), std::vector<OSErr>{noErr});
    // The same command that failed above. The copy is the only thing that happened in between, so
    // the different result is due to the clipboard.
    EXPECT_EQ(run("Paste"), std::vector<OSErr>{noErr});
    // Fatal, because the next two lines take the last layer for the pasted one, which is true only
    // if a layer was added.
    ASSERT_EQ(doc.layers.size(), 3u);
    // Layers are kept from bottom to top, as in the fixture with its background first, so the last
    // one is the topmost. The host holds names as UTF-16, hence the conversion. The number in the
    // name fits the third layer of the document.
    EXPECT_EQ(utf16ToUtf8(doc.layers.back().name), "Layer 3");
    // The paste moves the selection: "A" was the current layer before, and the command that
    // follows would otherwise work on the old one.
    EXPECT_EQ(doc.targetLayerId(), doc.layers.back().id);

    // Starts from three layers with the pasted one current, so the result shows that the command
    // works on the whole document and not on the selected layer alone.
    EXPECT_EQ(run("FlattenImage"), std::vector<OSErr>{noErr});
    // Fatal, since front() on an empty list of layers is undefined.
    ASSERT_EQ(doc.layers.size(), 1u);
    // The layer left over must carry the background flag. Counting the layers would not show the
    // difference between flattening and merging them into an ordinary layer.
    EXPECT_TRUE(doc.layers.front().background);
    // The pasted layer was current until now. The target has to name the layer that is left, so
    // that a following command on the current layer still finds one.
    EXPECT_EQ(doc.targetLayerId(), doc.layers.front().id);
}
