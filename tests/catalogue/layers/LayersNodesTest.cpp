// The layer node types: their descriptions against the folder's fixture,
// their plays through both programs' node models, the artboard getters, and
// what the tables cannot say (the execute flag of the duplicates, unticked
// options, the editor without a host).
#include <gtest/gtest.h>

#include <QColor>

#include "base/catalogue/NodeRows.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Bottom to top: the background (ID 1, index 0), "A" (ID 2, index 1), the
// artboard "Phone" (ID 3, index 4; its end marker ID 4) holding "B" (ID 5,
// index 3), and the hidden "C" (ID 6, index 5); "A" is selected. "Other" is
// a second document.
const std::string kPoster = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A"},
    {"group": "Phone", "artboard": {"rect": {"left": 100, "top": 50, "right": 1180, "bottom": 1970},
     "backgroundType": 4, "color": {"red": 10, "green": 20, "blue": 30}}, "layers": [{"name": "B"}]},
    {"name": "C", "visible": false}], "selected": ["A"]},
  {"name": "Other"}], "active": "Poster"})";
// Without a background: "A" (ID 1) and the artboard "Phone" (ID 2, end
// marker 3); "Phone" is selected in the one, "A" in the other.
const std::string kArtboardSelected = R"({"documents": [{"name": "Loose", "layers": [{"name": "A"},
    {"group": "Phone", "artboard": {"rect": {"left": 0, "top": 0, "right": 10, "bottom": 20}}, "layers": []}],
  "selected": ["Phone"]}]})";
// There is no artboard here; the cases that make a background reach "A" in three ways: as the
// selected layer, by ID 1 and by name. With a background already in the document, as in kPoster,
// they would not start from the state they are about.
const std::string kNoBackground = R"({"documents": [{"name": "Loose", "layers": [{"name": "A"}, {"name": "B"}],
  "selected": ["A"]}]})";

// The printed reference to the current layer. It ends in a line break so that cases can append
// further keys, and it stands alone as the whole descriptor where an event takes nothing but its
// target.
const std::string kTargetLayer = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";
// A fresh NewGroup writes its opacity, colour, mode and name even when they are untouched, and the
// empty name goes out as an empty text. NewLayer differs: it leaves its defaults out.
const std::string kNewGroupDefaults =
    "'null' obj \n  \"layerSection\" class\n'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 100\n"
    "  'Clr ' enum 'Clr ' 'None'\n  'Md  ' enum 'BlnM' \"passThrough\"\n  'Nm  ' TEXT \"\"\n";
// The class alone, with no 'Usng' object: a NewLayer with all its inputs at their defaults has
// nothing to put in one. Cases with changed inputs append the object to this text.
const std::string kNewLayer = "'null' obj \n  'Lyr ' class\n";

NodeDescription described(const std::string& identifier)
{
    return takeDescribed(layersNodeTypes(), identifier);
}

// Builds a description into a prototype and hands out a clone, the way to a node that can be set
// up and run on its own. Each call gives a separate node, so values and ticks set on one do not
// carry over to the next; the tests below count on that when they compare a changed node with a
// fresh one.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    // The application and the parameter types have to be set up before the prototype is built, as
    // the clone gets its parameters from it.
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(described(identifier))->clone(false);
}

// Runs one node and returns the results it reported, in order. The list, rather than a single
// code, lets a test tell one report from none or from two: comparing with a vector of one noErr
// fails in both of the other cases.
std::vector<OSErr> runInEditor(BaseNodeDataModel& command, bool executeFlag = false)
{
    std::vector<OSErr> reports;
    // The lambda writes to the local `reports` by reference and is called directly from the
    // signal, so a report counts only if it comes before execute() returns.
    const QMetaObject::Connection connection =
        QObject::connect(&command, &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    // Sequence nodes are started through their own sequence input port; a node that is not one has
    // no such port to ask for and gets 0.
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&command);
    command.execute(sequence ? sequence->sequenceInPort() : 0, executeFlag);
    // The node outlives this call while `reports` does not. Left connected, a second run of the
    // same node would write into a vector that is gone.
    QObject::disconnect(connection);
    return reports;
}

