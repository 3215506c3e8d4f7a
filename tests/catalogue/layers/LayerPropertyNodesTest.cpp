// The layer property node types: the selected-layer commands, the single
// property and lock setters through both programs' node models, Set Layer
// Info's chain of the ticked inputs, and Show Layer Exclusively's five steps.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/FourCharCode.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace layerPropertyNodesTest {

namespace {

// Bottom to top: the background (ID 1), "A" (ID 2, position locked), "B"
// (ID 3) and "C" (ID 4), "B" and "C" linked; "B" is selected.
const std::string kLayers = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A", "locks": {"position": true}},
    {"name": "B", "linked": 1}, {"name": "C", "linked": 1}], "selected": ["B"]}]})";

// A group "G" holding "X", selected; and a layer whose name is empty.
const std::string kGroup = R"({"documents": [{"name": "Poster", "layers": [{"group": "G",
    "layers": [{"name": "X"}]}, {"name": ""}], "selected": ["G"]}]})";

// The reference used when no particular layer is addressed. The setters below expect it for a
// negative index or ID as well.
const std::string kTargetLayer = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";
// The same reference wrapped in a list of one item, the form in which the Show and Hide events
// carry their layer.
const std::string kListOfTarget = "'null' VlLs\n  [0] obj \n    'Lyr ' enumerated 'Ordn' 'Trgt'\n";

// Expected text of the locking object that follows the layer reference in an applyLocking play.
// The keys are nested in that object, so the caller passes them indented by two spaces and with
// their line ends.
std::string locking(const std::string& keys)
{
    return "\"layerLocking\" Objc \"layerLocking\"\n" + keys;
}

// Expected text of a set: the layer reference, then a 'Lyr ' object holding the changed
// properties. setOf(id4, "  'Opct' UntF '#Prc' 150\n") reads as "set the opacity of the layer with
// ID 4 to 150 percent". As in locking(), the keys come indented by two spaces.
std::string setOf(const std::string& layer, const std::string& keys)
{
    return layer + "'T   ' Objc 'Lyr '\n" + keys;
}

// The application and the parameter types are ensured before the prototype is built, so a test can
// call this first. Each call gives a separate node, which the reload test relies on.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(takeDescribed(layersNodeTypes(), identifier))->clone(false);
}

// Runs the node and returns the outcomes it signalled before execute() returned. A chain of
// several plays still has to give a single entry.
std::vector<OSErr> runInEditor(BaseNodeDataModel& command)
{
    std::vector<OSErr> reports;
    const QMetaObject::Connection connection =
        QObject::connect(&command, &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    // Sequence nodes are started through their sequence input, wherever that port is; other nodes
    // through port 0.
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&command);
    command.execute(sequence ? sequence->sequenceInPort() : 0, false);
    // Ends the connection before the vector its lambda refers to goes out of scope; the node
    // itself lives on in the caller.
    QObject::disconnect(connection);
    return reports;
}

// Every play of the session, in order, as "event: descriptor", the event a
// code ('Shw ') or a text id ("applyLocking").
std::vector<std::string> takeAllPlayed(AsynchronousHost& session)
{
    std::vector<std::string> events;
    for (const PlayRecord& play : session.host().plays()) {
        // Checked for all plays, since the returned text does not mention the dialog option: a
        // step that asked for a dialog would otherwise go unnoticed.
        EXPECT_EQ(play.options, kDialogSilent);
        // Empty for an event that has no text id, which is then written as its four-character
        // code. So a set reads "'setd': ..." and a locking play "\"applyLocking\": ...".
        const std::string text = session.host().textOfId(play.event);
        events.push_back((text.empty() ? fourCharCodeText(play.event) : "\"" + text + "\"") + ": " +
                         descriptorText(play.descriptor, &session.host()));
    }
    // The records are already turned into text, so they can go. A second call on the same session
    // returns just the plays made since.
    session.host().clearPlays();
    return events;
}

} // namespace

