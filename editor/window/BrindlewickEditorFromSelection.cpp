// A custom node made from the selected nodes: the connections that cross the
// selection's border become the new node's inputs and outputs, the action
// parameters the selection reads become inputs it mirrors, and the child
// window opens with the selection inside. Once the child has saved the node
// and closed, the selection is replaced by one node of the new type,
// connected where the selection was.
#include "editor/window/BrindlewickEditor.h"

#include "canvas/GraphicsView.h"
#include "editor/docks/EntryListWidget.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/graph/GraphFragment.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/undo/NodesAndConnsCreateCommand.h"
#include "editor/window/CustomNodeEditing.h"
#include "editor/window/DocumentPrompts.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/ValueSourceNodeModel.h"
#include "model/variables/VariableWriterNodeModel.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"

#include <QBuffer>
#include <QDataStream>
#include <QSet>

#include <algorithm>
#include <map>
#include <set>

using QtNodes::ConnectionId;
using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;
using NodePortList = QList<std::pair<NodeId, PortIndex>>;

namespace {

// Port 0 of a checkable node has no parameter settings to copy, so the input standing for it is
// made from scratch with this type.
constexpr int kIntegerParameterType = static_cast<int>(NeutralParameterType::Integer);
const QString kCheckedValueId = QStringLiteral("checked_value");
constexpr double kMinimumGetValueWidth = 100.0;
constexpr double kUnknownSize = 100.0;

// Ids shared by the inputs and outputs of the new definition: a taken id
// becomes "%1_%2" with the first free counter.
class UniqueIds
{
public:
    QString take(const QString& id) { return takeUniqueIdentifier(m_used, id); }

private:
    QSet<QString> m_used;
};

// Value type -> names, both in ascending order.
using NamesByType = std::map<int, std::set<QString>>;

// The layout sums below rely on this never giving a side of zero or less. One bad side replaces
// both: a size of 0 by 40 comes back as 100 by 100, not as 100 by 40.
QSizeF nodeSize(const BrindlewickGraphModel& model, NodeId id)
{
    const QSize size = model.nodeData(id, QtNodes::NodeRole::Size).toSize();
    if (size.width() <= 0 || size.height() <= 0)
        return {kUnknownSize, kUnknownSize};
    return size;
}

} // namespace