// Takes the four edges, not a size: x 10 and width 100 need a right edge of 110. The text fits a
// rectangle at the top level of the descriptor, as NewArtboard sends it; SetCurrentArtboardOptions
// nests it one step deeper, so its cases spell out their own indentation.
std::string artboard(double left, double top, double right, double bottom)
{
    char text[256];
    // %g prints whole numbers without a decimal point, 110 and not 110.000000, but keeps six
    // significant digits, so 1000000 would come out as 1e+06. The fixed text is under 100
    // characters and a %g takes at most 13, which leaves the buffer ample room.
    std::snprintf(text, sizeof text,
                  "\"artboardRect\" Objc \"classFloatRect\"\n  'Left' doub %g\n  'Top ' doub %g\n"
                  "  'Rght' doub %g\n  'Btom' doub %g\n",
                  left, top, right, bottom);
    return text;
}


} // namespace

TEST(LayersNodes, DescriptionsMatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(layersNodeTypes(), "layers");
}

// In these tables the number after the inputs goes with the dialog mode: 0 with kDialogSilent, 1
// with kDialogDisplay. The makes treat the same input differently. An opacity of 150 stays 150 for
// a group, is dropped as the default 100 for a new layer, and is written as 100 for a layer from
// the background. "Luminosity" is mode 27 for the group but 26 for the layer, so values cannot be
// copied from one node's cases to the other's.
TEST(LayersNodes, NewLayersAndGroupsPlayTheirMakes)
{
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"NewGroup", {}, 0, kEventMake, kDialogSilent, kNewGroupDefaults, {}, kPoster},
            // The group's opacity goes unclamped; "Luminosity" is value 27.
            {"NewGroup",
             {{"name", S("Set")}, {"opacity", D(150.0)}, {"mode", I(27)}, {"color", I(5)}, {"from_layers", B(true)}},
             1, kEventMake, kDialogDisplay,
             "'null' obj \n  \"layerSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
             "'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 150\n  'Clr ' enum 'Clr ' 'Bl  '\n"
             "  'Md  ' enum 'BlnM' 'Lmns'\n  'Nm  ' TEXT \"Set\"\n",
             {}, kPoster},
            {"NewLayer", {}, 0, kEventMake, kDialogSilent, kNewLayer, {}, kPoster},
            // 150 is clamped to 100, the default, and so not written.
            {"NewLayer", {{"opacity", D(150.0)}, {"mode", I(26)}}, 1, kEventMake, kDialogDisplay,
             kNewLayer + "'Usng' Objc 'Lyr '\n  'Md  ' enum 'BlnM' 'Lmns'\n", {}, kPoster},
            {"NewLayer",
             {{"name", S("L")}, {"create_mask", B(true)}, {"opacity", D(-5.0)}, {"color", I(7)}, {"fill", B(true)}},
             0, kEventMake, kDialogSilent,
             kNewLayer + "'Usng' Objc 'Lyr '\n  'Nm  ' TEXT \"L\"\n  'Grup' bool true\n  'Opct' UntF '#Prc' 0\n"
                         "  'Clr ' enum 'Clr ' 'Gry '\n  'FlNt' bool true\n",
             {}, kPoster},
            {"NewLayerFromBackground", {{"opacity", D(150.0)}, {"color", I(2)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Lyr ' property 'Bckg'\n'T   ' Objc 'Lyr '\n  'Clr ' enum 'Clr ' 'Orng'\n"
             "  'Opct' UntF '#Prc' 100\n  'Md  ' enum 'BlnM' 'Nrml'\n",
             {}, kPoster},
            {"NewLayerFromBackground", {{"name", S("Base")}, {"mode", I(3)}, {"opacity", D(-5.0)}}, 1, kEventSet,
             kDialogDisplay,
             "'null' obj \n  'Lyr ' property 'Bckg'\n'T   ' Objc 'Lyr '\n  'Nm  ' TEXT \"Base\"\n"
             "  'Opct' UntF '#Prc' 0\n  'Md  ' enum 'BlnM' 'Mltp'\n",
             {}, kPoster},
            {"NewLayerFromImage", {{"file_name", S("/work/art/logo.png")}}, 0, kEventPlace, kDialogSilent,
             "'null' alis \"/work/art/logo.png\"\n", {}, kPoster},
            {"NewLayerViaCopy", {}, 0, kEventCopyToLayer, kDialogSilent, ""},
            {"NewLayerViaCut", {}, 0, kEventCutToLayer, kDialogSilent, ""},
        });
}