// Commands that work on the selected layers and take no index, ID or name. Ungroup Layers starts
// from the fixture with a selected group, the other rows from the one with plain layers.
TEST(LayerPropertyNodes, SelectedLayerCommandsPlayOnTheTargetLayers)
{
    // The last field of a row is the fixture its host is loaded with. The three Lock Layers rows
    // show how the ticks combine. With none set, a lone "protectNone" is sent, which clears the
    // locks. With "lock_all", a lone "protectAll" is sent and the single locks are left out. With
    // "lock_transp" alone, all four single locks are sent, the other three as false, so locks the
    // user did not tick are switched off.
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"GroupLayers", {}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  \"layerSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
             "'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 100\n  'Clr ' enum 'Clr ' 'None'\n"
             "  'Md  ' enum 'BlnM' \"passThrough\"\n  'Nm  ' TEXT \"\"\n",
             {}, kLayers},
            // Mode 1 is Normal; the opacity goes unclamped.
            {"GroupLayers", {{"name", S("G")}, {"opacity", D(120.0)}, {"mode", I(1)}, {"color", I(3)}}, 1, kEventMake,
             kDialogDisplay,
             "'null' obj \n  \"layerSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
             "'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 120\n  'Clr ' enum 'Clr ' 'Ylw '\n"
             "  'Md  ' enum 'BlnM' 'Nrml'\n  'Nm  ' TEXT \"G\"\n",
             {}, kLayers},
            {"UngroupLayers", {}, 0, kIdUngroupLayersEvent, kDialogSilent, kTargetLayer, {}, kGroup},
            {"HideLayers", {}, 0, kEventHide, kDialogSilent, kListOfTarget, {}, kLayers},
            {"ShowLayers", {}, 0, kEventShow, kDialogSilent, kListOfTarget, {}, kLayers},
            {"LockLayers", {}, 0, kIdApplyLocking, kDialogSilent,
             kTargetLayer + locking("  \"protectNone\" bool true\n"), {}, kLayers},
            {"LockLayers", {{"lock_pos", B(false)}, {"lock_all", B(true)}}, 1, kIdApplyLocking, kDialogDisplay,
             kTargetLayer + locking("  \"protectAll\" bool true\n"), {}, kLayers},
            {"LockLayers", {{"lock_transp", B(true)}}, 0, kIdApplyLocking, kDialogSilent,
             kTargetLayer + locking("  \"protectTransparency\" bool true\n  \"protectComposite\" bool false\n"
                                    "  \"protectPosition\" bool false\n  \"protectArtboardAutonest\" bool false\n"),
             {}, kLayers},
            {"LinkLayers", {}, 0, kIdLinkSelectedLayers, kDialogSilent, kTargetLayer, {}, kLayers},
            {"UnlinkLayers", {}, 0, kIdUnlinkSelectedLayers, kDialogSilent, kTargetLayer, {}, kLayers},
            {"SelectLinkedLayers", {}, 0, kIdSelectLinkedLayers, kDialogSilent, kTargetLayer, {}, kLayers},
        });
}