// Prepares the definition and the child only; the selected nodes stay until
// replaceSelectionWithCustomNode runs. The order matters: the ids of the inputs and outputs are
// settled first, then the outside ends of the border connections are filed under those ids, and
// last the nodes go to the child as a byte fragment. What the later replacement needs is left in
// m_customNodeEditing.
void BrindlewickEditor::onButtonNewCustomNodeFromSelectionClicked(bool)
{
    if (m_mode != Action)
        return;
    CustomNodeEditing& editing = *m_customNodeEditing;
    BrindlewickEditor* child = prepareChildEditor(false);
    child->updateEditorStyle(false);

    const QtNodes::NodeIdSet nodes = m_scene->selectedModifiableNodeIds();
    QtNodes::ConnectionIdSet inner;
    QtNodes::ConnectionIdSet boundary;
    NodePortList inputs;
    NodePortList outputs;
    // The connections in inner travel with the nodes in the fragment. Those in boundary have one
    // end outside and are remembered for the replacement. The lists inputs and outputs name the
    // selection's own ports at the border.
    m_graphModel->collectSelectionBoundary(nodes, inner, boundary, inputs, outputs);

    QSharedPointer<CustomNodeInfo> definition(new CustomNodeInfo);
    // One pool serves the boundary inputs, the mirrored parameters and the outputs, in that order,
    // so whoever asks first for an id keeps it unchanged.
    UniqueIds ids;

    // What the selection reads and writes of the action.
    NamesByType parameters;
    NamesByType variables;
    // The sets drop repeats: three nodes reading one parameter under the same type lead to a
    // single mirrored input, and a variable both written and read is copied once.
    for (NodeId id : nodes) {
        const auto model = m_graphModel->nodeModel(id);
        if (auto* writer = dynamic_cast<VariableWriterNodeModel*>(model.get())) {
            if (!writer->variableName().isEmpty())
                variables[writer->valueType()].insert(writer->variableName());
        } else if (auto* source = dynamic_cast<ValueSourceNodeModel*>(model.get())) {
            if (source->sourceKind() == kInputValue)
                parameters[source->valueType()].insert(source->sourceName());
            else if (source->sourceKind() == kVariableValue)
                variables[source->valueType()].insert(source->sourceName());
        }
    }

    // The boundary inputs.
    QMap<std::pair<NodeId, PortIndex>, CustomNodeEditing::PortKey> inputOf;
    for (const auto& [node, port] : inputs) {
        const auto model = m_graphModel->nodeModel(node);
        if (!model)
            continue;
        QSharedPointer<BaseNodeParameterSettings> settings;
        if (model->isCheckable() && port == 0) {
            settings.reset(TypesRegistry::instance()->createParameterSettings(kIntegerParameterType));
            if (settings) {
                settings->id = kCheckedValueId;
                settings->caption = tr("Checked Value");
            }
        } else {
            // Port 0 of a checkable node is taken by the check, so its parameters start at port 1:
            // port 3 reads settings 2 there, but settings 3 on a node that is not checkable.
            const int index = static_cast<int>(port) - (model->isCheckable() ? 1 : 0);
            if (const auto source = model->parameterSettings(index))
                settings = CustomNodeInfo::copySettings(*source);
        }
        if (!settings)
            continue;
        // The final id must be in place before the settings are filed, because the definition,
        // inputOf and later inputSources all refer to the input by id and type.
        settings->id = ids.take(settings->id);
        definition->addInput(settings);
        inputOf.insert({node, port}, {settings->id, settings->type()});
    }

    // The action parameters the selection reads, mirrored by inputs.
    editing.mirroredParameters.clear();
    // Action parameter name to input id, only where the two differ. The child uses it to point the
    // pasted readers at the new id.
    QMap<QString, QString> renamed;
    for (const auto& [valueType, names] : parameters) {
        for (const QString& name : names) {
            const ParameterData* parameter = m_sceneContext->findInput(NodePortType(valueType), name);
            const auto source = parameter ? parameter->settings() : QSharedPointer<BaseNodeParameterSettings>();
            QSharedPointer<BaseNodeParameterSettings> settings =
                source ? CustomNodeInfo::copySettings(*source) : nullptr;
            // A name the action has no parameter for, or a parameter without settings, gets no
            // input.
            if (!settings)
                continue;
            // The boundary inputs have had first pick. If one of them took "path", the mirrored
            // parameter "path" gets "path_" and a counter, and the pair goes into renamed.
            settings->id = ids.take(settings->id);
            if (settings->id != name)
                renamed.insert(name, settings->id);
            definition->addInput(settings);
            // The value stays the action's own name, since the Get Value node made at the
            // replacement reads the action's parameter and not the child's input.
            editing.mirroredParameters.insert({settings->id, settings->type()}, name);
        }
    }

    // The boundary outputs.
    QMap<std::pair<NodeId, PortIndex>, CustomNodeEditing::PortKey> outputOf;
    for (const auto& [node, port] : outputs) {
        const auto model = m_graphModel->nodeModel(node);
        if (!model)
            continue;
        // Output ports are not shifted for checkable nodes as the inputs are.
        const int index = static_cast<int>(port);
        auto output = QSharedPointer<VariableData>::create(NodePortType(model->portValueType(PortType::Out, index)));
        output->setId(ids.take(model->outPortName(index)));
        output->setCaption(model->outPortCaption(index));
        definition->addOutput(output);
        outputOf.insert({node, port}, {output->id(), static_cast<int>(output->type())});
    }

    // The action variables the selection uses, copied.
    for (const auto& [valueType, names] : variables)
        for (const QString& name : names)
            if (const VariableData* variable = m_sceneContext->findVariable(NodePortType(valueType), name))
                if (QSharedPointer<VariableData> copy = CustomNodeInfo::copyVariable(*variable))
                    definition->variables.append(copy);
    definition->variablesParsed = true;

    // Where the border connections were: the new node goes to their mean.
    editing.inputSources.clear();
    // These maps live on between uses of the button. Uncleared, they would mix the ends kept for
    // an earlier selection with the ones inserted below.
    editing.outputTargets.clear();
    editing.replacementPosition = QPointF(0, 0);
    QPointF sum;
    int samples = 0;
    for (const ConnectionId& c : boundary) {
        if (nodes.count(c.inNodeId)) {
            // Takes the position of the selected node at the inner end, once per connection, so a
            // node with more border connections pulls harder: two connections at x 0 and one at x
            // 300 give a mean x of 100.
            sum += m_graphModel->nodeData(c.inNodeId, QtNodes::NodeRole::Position).toPointF();
            ++samples;
            const auto key = inputOf.constFind({c.inNodeId, c.inPortIndex});
            // Only the outside end is kept, as the inner one goes away with the selection.
            if (key != inputOf.constEnd())
                editing.inputSources[*key].insert({c.outNodeId, c.outPortIndex});
        } else if (nodes.count(c.outNodeId)) {
            sum += m_graphModel->nodeData(c.outNodeId, QtNodes::NodeRole::Position).toPointF();
            ++samples;
            const auto key = outputOf.constFind({c.outNodeId, c.outPortIndex});
            if (key != outputOf.constEnd())
                editing.outputTargets[*key].insert({c.inNodeId, c.inPortIndex});
        }
    }
    if (samples > 0)
        editing.replacementPosition = sum / samples;

    QByteArray fragment;
    {
        QBuffer buffer(&fragment);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        GraphFragment::prepare(out);
        m_graphModel->writeFragment(out, nodes, inner, QtNodes::InvalidNodeId, {});
    }
    // Without this flag replaceSelectionWithCustomNode does nothing. It is raised only when the
    // sources, targets and position it relies on are stored.
    editing.replaceSelectionPending = true;

    QDataStream in(fragment);
    GraphFragment::prepare(in);
    loadSelectionIntoCustomNodeEditor(child, in, inputs, outputs, definition, renamed);
    showChildEditor();
}

