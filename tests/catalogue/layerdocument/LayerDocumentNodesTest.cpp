// The layer and document command node types: their descriptions against the
// family's fixture, their plays through both programs' node models, and the
// reads the two programs make differently.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {

// A std::string, so the rows below can append their own keys with +.
const std::string kTargetLayers = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";
// What Canvas Size plays when no input is set. There is no 'Rltv' key and no colour object: they
// appear in the cases below when the flag is true and when the colour type is 'Clr '.
const std::string kCanvasDefaults =
    "'Wdth' UntF '#Pxl' 0\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
    "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n";

// Executes an editor node and returns the outcomes it signalled during the call, in order.
// Comparing the result with a one-element vector therefore checks the number of reports as well as
// the code.
std::vector<OSErr> runInEditor(BaseNodeDataModel& command)
{
    std::vector<OSErr> reports;
    const QMetaObject::Connection connection =
        QObject::connect(&command, &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    // A sequence node is started through its own sequence input, whose port number it knows; port
    // 0 is used for any other node.
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&command);
    command.execute(sequence ? sequence->sequenceInPort() : 0, false);
    // The lambda holds a reference to the local vector, so it must not stay connected to a node
    // that outlives this function.
    QObject::disconnect(connection);
    return reports;
}

// Builds the family's list anew and picks one description from it. The result is returned by
// value, so it does not depend on the temporary list.
NodeDescription described(const std::string& identifier)
{
    return takeDescribed(layerDocumentNodeTypes(), identifier);
}

// There is no fixture class in these tests, so the application and the parameter types are ensured
// here, before the prototype is built and cloned.
std::shared_ptr<BaseNodeDataModel> editorNode(const std::string& identifier)
{
    ensureApplication();
    ensureParameterTypes();
    return prototypeFromDescription(described(identifier))->clone(false);
}

} // namespace

TEST(LayerDocumentNodes, DescriptionsMatchTheFamilyFixture)
{
    // The whole list is held against the stored fixture, so a deliberate change to a description
    // has to be made in the fixture too.
    expectDescriptionsMatchFixture(layerDocumentNodeTypes(), "layerdocument");
}

TEST(LayerDocumentNodes, EachPlaysItsEventInBothPrograms)
{
    // A row gives the identifier, the inputs set by key, the dialog value, then the expected
    // event, dialog option and descriptor. Inputs that are not named keep their defaults: the last
    // row sets width, flag and anchor, and still expects a height of 0 and 'BckC'. Anchor 6 gives
    // 'Left' with 'Bttm', anchor 2 gives 'Rght' with 'Top '. Colour type 5 is the row where the
    // colour object is expected, with the three channels as whole numbers.
    expectCommandNodeCases(
        layerDocumentNodeTypes(),
        {
            {"AlignSelectedLayers", {{"align", I(5)}}, 0, kEventAlign, kDialogSilent,
             kTargetLayers + "'Usng' enum 'ADSt' 'AdRg'\n\"alignToCanvas\" bool false\n"},
            {"AlignSelectedLayers", {{"align", I(1)}}, 0, kEventAlign, kDialogSilent,
             kTargetLayers + "'Usng' enum 'ADSt' 'AdCV'\n\"alignToCanvas\" bool false\n"},
            {"ArrangeSelectedLayers", {{"arrange", I(2)}}, 0, kEventMove, kDialogSilent,
             kTargetLayers + "'T   ' obj \n  'Lyr ' enumerated 'Ordn' 'Prvs'\n"},
            {"ArrangeSelectedLayers", {{"arrange", I(3)}}, 0, kEventMove, kDialogSilent,
             kTargetLayers + "'T   ' obj \n  'Lyr ' enumerated 'Ordn' 'Back'\n"},
            // Reverse plays with the dialog option of a shown dialog.
            {"ArrangeSelectedLayers", {{"arrange", I(4)}}, 0, kEventReverse, kDialogDisplay, kTargetLayers},
            {"CanvasSize", {}, 0, kEventCanvasSize, kDialogSilent, kCanvasDefaults},
            {"CanvasSize",
             {{"width", D(120.5)},
              {"height", D(-40.0)},
              {"relatice", B(true)},
              {"anchor", I(6)},
              {"color_type", I(5)},
              {"color", Color(255, 0, 128)}},
             1,
             kEventCanvasSize,
             kDialogDisplay,
             "'Rltv' bool true\n'Wdth' UntF '#Pxl' 120.5\n'Hght' UntF '#Pxl' -40\n'Hrzn' enum 'HrzL' 'Left'\n"
             "'Vrtc' enum 'VrtL' 'Bttm'\n"
             "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Clr '\n"
             "\"canvasExtensionColor\" Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 0\n  'Bl  ' long 128\n"},
            {"CanvasSize",
             {{"width", D(64.0)}, {"relatice", B(true)}, {"anchor", I(2)}},
             1,
             kEventCanvasSize,
             kDialogDisplay,
             "'Rltv' bool true\n'Wdth' UntF '#Pxl' 64\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Rght'\n"
             "'Vrtc' enum 'VrtL' 'Top '\n"
             "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n"},
        });
}