// Setters that change one property of one layer, addressed by index, ID or name. The rows pin down
// how the address is chosen, which key carries the value, and that numbers outside the usual range
// are passed on as they are.
TEST(LayerPropertyNodes, PropertySettersPlayOneSetOnTheirLayer)
{
    // Indexes start at 0 with the background, so in kLayers index 2 is "B".
    const std::string index2 = "'null' obj \n  'Lyr ' index 2\n";
    // IDs start at 1 with the background, so 4 is "C", the same layer as the name reference below.
    const std::string id4 = "'null' obj \n  'Lyr ' identifier 4\n";
    const std::string nameC = "'null' obj \n  'Lyr ' name \"C\"\n";
    // A negative index or ID means the current layer: index -5 and ID -1 both give the target
    // reference, while index 0 is a real address, the background. The visibility setters choose
    // the event by their flag, Show for true and Hide for false, and use the list form. Opacities
    // are not clamped, so 150 stays 150 and 0 is sent as 0. The row with the empty name runs on
    // kGroup because that fixture has a layer whose name is empty, which the reference can find.
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            // Fresh: pass through and no label on the current layer.
            {"SetLayerBlendModeByIndex", {}, 0, kEventSet, kDialogSilent,
             setOf(kTargetLayer, "  'Md  ' enum 'BlnM' \"passThrough\"\n"), {}, kLayers},
            {"SetLayerBlendModeByIndex", {{"index", I(-5)}, {"mode", I(11)}}, 0, kEventSet, kDialogSilent,
             setOf(kTargetLayer, "  'Md  ' enum 'BlnM' \"linearDodge\"\n"), {}, kLayers},
            {"SetLayerBlendModeByID", {{"id", I(4)}, {"mode", I(27)}}, 0, kEventSet, kDialogSilent,
             setOf(id4, "  'Md  ' enum 'BlnM' 'Lmns'\n"), {}, kLayers},
            {"SetLayerBlendModeByName", {{"name", S("C")}, {"mode", I(1)}}, 0, kEventSet, kDialogSilent,
             setOf(nameC, "  'Md  ' enum 'BlnM' 'Nrml'\n"), {}, kLayers},
            {"SetLayerColorMarkByIndex", {}, 0, kEventSet, kDialogSilent,
             setOf(kTargetLayer, "  'Clr ' enum 'Clr ' 'None'\n"), {}, kLayers},
            {"SetLayerColorMarkByID", {{"id", I(-1)}, {"color", I(7)}}, 0, kEventSet, kDialogSilent,
             setOf(kTargetLayer, "  'Clr ' enum 'Clr ' 'Gry '\n"), {}, kLayers},
            // An empty name still plays.
            {"SetLayerColorMarkByName", {{"color", I(1)}}, 0, kEventSet, kDialogSilent,
             setOf("'null' obj \n  'Lyr ' name \"\"\n", "  'Clr ' enum 'Clr ' 'Rd  '\n"), {}, kGroup},
            {"SetLayerVisibleByIndex", {{"index", I(0)}}, 0, kEventShow, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Lyr ' index 0\n", {}, kLayers},
            {"SetLayerVisibleByID", {}, 0, kEventShow, kDialogSilent, kListOfTarget, {}, kLayers},
            {"SetLayerVisibleByName", {{"name", S("C")}, {"visible", B(false)}}, 0, kEventHide, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Lyr ' name \"C\"\n", {}, kLayers},
            {"SetLayerNameByIndex", {{"index", I(2)}}, 0, kEventSet, kDialogSilent,
             setOf(index2, "  'Nm  ' TEXT \"\"\n"), {}, kLayers},
            {"SetLayerNameByID", {{"id", I(4)}, {"new_name", S("Renamed")}}, 0, kEventSet, kDialogSilent,
             setOf(id4, "  'Nm  ' TEXT \"Renamed\"\n"), {}, kLayers},
            {"SetLayerOpacityByIndex", {}, 0, kEventSet, kDialogSilent,
             setOf(kTargetLayer, "  'Opct' UntF '#Prc' 100\n"), {}, kLayers},
            {"SetLayerOpacityByID", {{"id", I(4)}, {"opacity", D(150.0)}}, 0, kEventSet, kDialogSilent,
             setOf(id4, "  'Opct' UntF '#Prc' 150\n"), {}, kLayers},
            {"SetLayerOpacityByName", {{"name", S("C")}, {"opacity", D(30.0)}}, 0, kEventSet, kDialogSilent,
             setOf(nameC, "  'Opct' UntF '#Prc' 30\n"), {}, kLayers},
            // By Index keeps the value under "fill_opacity", the others under "fillOpacity".
            {"SetLayerFillOpacityByIndex", {{"index", I(2)}, {"fill_opacity", D(40.0)}}, 0, kEventSet,
             kDialogSilent, setOf(index2, "  \"fillOpacity\" UntF '#Prc' 40\n"), {}, kLayers},
            {"SetLayerFillOpacityByID", {{"id", I(4)}, {"fillOpacity", D(150.0)}}, 0, kEventSet, kDialogSilent,
             setOf(id4, "  \"fillOpacity\" UntF '#Prc' 150\n"), {}, kLayers},
            {"SetLayerFillOpacityByName", {{"name", S("C")}, {"fillOpacity", D(0.0)}}, 0, kEventSet, kDialogSilent,
             setOf(nameC, "  \"fillOpacity\" UntF '#Prc' 0\n"), {}, kLayers},
        });
}