// Fills the child in a fixed order: lists, graph, pasted fragment, layout, renamed readers, border
// wires. Only then is the undo history emptied and the graph saved into the definition, so neither
// holds a half-built state. The node ids in inputs and outputs are still those of the action's
// graph and need translating.
void BrindlewickEditor::loadSelectionIntoCustomNodeEditor(BrindlewickEditor* child, QDataStream& fragment,
                                                          const NodePortList& inputs, const NodePortList& outputs,
                                                          const QSharedPointer<CustomNodeInfo>& definition,
                                                          const QMap<QString, QString>& renamedParameters)
{
    child->resetContent();
    if (FocusLineEdit* caption = child->infoLineEdit("lineEditCaption"))
        caption->setText(definition->caption);
    if (child->m_descriptionEdit)
        child->m_descriptionEdit->setPlainText(definition->description);

    // The lists first, then the Inputs and Outputs nodes with one port per
    // input and output of the definition.
    if (ParametersEditorWidget* editor = child->inputsEditor())
        editor->clearParameters(false);
    for (VariablesEditorWidget* editor : {child->outputsEditor(), child->variablesEditor()})
        if (editor)
            editor->clearVariables(false);
    if (ParametersEditorWidget* editor = child->inputsEditor())
        for (const auto& settings : definition->inputs) {
            auto input = QSharedPointer<ParameterData>::create(NodeParameterType(settings->type()));
            input->setSettings(settings);
            editor->addParameterData(input);
        }
    if (VariablesEditorWidget* editor = child->outputsEditor())
        for (const auto& output : definition->outputs)
            editor->addVariableData(output);
    if (VariablesEditorWidget* editor = child->variablesEditor())
        for (const auto& variable : definition->variables)
            editor->addVariableData(variable);

    BrindlewickGraphModel& graph = *child->m_graphModel;
    const double w = child->m_view->width();
    const double h = child->m_view->height();
    const QPointF middle(w / 2, h / 2);
    graph.loadCustomNodeGraph(definition, middle, middle);

    QtNodes::NodeIdSet pasted;
    QtNodes::ConnectionIdSet pastedConnections;
    // Maps the ids in the fragment to those the nodes have in this graph.
    BrindlewickGraphModel::IdMap newIds;
    graph.readFragment(fragment, pasted, pastedConnections, QPointF(w / 2 + 150, h / 2), false, &newIds);

    NodeId inputsNode = QtNodes::InvalidNodeId;
    NodeId outputsNode = QtNodes::InvalidNodeId;
    for (NodeId id : graph.allNodeIds()) {
        const auto model = graph.nodeModel(id);
        if (dynamic_cast<InputsModel*>(model.get()))
            inputsNode = id;
        else if (dynamic_cast<OutputsModel*>(model.get()))
            outputsNode = id;
    }

    // The Outputs node goes right of the rightmost pasted node; the Inputs
    // node keeps clear of the leftmost.
    NodeId rightmost = QtNodes::InvalidNodeId;
    // Starting from the middle means that pasted nodes at or left of it do not count. If all are
    // there, rightmost stays invalid and the Outputs node is not moved.
    double rightmostX = w / 2;
    double leftmostX = w / 2 + 150;
    for (NodeId id : pasted) {
        const double x = graph.nodeData(id, QtNodes::NodeRole::Position).toPointF().x();
        leftmostX = std::min(leftmostX, x);
        if (x > rightmostX) {
            rightmostX = x;
            rightmost = id;
        }
    }
    if (inputsNode != QtNodes::InvalidNodeId && !pasted.empty()) {
        const double inputsWidth = nodeSize(graph, inputsNode).width();
        // Keeps a gap of 50. In a view 800 wide the Inputs node starts at 400; with a width of 120
        // and the leftmost node at 550, 400 + 120 + 50 gives 570, so it moves to 550 - 120 - 50,
        // which is 380. With a width of 100 the sum is exactly 550 and it stays.
        if (w / 2 + inputsWidth + 50 > leftmostX)
            graph.setNodeData(inputsNode, QtNodes::NodeRole::Position,
                              QPointF(leftmostX - inputsWidth - 50, h / 2));
    }
    if (rightmost != QtNodes::InvalidNodeId && outputsNode != QtNodes::InvalidNodeId)
        graph.setNodeData(outputsNode, QtNodes::NodeRole::Position,
                          QPointF(rightmostX + nodeSize(graph, rightmost).width() + 50, h / 2));

    // Get Value nodes that read a parameter whose input took another id.
    if (!renamedParameters.isEmpty())
        for (NodeId id : pasted) {
            auto* source = dynamic_cast<ValueSourceNodeModel*>(graph.nodeModel(id).get());
            if (!source || source->sourceKind() != kInputValue || !renamedParameters.contains(source->sourceName()))
                continue;
            const QString newId = renamedParameters.value(source->sourceName());
            // A Get Value node is given its new source outright; other readers are told as if the
            // parameter itself had been renamed.
            if (auto* getValue = dynamic_cast<GetValueNodeModel*>(source))
                getValue->setSourceName(kInputValue, newId);
            else
                source->onParameterIdChanged(NodePortType(source->valueType()), source->sourceName(), newId);
        }

    // The border ports inside, wired to the Inputs and Outputs nodes.
    auto pastedId = [&newIds](NodeId old) {
        // An id missing from the map gives the invalid id, which both loops below test before they
        // connect.
        const auto it = newIds.find(old);
        return it == newIds.end() ? QtNodes::InvalidNodeId : it->second;
    };
    // Only border ports are wired. The inputs that mirror parameters need no connection, because
    // the pasted nodes read them by id.
    if (inputsNode != QtNodes::InvalidNodeId)
        for (int i = 0; i < inputs.size(); ++i) {
            const NodeId target = pastedId(inputs[i].first);
            const ConnectionId c{inputsNode, static_cast<PortIndex>(i), target, inputs[i].second};
            if (target != QtNodes::InvalidNodeId && graph.connectionPossible(c, PortType::None, false, nullptr, true))
                graph.addConnection(c);
        }
    if (outputsNode != QtNodes::InvalidNodeId)
        for (int j = 0; j < outputs.size(); ++j) {
            const NodeId source = pastedId(outputs[j].first);
            const ConnectionId c{source, outputs[j].second, outputsNode, static_cast<PortIndex>(j)};
            if (source != QtNodes::InvalidNodeId && graph.connectionPossible(c, PortType::None, false, nullptr, true))
                graph.addConnection(c);
        }

    // Comes after the renaming, so that the readers are attached with the ids the child's lists
    // hold.
    child->attachNodesToContext();
    child->fillCustomNodeEntries();
    child->connectNodesForUndo();

    // A new custom node, modified until it is saved.
    child->m_undoStack.clear();
    child->m_undoStack.setClean();
    // An emptied stack counts as clean. This takes the clean mark away, so the child is modified
    // even with nothing to undo, until a later setClean.
    child->m_undoStack.resetClean();
    child->m_nodeName.clear();
    child->m_fileName.clear();
    child->m_openNodeInfo = definition;
    child->m_fallbackCaption = tr("<Empty caption>");
    child->updateWindowTitle();
    // Saved only now that the positions and wires are final.
    graph.saveToBinary(definition->algorithm);

    // The view shows the whole new graph.
    definition->viewCenter = child->nodesCenter();
    child->centerView(definition->viewCenter);
}

