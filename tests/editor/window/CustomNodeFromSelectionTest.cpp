// A custom node from the selected nodes: the border connections become its
// inputs and outputs with unique ids, the action parameters the selection
// reads become mirrored inputs fed by new Get Value nodes, the child window
// holds the selection, and once it is saved the selection is replaced by one
// node, connected where the selection was, in one undo step.
#include "tests/editor/window/CustomNodeTestSupport.h"

#include "canvas/BasicGraphicsScene.h"
#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/VariableWriterNodeModel.h"

#include <gtest/gtest.h>

#include <QToolButton>

using namespace customnodetest;
using QtNodes::ConnectionId;
using QtNodes::NodeId;
using QtNodes::NodeRole;
using QtNodes::PortType;

namespace {

class FromSelection : public CustomNodeFixture
{
protected:
    void SetUp() override
    {
        CustomNodeFixture::SetUp();
        window = makeActionWindow();
    }

    BrindlewickGraphModel& graph() { return window->graphModel(); }

    NodeId startNode()
    {
        const auto models = graph().nodeModelsOfType("StartNode");
        return models.empty() ? QtNodes::InvalidNodeId : (*models.begin())->nodeId();
    }

    // Selects the nodes and presses "Node from Selection".
    BrindlewickEditor* makeFromSelection(const QtNodes::NodeIdSet& nodes)
    {
        window->scene()->setSelection(nodes, {});
        auto* button = window->findChild<QToolButton*>(QStringLiteral("btnNewCustomNodeFromSel"));
        EXPECT_NE(button, nullptr);
        if (button)
            button->click();
        return window->childEditor();
    }

    static QStringList inputIds(const CustomNodeInfo& definition)
    {
        QStringList ids;
        for (const auto& input : definition.inputs)
            ids << input->id;
        return ids;
    }

    static QStringList outputIds(const CustomNodeInfo& definition)
    {
        QStringList ids;
        for (const auto& output : definition.outputs)
            ids << output->id();
        return ids;
    }

    // Connections of the graph as "out:port>in:port" over port names, the
    // node ids replaced by the given labels.
    static QStringList wiring(BrindlewickGraphModel& graph, const QMap<NodeId, QString>& labels)
    {
        QStringList lines;
        for (NodeId id : graph.allNodeIds())
            for (const ConnectionId& c : graph.allConnectionIds(id)) {
                if (c.outNodeId != id)
                    continue;
                const QString out = labels.value(c.outNodeId, QStringLiteral("?"));
                const QString in = labels.value(c.inNodeId, QStringLiteral("?"));
                lines << QStringLiteral("%1:%2>%3:%4")
                             .arg(out, graph.nodeModel(c.outNodeId)->outPortName(int(c.outPortIndex)), in,
                                  graph.nodeModel(c.inNodeId)->inPortName(int(c.inPortIndex)));
            }
        lines.sort();
        return lines;
    }

    std::unique_ptr<BrindlewickEditor> window;
};

TEST_F(FromSelection, TheBorderBecomesInputsAndOutputsAndTheNodeTakesTheSelectionsPlace)
{
    const NodeId start = startNode();
    const NodeId source = addNode(graph(), kSourceType, QPointF(-300, 150));
    const NodeId first = addNode(graph(), kCommandType, QPointF(0, 100));
    const NodeId second = addNode(graph(), kCommandType, QPointF(0, 200));
    const NodeId sink = addNode(graph(), kCommandType, QPointF(300, 300));
    connectPorts(graph(), start, "start", first, "sequence");
    connectPorts(graph(), first, "sequence", second, "sequence");
    connectPorts(graph(), second, "sequence", sink, "sequence");
    for (NodeId command : {first, second}) {
        connectPorts(graph(), source, "Layer", command, "Layer");
        connectPorts(graph(), source, "count", command, "checkStatus");
    }
    const QMap<NodeId, QString> labels{{start, "start"}, {source, "source"}, {first, "first"},
                                       {second, "second"}, {sink, "sink"}};
    const QStringList before = wiring(graph(), labels);

    BrindlewickEditor* child = makeFromSelection({first, second});
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isVisible());
    EXPECT_TRUE(window->replaceSelectionPending());
    const auto definition = child->openNodeInfo();
    ASSERT_NE(definition, nullptr);
    // Nodes by y, ports ascending; inputs and outputs share one set of ids.
    EXPECT_EQ(inputIds(*definition),
              (QStringList{"checked_value", "sequence", "Layer", "checked_value_1", "Layer_1"}));
    EXPECT_EQ(definition->inputs[0]->caption, "Checked Value");
    EXPECT_EQ(definition->inputs[0]->type(), static_cast<int>(NeutralParameterType::Integer));
    EXPECT_EQ(outputIds(*definition), QStringList{"sequence_1"});