// The background layer's opacity and blend mode cannot change: the host
// refuses the set as the image editor does, in both programs, and the
// background keeps them; the same sets on another layer pass.
TEST(LayerPropertyNodes, TheBackgroundsOpacityAndBlendModeAreRefused)
{
    // The first five cases address the background, by index 0, ID 1 or name, and must be refused.
    // The last two address "A", by index 1 or ID 2, and must pass.
    const struct
    {
        const char* identifier;
        std::vector<std::pair<std::string, NodeValue>> inputs;
        OSErr result;
    } cases[] = {
        {"SetLayerOpacityByIndex", {{"index", I(0)}, {"opacity", D(40.0)}}, kHostErrBadParameter},
        {"SetLayerOpacityByID", {{"id", I(1)}, {"opacity", D(40.0)}}, kHostErrBadParameter},
        {"SetLayerOpacityByName", {{"name", S("Background")}, {"opacity", D(40.0)}}, kHostErrBadParameter},
        {"SetLayerBlendModeByIndex", {{"index", I(0)}, {"mode", I(3)}}, kHostErrBadParameter},
        {"SetLayerBlendModeByName", {{"name", S("Background")}, {"mode", I(3)}}, kHostErrBadParameter},
        {"SetLayerOpacityByIndex", {{"index", I(1)}, {"opacity", D(40.0)}}, noErr},
        {"SetLayerBlendModeByID", {{"id", I(2)}, {"mode", I(3)}}, noErr},
    };
    for (const auto& c : cases) {
        // Both programs have their own node model, so a case is run once through each and must end
        // in the same result.
        for (const bool plugin : {false, true}) {
            SCOPED_TRACE(std::string(c.identifier) + (plugin ? " in the plug-in" : " in the editor"));
            // A new host for each run. Otherwise a change to "A" left by one program would already
            // be there when the other one is checked.
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kLayers, error)) << error;
            // The refusal has to come back as the node's outcome. A node that swallowed the host's
            // error would report noErr and fail here.
            EXPECT_EQ(runCommandWithInputs(takeDescribed(layersNodeTypes(), c.identifier), c.inputs, {}, plugin),
                      std::vector<OSErr>{c.result});
            const HostDocument& doc = *session.host().documents().active();
            // Layers are stored bottom to top, so the background is the first one.
            const HostLayer& background = doc.layers.front();
            // The host keeps opacity on a scale of 0 to 255, while the nodes take percent: an
            // untouched layer has 255 here, not 100.
            EXPECT_EQ(background.opacity, 255);
            EXPECT_EQ(background.blendMode.code, kEnumBlendNormal);
            // layers[1] is "A", the target of the passing cases. Either a changed opacity or a
            // changed mode counts, so one test serves both kinds of setter.
            const bool changed = doc.layers[1].opacity != 255 || doc.layers[1].blendMode.code != kEnumBlendNormal;
            // Works in both directions: a set that passed must have changed "A", and a refused one
            // must have left it alone, so it cannot land on the wrong layer.
            EXPECT_EQ(changed, c.result == noErr);
        }
    }
}

