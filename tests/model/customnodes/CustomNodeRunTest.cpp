// Custom nodes in a run: entering the inner graph through the entry port,
// leaving through the output the Outputs node is reached by, inner loops
// that resume, pulled outputs, inner failures, stop, and the node's own
// forms.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/context/VariableData.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/customnodes/run/CustomNodeModel.h"
#include "model/customnodes/run/RunCustomNodeSceneContext.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

namespace {

constexpr OSErr kInnerFailure = -43;

// What the inner step nodes did, in order.
QStringList& stepLog()
{
    static QStringList log;
    return log;
}

// Called by the "TestRunStep" nodes whose caption is "stop".
std::function<void()>& onStopStep()
{
    static std::function<void()> f;
    return f;
}

// "TestRunStep": a command node that logs its caption value when run and
// reports the failure for the caption "fail". Its caption is the String
// input "label".
// "TestRunConst": pure, Integer output "value" 42.
// "TestRunDouble": pure, Integer input "x", Integer output "y" = 2x.
void ensureRunTypes()
{
    static const bool done = [] {
        ensureParameterTypes();
        auto registry = BrindlewickRegistry::instance();
        auto step = std::make_shared<SequenceNodeDataModel>(
            [](BaseNodeDataModel* node, bool) {
                QString label;
                node->parameter(0)->getValue(label);
                stepLog().append(label);
                if (label == QStringLiteral("stop") && onStopStep())
                    onStopStep()();
                node->reportExecuted(label == QStringLiteral("fail") ? kInnerFailure : noErr);
            },
            QStringLiteral("Step"), QStringLiteral("TestRunStep"), false, true, true);
        auto label = QSharedPointer<BaseNodeParameterSettings>(
            TypesRegistry::instance()->createParameterSettings(NodeParameterType::String));
        label->id = QStringLiteral("label");
        label->index = 1;
        step->addParameter(label);
        registry->registerNode(step, QStringLiteral("Test"), false);

        auto constant = std::make_shared<NonSequenceNodeDataModel>(
            [](BaseNodeDataModel*, int) { return std::make_shared<IntegerNodeData>(42); },
            QStringLiteral("Const"), QStringLiteral("TestRunConst"));
        constant->addOutput(NeutralValueType::Integer, QStringLiteral("value"), QStringLiteral("Value"));
        registry->registerNode(constant, QStringLiteral("Test"), false);

        auto twice = std::make_shared<NonSequenceNodeDataModel>(
            [](BaseNodeDataModel* node, int) {
                std::int32_t x = 0;
                node->parameter(0)->getValue(x);
                return std::make_shared<IntegerNodeData>(2 * x);
            },
            QStringLiteral("Double"), QStringLiteral("TestRunDouble"));
        auto x = QSharedPointer<BaseNodeParameterSettings>(
            TypesRegistry::instance()->createParameterSettings(NodeParameterType::Integer));
        x->id = QStringLiteral("x");
        x->index = 0;
        twice->addParameter(x);
        twice->addOutput(NeutralValueType::Integer, QStringLiteral("y"), QStringLiteral("Y"));
        registry->registerNode(twice, QStringLiteral("Test"), false);

        installCustomNodeModelFactory(*registry);
        return true;
    }();
    (void)done;
}

QSharedPointer<BaseNodeParameterSettings> inputSettings(NodeParameterType type, const QString& id)
{
    auto settings =
        QSharedPointer<BaseNodeParameterSettings>(TypesRegistry::instance()->createParameterSettings(type));
    settings->id = id;
    settings->caption = id;
    return settings;
}

QSharedPointer<VariableData> outputRecord(NodePortType type, const QString& id)
{
    auto output = QSharedPointer<VariableData>::create(type);
    output->setId(id);
    return output;
}

// A definition and its inner graph, built node by node and connected by
// port names, then written into the definition as its graph block.
class InnerGraph
{
public:
    explicit InnerGraph(QSharedPointer<CustomNodeInfo> definition)
        : m_definition(std::move(definition))
    {
        inputs = add(InputsModel::kIdentifier);
        outputs = add(OutputsModel::kIdentifier);
        dynamic_cast<InputsModel&>(*m_nodes[inputs]).setPorts(m_definition->inputPortsInfo());
        dynamic_cast<OutputsModel&>(*m_nodes[outputs]).setPorts(m_definition->outputPortsInfo());
    }