    // The child holds the selection between its Inputs and Outputs nodes.
    BrindlewickGraphModel& inner = child->graphModel();
    QMap<NodeId, QString> innerLabels;
    QList<NodeId> commands;
    NodeId inputsNode = QtNodes::InvalidNodeId;
    NodeId outputsNode = QtNodes::InvalidNodeId;
    for (NodeId id : inner.allNodeIds()) {
        const auto model = inner.nodeModel(id);
        if (dynamic_cast<InputsModel*>(model.get()))
            innerLabels[inputsNode = id] = "inputs";
        else if (dynamic_cast<OutputsModel*>(model.get()))
            innerLabels[outputsNode = id] = "outputs";
        else
            commands << id;
    }
    ASSERT_EQ(commands.size(), 2);
    std::sort(commands.begin(), commands.end(), [&](NodeId a, NodeId b) {
        return inner.nodeData(a, NodeRole::Position).toPointF().y() <
               inner.nodeData(b, NodeRole::Position).toPointF().y();
    });
    innerLabels[commands[0]] = "first";
    innerLabels[commands[1]] = "second";
    EXPECT_EQ(wiring(inner, innerLabels),
              (QStringList{"first:sequence>second:sequence", "inputs:Layer>first:Layer",
                           "inputs:Layer_1>second:Layer", "inputs:checked_value>first:checkStatus",
                           "inputs:checked_value_1>second:checkStatus", "inputs:sequence>first:sequence",
                           "second:sequence>outputs:sequence_1"}));
    EXPECT_GT(inner.nodeData(outputsNode, NodeRole::Position).toPointF().x(),
              inner.nodeData(commands[0], NodeRole::Position).toPointF().x());
    EXPECT_FALSE(child->undoStack().isClean());
    EXPECT_TRUE(child->nodeName().isEmpty());

    child->infoLineEdit("lineEditCaption")->setText("Two Layers");
    child->onSaveCustomNode();
    child->close();
    EXPECT_FALSE(window->replaceSelectionPending());

    // One node of the new type where the border connections were.
    EXPECT_FALSE(graph().nodeExists(first));
    EXPECT_FALSE(graph().nodeExists(second));
    const auto& definitions = window->actionContext()->customNodesList();
    ASSERT_EQ(definitions.size(), 1);
    const QtNodes::NodeIdSet made = graph().customNodeIdsOfType(definitions[0]->name);
    ASSERT_EQ(made.size(), 1u);
    const NodeId node = *made.begin();
    EXPECT_EQ(graph().nodeData(node, NodeRole::Position).toPointF(), QPointF(0, 150));
    QMap<NodeId, QString> after = labels;
    after[node] = "custom";
    EXPECT_EQ(wiring(graph(), after),
              (QStringList{"custom:sequence_1>sink:sequence", "source:Layer>custom:Layer",
                           "source:Layer>custom:Layer_1", "source:count>custom:checked_value",
                           "source:count>custom:checked_value_1", "start:start>custom:sequence"}));
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Two Layers"});