// Unlike Lock Layers, which sends the other single locks as false, these setters name one lock and
// leave the rest of the layer's locks out of the descriptor.
TEST(LayerPropertyNodes, LockSettersSendTheirOwnLockAlone)
{
    const std::string index2 = "'null' obj \n  'Lyr ' index 2\n";
    const std::string id4 = "'null' obj \n  'Lyr ' identifier 4\n";
    const std::string nameC = "'null' obj \n  'Lyr ' name \"C\"\n";
    // A lock value that is not given counts as false, so a setter with just its address switches
    // the lock off. Lock All sends "protectAll" false in that case, and not the "protectNone" that
    // Lock Layers and Set Layer Info use. A negative index again means the current layer: -2 gives
    // the target reference. The ID 2 row addresses "A", whose position the fixture has already
    // locked, and the play is expected all the same.
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            // Fresh: the lock is switched off on the current layer.
            {"LockLayerPosByIndex", {}, 0, kIdApplyLocking, kDialogSilent,
             kTargetLayer + locking("  \"protectPosition\" bool false\n"), {}, kLayers},
            {"LockLayerTranspPixelsByIndex", {{"index", I(-2)}, {"lock_transp", B(true)}}, 0, kIdApplyLocking,
             kDialogSilent, kTargetLayer + locking("  \"protectTransparency\" bool true\n"), {}, kLayers},
            {"LockLayerTranspPixelsByID", {{"id", I(4)}, {"lock_transp", B(true)}}, 0, kIdApplyLocking,
             kDialogSilent, id4 + locking("  \"protectTransparency\" bool true\n"), {}, kLayers},
            {"LockLayerTranspPixelsByName", {{"name", S("C")}}, 0, kIdApplyLocking, kDialogSilent,
             nameC + locking("  \"protectTransparency\" bool false\n"), {}, kLayers},
            {"LockLayerImagePixelsByIndex", {{"index", I(2)}, {"lock_image", B(true)}}, 0, kIdApplyLocking,
             kDialogSilent, index2 + locking("  \"protectComposite\" bool true\n"), {}, kLayers},
            {"LockLayerImagePixelsByID", {{"id", I(4)}}, 0, kIdApplyLocking, kDialogSilent,
             id4 + locking("  \"protectComposite\" bool false\n"), {}, kLayers},
            {"LockLayerImagePixelsByName", {{"name", S("C")}, {"lock_image", B(false)}}, 0, kIdApplyLocking,
             kDialogSilent, nameC + locking("  \"protectComposite\" bool false\n"), {}, kLayers},
            {"LockLayerPosByID", {{"id", I(2)}, {"lock_pos", B(true)}}, 0, kIdApplyLocking, kDialogSilent,
             "'null' obj \n  'Lyr ' identifier 2\n" + locking("  \"protectPosition\" bool true\n"), {}, kLayers},
            {"LockLayerPosByName", {{"name", S("C")}, {"lock_pos", B(true)}}, 0, kIdApplyLocking, kDialogSilent,
             nameC + locking("  \"protectPosition\" bool true\n"), {}, kLayers},
            {"LockLayerAutonestByIndex", {{"index", I(2)}, {"lock_autonest", B(true)}}, 0, kIdApplyLocking,
             kDialogSilent, index2 + locking("  \"protectArtboardAutonest\" bool true\n"), {}, kLayers},
            {"LockLayerAutonestByID", {{"id", I(4)}}, 0, kIdApplyLocking, kDialogSilent,
             id4 + locking("  \"protectArtboardAutonest\" bool false\n"), {}, kLayers},
            {"LockLayerAutonestByName", {{"name", S("C")}}, 0, kIdApplyLocking, kDialogSilent,
             nameC + locking("  \"protectArtboardAutonest\" bool false\n"), {}, kLayers},
            {"LockLayerAllByIndex", {{"index", I(2)}}, 0, kIdApplyLocking, kDialogSilent,
             index2 + locking("  \"protectAll\" bool false\n"), {}, kLayers},
            {"LockLayerAllByID", {{"id", I(4)}, {"lock_all", B(true)}}, 0, kIdApplyLocking, kDialogSilent,
             id4 + locking("  \"protectAll\" bool true\n"), {}, kLayers},
            {"LockLayerAllByName", {{"name", S("C")}, {"lock_all", B(true)}}, 0, kIdApplyLocking, kDialogSilent,
             nameC + locking("  \"protectAll\" bool true\n"), {}, kLayers},
        });
}

// A fresh Set Layer Info node sends nothing and reports 0: through the
// neutral node and through the editor's node model.
TEST(LayerPropertyNodes, AFreshSetLayerInfoPlaysNothing)
{
    // The three forms differ in how they address the layer. An index, ID or name alone is no
    // change, so none of them may play.
    for (const char* identifier : {"SetLayerInfoByIndex", "SetLayerInfoByID", "SetLayerInfoByName"}) {
        SCOPED_TRACE(identifier);
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kLayers, error)) << error;
        // Runs on the same session as the editor's node below, so the single check at the end
        // covers the plays of both.
        NeutralNodeDouble neutral(takeDescribed(layersNodeTypes(), identifier));
        neutral.execute(false);
        // Having nothing to do still counts as an outcome: the node reports noErr once instead of
        // staying silent, so whoever waits for the report gets it.
        EXPECT_EQ(neutral.reports(), std::vector<OSErr>{noErr});
        auto editor = editorNode(identifier);
        EXPECT_EQ(runInEditor(*editor), std::vector<OSErr>{noErr});
        // Checked after both runs. An empty set sent to the host would be caught here even if the
        // host accepted it.
        EXPECT_TRUE(session.host().plays().empty());
    }
}