// The artboard's inputs are a corner and a size, but edges are sent: x 10, y 20, width 100 and
// height 50 become right 10 + 100 = 110 and bottom 20 + 50 = 70. For the background and clipping
// mask nodes, an index or ID left alone stands for the current layer, while a given one is passed
// on as it is.
TEST(LayersNodes, ArtboardsBackgroundsAndClippingMasksPlayTheirCommands)
{
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            // The defaults: a rectangle of zero size at the origin.
            {"NewArtboard", {}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  \"artboardSection\" class\n'Usng' Objc \"artboardSection\"\n  'Nm  ' TEXT \"\"\n" +
                 artboard(0, 0, 0, 0),
             {}, kPoster},
            {"NewArtboard",
             {{"name", S("Phone")}, {"x", D(10.0)}, {"y", D(20.0)}, {"width", D(100.0)}, {"height", D(50.0)},
              {"from_layers", B(true)}},
             1, kEventMake, kDialogDisplay,
             "'null' obj \n  \"artboardSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
             "'Usng' Objc \"artboardSection\"\n  'Nm  ' TEXT \"Phone\"\n" + artboard(10, 20, 110, 70),
             {}, kPoster},
            {"ConvertToSmartObject", {}, 0, "newPlacedLayer", kDialogSilent, ""},
            {"CreateBackgroundFromLayerByIndex", {}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  'BckL' class\n'Usng' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n", {}, kNoBackground},
            {"CreateBackgroundFromLayerByID", {{"id", I(1)}}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  'BckL' class\n'Usng' obj \n  'Lyr ' identifier 1\n", {}, kNoBackground},
            {"CreateBackgroundFromLayerByName", {{"name", S("A")}}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  'BckL' class\n'Usng' obj \n  'Lyr ' name \"A\"\n", {}, kNoBackground},
            {"CreateClippingMaskByIndex", {}, 0, kEventGroupLayers, kDialogSilent, kTargetLayer, {}, kPoster},
            {"CreateClippingMaskByIndex", {{"index", I(3)}}, 0, kEventGroupLayers, kDialogSilent,
             "'null' obj \n  'Lyr ' index 3\n", {}, kPoster},
            {"CreateClippingMaskByID", {}, 0, kEventGroupLayers, kDialogSilent, kTargetLayer, {}, kPoster},
            {"CreateClippingMaskByName", {{"name", S("B")}}, 0, kEventGroupLayers, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"B\"\n", {}, kPoster},
        });
}

// Index 0 is a real index and goes out as "index 0"; the current layer is meant only when the
// input is left at its default. In the duplicates "doc_name" has two roles: it refers to an open
// document in 'T   ', or, with "new_doc", it names the document to be made. The latter also
// changes the event from a duplicate to a make, with the layer under 'Usng'.
TEST(LayersNodes, DeleteDistributeAndDuplicatePlayTheirCommands)
{
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"DeleteLayerByIndex", {}, 0, kEventDelete, kDialogSilent, kTargetLayer, {}, kPoster},
            {"DeleteLayerByIndex", {{"index", I(0)}}, 0, kEventDelete, kDialogSilent,
             "'null' obj \n  'Lyr ' index 0\n", {}, kPoster},
            {"DeleteLayerByID", {{"id", I(5)}}, 0, kEventDelete, kDialogSilent,
             "'null' obj \n  'Lyr ' identifier 5\n", {}, kPoster},
            {"DeleteLayerByName", {{"name", S("C")}}, 0, kEventDelete, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"C\"\n", {}, kPoster},
            {"DeleteHiddenLayers", {}, 0, kEventDelete, kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' \"hidden\"\n", {}, kPoster},
            {"DistributeSelectedLayers", {{"dist", I(6)}}, 0, kEventDistribute, kDialogSilent,
             kTargetLayer + "'Usng' enum 'ADSt' 'AdSH'\n"},
            {"DistributeSelectedLayers", {{"dist", I(7)}}, 0, kEventDistribute, kDialogSilent,
             kTargetLayer + "'Usng' enum 'ADSt' 'AdSV'\n"},
            {"DistributeSelectedLayers", {}, 0, kEventDistribute, kDialogSilent,
             kTargetLayer + "'Usng' enum 'ADSt' 'AdTp'\n"},
            {"DuplicateLayerByIndex", {}, 0, kEventDuplicate, kDialogSilent,
             kTargetLayer + "'Nm  ' TEXT \"\"\n'Vrsn' long 5\n", {}, kPoster},
            {"DuplicateLayerByID",
             {{"id", I(2)}, {"name", S("Copy")}, {"doc_name", S("Other")}},
             1, kEventDuplicate, kDialogDisplay,
             "'null' obj \n  'Lyr ' identifier 2\n'T   ' obj \n  'Dcmn' name \"Other\"\n'Nm  ' TEXT \"Copy\"\n"
             "'Vrsn' long 5\n",
             {}, kPoster},
            // The target name is "layer_name"; "name" is the new layer's.
            {"DuplicateLayerByName", {{"layer_name", S("A")}, {"name", S("A2")}, {"art_name", S("Phone")}}, 0,
             kEventDuplicate, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"A\"\n'Nm  ' TEXT \"A2\"\n\"artboard\" TEXT \"Phone\"\n'Vrsn' long 5\n",
             {}, kPoster},
            {"DuplicateLayerByName", {{"layer_name", S("A")}, {"doc_name", S("Solo")}, {"new_doc", B(true)}}, 0,
             kEventMake, kDialogSilent,
             "'Usng' obj \n  'Lyr ' name \"A\"\n'null' obj \n  'Dcmn' class\n'Nm  ' TEXT \"Solo\"\n'Vrsn' long 5\n",
             {}, kPoster},
        });
}

