// The smart object, rasterize and smart object getter node types through
// both programs' node models: the one event each command plays, the
// commands the execute flag skips, and the getters' values and fallbacks.
#include <gtest/gtest.h>

#include "catalogue/layers/LayersNodeTypes.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "catalogue/core/NodeRows.h"

namespace smartObjectNodesTest {

namespace {

// "A" a pixel layer (ID 1), "S" a linked smart object (ID 2, selected), "E"
// an embedded one (ID 3).
const std::string kSmartObjects = R"({"documents": [{"name": "Poster", "layers": [{"name": "A", "kind": 1},
    {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 300, "link": "/work/s.psb",
     "linkMissing": true}},
    {"name": "E", "smartObject": {"width": 10, "height": 20, "resolution": 72}}], "selected": ["S"]}]})";

// Dump of a reference to the current layer. It ends with a newline so that a case can append its
// next key straight after it, as the Convert To Linked row does with 'Usng'.
const std::string kTarget = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

} // namespace

// Two identifiers recur because their inputs choose the event. Set Stack Mode with mode 11 applies
// the renderer named "Variance", while without a mode it plays the convert event with an empty
// descriptor. Rasterize By Index with mode 7 sends 'What' "layer3D" along with the layer's index,
// but with mode 5 it selects the "rasterizePlaced" menu item, and the given index 3 appears
// nowhere in the descriptor.
TEST(SmartObjectNodes, CommandsPlayTheirEvent)
{
    // A row holds the identifier, the inputs, the dialog choice (0 goes with kDialogSilent), the
    // event, the dialog mode, the expected descriptor text, the ticked options and the document. A
    // row that stops before the document names none of its own.
    expectCommandNodeCases(
        layersNodeTypes(),
        {
            {"SmartObjectUpdateAllModifiedContent", {}, 0, "placedLayerUpdateAllModified", kDialogSilent, ""},
            {"SmartObjectEditContents", {}, 0, "placedLayerEditContents", kDialogSilent, ""},
            {"SmartObjectResetTransform", {}, 0, "placedLayerResetTransforms", kDialogSilent, ""},
            {"SmartObjectEmbedLinked", {}, 0, "placedLayerConvertToEmbedded", kDialogSilent, "", {}, kSmartObjects},
            {"SmartObjectEmbedAllLinked", {}, 0, "placedLayerEmbedAll", kDialogSilent, ""},
            {"SmartObjectConvertToLayers", {}, 0, "placedLayerConvertToLayers", kDialogSilent, "", {},
             kSmartObjects},
            {"SmartObjectRelinkToFile", {{"file_name", S("/work/new.psb")}}, 0, kIdPlacedLayerRelinkToFile,
             kDialogSilent, "'null' alis \"/work/new.psb\"\n", {}, kSmartObjects},
            {"SmartObjectReplaceContents", {{"file_name", S("/work/b.png")}}, 0, kIdPlacedLayerReplaceContents,
             kDialogSilent, "'null' alis \"/work/b.png\"\n", {}, kSmartObjects},
            {"SmartObjectConvertToLinked", {{"file_name", S("/tmp/layers-node-linked.psb")}}, 0,
             kIdPlacedLayerConvertToLinked, kDialogSilent, kTarget + "'Usng' alis \"/tmp/layers-node-linked.psb\"\n",
             {}, kSmartObjects},
            {"SmartObjectSetStackMode", {{"mode", I(11)}}, 0, kIdApplyImageStackPluginRenderer, kDialogSilent,
             "\"imageStackPlugin\" type 'vari'\n'Nm  ' TEXT \"Variance\"\n", {}, kSmartObjects},
            {"SmartObjectSetStackMode", {}, 0, kIdImageStackConvertSmartObject, kDialogSilent, ""},
            // A fresh By Index rasterizes the whole current layer.
            {"RasterizeLayerByIndex", {}, 0, kIdRasterizeLayer, kDialogSilent, kTarget, {}, kSmartObjects},
            {"RasterizeLayerByIndex", {{"index", I(1)}, {"mode", I(7)}}, 0, kIdRasterizeLayer, kDialogSilent,
             "'null' obj \n  'Lyr ' index 1\n'What' enum \"rasterizeItem\" \"layer3D\"\n", {}, kSmartObjects},
            {"RasterizeLayerByIndex", {{"index", I(3)}, {"mode", I(5)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Mn  ' enumerated 'MnIt' \"rasterizePlaced\"\n"},
            // By ID's "Layer" is value 8: no 'What'.
            {"RasterizeLayerByID", {{"id", I(2)}}, 0, kIdRasterizeLayer, kDialogSilent,
             "'null' obj \n  'Lyr ' identifier 2\n", {}, kSmartObjects},
            {"RasterizeLayerByName", {{"name", S("S")}, {"mode", I(3)}}, 0, kIdRasterizeLayer, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"S\"\n'What' enum \"rasterizeItem\" \"vectorMask\"\n", {}, kSmartObjects},
            {"RasterizeAllLayers", {}, 0, kIdRasterizeAll, kDialogSilent, "", {}, kSmartObjects},
        });
}

// With the execute flag set, the file commands, Edit Contents and Update All
// report 0 and play nothing; the others play.
TEST(SmartObjectNodes, TheExecuteFlagSkipsTheCommandsThatOpenOrWriteFiles)
{
    // One host serves the whole test, so its plays add up across the nodes and the order of the
    // checks below matters.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kSmartObjects, error)) << error;
    for (const char* skipped : {"SmartObjectConvertToLinked", "SmartObjectEditContents", "SmartObjectExportContents",
                                "SmartObjectRelinkToFile", "SmartObjectReplaceContents",
                                "SmartObjectUpdateAllModifiedContent"}) {
        // A new node for each identifier keeps reports() to that one run. No input is set, so the
        // 0 does not depend on a usable file_name.
        NeutralNodeDouble node(takeDescribed(layersNodeTypes(), skipped));
        node.execute(true);
        // Comparing the whole vector checks the count as well as the code: a second report would
        // fail here too.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr}) << skipped;
    }
    // Has to come before Convert To Layers runs, which adds a play to the same host.
    EXPECT_TRUE(session.host().plays().empty());
    NeutralNodeDouble layers(takeDescribed(layersNodeTypes(), "SmartObjectConvertToLayers"));
    layers.execute(true);
    // The counterpart to the loop: under the same flag and on the same host this command does
    // play, so the empty list above is not simply a host that records nothing.
    EXPECT_EQ(session.host().plays().size(), 1u);
}

// A file command whose path gives no alias reports the failure once, in both
// programs, and plays nothing: an empty path (the host makes no alias of it)
// and a path whose conversion fails.
TEST(SmartObjectNodes, AFileCommandWithoutAnAliasReportsOnceAndPlaysNothing)
{
    struct Case
    {
        const char* identifier;
        std::string path;
        // When true, the host's AliasFromWidePath call is made to fail; when false, the empty path
        // alone has to cause the failure.
        bool conversionFails;
        OSErr reported;
    };
    // Each of the four commands appears once per kind of failure. The two codes differ, so a case
    // shows which failure was reported: kHostErrBadParameter for the empty path, kHostErrInjected
    // for the conversion.
    const Case cases[] = {
        {"SmartObjectRelinkToFile", "", false, kHostErrBadParameter},
        {"SmartObjectRelinkToFile", "/work/new.psb", true, kHostErrInjected},
        {"SmartObjectReplaceContents", "", false, kHostErrBadParameter},
        {"SmartObjectReplaceContents", "/work/b.png", true, kHostErrInjected},
        {"SmartObjectExportContents", "", false, kHostErrBadParameter},
        {"SmartObjectExportContents", "/tmp/layers-node-export.psb", true, kHostErrInjected},
        {"SmartObjectConvertToLinked", "", false, kHostErrBadParameter},
        {"SmartObjectConvertToLinked", "/tmp/layers-node-linked.psb", true, kHostErrInjected},
    };
    for (const Case& c : cases) {
        // Eight cases in two programs make sixteen runs; false is the editor, true the plug-in.
        for (const bool plugin : {false, true}) {
            SCOPED_TRACE(std::string(c.identifier) + " with \"" + c.path + "\"" +
                         (plugin ? " in the plug-in" : ""));
            // A new host for each run keeps an injected fault, or a recorded play, from reaching
            // the next one.
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kSmartObjects, error)) << error;
            // Set after the fixture has loaded, so that loading cannot meet the fault, and before
            // the command runs.
            if (c.conversionFails)
                session.host().injectFault(HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected));
            EXPECT_EQ(runCommandWithInputs(describedType(layersNodeTypes(), c.identifier),
                                           {{"file_name", S(c.path)}}, {}, plugin),
                      std::vector<OSErr>{c.reported});
            EXPECT_TRUE(session.host().plays().empty());
        }
    }
}