// The editor reads a linked List input as the position of an option, clamped
// to the list; the plug-in reads a list value as the plain integer, so a value
// that is no item aligns the top edges there.
TEST(LayerDocumentNodes, AnAlignValueIsAClampedPositionInTheEditorAndThePlainIntegerInThePlugIn)
{
    // One linked number with the alignment code expected from the editor's node and the one
    // expected from the plug-in's.
    struct Case
    {
        std::int32_t linked;
        const char* editor;
        const char* plugin;
    };
    // 7 tells the two programs apart: the editor clamps it to the last position, 'AdRg', while the
    // plug-in finds no item 7 and takes 'AdTp'. For -1 both end at 'AdTp' by different routes, the
    // editor by clamping to position 0 and the plug-in by its fallback.
    const Case cases[] = {{7, "AdRg", "AdTp"}, {-1, "AdTp", "AdTp"}, {1, "AdCV", "AdCV"}};
    // One session serves all cases, so both plays of a round are taken before the next round
    // begins.
    AsynchronousHost session;
    session.openPlainDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linked);
        auto align = editorNode("AlignSelectedLayers");
        auto source = prototypeFromDescription(describeTestSourceNode(c.linked))->clone(false);
        // The link goes to the port found by key; a parameter number would not do, since the
        // dialog input stands before the parameters.
        RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), align,
                                       align->inPortIndex(QStringLiteral("align")));
        EXPECT_EQ(runInEditor(*align), std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(kEventAlign, kDialogSilent),
                  kTargetLayers + "'Usng' enum 'ADSt' '" + c.editor + "'\n\"alignToCanvas\" bool false\n");

        // The plug-in's node as a loaded file gives it the value.
        const plugin::NodeModelPtr plugin = plugin::modelFromDescription(described("AlignSelectedLayers"))->clone();
        // The parameters do not have to start at port 0 in the plug-in's node, so the number of
        // the first one is asked for. "align" is that first parameter.
        const unsigned first = plugin->firstParameterInput();
        // The value is put straight into the port's data, with no source node and no link, after
        // conversion from the neutral form to the plug-in's own holder.
        plugin->inputPortData(static_cast<plugin::PortIndex>(first))->setValue(plugin::holderFromNeutral(c.linked));
        std::vector<OSErr> reports;
        // The handler has to be set before execute(), or the outcome of the run would not reach
        // the vector.
        plugin->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
        plugin->execute(0, false);
        EXPECT_EQ(reports, std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(kEventAlign, kDialogSilent),
                  kTargetLayers + "'Usng' enum 'ADSt' '" + c.plugin + "'\n\"alignToCanvas\" bool false\n");
    }
}