// The plug-in reads no use-value tick from an action's JSON (only from its
// binary form), so these cases run in the editor's node model, fresh and
// reloaded from what it saved.
TEST(LayersNodes, SetCurrentArtboardOptionsSendsTheTickedOptionsOnly)
{
    struct Case
    {
        // Inputs by position: 0 to 3 are X, Y, width and height, 4 is the background type and 5
        // the colour. Those not listed stay unticked.
        std::vector<std::pair<int, NodeValue>> ticked;
        // The part inside the "artboard" object, already indented for it; the reference and the
        // object's own line are the same for all cases and are added in the comparison.
        std::string sent;
    };
    // The selected artboard is 10 wide and 20 high at the origin. Edges that are not given come
    // from it: X 5 alone makes the right edge 5 + 10 = 15 and leaves the bottom at 20. With all
    // four given, right is 1 + 3 = 4 and bottom 2 + 4 = 6.
    const Case cases[] = {
        // Only X: the artboard moves and keeps its size.
        {{{0, D(5.0)}},
         "  \"artboardRect\" Objc \"classFloatRect\"\n    'Left' doub 5\n    'Top ' doub 0\n"
         "    'Rght' doub 15\n    'Btom' doub 20\n"},
        {{{0, D(1.0)}, {1, D(2.0)}, {2, D(3.0)}, {3, D(4.0)}},
         "  \"artboardRect\" Objc \"classFloatRect\"\n    'Left' doub 1\n    'Top ' doub 2\n"
         "    'Rght' doub 4\n    'Btom' doub 6\n"},
        // "Other" is 4, without a colour.
        {{{4, I(3)}}, "  \"artboardBackgroundType\" long 4\n"},
        {{{5, Color(1, 2, 3)}}, "  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 1\n    'Grn ' doub 2\n    'Bl  ' doub 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        auto node = editorNode("SetCurrentArtboardOptions");
        for (const auto& [input, value] : c.ticked) {
            node->parameter(input)->useValue = true;
            // The variant is unpacked so that setValue gets the plain type of the input. The
            // colour branch sets 1, 2, 3 itself without reading `value`, so it goes with the one
            // colour case in the table.
            if (const double* d = std::get_if<double>(&value))
                node->parameter(input)->setValue(*d);
            else if (const std::int32_t* i = std::get_if<std::int32_t>(&value))
                node->parameter(input)->setValue(*i);
            else
                node->parameter(input)->setValue(QColor(1, 2, 3));
        }
        // Loading into a fresh node, where nothing is ticked, shows that the ticks are saved along
        // with the values: without them the reloaded node would send nothing.
        auto reloaded = editorNode("SetCurrentArtboardOptions");
        ASSERT_TRUE(reloaded->load(node->save()));
        for (BaseNodeDataModel* run : {node.get(), reloaded.get()}) {
            // A new host for each run gives the reloaded node the same artboard at 0, 0, 10, 20 to
            // start from, whatever the first run did to its document.
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kArtboardSelected, error)) << error;
            EXPECT_EQ(runInEditor(*run), std::vector<OSErr>{noErr});
            // This event is known by a string and not by a four-character code, so its ID has to
            // be asked of the host of this very run.
            EXPECT_EQ(session.takePlayed(session.host().stringId(kIdEditArtboardEvent), kDialogSilent),
                      kTargetLayer + "\"artboard\" Objc \"artboard\"\n" + c.sent);
        }
    }
}