    NodeId add(const QString& type, bool custom = false)
    {
        auto node = BrindlewickRegistry::instance()->createNode(false, type, custom);
        EXPECT_TRUE(node) << type.toStdString();
        const NodeId id = m_next++;
        node->setNodeId(id);
        m_nodes.insert(id, node);
        return id;
    }

    NodeId step(const QString& label)
    {
        const NodeId id = add(QStringLiteral("TestRunStep"));
        m_nodes[id]->parameter(0)->setValue(label);
        return id;
    }

    BaseNodeDataModel& node(NodeId id) { return *m_nodes[id]; }

    void link(NodeId from, const QString& outName, NodeId to, const QString& inName)
    {
        const int out = m_nodes[from]->outPortIndex(outName);
        const int in = m_nodes[to]->inPortIndex(inName);
        ASSERT_GE(out, 0) << outName.toStdString();
        ASSERT_GE(in, 0) << inName.toStdString();
        m_connections[PortRef(from, PortIndex(out))].insert(PortRef(to, PortIndex(in)));
    }

    void store()
    {
        BinaryNodesFileNew writer;
        ASSERT_TRUE(
            writer.saveAlgorithm(m_definition->algorithm, false, false, m_nodes, {}, {}, m_connections));
    }

    NodeId inputs = 0;
    NodeId outputs = 0;

private:
    QSharedPointer<CustomNodeInfo> m_definition;
    NodesMap m_nodes;
    ConnectionsMap m_connections;
    NodeId m_next = 1;
};

// The Integer a node data holds; -1 for anything else.
int integerOf(const std::shared_ptr<QtNodes::NodeData>& data)
{
    const auto* value = dynamic_cast<const IntegerNodeData*>(data.get());
    return value ? value->value() : -1;
}

const QString kSequence = QStringLiteral("sequence");
const QString kLabel = QStringLiteral("label");

class CustomNodeRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureRunTypes();
        stepLog().clear();
        onStopStep() = nullptr;
        definition = QSharedPointer<CustomNodeInfo>::create();
        definition->name = QStringLiteral("Inner");
        definition->caption = QStringLiteral("Inner");
        definition->variablesParsed = true;
    }

    // One flow entry "enter", two flow exits "leave" and "done".
    void flowPorts()
    {
        definition->addInput(inputSettings(NodeParameterType::Sequence, QStringLiteral("enter")));
        definition->addOutput(outputRecord(NodePortType::Sequence, QStringLiteral("leave")));
        definition->addOutput(outputRecord(NodePortType::Sequence, QStringLiteral("done")));
    }

    std::shared_ptr<CustomNodeModel> customNode()
    {
        auto node = std::dynamic_pointer_cast<CustomNodeModel>(
            BrindlewickRegistry::instance()->createCustomNodeModel(false, definition));
        EXPECT_TRUE(node);
        return node;
    }

    // before -> custom node -> "after" on output 0 and "finish" on output 1.
    void runAround(const std::shared_ptr<CustomNodeModel>& node)
    {
        before = stepNode(QStringLiteral("before"));
        after = stepNode(QStringLiteral("after"));
        finish = stepNode(QStringLiteral("finish"));
        for (const auto& n : {before, std::static_pointer_cast<BaseNodeDataModel>(node), after, finish})
            run.addNode(n);
        RunContextDouble::connectNodes(before, 0, node, 0);
        RunContextDouble::connectNodes(node, 0, after, 0);
        RunContextDouble::connectNodes(node, 1, finish, 0);
        run.start(before);
        ASSERT_TRUE(run.runToEnd(3000));
    }

    std::shared_ptr<BaseNodeDataModel> stepNode(const QString& label)
    {
        auto node = BrindlewickRegistry::instance()->createNode(false, QStringLiteral("TestRunStep"), false);
        node->parameter(0)->setValue(label);
        return node;
    }

    OSErr resultOf(const QString& caption) const
    {
        for (const auto& step : run.steps())
            if (step.caption == caption)
                return step.result;
        return 12345;
    }

    QSharedPointer<CustomNodeInfo> definition;
    RunContextDouble run;
    std::shared_ptr<BaseNodeDataModel> before, after, finish;
};

} // namespace