// The ticked inputs as one chain, fresh and reloaded from what the node
// saved (the editor's node model: ticks reach the plug-in through the
// action's parameter settings, which the end-to-end action carries).
TEST(LayerPropertyNodes, SetLayerInfoChainsTheTickedInputsInTheCommandsOrder)
{
    // One node set-up and the plays it must produce. Inputs are given by parameter number.
    struct Case
    {
        const char* identifier;
        // The input that addresses the layer, always number 0. It is set without a tick, since it
        // chooses the layer and is no change in itself.
        std::vector<std::pair<int, NodeValue>> target;
        // The inputs to tick. In these cases 1 is the visibility, 2 the name, 3 the opacity, 4 the
        // fill opacity, 5 the blend mode, 6 the colour label, 8 the image lock, 9 the position
        // lock and 11 the lock of everything. The order in the list is not the order of the plays:
        // {1, 2} plays the name before the hide.
        std::vector<std::pair<int, NodeValue>> ticked;
        // The plays in the form takeAllPlayed() returns them, in the order the host must receive
        // them.
        std::vector<std::string> played;
    };
    const std::string index2 = "'null' obj \n  'Lyr ' index 2\n";
    // The same layer in list form, needed because the visibility step plays Hide or Show and not a
    // set.
    const std::string list2 = "'null' VlLs\n  [0] obj \n    'Lyr ' index 2\n";
    const std::string id4 = "'null' obj \n  'Lyr ' identifier 4\n";
    const std::string nameC = "'null' obj \n  'Lyr ' name \"C\"\n";
    // The order of the steps matters because a later one works on what an earlier one left. Fill
    // opacity and blend mode share one set, while name and colour label get sets of their own. In
    // the last case the cleared Lock All plays "protectNone" first, then the layer is shown, then
    // the image lock is applied; with the clearing last, the lock just set would be lost. Blend
    // mode 0 is Normal in this node, whereas Group Layers and the blend mode setters take 1 for
    // it.
    const Case cases[] = {
        {"SetLayerInfoByIndex", {{0, I(2)}}, {{3, D(50.0)}}, {"'setd': " + setOf(index2, "  'Opct' UntF '#Prc' 50\n")}},
        // The rename first, the hide last.
        {"SetLayerInfoByIndex",
         {{0, I(2)}},
         {{1, B(false)}, {2, S("N")}},
         {"'setd': " + setOf(index2, "  'Nm  ' TEXT \"N\"\n"), "'Hd  ': " + list2}},
        // Opacity and name: two sets, the opacity first.
        {"SetLayerInfoByID",
         {{0, I(4)}},
         {{3, D(20.0)}, {2, S("M")}},
         {"'setd': " + setOf(id4, "  'Opct' UntF '#Prc' 20\n"), "'setd': " + setOf(id4, "  'Nm  ' TEXT \"M\"\n")}},
        // Lock All true outweighs a ticked Lock Position.
        {"SetLayerInfoByName",
         {{0, S("C")}},
         {{11, B(true)}, {9, B(false)}},
         {"\"applyLocking\": " + nameC + locking("  \"protectAll\" bool true\n")}},
        {"SetLayerInfoByName",
         {{0, S("C")}},
         {{11, B(false)}},
         {"\"applyLocking\": " + nameC + locking("  \"protectNone\" bool true\n")}},
        // Normal is the list's first item; None goes as a colour.
        {"SetLayerInfoByIndex",
         {{0, I(-1)}},
         {{5, I(0)}, {6, I(0)}, {4, D(10.0)}},
         {"'setd': " + setOf(kTargetLayer, "  \"fillOpacity\" UntF '#Prc' 10\n  'Md  ' enum 'BlnM' 'Nrml'\n"),
          "'setd': " + setOf(kTargetLayer, "  'Clr ' enum 'Clr ' 'None'\n")}},
        // Cleared first, the ticked single locks after.
        {"SetLayerInfoByID",
         {{0, I(2)}},
         {{11, B(false)}, {8, B(true)}, {1, B(true)}},
         {"\"applyLocking\": 'null' obj \n  'Lyr ' identifier 2\n" + locking("  \"protectNone\" bool true\n"),
          "'Shw ': 'null' VlLs\n  [0] obj \n    'Lyr ' identifier 2\n",
          "\"applyLocking\": 'null' obj \n  'Lyr ' identifier 2\n" + locking("  \"protectComposite\" bool true\n")}},
    };
    for (const Case& c : cases) {
        // The identifiers repeat among the cases, so the first expected play is added to tell them
        // apart in a failure message.
        SCOPED_TRACE(c.identifier + (" playing " + c.played.front()));
        auto node = editorNode(c.identifier);
        // The target is an integer for the index and ID forms and a string for the name form;
        // std::get would throw on any other alternative.
        for (const auto& [input, value] : c.target) {
            // setValue() is called with the type the variant holds, and a std::string is turned
            // into a QString first, as the editor's parameters keep text in that form.
            if (const std::int32_t* i = std::get_if<std::int32_t>(&value))
                node->parameter(input)->setValue(*i);
            else
                node->parameter(input)->setValue(QString::fromStdString(std::get<std::string>(value)));
        }
        for (const auto& [input, value] : c.ticked) {
            // The tick decides whether an input takes part, not its value: a ticked false, as in
            // {11, false}, still has to produce a play.
            node->parameter(input)->useValue = true;
            if (const double* d = std::get_if<double>(&value))
                node->parameter(input)->setValue(*d);
            else if (const std::int32_t* i = std::get_if<std::int32_t>(&value))
                node->parameter(input)->setValue(*i);
            else if (const bool* b = std::get_if<bool>(&value))
                node->parameter(input)->setValue(*b);
            else
                node->parameter(input)->setValue(QString::fromStdString(std::get<std::string>(value)));
        }
        // A second node filled from the first one's saved record. If the ticks were not saved, it
        // would play nothing and its run would fail.
        auto reloaded = editorNode(c.identifier);
        ASSERT_TRUE(reloaded->load(node->save()));
        for (BaseNodeDataModel* run : {node.get(), reloaded.get()}) {
            // Each run gets a newly loaded host, since the first one renames, hides or locks
            // layers and the second must start from the same document.
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kLayers, error)) << error;
            // One report for the whole chain, however many steps it played.
            EXPECT_EQ(runInEditor(*run), std::vector<OSErr>{noErr});
            // Compares the complete list, so a missing, additional or reordered step fails as well
            // as a wrong descriptor.
            EXPECT_EQ(takeAllPlayed(session), c.played);
        }
    }
}

