// The Photoshop > Type node types: their descriptions against the family's
// fixture, the event each plays through both programs' node models, the
// orientation a link of another type leaves, and Convert to Shape answered
// by the layer kind tests as a shape layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "catalogue/text/TextNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/text/TypeCommandBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"
#include "tests/photoshop/text/TypeCommandText.h"

namespace typeNodesTest {

namespace {

// "Title" (index 1, ID 2, current) is a text layer, "Plain" (ID 3) is not.
const char kHost[] = R"({"documents": [{"name": "Type", "width": 144, "height": 72, "resolution": 72,
    "layers": [{"name": "Background", "background": true}, {"name": "Title", "text": "Hello"},
      {"name": "Plain"}], "selected": ["Title"]}]})";

// The editor's node of the type with the input at key linked to a source of
// value, executed once: its reports.
std::vector<OSErr> runLinkedInEditor(const std::string& identifier, const std::string& key, const NodeValue& value)
{
    ensureApplication();
    ensureParameterTypes();
    auto node = prototypeFromDescription(takeDescribed(typeNodeTypes(), identifier))->clone(false);
    auto source = prototypeFromDescription(describeTestSourceNode(value))->clone(false);
    RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), node,
                                   node->inPortIndex(QString::fromStdString(key)));
    std::vector<OSErr> reports;
    const QMetaObject::Connection connection =
        QObject::connect(node.get(), &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(node.get());
    node->execute(sequence ? sequence->sequenceInPort() : 0, false);
    QObject::disconnect(connection);
    return reports;
}

} // namespace

TEST(TypeNodes, DescriptionsMatchTheFamilyFixture)
{
    expectDescriptionsMatchFixture(typeNodeTypes(), "text/type");
}

TEST(TypeNodes, EachPlaysItsCommandInBothPrograms)
{
    expectCommandNodeCases(
        typeNodeTypes(),
        {
            // Fresh anti-alias nodes set Sharp on the current layer.
            {"TypeSetAntialiasByIndex", {}, 0, kEventSet, kDialogSilent,
             setTextProperty("'AntA'", kCurrentTextLayer, "enum 'Annt' \"antiAliasSharp\"")},
            {"TypeSetAntialiasByIndex", {{"layer_index", I(1)}, {"antialias", I(6)}}, 0, kEventSet, kDialogSilent,
             setTextProperty("'AntA'", "  'TxLr' index 1\n", "enum 'Annt' \"antiAliasPlatformGray\"")},
            {"TypeSetAntialiasByID", {{"id", I(2)}, {"antialias", I(0)}}, 0, kEventSet, kDialogSilent,
             setTextProperty("'AntA'", "  'TxLr' identifier 2\n", "enum 'Annt' 'Anno'")},
            {"TypeSetAntialiasByName", {{"name", S("Title")}, {"antialias", I(4)}}, 0, kEventSet, kDialogSilent,
             setTextProperty("'AntA'", "  'TxLr' name \"Title\"\n", "enum 'Annt' 'AnSm'")},
            // The default orientation is Horizontal.
            {"TypeSetOrientation", {}, 0, kEventSet, kDialogSilent,
             setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Hrzn'")},
            {"TypeSetOrientation", {{"orientation", I(1)}}, 0, kEventSet, kDialogSilent,
             setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Vrtc'")},
            {"TypeCreateWorkPath", {}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  'Path' class\n'From' obj \n" + kCurrentTextLayer},
            {"TypeConvertToShape", {}, 0, kEventMake, kDialogSilent,
             "'null' obj \n  \"contentLayer\" class\n'Usng' obj \n" + kCurrentTextLayer},
            {"TypeRasterizeTypeLayer", {}, 0, kIdRasterizeLayer, kDialogSilent,
             "'null' obj \n" + kCurrentTextLayer + "'What' enum \"rasterizeItem\" 'Type'\n"},
            {"TypeConvertToParagraphText", {}, 0, kEventSet, kDialogSilent,
             setTextProperty("'TEXT'", kCurrentTextLayer, "enum 'TEXT' \"box\"")},
            // A fresh warp node: no style, horizontal, bend 50; the dialog
            // value shows the image editor's dialog.
            {"TypeWarpTextByIndex", {}, 0, kEventSet, kDialogSilent, textWarp(kCurrentTextLayer, "warpNone", "Hrzn", "50", "0", "0")},
            {"TypeWarpTextByID",
             {{"id", I(2)}, {"style", I(15)}, {"orientation", I(1)}, {"bend", D(-30.0)}, {"h_dist", D(12.5)},
              {"v_dist", D(-100.0)}},
             1, kEventSet, kDialogDisplay, textWarp("  'TxLr' identifier 2\n", "warpTwist", "Vrtc", "-30", "12.5", "-100")},
            {"TypeWarpTextByName", {{"name", S("Title")}, {"style", I(9)}, {"h_dist", D(100.0)}}, 0, kEventSet,
             kDialogSilent, textWarp("  'TxLr' name \"Title\"\n", "warpWave", "Hrzn", "50", "100", "0")},
        },
        kHost);
}

// An orientation that reads nothing plays the default item, Horizontal, not
// Vertical; a style linked past the list is its last item.
TEST(TypeNodes, LinkedListsInTheEditor)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kHost, error)) << error;
    EXPECT_EQ(runLinkedInEditor("TypeSetOrientation", "orientation", std::string("no value")),
              std::vector<OSErr>{noErr});
    EXPECT_EQ(session.takePlayed(kEventSet, kDialogSilent), setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Hrzn'"));
    EXPECT_EQ(runLinkedInEditor("TypeSetOrientation", "orientation", std::int32_t(1)), std::vector<OSErr>{noErr});
    EXPECT_EQ(session.takePlayed(kEventSet, kDialogSilent), setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Vrtc'"));
    EXPECT_EQ(runLinkedInEditor("TypeWarpTextByIndex", "style", std::int32_t(20)), std::vector<OSErr>{noErr});
    EXPECT_EQ(session.takePlayed(kEventSet, kDialogSilent), textWarp(kCurrentTextLayer, "warpTwist", "Hrzn", "50", "0", "0"));
    EXPECT_EQ(runLinkedInEditor("TypeWarpTextByIndex", "style", std::int32_t(-3)), std::vector<OSErr>{noErr});
    EXPECT_EQ(session.takePlayed(kEventSet, kDialogSilent), textWarp(kCurrentTextLayer, "warpNone", "Hrzn", "50", "0", "0"));
}

// Convert to Shape makes the text layer a shape layer for the layer kind
// tests; the layer that stays a text layer says so.
TEST(TypeNodes, ConvertToShapeMakesAShapeLayer)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kHost, error)) << error;
    std::vector<NodeDescription> tests = layerKindTestNodeTypes();
    for (NodeDescription& d : shapeKindTestNodeTypes())
        tests.push_back(std::move(d));
    const std::vector<QueryNodeCase> before = {
        {"IsLayerTextByID", {{"id", I(2)}}, {{"result", B(true)}}},
        {"IsLayerShapeByID", {{"id", I(2)}}, {{"result", B(false)}}},
    };
    expectQueryNodeCases(tests, before);
    ASSERT_EQ(PsMakeShapeFromText(nullptr), noErr);
    expectQueryNodeCases(tests, {
                                    {"IsLayerTextByID", {{"id", I(2)}}, {{"result", B(false)}}},
                                    {"IsLayerVectorByID", {{"id", I(2)}}, {{"result", B(true)}}},
                                    {"IsLayerShapeByID", {{"id", I(2)}}, {{"result", B(true)}}},
                                });
}

} // namespace typeNodesTest