// A nonzero Integer linked to "checkStatus" asks for the dialog too.
TEST(LayerDocumentNodes, AnIntegerLinkedToTheDialogInputShowsTheDialog)
{
    AsynchronousHost session;
    session.openPlainDocument();
    auto canvas = editorNode("CanvasSize");
    auto source = prototypeFromDescription(describeTestSourceNode(std::int32_t(3)))->clone(false);
    // Port 0 is the dialog input, ahead of the width.
    RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), canvas, 0);
    EXPECT_EQ(runInEditor(*canvas), std::vector<OSErr>{noErr});
    // The descriptor equals that of an untouched node: the linked 3 changes the dialog option and
    // is not taken for a width or any other value.
    EXPECT_EQ(session.takePlayed(kEventCanvasSize, kDialogDisplay), kCanvasDefaults);
}

TEST(LayerDocumentNodes, CanvasSizeInputsThatCannotBeReadTakeTheCallbacksFallbacks)
{
    // Every input linked to a String output: no read succeeds, and the
    // callback's fallbacks apply (colour type White, unlike the list's
    // default Background).
    AsynchronousHost session;
    session.openPlainDocument();
    // Both doubles are locals of the test, so the source is still there when the linked node reads
    // its inputs during execute().
    NeutralNodeDouble text(describeTestSourceNode(std::string("not a number")));
    NeutralNodeDouble canvas(described("CanvasSize"));
    // Goes over the node's own input count, so an input added to Canvas Size later is linked as
    // well. The dialog input cannot be read either, which is why a silent play is expected below.
    for (int i = 0; i < canvas.inputCount(); ++i) {
        canvas.linkInput(i, text, 0);
    }
    canvas.execute(false);
    EXPECT_EQ(canvas.reports(), std::vector<OSErr>{noErr});
    // Written out in full because kCanvasDefaults does not fit: the sizes and the anchor fall back
    // to the same values as the defaults, but the colour type is 'Wht ' and not 'BckC'.
    EXPECT_EQ(session.takePlayed(kEventCanvasSize, kDialogSilent),
              "'Wdth' UntF '#Pxl' 0\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
              "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Wht '\n");
}

TEST(LayerDocumentNodes, AFailedPlayReachesThePlugInNode)
{
    AsynchronousHost session;
    // Has to be in place before the node runs. The fault is tied to one host call and one event,
    // so it strikes when Canvas Size is played.
    session.host().injectFault(HostFault::onEvent(HostCall::ControlAsyncPlay, kEventCanvasSize, kHostErrInjected));
    const plugin::NodeModelPtr canvas = plugin::modelFromDescription(described("CanvasSize"))->clone();
    std::vector<OSErr> reports;
    canvas->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    canvas->execute(0, false);
    // The host's code must arrive unchanged and once. A catch-all code such as kErrBWer in its
    // place would fail here.
    EXPECT_EQ(reports, std::vector<OSErr>{kHostErrInjected});
}

TEST(LayerDocumentNodes, CanvasSizeSavesItsRelativeFlagUnderItsOldKey)
{
    auto canvas = editorNode("CanvasSize");
    // Parameter 2 is the relative flag; the dialog input is not counted among the parameters.
    canvas->parameter(2)->setValue<bool>(true);
    const QString text = QString::fromUtf8(QJsonDocument(canvas->save()).toJson(QJsonDocument::Compact));
    // Searching with the quotation marks matches the whole key. Files that carry the flag under
    // this key depend on the spelling, so it must not be changed in the description alone.
    EXPECT_TRUE(text.contains(QStringLiteral("\"relatice\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\"relative\""))) << text.toStdString();
}

// Without a host (the editor's own state) the builder's catch-all reports
// 'BWer' through the node's signal; nothing is thrown into the caller.
TEST(LayerDocumentNodes, WithoutAHostEveryNodeReportsBWer)
{
    // The suite cache outlives a single test, so it is emptied before the pointer is cleared; a
    // suite cached by an earlier test could otherwise still answer.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    // Walks the registered list instead of naming the types, so a node type added to the family is
    // covered without a change here.
    for (const NodeDescription& d : layerDocumentNodeTypes()) {
        auto command = editorNode(d.identifier);
        std::vector<OSErr> reports;
        // With the assignment inside the macro, a throw counts as a failure and leaves the vector
        // empty, so the comparison below fails too.
        EXPECT_NO_THROW(reports = runInEditor(*command));
        EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << command->name().toStdString();
    }
}