TEST_F(CustomNodeRun, AnInnerChainRunsAndLeavesThroughTheOutputItReaches)
{
    flowPorts();
    InnerGraph graph(definition);
    const NodeId a = graph.step("a");
    const NodeId b = graph.step("b");
    graph.link(graph.inputs, "enter", a, kSequence);
    graph.link(a, kSequence, b, kSequence);
    // Through the second output: the node leaves to "finish".
    graph.link(b, kSequence, graph.outputs, "done");
    graph.store();

    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before", "a", "b", "finish"}));
    EXPECT_EQ(resultOf("Inner"), noErr);
    EXPECT_EQ(node->exitPort(), 1);
    EXPECT_FALSE(node->isLoop());
    // The outer run's end releases the inner run.
    EXPECT_EQ(node->runner(), nullptr);
}

TEST_F(CustomNodeRun, AnEntryWithoutInnerConnectionFinishesAtOnce)
{
    flowPorts();
    InnerGraph graph(definition);
    graph.store();
    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before"}));
    EXPECT_EQ(resultOf("Inner"), noErr);
    EXPECT_TRUE(node->nextNodeToRun().expired());
    EXPECT_EQ(node->nextNodeInPort(), -1);
}

TEST_F(CustomNodeRun, AnInnerLoopLeavesThroughAnOutputAndResumes)
{
    flowPorts();
    InnerGraph graph(definition);
    const NodeId loop = graph.add(QStringLiteral("ForLoop"));
    // Live parameters leave out the flow input, port 0.
    graph.node(loop).parameter(graph.node(loop).inPortIndex("first_index") - 1)->setValue(std::int32_t(1));
    graph.node(loop).parameter(graph.node(loop).inPortIndex("last_index") - 1)->setValue(std::int32_t(3));
    const NodeId body = graph.step("body");
    graph.link(graph.inputs, "enter", loop, kSequence);
    graph.link(loop, "loop_body", body, kSequence);
    graph.link(body, kSequence, graph.outputs, "leave");
    graph.link(loop, "loop_end", graph.outputs, "done");
    graph.store();

    auto node = customNode();
    runAround(node);
    // Each pass leaves through "leave" while the loop is pending; the outer
    // run comes back to the custom node, which resumes the inner loop.
    EXPECT_EQ(stepLog(),
              (QStringList{"before", "body", "after", "body", "after", "body", "after", "finish"}));
    EXPECT_EQ(node->exitPort(), 1);
}

TEST_F(CustomNodeRun, DataOutputsArePulledThroughTheInnerGraph)
{
    struct Case
    {
        const char* what;
        bool withInput;
        int expected;
    };
    // Without an input the inner graph is not reached from the Inputs node:
    // its connections still count, so the output is 2 x 42.
    const Case cases[] = {{"from the input", true, 2 * 21}, {"constant generator", false, 2 * 42}};
    for (const Case& k : cases) {
        SetUp();
        if (k.withInput)
            definition->addInput(inputSettings(NodeParameterType::Integer, QStringLiteral("x")));
        auto result = outputRecord(NodePortType::Integer, QStringLiteral("result"));
        definition->addOutput(result);
        InnerGraph graph(definition);
        const NodeId twice = graph.add(QStringLiteral("TestRunDouble"));
        if (k.withInput) {
            graph.link(graph.inputs, "x", twice, "x");
        } else {
            const NodeId constant = graph.add(QStringLiteral("TestRunConst"));
            graph.link(constant, "value", twice, "x");
        }
        graph.link(twice, "y", graph.outputs, "result");
        graph.store();

        auto node = customNode();
        if (k.withInput)
            node->parameter(0)->setValue(std::int32_t(21));
        EXPECT_EQ(integerOf(node->outData(0)), k.expected) << k.what;
    }
}