// The layer that is current when the node runs stays the only one shown.
TEST(LayerPropertyNodes, ShowLayerExclusivelyShowsOneLayerAndHidesTheOthers)
{
    // -1 stands for the current layer, which is "B" in this fixture; 4 is the ID of "C", which is
    // not selected.
    for (const std::int32_t id : {-1, 4}) {
        SCOPED_TRACE(id);
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kLayers, error)) << error;
        NeutralNodeDouble show(takeDescribed(layersNodeTypes(), "ShowLayerExc"));
        // Input 0 is the layer's ID. The call reports whether the value was accepted, and a
        // refused one would leave the node running with its default.
        EXPECT_TRUE(show.setConstant(0, I(id)));
        show.execute(false);
        EXPECT_EQ(show.reports(), std::vector<OSErr>{noErr});
        // The number of plays is fixed here, so a step added to or dropped from the node shows up
        // even when the final visibility is right.
        EXPECT_EQ(session.host().plays().size(), 5u);
        // The expected layer by name: "B" for -1, since the fixture selects it, and "C" for ID 4.
        const char16_t* shown = id < 0 ? u"B" : u"C";
        // Looks at the state the document ends in, not at the plays. All layers are visited, the
        // background included, so the test fails if another layer stays visible or the chosen one
        // is hidden.
        for (const HostLayer& l : session.host().documents().byName(u"Poster")->layers)
            EXPECT_EQ(l.visible, l.name == shown) << utf16ToUtf8(l.name);
    }
}

} // namespace layerPropertyNodesTest