// Index, ID and name are each used to address a layer. In this document index and ID agree: index
// 3 and ID 3 both reach "E". A row without inputs reads the selected "S".
TEST(SmartObjectNodes, GettersGiveTheSmartObjectOrRefuse)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kSmartObjects, error)) << error;
    // Used in two roles: as the real answer for the embedded "E", and as the fallback for the
    // pixel layer "A", where refusedOutputs marks the same values as refused. Only that last
    // argument tells "no link" from "no smart object".
    const std::vector<std::pair<std::string, NodeValue>> none = {
        {"link", S("")}, {"link_missing", B(false)}, {"link_changed", B(false)}};
    // Sizes are doubles although the document gives whole numbers: the 640 of "S" is expected as
    // 640.0.
    const std::vector<std::pair<std::string, NodeValue>> noSize = {
        {"width", D(0.0)}, {"height", D(0.0)}, {"resol", D(0.0)}};
    expectQueryNodeCases(
        layersNodeTypes(),
        {
            {"GetLinkedSmartObjectInfoByIndex", {},
             {{"link", S("/work/s.psb")}, {"link_missing", B(true)}, {"link_changed", B(false)}}},
            // An embedded smart object answers that it has no link.
            {"GetLinkedSmartObjectInfoByID", {{"id", I(3)}}, none},
            // A pixel layer has no smart object to answer.
            {"GetLinkedSmartObjectInfoByName", {{"name", S("A")}}, none, refusedOutputs(none)},
            {"GetSmartObjectSizesByIndex", {{"index", I(3)}}, {{"width", D(10.0)}, {"height", D(20.0)}, {"resol", D(72.0)}}},
            {"GetSmartObjectSizesByID", {}, {{"width", D(640.0)}, {"height", D(480.0)}, {"resol", D(300.0)}}},
            {"GetSmartObjectSizesByName", {{"name", S("A")}}, noSize, refusedOutputs(noSize)},
        });
}

} // namespace smartObjectNodesTest