    // One step gives the selection back, the next takes the type away.
    EXPECT_EQ(window->undoStack().undoText(), "replace with a custom node");
    window->undoStack().undo();
    EXPECT_FALSE(graph().nodeExists(node));
    EXPECT_EQ(wiring(graph(), labels), before);
    EXPECT_EQ(graph().nodeData(second, NodeRole::Position).toPointF(), QPointF(0, 200));
    EXPECT_EQ(window->undoStack().undoText(), "create custom node");
    window->undoStack().undo();
    EXPECT_TRUE(window->actionContext()->customNodesList().isEmpty());
    EXPECT_EQ(wiring(graph(), labels), before);
    window->undoStack().redo();
    window->undoStack().redo();
    EXPECT_FALSE(graph().nodeExists(first));
    EXPECT_EQ(graph().customNodeIdsOfType(definitions[0]->name).size(), 1u);
}

// A selection reading an action parameter: the input that mirrors it takes
// a free id, the Get Value nodes inside read that input, and outside a new
// Get Value node reads the parameter left of the new node.
TEST_F(FromSelection, MirroredParametersAreFedByNewGetValueNodesOnTheLeft)
{
    auto speed = QSharedPointer<ParameterData>::create(NodeParameterType::Integer);
    speed->setId("speed");
    window->parametersEditor()->addParameterData(speed);
    ASSERT_NE(window->actionContext()->findInput(NodePortType::Integer, "speed"), nullptr);

    const NodeId getValue = addNode(graph(), makeGetValueId(), QPointF(0, 100));
    auto* reader = dynamic_cast<GetValueNodeModel*>(graph().nodeModel(getValue).get());
    ASSERT_NE(reader, nullptr);
    reader->setValueTypeAndSource(static_cast<int>(NeutralParameterType::Integer), kInputValue, "speed");
    const NodeId inside = addNode(graph(), kSourceType, QPointF(200, 100));
    const NodeId outside = addNode(graph(), kSourceType, QPointF(-200, 100));
    connectPorts(graph(), getValue, "result", inside, "value");
    connectPorts(graph(), outside, "count", inside, "speed");

    // A variable the selection writes goes with it.
    auto total = QSharedPointer<VariableData>::create(NodePortType::Integer);
    total->setId("total");
    window->variablesEditor()->addVariableData(total);
    const NodeId setter =
        addNode(graph(), TypesRegistry::instance()->setterNodeId(static_cast<int>(NodePortType::Integer)),
                QPointF(200, 300));
    auto* writer = dynamic_cast<VariableWriterNodeModel*>(graph().nodeModel(setter).get());
    ASSERT_NE(writer, nullptr);
    writer->setVariableName("total");

    BrindlewickEditor* child = makeFromSelection({getValue, inside, setter});
    ASSERT_NE(child, nullptr);
    const auto definition = child->openNodeInfo();
    EXPECT_EQ(inputIds(*definition), (QStringList{"speed", "speed_1"}));
    ASSERT_EQ(definition->variables.size(), 1);
    EXPECT_EQ(definition->variables[0]->id(), "total");
    EXPECT_NE(definition->variables[0].get(), window->variablesEditor()->variableAt(0)->variableData().get());
    ASSERT_EQ(child->variablesEditor()->count(), 1);
    int innerReaders = 0;
    for (NodeId id : child->graphModel().allNodeIds())
        if (auto* model = dynamic_cast<GetValueNodeModel*>(child->graphModel().nodeModel(id).get())) {
            ++innerReaders;
            EXPECT_EQ(model->sourceName(), "speed_1");
            EXPECT_EQ(model->sourceKind(), kInputValue);
        }
    EXPECT_EQ(innerReaders, 1);

    child->onSaveCustomNode();
    child->close();
    const QString type = window->actionContext()->customNodesList().value(0)->name;
    const QtNodes::NodeIdSet made = graph().customNodeIdsOfType(type);
    ASSERT_EQ(made.size(), 1u);
    const NodeId node = *made.begin();
    NodeId newReader = QtNodes::InvalidNodeId;
    for (NodeId id : graph().allNodeIds())
        if (dynamic_cast<GetValueNodeModel*>(graph().nodeModel(id).get()))
            newReader = id;
    ASSERT_NE(newReader, QtNodes::InvalidNodeId);
    ASSERT_NE(newReader, getValue);
    auto* fresh = dynamic_cast<GetValueNodeModel*>(graph().nodeModel(newReader).get());
    EXPECT_EQ(fresh->sourceName(), "speed");
    EXPECT_EQ(fresh->sourceKind(), kInputValue);
    EXPECT_TRUE(graph().connectionExists({newReader, 0, node, 1}));
    EXPECT_TRUE(graph().connectionExists(
        {outside, static_cast<QtNodes::PortIndex>(graph().nodeModel(outside)->outPortIndex("count")), node, 0}));
    const double readerRight = graph().nodeData(newReader, NodeRole::Position).toPointF().x() +
                               graph().nodeData(newReader, NodeRole::Size).toSize().width();
    const QPointF at = graph().nodeData(node, NodeRole::Position).toPointF();
    EXPECT_LE(readerRight, at.x() - 50 + 0.5);
    EXPECT_GT(at.x(), 0.0);

    window->undoStack().undo();
    EXPECT_FALSE(graph().nodeExists(newReader));
    EXPECT_TRUE(graph().nodeExists(getValue));
}

