// The layer and document command node types in the editor's own node models:
// inputs read through the live parameters (a linked List input clamped as
// the editor clamps it), the caption check box as the dialog value, the saved
// keys, and the builder's event reaching the in-memory host.
#include <gtest/gtest.h>

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>

#include <rapidjson/document.h>

#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "photoshop/core/SuiteAccess.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/layerdocument/AsynchronousHost.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {

// Runs the family's editor nodes against an in-memory host and compares what reaches it with
// expected text. A test builds a node from its factory, stores values in its parameters or links a
// source to an input, runs it while collecting the reported outcomes, then asks the session for
// the play by event and dialog option. The host session is a member, so the tests share no plays.
// Outcome and play are checked apart: the first comes through the node's signal, the second from
// the host.
class LayerDocumentInEditor : public ::testing::Test
{
protected:
    // Runs before the test body, so the parameter types are in place before node() clones its
    // first prototype.
    void SetUp() override { ensureParameterTypes(); }

    // Takes the factory itself, not a description, so a call builds its own description and
    // prototype and two nodes of one type share no parameter values through this helper.
    static std::shared_ptr<BaseNodeDataModel> node(NodeDescription (*factory)())
    {
        return prototypeFromDescription(factory())->clone(false);
    }

    // Links input of node to output 0 of a source yielding value.
    std::shared_ptr<BaseNodeDataModel> link(const std::shared_ptr<BaseNodeDataModel>& target, int input,
                                            const NodeValue& value)
    {
        // The source is described from the value, so the variant's alternative decides what the
        // output yields: a std::int32_t makes it an Integer. The caller gets the source back and
        // holds it while the target runs.
        auto source = prototypeFromDescription(describeTestSourceNode(value))->clone(false);
        RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), target, input);
        return source;
    }

    // Runs the node and returns the outcomes it reported.
    static std::vector<OSErr> run(BaseNodeDataModel& command)
    {
        // Filled by the lambda below through a reference. A vector and not a single value, so that
        // a comparison with {noErr} also fails when the node reports twice or not at all.
        std::vector<OSErr> reports;
        const QMetaObject::Connection connection =
            QObject::connect(&command, &BaseNodeDataModel::nodeExecuted,
                             [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
        // The expectation does not stop the run: a node that is no sequence node fails the test
        // and is still executed, through port 0.
        const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&command);
        EXPECT_NE(sequence, nullptr);
        command.execute(sequence ? sequence->sequenceInPort() : 0, false);
        // The lambda refers to the local vector, and the node lives on after this call and may be
        // run again, so the connection has to end here. An outcome reported after execute()
        // returned would not be collected.
        QObject::disconnect(connection);
        return reports;
    }

    // The caller names the event and the dialog option it expects, and gets the play's descriptor
    // as text to compare.
    std::string playedText(DescriptorEventID event, PIDialogPlayOptions options)
    {
        return m_session.takePlayed(event, options);
    }

    // Constructed before SetUp() and destroyed after the test body, so a host is there for the
    // whole test unless the body takes it away.
    AsynchronousHost m_session;
};

// The reference to the target layers that opens the Align and Arrange descriptors. As a char array
// it has to be wrapped in std::string before other text can be added with +.
const char kTargetLayers[] = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

} // namespace

TEST_F(LayerDocumentInEditor, ALinkedAlignValueSelectsAnItemByPositionClamped)
{
    // The number is a position in the option list, not an item's value; the alignment is the code
    // expected after 'ADSt'. The case with 1 lies inside the list and shows that clamping leaves a
    // valid position alone.
    struct Case
    {
        std::int32_t linked;
        const char* alignment;
    };
    // 7 is past the last item, Right Edges (value 5); -1 before the first.
    const Case cases[] = {{7, "AdRg"}, {-1, "AdTp"}, {1, "AdCV"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linked);
        // A new node and a new source for each case, so no link from the round before feeds the
        // input.
        auto align = node(Instantiate_AlignLayersNode);
        // The port is looked up by key because port numbers and parameter numbers differ: the
        // dialog input takes a port but no parameter number.
        auto source = link(align, align->inPortIndex(QStringLiteral("align")), c.linked);
        EXPECT_EQ(run(*align), std::vector<OSErr>{noErr});
        EXPECT_EQ(playedText(kEventAlign, kDialogSilent), std::string(kTargetLayers) +
                                                              "'Usng' enum 'ADSt' '" + c.alignment +
                                                              "'\n\"alignToCanvas\" bool false\n");
    }
}

TEST_F(LayerDocumentInEditor, ArrangeReverseAndAStoredValue)
{
    auto arrange = node(Instantiate_ArrangeLayersNode);
    // Value 4 changes the event, not just the destination: Reverse is played without a 'T   '
    // reference, and with the dialog option although the check value was never set.
    arrange->parameter(0)->setValue<std::int32_t>(4);
    EXPECT_EQ(run(*arrange), std::vector<OSErr>{noErr});
    EXPECT_EQ(playedText(kEventReverse, kDialogDisplay), kTargetLayers);

    // The same node again with another value: 3 plays a Move to 'Back', silently. Nothing of the
    // earlier Reverse, neither event nor dialog option, may remain.
    arrange->parameter(0)->setValue<std::int32_t>(3);
    EXPECT_EQ(run(*arrange), std::vector<OSErr>{noErr});
    EXPECT_EQ(playedText(kEventMove, kDialogSilent),
              std::string(kTargetLayers) + "'T   ' obj \n  'Lyr ' enumerated 'Ordn' 'Back'\n");
}

