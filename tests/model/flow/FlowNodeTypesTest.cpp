/*
 * Pins down the outward shape of the flow nodes: names, captions, ports, link policies, input
 * defaults, option lists and saved forms. A table describes each node type, and one parameterized
 * test compares a prototype and its clone with their row. The plain tests after it check default
 * values, a save and load in the middle of a loop, and the kinds of settings behind the inputs.
 * Input numbers in those tests count parameters, which start one port after the sequence input.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QJsonObject>

#include "canvas/NodeData.h"
#include "model/flow/BranchNodeModel.h"
#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/LoopClipboardFilesNodeModel.h"
#include "model/flow/LoopGroupLayersNodeModel.h"
#include "model/flow/LoopLayersNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace flowNodeTypesTest {

namespace {

// The name is the port's internal name, not the caption shown to users; output captions are kept
// in a list of their own.
struct Port
{
    const char* name;
    QString typeId;
};

struct NodeTypeCase
{
    const char* label;
    // Each call creates a new prototype that the caller owns, so the tests wrap the result in a
    // unique_ptr at once.
    std::function<BaseNodeDataModel*()> factory;
    const char* identifier;
    const char* caption;
    std::vector<Port> inputs; // after "sequence"
    std::vector<Port> outputs;
    std::vector<const char*> outputCaptions;
    // Runs parallel to outputs and outputCaptions: entry i of all three describes output port i,
    // so the lists must have equal length.
    std::vector<QtNodes::ConnectionPolicy> outPolicies;
    bool isLoop;
};

// Prints only the label, because GoogleTest would otherwise dump the bytes of a row that holds a
// function and vectors.
void PrintTo(const NodeTypeCase& c, std::ostream* os)
{
    *os << c.label;
}

// The ids are taken from the data classes, so the table checks which type a port has and not how
// its id is spelled.
const QString kSeq = SequenceNodeData::nodeDataType().id;
const QString kBool = BooleanNodeData::nodeDataType().id;
const QString kInt = IntegerNodeData::nodeDataType().id;
const QString kText = StringNodeData::nodeDataType().id;
// In the table each flow output allows One link, since a run can follow only one way on, and each
// data output allows Many readers.
constexpr auto kOne = QtNodes::ConnectionPolicy::One;
constexpr auto kMany = QtNodes::ConnectionPolicy::Many;

std::vector<NodeTypeCase> nodeTypeCases()
{
    // Both layer loops share these three lists, so a port added to just one of the nodes needs a
    // separate list.
    const std::vector<Port> layerOutputs{{"loop_body", kSeq}, {"layer_id", kInt}, {"layer_index", kInt},
                                         {"index", kInt},     {"count", kInt},    {"loop_end", kSeq}};
    const std::vector<const char*> layerCaptions{"Loop Body", "Layer ID", "Layer Index",
                                                 "Index",     "Count",    "Completed"};
    const std::vector<QtNodes::ConnectionPolicy> layerPolicies{kOne, kMany, kMany, kMany, kMany, kOne};
    // Branch is the only row that is not a loop. It also has two flow outputs, but a run passes
    // through it without coming back.
    return {
        {"Branch",
         [] { return Instantiate_BranchNode(); },
         "Branch",
         "Branch",
         {{"condition", kBool}},
         {{"true_out", kSeq}, {"false_out", kSeq}},
         {"True", "False"},
         {kOne, kOne},
         false},
        {"While",
         [] { return Instantiate_WhileLoopNode(); },
         "WhileLoop",
         "While Loop",
         {{"break", kBool}},
         {{"loop_body", kSeq}, {"loop_end", kSeq}},
         {"Loop Body", "Completed"},
         {kOne, kOne},
         true},
        {"For",
         [] { return Instantiate_ForLoopNode(); },
         "ForLoop",
         "For Loop",
         {{"first_index", kInt}, {"last_index", kInt}, {"break", kBool}},
         {{"loop_body", kSeq}, {"index", kInt}, {"loop_end", kSeq}},
         {"Loop Body", "Index", "Completed"},
         {kOne, kMany, kOne},
         true},
        {"LoopLayers",
         [] { return Instantiate_LoopLayersNode(); },
         "LoopLayers",
         "Loop Layers",
         {{"selected", kBool}, {"order", kInt}, {"type", kInt}, {"top_layers", kBool}, {"break", kBool}},
         layerOutputs,
         layerCaptions,
         layerPolicies,
         true},
        {"LoopGroupLayers",
         [] { return Instantiate_LoopGroupLayersNode(); },
         "LoopGroupLayers",
         "Loop Group Layers",
         {{"group_id", kInt}, {"order", kInt}, {"type", kInt}, {"subgroups", kBool}, {"break", kBool}},
         layerOutputs,
         layerCaptions,
         layerPolicies,
         true},
        {"LoopClipboardFileList",
         [] { return Instantiate_LoopClipboardFilesNode(); },
         "LoopClipboardFileList",
         "Loop Clipboard File List",
         {{"mask", kText}, {"break", kBool}},
         {{"loop_body", kSeq}, {"file_name", kText}, {"index", kInt}, {"count", kInt}, {"loop_end", kSeq}},
         {"Loop Body", "File Name", "Index", "Count", "Completed"},
         {kOne, kMany, kMany, kMany, kOne},
         true},
    };
}

class FlowNodeTypes : public ::testing::TestWithParam<NodeTypeCase>
{
protected:
    void SetUp() override { ensureFlowParameterTypes(); }
};

} // namespace

TEST_P(FlowNodeTypes, PortsNamesAndPolicies)
{
    const NodeTypeCase& c = GetParam();
    // Identity and help text are checked on the prototype, ports on the clone made from it,
    // because clones are what a graph works with.
    std::unique_ptr<BaseNodeDataModel> prototype(c.factory());
    EXPECT_EQ(prototype->name(), QString::fromUtf8(c.identifier));
    EXPECT_EQ(prototype->caption(), QString::fromUtf8(c.caption));
    EXPECT_FALSE(prototype->isCheckable());
    EXPECT_EQ(prototype->isLoop(), c.isLoop);
    EXPECT_TRUE(prototype->helpText().contains(QString::fromUtf8(c.caption)));
    EXPECT_TRUE(prototype->helpText().contains(QStringLiteral("<b>")));

    const std::shared_ptr<BaseNodeDataModel> node = prototype->clone(false);
    EXPECT_EQ(node->helpText(), prototype->helpText());
    // The extra port is the sequence input, which the table leaves out. This must be an ASSERT,
    // since the loop below indexes ports by the table's size.
    ASSERT_EQ(node->nPorts(QtNodes::PortType::In), c.inputs.size() + 1);
    EXPECT_EQ(node->inPortName(0), QStringLiteral("sequence"));
    EXPECT_EQ(node->dataType(QtNodes::PortType::In, 0).id, kSeq);
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        SCOPED_TRACE(c.inputs[i].name);
        // Parameter i sits at input port i + 1. For the For Loop, "break" is parameter 2 and port
        // 3.
        const int port = static_cast<int>(i) + 1;
        EXPECT_EQ(node->inPortName(port), QString::fromUtf8(c.inputs[i].name));
        EXPECT_EQ(node->dataType(QtNodes::PortType::In, port).id, c.inputs[i].typeId);
        // The index stored in the settings must equal the position in the parameter list, so
        // inserting an input means renumbering the ones after it.
        EXPECT_EQ(node->parameter(static_cast<int>(i))->settings()->index, static_cast<int>(i));
        EXPECT_FALSE(node->parameter(static_cast<int>(i))->settings()->checkable);
    }
    ASSERT_EQ(node->nPorts(QtNodes::PortType::Out), c.outputs.size());
    // Every node in the table has two flow outputs: True and False for the branch, Loop Body and
    // Completed for the loops.
    EXPECT_EQ(node->sequenceOutputCount(), 2);
    for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        SCOPED_TRACE(c.outputs[i].name);
        const int port = static_cast<int>(i);
        EXPECT_EQ(node->outPortName(port), QString::fromUtf8(c.outputs[i].name));
        EXPECT_EQ(node->outPortCaption(port), QString::fromUtf8(c.outputCaptions[i]));
        EXPECT_EQ(node->dataType(QtNodes::PortType::Out, port).id, c.outputs[i].typeId);
        EXPECT_EQ(node->outPortConnectionPolicy(port), c.outPolicies[i]);
        // Every output gives data of its declared type.
        const std::shared_ptr<QtNodes::NodeData> data = node->outData(port);
        // The node has not run yet, so outputs must give data even before a first execution. A
        // null would crash the next line, hence the ASSERT.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->type().id, c.outputs[i].typeId);
    }
}

INSTANTIATE_TEST_SUITE_P(All, FlowNodeTypes, ::testing::ValuesIn(nodeTypeCases()),
                         [](const ::testing::TestParamInfo<NodeTypeCase>& info) {
                             // GoogleTest builds the test name from the label, so labels must be
                             // unique and hold only letters, digits or underscores.
                             return std::string(info.param.label);
                         });

TEST(FlowNodeTypes, DefaultsOfTheInputs)
{
    // A plain TEST does not go through the fixture's SetUp, so the parameter types are registered
    // here.
    ensureFlowParameterTypes();
    struct Case
    {
        std::function<BaseNodeDataModel*()> factory;
        int input;
        // Chooses the type that getValue is asked for; List inputs such as "order" are read as
        // integers.
        bool isBoolean;
        int expected;
    };
    const Case cases[] = {
        {[] { return Instantiate_BranchNode(); }, 0, true, 1},
        {[] { return Instantiate_WhileLoopNode(); }, 0, true, 0},
        {[] { return Instantiate_ForLoopNode(); }, 0, false, 0},
        {[] { return Instantiate_ForLoopNode(); }, 1, false, 0},
        {[] { return Instantiate_ForLoopNode(); }, 2, true, 0},
        {[] { return Instantiate_LoopLayersNode(); }, 0, true, 0},
        {[] { return Instantiate_LoopLayersNode(); }, 1, false, 0},
        {[] { return Instantiate_LoopLayersNode(); }, 2, false, 0},
        {[] { return Instantiate_LoopLayersNode(); }, 3, true, 0},
        {[] { return Instantiate_LoopLayersNode(); }, 4, true, 0},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 1, false, 0},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 2, false, 0},
        {[] { return Instantiate_LoopClipboardFilesNode(); }, 1, true, 0},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 0, false, 0},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 3, true, 1},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 4, true, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BaseNodeDataModel> prototype(c.factory());
        const std::shared_ptr<BaseNodeDataModel> node = prototype->clone(false);
        SCOPED_TRACE((node->caption() + QStringLiteral(" input %1").arg(c.input)).toStdString());
        if (c.isBoolean) {
            // Starts as the opposite of the expected value, so a getValue that returns true
            // without writing is caught. Branch expects 1, so value starts as false and must
            // become true.
            bool value = c.expected == 0;
            ASSERT_TRUE(node->parameter(c.input)->getValue(value));
            EXPECT_EQ(value, c.expected != 0);
        } else {
            // No row expects -1, so an untouched value fails the comparison.
            std::int32_t value = -1;
            ASSERT_TRUE(node->parameter(c.input)->getValue(value));
            EXPECT_EQ(value, c.expected);
        }
    }
}

TEST(FlowNodeTypes, FormsKeepTheInputsButNeverTheLoopState)
{
    ensureFlowParameterTypes();
    std::unique_ptr<ForLoopNodeModel> prototype(Instantiate_ForLoopNode());
    auto loop = std::static_pointer_cast<ForLoopNodeModel>(prototype->clone(false));
    loop->parameter(0)->setValue(std::int32_t(7));
    loop->parameter(1)->setValue(std::int32_t(9));
    // Driving the loop by hand leaves it in its first pass at index 7, so that there is live loop
    // state which the saved forms could wrongly include.
    loop->resetLoopState();
    loop->execute(0, false);
    // These two checks guard the setup: with an idle loop the rest of the test would prove
    // nothing.
    ASSERT_EQ(loop->currentIndex(), 7);
    ASSERT_FALSE(loop->isCompleted());

    const QJsonObject json = loop->save();
    EXPECT_EQ(json.value(QStringLiteral("name")).toString(), QStringLiteral("ForLoop"));
    const QJsonObject parameters = json.value(QStringLiteral("parameters")).toObject();
    // QJsonObject returns its keys sorted, so the order here is alphabetical and not that of the
    // ports. The exact list also shows that no key for the current index was added.
    EXPECT_EQ(parameters.keys(), (QStringList{"break", "first_index", "last_index"}));
    const QByteArray binary = binaryBlock(*loop);
    const QByteArray stream = streamBlock(*loop);

    // Form 0 restores from JSON, form 1 from the binary stream; both must end in the same state.
    for (int form = 0; form < 2; ++form) {
        auto copy = std::static_pointer_cast<ForLoopNodeModel>(prototype->clone(false));
        if (form == 0) {
            ASSERT_TRUE(copy->load(json));
        } else {
            // A fresh clone has to differ first, or the equality after reading could hold without
            // anything having been read.
            EXPECT_NE(binaryBlock(*copy), binary);
            QDataStream in(stream);
            ASSERT_TRUE(copy->read(in, 252));
            EXPECT_EQ(binaryBlock(*copy), binary);
        }
        // Starting from 0 keeps these apart from the expected 7 and 9.
        std::int32_t first = 0, last = 0;
        ASSERT_TRUE(copy->parameter(0)->getValue(first));
        ASSERT_TRUE(copy->parameter(1)->getValue(last));
        EXPECT_EQ(first, 7);
        EXPECT_EQ(last, 9);
        // The original stands at index 7 in an open loop, while the copy reports 0 and completed,
        // as a loop does that never ran.
        EXPECT_EQ(copy->currentIndex(), 0);
        EXPECT_TRUE(copy->isCompleted());
    }
}

TEST(FlowNodeTypes, OptionInputsAreListsAndTheMaskIsPlainText)
{
    ensureFlowParameterTypes();
    struct Case
    {
        std::function<BaseNodeDataModel*()> factory;
        // Counts from 0 without the sequence port, so 0 on the clipboard loop is its mask.
        int input;
        int parameterType;
    };
    // Parameter type ids: 0 Boolean, 1 String, 2 Integer, 4 List.
    const Case cases[] = {
        {[] { return Instantiate_LoopLayersNode(); }, 1, 4},
        {[] { return Instantiate_LoopLayersNode(); }, 2, 4},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 0, 2},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 1, 4},
        {[] { return Instantiate_LoopGroupLayersNode(); }, 2, 4},
        {[] { return Instantiate_LoopClipboardFilesNode(); }, 0, 1},
        {[] { return Instantiate_ForLoopNode(); }, 0, 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BaseNodeDataModel> prototype(c.factory());
        SCOPED_TRACE((prototype->caption() + QStringLiteral(" input %1").arg(c.input)).toStdString());
        // Settings are read from the prototype, so no clone is needed here.
        EXPECT_EQ(prototype->parameterSettings(c.input)->type(), c.parameterType);
    }

    std::unique_ptr<BaseNodeDataModel> layers(Instantiate_LoopLayersNode());
    // dynamicCast gives null when the settings are of another class, which the ASSERT below turns
    // into a clean failure before the lists are used.
    const auto order = layers->parameterSettings(1).dynamicCast<ListNodeParameterSettings>();
    const auto type = layers->parameterSettings(2).dynamicCast<ListNodeParameterSettings>();
    ASSERT_TRUE(order && type);
    QStringList orderCaptions, typeCaptions;
    for (const ListItemData& item : order->items())
        orderCaptions << item.strValue;
    for (const ListItemData& item : type->items())
        typeCaptions << item.strValue;
    EXPECT_EQ(orderCaptions, (QStringList{"From bottom to top", "From top to bottom"}));
    EXPECT_EQ(typeCaptions, (QStringList{"Layers and Groups", "Layers Only", "Groups Only"}));
    // The values follow the captions by position: 0 is both kinds, 1 layers only and 2 groups
    // only. Saved graphs and linked integers depend on these numbers staying the same.
    EXPECT_EQ(type->itemValues(), (QList<std::int32_t>{0, 1, 2}));
    // The first option is the default, which agrees with the default of 0 that the test of
    // defaults expects for this input.
    EXPECT_TRUE(type->items().at(0).isDefault);
    EXPECT_FALSE(type->items().at(1).isDefault);

    // A List input reads the option's value; the linked Integer of another
    // node selects the option the same way.
    const std::shared_ptr<BaseNodeDataModel> node = layers->clone(false);
    // Picks "Groups Only" by its value; 2 is not the default, so reading it back proves that the
    // choice was stored.
    node->parameter(2)->setValue(std::int32_t(2));
    std::int32_t value = -1;
    ASSERT_TRUE(node->parameter(2)->getValue(value));
    EXPECT_EQ(value, 2);

    std::unique_ptr<BaseNodeDataModel> clipboard(Instantiate_LoopClipboardFilesNode());
    const auto mask = clipboard->parameterSettings(0).dynamicCast<StringNodeParameterSettings>();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->defaultText.isEmpty());
    EXPECT_EQ(mask->textType, 0);
    // The tooltip has to show a sample mask, so that users can learn how alternatives are
    // separated.
    EXPECT_TRUE(mask->tooltip.contains(QStringLiteral("<b>*.bmp|*.jpeg</b>")));
}

} // namespace flowNodeTypesTest