TEST(LayersNodes, ArtboardOptionsGiveTheArtboardOrRefuse)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kPoster, error)) << error;
    // The size is worked out from the fixture's edges: 1180 - 100 = 1080 wide and 1970 - 50 = 1920
    // high. The stored background type 4 is given as choice 3, the reverse of what
    // SetCurrentArtboardOptions does when it sends 3 as 4.
    const std::vector<std::pair<std::string, NodeValue>> phone = {
        {"x", D(100.0)},      {"y", D(50.0)},       {"width", D(1080.0)},
        {"height", D(1920.0)}, {"color_type", I(3)}, {"color", Color(10, 20, 30)}};
    // The values the outputs hold when there is no artboard to read: zeros and black. The same
    // list names the outputs expected to be refused.
    const std::vector<std::pair<std::string, NodeValue>> none = {
        {"x", D(0.0)}, {"y", D(0.0)}, {"width", D(0.0)}, {"height", D(0.0)}, {"color_type", I(0)},
        {"color", Color(0, 0, 0)}};
    expectQueryNodeCases(layersNodeTypes(),
                         {
                             {"GetArtboardOptionsByIndex", {{"index", I(4)}}, phone},
                             {"GetArtboardOptionsByID", {{"id", I(3)}}, phone},
                             {"GetArtboardOptionsByName", {{"name", S("Phone")}}, phone},
                             // A layer that is no artboard, and no layer at all: nothing
                             // answered, every value refused.
                             {"GetArtboardOptionsByIndex", {}, none, refusedOutputs(none)},
                             {"GetArtboardOptionsByName", {{"name", S("Nobody")}}, none, refusedOutputs(none)},
                             {"GetArtboardOptionsByID", {{"id", I(40)}}, none, refusedOutputs(none)},
                         });
}

// With the execute flag set, a duplicate into another or a new document
// reports 0 and plays nothing; one within the document plays as usual.
TEST(LayersNodes, TheExecuteFlagSkipsDuplicatesOutOfTheDocument)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kPoster, error)) << error;
    auto toOther = editorNode("DuplicateLayerByIndex");
    // Input 2 is the target document's name and input 3 the tick for a new document; setting
    // either one takes the duplicate out of the current document.
    toOther->parameter(2)->setValue(QStringLiteral("Other"));
    EXPECT_EQ(runInEditor(*toOther, true), std::vector<OSErr>{noErr});
    auto toNew = editorNode("DuplicateLayerByIndex");
    toNew->parameter(3)->setValue<bool>(true);
    EXPECT_EQ(runInEditor(*toNew, true), std::vector<OSErr>{noErr});
    // This has to be checked before the third node runs, since that one does play. The noErr
    // reports above show that skipping counts as success.
    EXPECT_TRUE(session.host().plays().empty());
    auto within = editorNode("DuplicateLayerByIndex");
    EXPECT_EQ(runInEditor(*within, true), std::vector<OSErr>{noErr});
    EXPECT_EQ(session.takePlayed(kEventDuplicate, kDialogSilent), kTargetLayer + "'Nm  ' TEXT \"\"\n'Vrsn' long 5\n");
}

// An unticked option is not read, also when its input is linked; with none
// ticked nothing is played and the node fails with 'Parm'.
TEST(LayersNodes, SetCurrentArtboardOptionsIgnoresUntickedLinkedInputs)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kArtboardSelected, error)) << error;
    // The source is declared before the node linked to it, so it is destroyed after it. Its 250
    // feeds X, whose tick stays off.
    NeutralNodeDouble number(describeTestSourceNode(250.0));
    NeutralNodeDouble set(described("SetCurrentArtboardOptions"));
    set.linkInput(0, number, 0);
    set.execute(false);
    EXPECT_EQ(set.reports(), std::vector<OSErr>{kErrParm});
    EXPECT_TRUE(session.host().plays().empty());
}

TEST(LayersNodes, WithoutAHostEveryCommandReportsBWer)
{
    // The cached suites are let go while the basic suite is still there, as suites are released
    // through it; only then is the pointer cleared. It stays null when the test ends, so a test
    // that needs a host has to set up its own.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    for (const NodeDescription& d : layersNodeTypes()) {
        // The getters are left out: this test is about the code that commands report.
        if (!d.isCommand())
            continue;
        auto command = editorNode(d.identifier);
        // Ticking everything keeps SetCurrentArtboardOptions from stopping early: with no option
        // ticked it would report 'Parm', and the missing host would not show.
        for (int i = 0; i < static_cast<int>(d.parameters.size()); ++i)
            command->parameter(i)->useValue = true;
        // Declared outside the macro so that the reports can still be compared after the check
        // that nothing was thrown.
        std::vector<OSErr> reports;
        EXPECT_NO_THROW(reports = runInEditor(*command));
        EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << d.identifier;
    }
}