TEST_F(LayerDocumentInEditor, CanvasSizePassesTheCheckBoxAndItsParameters)
{
    auto canvas = node(Instantiate_CanvasSizeNode);
    EXPECT_EQ(run(*canvas), std::vector<OSErr>{noErr});
    // Nothing was set, so 'Rltv' is absent instead of being sent as false, and no colour object
    // follows the colour type.
    EXPECT_EQ(
        playedText(kEventCanvasSize, kDialogSilent),
        "'Wdth' UntF '#Pxl' 0\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
        "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n");

    canvas->setCheckValue(1);
    // Parameter numbers start after the dialog input: 0 is the width, 1 the height, 2 the relative
    // flag, 3 the anchor, 4 the colour type and 5 the colour.
    canvas->parameter(0)->setValue<double>(64.0);
    canvas->parameter(2)->setValue<bool>(true);
    // One anchor number yields both alignments: 2 gives 'Rght' with 'Top ', where the untouched
    // anchor gave 'Cntr' twice.
    canvas->parameter(3)->setValue<std::int32_t>(2);
    EXPECT_EQ(run(*canvas), std::vector<OSErr>{noErr});
    EXPECT_EQ(playedText(kEventCanvasSize, kDialogDisplay),
              "'Rltv' bool true\n'Wdth' UntF '#Pxl' 64\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Rght'\n"
              "'Vrtc' enum 'VrtL' 'Top '\n"
              "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n");

    // A nonzero Integer linked to "checkStatus" asks for the dialog too.
    auto linked = node(Instantiate_CanvasSizeNode);
    auto source = prototypeFromDescription(describeTestSourceNode(std::int32_t(3)))->clone(false);
    // Port 0 is the dialog input here, while parameter(0) above is the width.
    RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), linked, 0);
    EXPECT_EQ(run(*linked), std::vector<OSErr>{noErr});
    // Only the event and the dialog option matter here, so the descriptor text is not compared.
    playedText(kEventCanvasSize, kDialogDisplay);
}

TEST_F(LayerDocumentInEditor, CanvasSizeSavesItsRelativeFlagUnderItsOldKey)
{
    auto canvas = node(Instantiate_CanvasSizeNode);
    canvas->parameter(2)->setValue<bool>(true);
    const QJsonObject saved = canvas->save();
    const QString text = QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact));
    // The quotation marks belong to the search, so it matches a whole key. The second check makes
    // sure the flag is not written under both spellings.
    EXPECT_TRUE(text.contains(QStringLiteral("\"relatice\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\"relative\""))) << text.toStdString();
}

// Without a host (the editor's own state) the builder's catch-all reports
// 'BWer' through the node's signal; nothing is thrown into the caller.
TEST_F(LayerDocumentInEditor, WithoutAHostEveryNodeReportsBWer)
{
    // Cached suites go first, while basicSuite is still set. A suite left in the cache could
    // otherwise carry the play to the fixture's host, which is still alive.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    for (auto factory :
         {Instantiate_AlignLayersNode, Instantiate_ArrangeLayersNode, Instantiate_CanvasSizeNode}) {
        auto command = node(factory);
        std::vector<OSErr> reports;
        // The assignment sits inside the macro, so an exception would be reported as a failure and
        // leave the vector empty, which the next check rejects as well.
        EXPECT_NO_THROW(reports = run(*command));
        EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer}) << command->name().toStdString();
    }
}

// What the editor saves, the plug-in loads and plays alike: keys, the
// dialog value and every value form of Canvas Size.
TEST_F(LayerDocumentInEditor, ThePlugInPlaysWhatTheEditorSaved)
{
    auto canvas = node(Instantiate_CanvasSizeNode);
    canvas->setCheckValue(1);
    canvas->parameter(0)->setValue<double>(12.5);
    canvas->parameter(1)->setValue<double>(-7.0);
    canvas->parameter(2)->setValue<bool>(true);
    // Anchor 8 gives 'Rght' and 'Bttm'. Below, colour type 5 gives 'Clr ', the type for which the
    // colour object is sent too.
    canvas->parameter(3)->setValue<std::int32_t>(8);
    canvas->parameter(4)->setValue<std::int32_t>(5);
    canvas->parameter(5)->setValue<QColor>(QColor(255, 0, 128));
    EXPECT_EQ(run(*canvas), std::vector<OSErr>{noErr});
    const std::string expected =
        "'Rltv' bool true\n'Wdth' UntF '#Pxl' 12.5\n'Hght' UntF '#Pxl' -7\n'Hrzn' enum 'HrzL' 'Rght'\n"
        "'Vrtc' enum 'VrtL' 'Bttm'\n\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Clr '\n"
        "\"canvasExtensionColor\" Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 0\n  'Bl  ' long 128\n";
    EXPECT_EQ(playedText(kEventCanvasSize, kDialogDisplay), expected);

    const QByteArray saved = QJsonDocument(canvas->save()).toJson(QJsonDocument::Compact);
    rapidjson::Document document;
    document.Parse(saved.constData(), static_cast<std::size_t>(saved.size()));
    // Stops the test on text that does not parse, before the loader is given the document.
    ASSERT_FALSE(document.HasParseError());
    const plugin::NodeModelPtr loaded = plugin::modelFromDescription(Instantiate_CanvasSizeNode())->clone();
    ASSERT_TRUE(loaded->loadFromJson(document, 0));
    std::vector<OSErr> reports;
    loaded->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    loaded->execute(0, false);
    EXPECT_EQ(reports, std::vector<OSErr>{noErr});
    // Compared with the same string as the editor's play, which was already taken above, so this
    // text comes from the loaded node.
    EXPECT_EQ(playedText(kEventCanvasSize, kDialogDisplay), expected) << saved.toStdString();
}