TEST_F(CustomNodeRun, AnUnconnectedOutputGivesItsStoredValue)
{
    auto result = outputRecord(NodePortType::Integer, QStringLiteral("result"));
    result->value()->setFromVariant(QVariant(7));
    definition->addOutput(result);
    InnerGraph graph(definition);
    graph.store();
    EXPECT_EQ(integerOf(customNode()->outData(0)), 7);
}

TEST_F(CustomNodeRun, AFailingInnerNodeEndsTheInnerRunWithItsResult)
{
    flowPorts();
    InnerGraph graph(definition);
    const NodeId failing = graph.step("fail");
    const NodeId later = graph.step("later");
    graph.link(graph.inputs, "enter", failing, kSequence);
    graph.link(failing, kSequence, later, kSequence);
    graph.link(later, kSequence, graph.outputs, "leave");
    graph.store();

    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before", "fail"}));
    EXPECT_EQ(resultOf("Inner"), kInnerFailure);
    EXPECT_TRUE(node->nextNodeToRun().expired());
}

TEST_F(CustomNodeRun, AGraphThatCannotBeReadFailsTheNode)
{
    flowPorts();
    InnerGraph graph(definition);
    graph.link(graph.inputs, "enter", graph.step("a"), kSequence);
    graph.store();
    definition->algorithm.chop(3);
    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before"}));
    EXPECT_NE(resultOf("Inner"), noErr);
    EXPECT_NE(resultOf("Inner"), 12345);
}

// A definition whose inner graph holds a node of the same definition, as a
// library node can hold itself by name: the inner node is refused, never run
// inside itself, and the custom node fails.
TEST_F(CustomNodeRun, ACustomNodeThatReachesItselfFailsInsteadOfRecursing)
{
    flowPorts();
    BrindlewickRegistry::instance()->registerCustomNode(definition);
    InnerGraph graph(definition);
    const NodeId self = graph.add(definition->name, true);
    graph.link(graph.inputs, "enter", self, "enter");
    graph.link(self, "leave", graph.outputs, "leave");
    graph.store();

    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before"}));
    EXPECT_NE(resultOf("Inner"), noErr);
    EXPECT_NE(resultOf("Inner"), 12345);

    // The refusal itself: a context inside one that runs the definition
    // does not load it again.
    auto outer = std::make_shared<RunCustomNodeSceneContext>();
    ASSERT_TRUE(outer->loadCustomNode(definition));
    auto inner = std::make_shared<RunCustomNodeSceneContext>();
    inner->setEnclosingContext(outer.get());
    EXPECT_FALSE(inner->loadCustomNode(definition));
    EXPECT_TRUE(inner->loadError().contains("contains itself")) << inner->loadError().toStdString();
    BrindlewickRegistry::instance()->unregisterCustomNode(definition->name);
}

TEST_F(CustomNodeRun, StopDuringTheInnerRunEndsIt)
{
    flowPorts();
    InnerGraph graph(definition);
    const NodeId stop = graph.step("stop");
    const NodeId later = graph.step("later");
    graph.link(graph.inputs, "enter", stop, kSequence);
    graph.link(stop, kSequence, later, kSequence);
    graph.link(later, kSequence, graph.outputs, "leave");
    graph.store();

    onStopStep() = [this] { run.requestStop(); };
    auto node = customNode();
    runAround(node);
    EXPECT_EQ(stepLog(), (QStringList{"before", "stop"}));
    // The node found the stop flag and let its inner run go.
    EXPECT_EQ(node->runner(), nullptr);
}