// The middle of the rectangle around all nodes, not the mean of their positions: nodes of 100 by
// 100 at (0, 0) and (300, 0) give (200, 50).
std::optional<QPointF> BrindlewickEditor::nodesCenter() const
{
    QRectF bounds;
    for (NodeId id : m_graphModel->allNodeIds())
        bounds |= QRectF(m_graphModel->nodeData(id, QtNodes::NodeRole::Position).toPointF(),
                         nodeSize(*m_graphModel, id));
    // nodeSize gives no zero sides, so the bounds are null only when the graph has no nodes.
    if (bounds.isNull())
        return std::nullopt;
    return bounds.center();
}

// Makes the swap in the action's graph and then files it as one undo command. Inputs and outputs
// are matched with the stored ends by id and type, not by index: a port moved in the child still
// finds its connections, a renamed or retyped one does not.
void BrindlewickEditor::replaceSelectionWithCustomNode(const QSharedPointer<CustomNodeInfo>& definition)
{
    CustomNodeEditing& editing = *m_customNodeEditing;
    if (!editing.replaceSelectionPending || !definition)
        return;
    // Lowered at once, so that saving the same node again does not replace anything a second time.
    editing.replaceSelectionPending = false;

    QList<NodeId> replaced;
    for (NodeId id : m_scene->selectedModifiableNodeIds())
        if (m_graphModel->nodeUserModifiable(id))
            replaced.append(id);
    std::sort(replaced.begin(), replaced.end());
    // Must be written while the nodes and their connections are still in the graph; after the
    // deletions there is nothing left to read.
    const QByteArray record = NodesAndConnsCreateCommand::writeRemovedState(*m_graphModel, replaced);
    for (NodeId id : replaced)
        m_graphModel->deleteNode(id);

    const NodeId node =
        m_graphModel->addNode(definition->name, false, QtNodes::AbstractGraphModel::CustomNode, QString());
    if (node == QtNodes::InvalidNodeId)
        return;
    m_graphModel->setNodeData(node, QtNodes::NodeRole::Position, editing.replacementPosition);

    QList<NodeId> created{node};
    QList<ConnectionId> connections;
    // Makes a connection only where both ends exist and the graph allows it, and lists only those
    // made, so that the undo command names no others.
    auto link = [this, &connections](const ConnectionId& c) {
        if (!m_graphModel->nodeExists(c.outNodeId) || !m_graphModel->nodeExists(c.inNodeId) ||
            !m_graphModel->connectionPossible(c, PortType::None, false, nullptr, true))
            return;
        m_graphModel->addConnection(c);
        connections.append(c);
    };

    // Inputs: the outside ports that fed them, or a new Get Value node
    // reading the parameter the input mirrors.
    QSet<CustomNodeEditing::PortKey> used;
    // Placed and linked in a second pass, because the new node's shift depends on the widest of
    // them.
    QList<std::pair<NodeId, int>> getValues;
    int firstMirrored = -1;
    for (int i = 0; i < definition->inputs.size(); ++i) {
        const auto& settings = definition->inputs[i];
        const CustomNodeEditing::PortKey key{settings->id, settings->type()};
        if (editing.inputSources.contains(key)) {
            // Says that the input was found, not that every link to it was made.
            used.insert(key);
            for (const auto& [outNode, outPort] : editing.inputSources.value(key))
                link({outNode, outPort, node, static_cast<PortIndex>(i)});
        } else if (editing.mirroredParameters.contains(key) &&
                   TypesRegistry::instance()->isParameterType(key.second)) {
            const NodeId getValue = m_graphModel->addNode(makeGetValueId(), false,
                                                          QtNodes::AbstractGraphModel::RegularNode, QString());
            auto* model = dynamic_cast<GetValueNodeModel*>(m_graphModel->nodeModel(getValue).get());
            if (!model)
                continue;
            model->setValueTypeAndSource(key.second, kInputValue, editing.mirroredParameters.value(key));
            getValues.append({getValue, i});
            created.append(getValue);
            if (firstMirrored < 0)
                firstMirrored = i;
        }
    }

    if (!getValues.isEmpty()) {
        const QSizeF size = nodeSize(*m_graphModel, node);
        const int n = static_cast<int>(definition->inputs.size());
        // Starts level with the first mirrored input: a height of 200 with 4 inputs is 50 each,
        // and firstMirrored 2 gives 50 * 3, so 150 below the top.
        double offset = n > 0 ? size.height() / n * (firstMirrored + 1) : 0.0;
        double widest = kMinimumGetValueWidth;
        for (const auto& [id, input] : getValues)
            widest = std::max(widest, nodeSize(*m_graphModel, id).width());
        // The new node gives up its place to the Get Value nodes. From x 100 with a widest of 120
        // it moves to 270, and the widest node then stands at 270 - 120 - 50, which is 100.
        editing.replacementPosition.rx() += widest + 50;
        const QPointF at = editing.replacementPosition;
        for (const auto& [id, input] : getValues) {
            const QSizeF getSize = nodeSize(*m_graphModel, id);
            // Subtracting each node's own width lines up their right edges, 50 left of the new
            // node.
            m_graphModel->setNodeData(id, QtNodes::NodeRole::Position,
                                      QPointF(at.x() - getSize.width() - 50, at.y() + offset));
            link({id, 0, node, static_cast<PortIndex>(input)});
            offset += getSize.height() + 10;
        }
        m_graphModel->setNodeData(node, QtNodes::NodeRole::Position, at);
    }

    // Outputs: the outside ports they fed.
    for (int i = 0; i < definition->outputs.size(); ++i) {
        const auto& output = definition->outputs[i];
        const CustomNodeEditing::PortKey key{output->id(), static_cast<int>(output->type())};
        if (!editing.outputTargets.contains(key))
            continue;
        used.insert(key);
        for (const auto& [inNode, inPort] : editing.outputTargets.value(key))
            link({node, static_cast<PortIndex>(i), inNode, inPort});
    }

    // The stack takes ownership and calls the command's redo at once, although the swap is already
    // in the graph. A single push makes the deletion, the new nodes and the connections one undo
    // step.
    m_undoStack.push(new NodesAndConnsCreateCommand(m_graphModel.get(), record, created, connections));

    // Connections of inputs or outputs that were renamed, retyped or removed
    // in the child cannot be made again: the user is told, and undo brings
    // the selection back.
    QStringList lost;
    // Only stored border ends are checked. A mirrored parameter whose input has gone is not
    // listed, as no border connection stood behind it.
    for (auto it = editing.inputSources.cbegin(); it != editing.inputSources.cend(); ++it)
        if (!used.contains(it.key()))
            lost << it.key().first;
    for (auto it = editing.outputTargets.cbegin(); it != editing.outputTargets.cend(); ++it)
        if (!used.contains(it.key()))
            lost << it.key().first;
    if (!lost.isEmpty())
        m_prompts->showError(
            this, tr("Some connections of the selection could not be made again."),
            tr("The custom node no longer has these inputs or outputs as they were: %1.\n"
               "Undo \"replace with a custom node\" brings the selection back.")
                .arg(lost.join(QStringLiteral(", "))));
}