TEST_F(FromSelection, WithoutSavingNothingChangesAndWithoutABorderTheNodeGoesToTheOrigin)
{
    const NodeId lone = addNode(graph(), kSourceType, QPointF(250, 250));
    BrindlewickEditor* child = makeFromSelection({lone});
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->openNodeInfo()->inputs.isEmpty());
    EXPECT_TRUE(child->openNodeInfo()->outputs.isEmpty());
    prompts->choice = DocumentPrompts::Choice::Discard;
    child->close();
    EXPECT_FALSE(window->replaceSelectionPending());
    EXPECT_TRUE(graph().nodeExists(lone));
    EXPECT_TRUE(window->actionContext()->customNodesList().isEmpty());
    EXPECT_EQ(window->undoStack().count(), 0);

    child = makeFromSelection({lone});
    child->onSaveCustomNode();
    child->close();
    EXPECT_FALSE(graph().nodeExists(lone));
    const QString type = window->actionContext()->customNodesList().value(0)->name;
    const QtNodes::NodeIdSet made = graph().customNodeIdsOfType(type);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(graph().nodeData(*made.begin(), NodeRole::Position).toPointF(), QPointF(0, 0));
}

// An input the user renamed in the child no longer matches the connections
// that fed it: they are not made, and the user is told.
TEST_F(FromSelection, ConnectionsOfAnInputRenamedInTheChildAreReportedLost)
{
    const NodeId source = addNode(graph(), kSourceType, QPointF(-200, 0));
    const NodeId inside = addNode(graph(), kSourceType, QPointF(0, 0));
    connectPorts(graph(), source, "count", inside, "value");
    BrindlewickEditor* child = makeFromSelection({inside});
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->inputsEditor()->count(), 1);
    child->inputsEditor()->parameterAt(0)->parameterData()->setId("renamed");
    child->onSaveCustomNode();
    child->close();

    const QString type = window->actionContext()->customNodesList().value(0)->name;
    ASSERT_EQ(graph().customNodeIdsOfType(type).size(), 1u);
    const NodeId node = *graph().customNodeIdsOfType(type).begin();
    EXPECT_TRUE(graph().allConnectionIds(node).empty());
    ASSERT_EQ(prompts->errors.size(), 1);
    EXPECT_EQ(prompts->errors[0], "Some connections of the selection could not be made again.");
    window->undoStack().undo();
    EXPECT_TRUE(graph().nodeExists(inside));
    EXPECT_EQ(graph().allConnectionIds(inside).size(), 1u);
}

} // namespace