TEST_F(CustomNodeRun, ParameterBlocksAndJsonRoundTrip)
{
    definition->addInput(inputSettings(NodeParameterType::Integer, QStringLiteral("count")));
    definition->addInput(inputSettings(NodeParameterType::String, QStringLiteral("text")));
    auto original = customNode();
    original->parameter(0)->setValue(std::int32_t(17));
    original->parameter(1)->setValue(QStringLiteral("hello"));

    auto check = [&](const char* form, const std::shared_ptr<CustomNodeModel>& copy) {
        std::int32_t count = 0;
        QString text;
        copy->parameter(0)->getValue(count);
        copy->parameter(1)->getValue(text);
        EXPECT_EQ(count, 17) << form;
        EXPECT_EQ(text, QStringLiteral("hello")) << form;
    };
    {
        QByteArray bytes;
        original->writeBinary(bytes);
        auto copy = customNode();
        BinaryStreamReader in(bytes);
        ASSERT_TRUE(copy->readBinary(in, 252));
        check("current", copy);
    }
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        original->write(out);
        auto copy = customNode();
        QDataStream in(bytes);
        ASSERT_TRUE(copy->read(in, 252));
        check("old", copy);
    }
    {
        const QJsonObject json = original->save();
        EXPECT_EQ(json.value("name").toString(), QStringLiteral("Inner"));
        EXPECT_TRUE(json.value("custom").toBool());
        EXPECT_FALSE(json.contains("library_node"));
        auto copy = customNode();
        ASSERT_TRUE(copy->load(json));
        check("json", copy);
        EXPECT_FALSE(copy->load(QJsonObject{{"name", "Inner"}}));
    }
    // A block naming an input the node lacks skips that entry.
    auto fewer = QSharedPointer<CustomNodeInfo>::create();
    fewer->name = QStringLiteral("Inner");
    fewer->addInput(inputSettings(NodeParameterType::String, QStringLiteral("text")));
    QByteArray bytes;
    original->writeBinary(bytes);
    auto partial = std::make_shared<CustomNodeModel>(false, fewer);
    BinaryStreamReader in(bytes);
    ASSERT_TRUE(partial->readBinary(in, 252));
    QString text;
    partial->parameter(0)->getValue(text);
    EXPECT_EQ(text, QStringLiteral("hello"));

    // A library node carries its library marks instead.
    definition->isLibraryNode = true;
    definition->libraryId = QStringLiteral("lib");
    const QJsonObject library = original->save();
    EXPECT_FALSE(library.contains("custom"));
    EXPECT_EQ(library.value("library_id").toString(), QStringLiteral("lib"));
    EXPECT_TRUE(library.value("library_node").toBool());
}

TEST_F(CustomNodeRun, PortsComeFromTheDefinition)
{
    flowPorts();
    definition->addInput(inputSettings(NodeParameterType::Integer, QStringLiteral("count")));
    definition->caption.clear();
    auto node = customNode();
    EXPECT_EQ(node->caption(), QStringLiteral("<Empty caption>"));
    EXPECT_EQ(node->nPorts(PortType::In), 2u);
    EXPECT_EQ(node->nPorts(PortType::Out), 2u);
    EXPECT_EQ(node->inPortIndex("count"), 1);
    EXPECT_EQ(node->outPortIndex("done"), 1);
    EXPECT_EQ(node->inPortConnectionPolicy(0), QtNodes::ConnectionPolicy::Many);
    EXPECT_EQ(node->inPortConnectionPolicy(1), QtNodes::ConnectionPolicy::One);
    EXPECT_EQ(node->outPortConnectionPolicy(0), QtNodes::ConnectionPolicy::One);
    EXPECT_EQ(node->portValueType(PortType::In, 1), static_cast<int>(NodePortType::Integer));
    EXPECT_EQ(node->portValueType(PortType::In, 5), kNoPortValueType);
    EXPECT_EQ(node->firstPortOfValueType(PortType::In, static_cast<int>(NodePortType::Integer)), 1);
    // A clone shares the definition.
    auto copy = std::dynamic_pointer_cast<CustomNodeModel>(node->clone(false));
    EXPECT_EQ(copy->customNodeInfo(), node->customNodeInfo());
    // A data output connected elsewhere does not become a next node.
    definition->addOutput(outputRecord(NodePortType::Integer, QStringLiteral("n")));
    auto withData = customNode();
    auto sink = stepNode(QStringLiteral("x"));
    withData->outputConnected(2, sink, 0);
    withData->outputConnected(0, sink, 0);
    withData->onCustomNodeExecutionEnded(2, false);
    EXPECT_TRUE(withData->nextNodeToRun().expired());
    withData->onCustomNodeExecutionEnded(0, false);
    EXPECT_EQ(withData->nextNodeToRun().lock(), sink);
}
