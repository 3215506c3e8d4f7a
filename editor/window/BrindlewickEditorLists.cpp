// The list docks and the graph kept in step: what the parameters, inputs,
// variables and outputs lists do reaches the contexts the graph's nodes
// consult and, in a node definition, the Inputs and Outputs nodes whose ports
// are the definition's inputs and outputs, with the connections of those
// ports kept through renames, moves, type changes and undo.
#include "editor/window/BrindlewickEditor.h"

#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeContext.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/types/TypesRegistry.h"

#include <QDataStream>
#include <QHash>

#include <algorithm>
#include <utility>

using QtNodes::ConnectionId;
using QtNodes::NodeId;
using QtNodes::PortIndex;
using QtNodes::PortType;

namespace {

// The connection between a node's port and a peer port, written from its
// out end.
ConnectionId connectionBetween(NodeId node, PortType side, PortIndex index, NodeId peer, PortIndex peerPort)
{
    return side == PortType::Out ? ConnectionId{node, index, peer, peerPort}
                                 : ConnectionId{peer, peerPort, node, index};
}

// Inputs carry a parameter type and ports a value type; the registry leads from one to the other.
int portValueTypeOf(NodeParameterType type)
{
    return TypesRegistry::instance()->portTypeOfParameterType(toInt(type));
}

// Rejects negative indexes and, in an empty list, every index, so callers can pass on what a list
// announced without checks of their own.
bool validIndex(const std::vector<PortInfo>& ports, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < ports.size();
}

// One past the last port is allowed here, unlike in validIndex. Anything outside falls to the end:
// with three ports, 3, 7 and -1 all give 3.
std::size_t insertPosition(const std::vector<PortInfo>& ports, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) > ports.size())
        return ports.size();
    return static_cast<std::size_t>(index);
}

// Moves the record at from to index to, the others closing up.
bool moveRecord(std::vector<PortInfo>& ports, int from, int to)
{
    // False tells movePortRecord that nothing changed and the node need not be rebuilt.
    if (!validIndex(ports, from) || !validIndex(ports, to) || from == to)
        return false;
    PortInfo record = std::move(ports[static_cast<std::size_t>(from)]);
    ports.erase(ports.begin() + from);
    // The target index is counted with the record already taken out: moving 0 to 2 in a, b, c, d
    // leaves b, c, d and then gives b, c, a, d.
    ports.insert(ports.begin() + to, std::move(record));
    return true;
}

// The reroute points of one connection of a rebuilt node, filed under the
// port's name and the far end, so that two connections meeting at one far
// end keep their own points.
struct KeptWaypoints
{
    // The name and not the index, since an insertion or a move gives the port another index in the
    // rebuilt node.
    QString portName;
    NodeId peer;
    PortIndex peerPort;
    QList<QPointF> points;
};

// Whether the connection can be made again: both ends exist with those
// ports, of one data type, and it is not there already. What a rebuild or an
// undo puts back comes from records kept earlier, which a later edit may
// have outdated.
bool connectionFits(const BrindlewickGraphModel& graph, const ConnectionId& c)
{
    using QtNodes::NodeRole;
    using QtNodes::PortRole;
    // Existence goes first, as the port counts are read from the nodes. An index equal to the
    // count is already one too many.
    if (!graph.nodeExists(c.outNodeId) || !graph.nodeExists(c.inNodeId) ||
        c.outPortIndex >= graph.nodeData(c.outNodeId, NodeRole::NumberOfOutPorts).toUInt() ||
        c.inPortIndex >= graph.nodeData(c.inNodeId, NodeRole::NumberOfInPorts).toUInt())
        return false;
    const auto typeOf = [&graph](NodeId node, PortType side, PortIndex index) {
        return graph.portData(node, side, index, PortRole::DataType).value<QtNodes::NodeDataType>().id;
    };
    return typeOf(c.outNodeId, PortType::Out, c.outPortIndex) == typeOf(c.inNodeId, PortType::In, c.inPortIndex) &&
           !graph.connectionExists(c);
}

} // namespace

// --- wiring -------------------------------------------------------------------------------

BaseSceneContext* BrindlewickEditor::variablesContext() const
{
    return nodeContext();
}

// False in an action only. There portNode gives null, which turns the port steps below into
// no-ops.
bool BrindlewickEditor::editsPortNodes() const
{
    return m_mode != Action;
}

// A window may lack any of the lists, whose handlers then stay unconnected. For inputs and outputs
// the signals work in pairs: what a handler saves into the stream before a change, its counterpart
// reads back after the undo.
void BrindlewickEditor::connectListEditors()
{
    if (ParametersEditorWidget* list = parametersEditor()) {
        connect(list, &ParametersEditorWidget::parameterAdded, this, &BrindlewickEditor::onParameterAdded);
        connect(list, &ParametersEditorWidget::parameterRemoved, this, &BrindlewickEditor::onParameterRemoved);
        connect(list, &ParametersEditorWidget::parametersCleared, this, &BrindlewickEditor::onParametersCleared);
    }
    if (VariablesEditorWidget* list = variablesEditor()) {
        connect(list, &VariablesEditorWidget::variableAdded, this, &BrindlewickEditor::onVariableAdded);
        connect(list, &VariablesEditorWidget::variableRemoved, this, &BrindlewickEditor::onVariableRemoved);
        connect(list, &VariablesEditorWidget::variablesCleared, this, &BrindlewickEditor::onVariablesCleared);
    }
    if (ParametersEditorWidget* list = inputsEditor()) {
        using L = ParametersEditorWidget;
        using E = BrindlewickEditor;
        connect(list, &L::parameterAdded, this, &E::onInputAdded);
        connect(list, &L::parameterRemoved, this, &E::onInputRemoved);
        connect(list, &L::parametersCleared, this, &E::onInputsCleared);
        connect(list, &L::parameterIdChanged, this, &E::onInputIdChanged);
        connect(list, &L::parameterTypeChanged, this, &E::onInputTypeChanged);
        connect(list, &L::parameterCaptionChanged, this, &E::onInputCaptionChanged);
        connect(list, &L::parameterMoved, this, &E::onInputMoved);
        connect(list, &L::parameterMovedDown, this, &E::onInputMovedDown);
        connect(list, &L::parameterMovedUp, this, &E::onInputMovedUp);
        // From here on the handlers get a stream by reference and must fill or read it while the
        // signal is being emitted, so these connections have to be direct calls, not queued ones.
        connect(list, &L::parameterBeforeDelete, this, &E::onInputBeforeDelete);
        connect(list, &L::parameterBeforeTypeChange, this, &E::onInputBeforeTypeChange);
        connect(list, &L::parameterAfterUndoDelete, this, &E::onInputAfterUndoDelete);
        connect(list, &L::parameterAfterUndoTypeChange, this, &E::onInputAfterUndoTypeChange);
        connect(list, &L::parametersBeforeClear, this, &E::onInputBeforeClear);
        connect(list, &L::parametersAfterUndoClear, this, &E::onInputAfterUndoClear);
    }
    if (VariablesEditorWidget* list = outputsEditor()) {
        using L = VariablesEditorWidget;
        using E = BrindlewickEditor;
        connect(list, &L::variableAdded, this, &E::onOutputAdded);
        connect(list, &L::variableRemoved, this, &E::onOutputRemoved);
        connect(list, &L::variablesCleared, this, &E::onOutputsCleared);
        connect(list, &L::variableIdChanged, this, &E::onOutputIdChanged);
        connect(list, &L::variableTypeChanged, this, &E::onOutputTypeChanged);
        connect(list, &L::variableCaptionChanged, this, &E::onOutputCaptionChanged);
        connect(list, &L::variableMoved, this, &E::onOutputMoved);
        connect(list, &L::variableMovedDown, this, &E::onOutputMovedDown);
        connect(list, &L::variableMovedUp, this, &E::onOutputMovedUp);
        connect(list, &L::variableBeforeDelete, this, &E::onOutputBeforeDelete);
        connect(list, &L::variableBeforeTypeChange, this, &E::onOutputBeforeTypeChange);
        connect(list, &L::variableAfterUndoDelete, this, &E::onOutputAfterUndoDelete);
        connect(list, &L::variableAfterUndoTypeChange, this, &E::onOutputAfterUndoTypeChange);
        connect(list, &L::variablesBeforeClear, this, &E::onOutputBeforeClear);
        connect(list, &L::variablesAfterUndoClear, this, &E::onOutputAfterUndoClear);
    }
}

// Null for signal and slot drops everything a list editor has connected to this window and leaves
// its other receivers alone.
void BrindlewickEditor::disconnectListEditors()
{
    // The docks outlive the window's members while the window goes: nothing
    // they announce then may reach it.
    for (const DockParts& parts : m_docks)
        if (parts.listEditor)
            disconnect(parts.listEditor, nullptr, this, nullptr);
}

void BrindlewickEditor::clearListDocks()
{
    if (ParametersEditorWidget* list = parametersEditor())
        list->clearParameters(false);
    if (VariablesEditorWidget* list = variablesEditor())
        list->clearVariables(false);
    if (ParametersEditorWidget* list = inputsEditor())
        list->clearParameters(false);
    if (VariablesEditorWidget* list = outputsEditor())
        list->clearVariables(false);
    // Held on to, these shared pointers would keep the models of the old port nodes alive. The
    // find methods look again when next asked.
    m_inputsModel.reset();
    m_outputsModel.reset();
}

void BrindlewickEditor::showDefinitionLists(const CustomNodeInfo& definition)
{
    // Shown before the graph is read: with no Inputs or Outputs node yet the
    // lists only register their records, and the nodes come with the
    // definition's own ports.
    if (ParametersEditorWidget* list = inputsEditor()) {
        for (const auto& settings : definition.inputs) {
            // Made as Boolean whatever the input is, then given the definition's settings. A
            // record that refuses them is not listed.
            auto data = QSharedPointer<ParameterData>::create(NodeParameterType::Boolean);
            if (data->setSettings(settings))
                list->addParameterData(data);
        }
    }
    if (VariablesEditorWidget* list = outputsEditor())
        for (const auto& output : definition.outputs)
            list->addVariableData(output);
    if (VariablesEditorWidget* list = variablesEditor())
        for (const auto& variable : definition.variables)
            list->addVariableData(variable);
}

// --- buttons ------------------------------------------------------------------------------

void BrindlewickEditor::onButtonAddParameterClicked(bool)
{
    // The buttons speak to the list only. The context and the graph follow through the signals
    // connected in connectListEditors, so a change is treated alike whether a button or the list
    // itself started it.
    if (ParametersEditorWidget* list = parametersEditor())
        list->addNewParameter(true);
}

void BrindlewickEditor::onButtonClearParametersClicked(bool)
{
    if (ParametersEditorWidget* list = parametersEditor())
        list->clearParameters(true);
}

void BrindlewickEditor::onButtonAddInputClicked(bool)
{
    if (ParametersEditorWidget* list = inputsEditor())
        list->addNewParameter(true);
}

void BrindlewickEditor::onButtonClearInputsClicked(bool)
{
    if (ParametersEditorWidget* list = inputsEditor())
        list->clearParameters(true);
}

void BrindlewickEditor::onButtonAddOutputClicked(bool)
{
    if (VariablesEditorWidget* list = outputsEditor())
        list->addNewVariable();
}

void BrindlewickEditor::onButtonClearOutputsClicked(bool)
{
    if (VariablesEditorWidget* list = outputsEditor())
        list->clearVariables(true);
}

void BrindlewickEditor::onButtonAddVariableClicked(bool)
{
    if (VariablesEditorWidget* list = variablesEditor())
        list->addNewVariable();
}

void BrindlewickEditor::onButtonClearVariablesClicked(bool)
{
    if (VariablesEditorWidget* list = variablesEditor())
        list->clearVariables(true);
}

// --- parameters and variables -------------------------------------------------------------

void BrindlewickEditor::onParameterAdded(ParameterItem* param, int32_t)
{
    if (param && m_sceneContext)
        m_sceneContext->addInput(param->parameterData().data());
}

void BrindlewickEditor::onParameterRemoved(ParameterItem* param, int32_t)
{
    if (!param || !m_sceneContext)
        return;
    ParameterData* data = param->parameterData().data();
    m_sceneContext->onInputDeleted(data);
    // The record announces its removal right after; it was told already.
    disconnect(data, &ParameterData::removed, m_sceneContext, nullptr);
}

void BrindlewickEditor::onParametersCleared()
{
    if (m_sceneContext)
        m_sceneContext->clearInputs(true);
}

void BrindlewickEditor::onVariableAdded(VariableItem* var, int32_t)
{
    if (BaseSceneContext* context = variablesContext(); var && context)
        context->addVariable(var->variableData().data());
}

void BrindlewickEditor::onVariableRemoved(VariableItem* var, int32_t)
{
    BaseSceneContext* context = variablesContext();
    if (!var || !context)
        return;
    VariableData* data = var->variableData().data();
    context->onVariableDeleted(data);
    // onVariableDeleted has already dealt with the record; left connected, its own removed signal
    // would bring the context the same news twice.
    disconnect(data, &VariableData::removed, context, nullptr);
}

void BrindlewickEditor::onVariablesCleared()
{
    BaseSceneContext* context = variablesContext();
    if (!context)
        return;
    context->clearVariables(true);
    // Sent from here on the context's behalf, once the clearing is done.
    emit context->variablesCleared();
}

// --- the Inputs and Outputs nodes ---------------------------------------------------------

std::shared_ptr<InputsModel> BrindlewickEditor::findInputsNode()
{
    // A model the graph no longer holds (the node was made again or the
    // graph reloaded) is looked up afresh.
    if (m_inputsModel && m_graphModel->nodeModel(m_inputsModel->nodeId()) != m_inputsModel)
        m_inputsModel.reset();
    if (!m_inputsModel)
        for (const auto& model : m_graphModel->nodeModelsOfType("InputsNode"))
            if (auto inputs = std::dynamic_pointer_cast<InputsModel>(model)) {
                m_inputsModel = inputs;
                break;
            }
    // Null when the graph has no such node, so callers have to test it.
    return m_inputsModel;
}

std::shared_ptr<OutputsModel> BrindlewickEditor::findOutputsNode()
{
    // Compares the models and not the ids: a rebuild normally gives the new node the old id, so
    // finding a node under that id does not prove that the cached model is still the one in use.
    if (m_outputsModel && m_graphModel->nodeModel(m_outputsModel->nodeId()) != m_outputsModel)
        m_outputsModel.reset();
    if (!m_outputsModel)
        for (const auto& model : m_graphModel->nodeModelsOfType("OutputsNode"))
            if (auto outputs = std::dynamic_pointer_cast<OutputsModel>(model)) {
                m_outputsModel = outputs;
                break;
            }
    return m_outputsModel;
}

// Gives the node's ports in order, each with the far ends of its connections in pairs. This is the
// form rebuildPortNode takes: callers add, drop or move records in the list, and the connections
// go along with the record that holds them.
std::vector<PortInfo> BrindlewickEditor::collectPortNodePorts(const PortListNodeModel* model, PortType side) const
{
    if (!model)
        return {};
    std::vector<PortInfo> ports = model->ports();
    // The graph decides what is connected, so whatever the model holds in pairs is dropped and
    // collected anew.
    for (PortInfo& port : ports)
        port.pairs.clear();
    for (const ConnectionId& c : m_graphModel->allConnectionIds(model->nodeId())) {
        const PortIndex index = side == PortType::Out ? c.outPortIndex : c.inPortIndex;
        if (index >= ports.size())
            continue;
        // Only the far end is kept: when port 0 of node 7 feeds port 1 of the Outputs node,
        // ports[1] gets {7, 0}.
        if (side == PortType::Out)
            ports[index].pairs.append({static_cast<int>(c.inNodeId), static_cast<int>(c.inPortIndex)});
        else
            ports[index].pairs.append({static_cast<int>(c.outNodeId), static_cast<int>(c.outPortIndex)});
    }
    return ports;
}

std::vector<PortInfo> BrindlewickEditor::collectInputsNodePorts()
{
    return collectPortNodePorts(findInputsNode().get(), PortType::Out);
}

std::vector<PortInfo> BrindlewickEditor::collectOutputsNodePorts()
{
    return collectPortNodePorts(findOutputsNode().get(), PortType::In);
}

// Deletes the node and makes it again with the given ports, at the same place and under the same
// id if it can be had. Connections are then made from the pairs, under each record's new index: a
// record moved from 2 to 0 that holds {7, 1} is now connected from port 0 to port 1 of node 7.
// Pointers to the old model must not be used afterwards.
void BrindlewickEditor::rebuildPortNode(PortType side, const std::vector<PortInfo>& ports)
{
    const bool inputs = side == PortType::Out;
    const QString& typeName = inputs ? InputsModel::kIdentifier : OutputsModel::kIdentifier;
    std::shared_ptr<PortListNodeModel> old = inputs ? std::shared_ptr<PortListNodeModel>(findInputsNode())
                                                    : std::shared_ptr<PortListNodeModel>(findOutputsNode());
    if (!old)
        return;
    // The id, the position and the reroute points are read first, since the graph cannot be asked
    // for them once the node is deleted.
    NodeId id = old->nodeId();
    const QPointF position = m_graphModel->nodeData(id, QtNodes::NodeRole::Position).toPointF();

    // The reroute points of the old connections, by port name and far end.
    std::vector<KeptWaypoints> kept;
    for (const ConnectionId& c : m_graphModel->allConnectionIds(id)) {
        const QList<QPointF> points = m_graphModel->connectionWaypoints(c);
        if (points.isEmpty())
            continue;
        const PortIndex index = inputs ? c.outPortIndex : c.inPortIndex;
        const QString name = index < old->ports().size() ? old->ports()[index].name : QString();
        if (inputs)
            kept.push_back({name, c.inNodeId, c.inPortIndex, points});
        else
            kept.push_back({name, c.outNodeId, c.outPortIndex, points});
    }

    m_graphModel->forceDeleteNode(id);
    // The local and the cached pointer are both given up, so that the cache does not hand out the
    // deleted node if making the new one fails.
    old.reset();
    if (inputs)
        m_inputsModel.reset();
    else
        m_outputsModel.reset();

    if (!m_graphModel->addNodeWithId(typeName, id, QtNodes::AbstractGraphModel::RegularNode, QString(), false)) {
        // The id could not be taken again: the node comes back under a new
        // one, and the kept connections go to it.
        id = m_graphModel->nextNodeId();
        if (!m_graphModel->addNodeWithId(typeName, id, QtNodes::AbstractGraphModel::RegularNode, QString(),
                                         false))
            return;
        // The node was given its id by hand, so the counter is moved past it; otherwise the next
        // node would be offered the same one.
        m_graphModel->setNextNodeId(id + 1);
    }
    const auto model = std::dynamic_pointer_cast<PortListNodeModel>(m_graphModel->nodeModel(id));
    if (!model)
        return;
    if (inputs)
        m_inputsModel = std::static_pointer_cast<InputsModel>(model);
    else
        m_outputsModel = std::static_pointer_cast<OutputsModel>(model);
    // The ports and their labels are in place before the scene shows the node.
    model->setPorts(ports);
    model->createEmbeddedWidget();
    m_graphModel->setNodeData(id, QtNodes::NodeRole::Position, position);
    // Comes before the connections, so that the scene has the node by the time they reach it.
    m_graphModel->announceNode(id, model);

    const unsigned count = static_cast<unsigned>(ports.size());
    for (unsigned i = 0; i < count; ++i) {
        for (const auto& [peerValue, peerPortValue] : ports[i].pairs) {
            // Pairs are signed and ids unsigned: the casts below would turn -1 into a very large
            // id.
            if (peerValue < 0 || peerPortValue < 0)
                continue;
            const auto peer = static_cast<NodeId>(peerValue);
            const auto peerPort = static_cast<PortIndex>(peerPortValue);
            const ConnectionId c = connectionBetween(id, side, i, peer, peerPort);
            // A pair that does not fit, for example because the far port has another type, is
            // passed over and the rest are still made.
            if (!connectionFits(*m_graphModel, c))
                continue;
            m_graphModel->addConnection(c);
            // The points of this very connection; without one kept under the
            // port's name, those kept for the far end.
            const KeptWaypoints* match = nullptr;
            // Two ports may lead to one far end, each connection with its own points. An entry
            // with the port's name ends the search at once; the first that matches by far end
            // alone is only held in reserve, as a better one may follow.
            for (const KeptWaypoints& entry : kept) {
                if (entry.peer != peer || entry.peerPort != peerPort)
                    continue;
                if (entry.portName == ports[i].name) {
                    match = &entry;
                    break;
                }
                if (!match)
                    match = &entry;
            }
            if (match)
                m_graphModel->setConnectionWaypoints(c, match->points);
        }
    }
}

void BrindlewickEditor::rebuildInputsNode(const std::vector<PortInfo>& ports)
{
    rebuildPortNode(PortType::Out, ports);
}

void BrindlewickEditor::rebuildOutputsNode(const std::vector<PortInfo>& ports)
{
    rebuildPortNode(PortType::In, ports);
}

// Writes a count, then for each connection the far node, its port, the number of reroute points
// and the points. One connection to port 0 of node 7 with two points becomes 1, 7, 0, 2 and the
// two points. readPortConnections depends on exactly this order.
void BrindlewickEditor::writePortConnections(NodeId node, PortType portType, PortIndex index,
                                             QDataStream& out) const
{
    QtNodes::NodePortSet peers;
    // For an invalid node peers stays empty and a count of 0 is written, so the reader still finds
    // a complete record.
    if (node != QtNodes::InvalidNodeId)
        peers = m_graphModel->connections(node, portType, index);
    out << qint32(peers.size());
    for (const QtNodes::NodePort& peer : peers) {
        out << qint32(peer.first) << qint32(peer.second);
        const QList<QPointF> points =
            m_graphModel->connectionWaypoints(connectionBetween(node, portType, index, peer.first, peer.second));
        out << qint32(points.size());
        for (const QPointF& point : points)
            out << point;
    }
}

// Puts saved connections back on a port that must exist again by now. Those that do not fit are
// skipped, and so are those already in the graph, which makes a second reading of the same record
// harmless.
void BrindlewickEditor::readPortConnections(NodeId node, PortType portType, PortIndex index, QDataStream& in)
{
    qint32 count = 0;
    in >> count;
    // A failed read ends both loops through the stream's status, so that a count larger than the
    // data does not keep them running.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 peer = -1;
        qint32 peerPort = -1;
        qint32 pointCount = 0;
        in >> peer >> peerPort >> pointCount;
        QList<QPointF> points;
        // The points are read before the connection is judged: even when it is refused, the stream
        // has to stand at the start of the next record.
        for (qint32 p = 0; p < pointCount && in.status() == QDataStream::Ok; ++p) {
            QPointF point;
            in >> point;
            points.append(point);
        }
        if (in.status() != QDataStream::Ok || peer == -1 || peerPort == -1)
            continue;
        const ConnectionId c = connectionBetween(node, portType, index, static_cast<NodeId>(peer),
                                                 static_cast<PortIndex>(peerPort));
        if (!connectionFits(*m_graphModel, c))
            continue;
        m_graphModel->addConnection(c);
        if (!points.isEmpty())
            m_graphModel->setConnectionWaypoints(c, points);
    }
}

// --- the steps inputs and outputs share ---------------------------------------------------
// The Inputs node's ports are its outputs (side Out), the Outputs node's its
// inputs (side In).

PortListNodeModel* BrindlewickEditor::portNode(PortType side)
{
    if (!editsPortNodes())
        return nullptr;
    // The pointer is borrowed from the cached model and holds only until the node is rebuilt, so
    // it must be asked for again after rebuildPortNode.
    if (side == PortType::Out)
        return findInputsNode().get();
    return findOutputsNode().get();
}

// The new record has no pairs and starts unconnected, while the ports from that index on move up
// by one with their connections.
void BrindlewickEditor::insertPortRecord(PortType side, int index, const QString& id, const QString& caption,
                                         int valueType)
{
    if (!portNode(side))
        return;
    std::vector<PortInfo> ports = collectPortNodePorts(portNode(side), side);
    PortInfo record;
    record.caption = caption.isEmpty() ? id : caption;
    record.name = id;
    record.valueType = valueType;
    ports.insert(ports.begin() + static_cast<std::ptrdiff_t>(insertPosition(ports, index)), record);
    rebuildPortNode(side, ports);
}

// The port's connections go with its record. Dropping port 1 of three brings the connections of
// port 2 back on port 1.
void BrindlewickEditor::erasePortRecord(PortType side, int index)
{
    if (!portNode(side))
        return;
    std::vector<PortInfo> ports = collectPortNodePorts(portNode(side), side);
    if (!validIndex(ports, index))
        return;
    ports.erase(ports.begin() + index);
    rebuildPortNode(side, ports);
}

void BrindlewickEditor::clearPortRecords(PortType side)
{
    // An empty list rebuilds the node without ports and so without connections.
    if (portNode(side))
        rebuildPortNode(side, {});
}

void BrindlewickEditor::retypePortRecord(PortType side, int index, int valueType)
{
    if (!portNode(side))
        return;
    std::vector<PortInfo> ports = collectPortNodePorts(portNode(side), side);
    if (!validIndex(ports, index))
        return;
    ports[index].valueType = valueType;
    // The far ends still have the old type, so the port's connections are given up. Undo gets them
    // back from what writePortRecord saved before the change.
    ports[index].pairs.clear();
    rebuildPortNode(side, ports);
}

// There are two ways to leave something as it is: a null id keeps the port's name, a null caption
// keeps its label. A caption that is empty but not null does replace the label.
void BrindlewickEditor::relabelPortRecord(PortType side, int index, const QString* id, const QString& caption)
{
    PortListNodeModel* node = portNode(side);
    if (!node)
        return;
    std::vector<PortInfo> ports = node->ports();
    if (!validIndex(ports, index))
        return;
    if (id)
        ports[index].name = *id;
    const bool relabel = !caption.isNull();
    if (relabel)
        ports[index].caption = caption;
    // The node keeps its connections: only its names and labels change.
    node->setPorts(ports);
    if (relabel) {
        // The labels sit in the embedded widget, so a new caption needs it made again; a new name
        // alone does not.
        node->createEmbeddedWidget();
        node->onNodeNeedUpdate();
    }
}

void BrindlewickEditor::movePortRecord(PortType side, int from, int to)
{
    if (!portNode(side))
        return;
    std::vector<PortInfo> ports = collectPortNodePorts(portNode(side), side);
    if (moveRecord(ports, from, to))
        rebuildPortNode(side, ports);
}

// In a node definition something is written even without a node, namely a count of 0. In an action
// the stream is left untouched.
void BrindlewickEditor::writePortRecord(PortType side, int index, QDataStream& data)
{
    if (!editsPortNodes())
        return;
    PortListNodeModel* node = portNode(side);
    writePortConnections(node ? node->nodeId() : QtNodes::InvalidNodeId, side, static_cast<PortIndex>(index),
                         data);
}

// Expects the port to be back in its place. If the index is not there, the stream is left unread.
void BrindlewickEditor::readPortRecord(PortType side, int index, QDataStream& data)
{
    PortListNodeModel* node = portNode(side);
    if (node && validIndex(node->ports(), index))
        readPortConnections(node->nodeId(), side, static_cast<PortIndex>(index), data);
}

// The number of ports comes first, then one record per port in port order. No ids are written, so
// a record's position alone tells which port it belongs to.
void BrindlewickEditor::writeAllPortRecords(PortType side, QDataStream& data)
{
    PortListNodeModel* node = portNode(side);
    if (!node)
        return;
    const auto count = static_cast<qint32>(node->ports().size());
    data << count;
    for (qint32 i = 0; i < count; ++i)
        writePortConnections(node->nodeId(), side, static_cast<PortIndex>(i), data);
}

void BrindlewickEditor::readAllPortRecords(PortType side, QDataStream& data)
{
    PortListNodeModel* node = portNode(side);
    if (!node)
        return;
    qint32 count = 0;
    data >> count;
    // The ports must have been put back in their old order beforehand. A record for an index the
    // node lacks is still read through, but connectionFits refuses its connections.
    for (qint32 i = 0; i < count && data.status() == QDataStream::Ok; ++i)
        readPortConnections(node->nodeId(), side, static_cast<PortIndex>(i), data);
}

// --- inputs -------------------------------------------------------------------------------

void BrindlewickEditor::onInputAdded(ParameterItem* param, int32_t index)
{
    if (!param)
        return;
    const QSharedPointer<ParameterData> data = param->parameterData();
    m_customNodeContext->addInput(data.data());
    insertPortRecord(PortType::Out, index, data->id(), data->caption(), portValueTypeOf(data->type()));
}

void BrindlewickEditor::onInputRemoved(ParameterItem* param, int32_t index)
{
    if (!param)
        return;
    ParameterData* data = param->parameterData().data();
    m_customNodeContext->onInputDeleted(data);
    // The record announces its removal right after; it was told already.
    disconnect(data, &ParameterData::removed, m_customNodeContext.get(), nullptr);
    erasePortRecord(PortType::Out, index);
}

// The node is rebuilt once for all inputs, not once for each.
void BrindlewickEditor::onInputsCleared()
{
    m_customNodeContext->clearInputs(true);
    clearPortRecords(PortType::Out);
}

void BrindlewickEditor::onInputIdChanged(int32_t index, QString, QString new_value)
{
    const ParameterItem* entry = inputsEditor() ? inputsEditor()->parameterAt(index) : nullptr;
    if (!entry)
        return;
    // A port without a caption of its own shows its id.
    const QString caption = entry->parameterData()->caption().isEmpty() ? new_value : QString();
    // An input captioned "Path" keeps that label when its id changes from a to b; one without a
    // caption gets b as its label too.
    relabelPortRecord(PortType::Out, index, &new_value, caption);
}

// Compares the value types and not the parameter types: a switch between two parameter types that
// share a value type leaves the port and its connections alone.
void BrindlewickEditor::onInputTypeChanged(int32_t index, NodeParameterType old_type, NodeParameterType new_type)
{
    const int newValueType = portValueTypeOf(new_type);
    if (portValueTypeOf(old_type) != newValueType)
        retypePortRecord(PortType::Out, index, newValueType);
}

// Clearing the caption brings the id back as the label. The null id leaves the port's name alone.
void BrindlewickEditor::onInputCaptionChanged(int32_t index, QString, QString new_value)
{
    const ParameterItem* entry = inputsEditor() ? inputsEditor()->parameterAt(index) : nullptr;
    if (entry)
        relabelPortRecord(PortType::Out, index, nullptr,
                          new_value.isEmpty() ? entry->parameterData()->id() : new_value);
}

void BrindlewickEditor::onInputMoved(int32_t fromIndex, int32_t toIndex)
{
    movePortRecord(PortType::Out, fromIndex, toIndex);
}

// The index is the one the input has arrived at: moved down to 2, it came from 1, so record 1 goes
// to 2.
void BrindlewickEditor::onInputMovedDown(int32_t index)
{
    movePortRecord(PortType::Out, index - 1, index);
}

// Again the index arrived at, here the smaller one: moved up to 0, the input came from 1.
void BrindlewickEditor::onInputMovedUp(int32_t index)
{
    movePortRecord(PortType::Out, index + 1, index);
}

// Has to run while the port still has its connections, because onInputRemoved rebuilds the node
// without it.
void BrindlewickEditor::onInputBeforeDelete(int32_t index, QDataStream& data)
{
    writePortRecord(PortType::Out, index, data);
}

// onInputTypeChanged may drop the port's connections, so they are saved here first.
void BrindlewickEditor::onInputBeforeTypeChange(int32_t index, QDataStream& data)
{
    writePortRecord(PortType::Out, index, data);
}

// onInputAdded must have put the port back at this index already. It does so without connections,
// and those come from the stream.
void BrindlewickEditor::onInputAfterUndoDelete(int32_t index, QDataStream& data)
{
    readPortRecord(PortType::Out, index, data);
}

// The port must have its old type again by now, or connectionFits turns the saved connections
// down.
void BrindlewickEditor::onInputAfterUndoTypeChange(int32_t index, QDataStream& data)
{
    readPortRecord(PortType::Out, index, data);
}

void BrindlewickEditor::onInputBeforeClear(QDataStream& data)
{
    writeAllPortRecords(PortType::Out, data);
}

// Works only after all inputs are listed again, as the stream holds their connections by position.
void BrindlewickEditor::onInputAfterUndoClear(QDataStream& data)
{
    readAllPortRecords(PortType::Out, data);
}

// --- outputs ------------------------------------------------------------------------------

void BrindlewickEditor::onOutputAdded(VariableItem* var, int32_t index)
{
    if (!var)
        return;
    const QSharedPointer<VariableData> data = var->variableData();
    m_customNodeContext->addOutput(data.data());
    // An output's type is a port type already and needs no way through the registry, unlike an
    // input's.
    insertPortRecord(PortType::In, index, data->id(), data->caption(), toInt(data->type()));
}

void BrindlewickEditor::onOutputRemoved(VariableItem* var, int32_t index)
{
    if (!var)
        return;
    VariableData* data = var->variableData().data();
    m_customNodeContext->onOutputDeleted(data);
    // Keeps the record's own removed signal from telling the context again.
    disconnect(data, &VariableData::removed, m_customNodeContext.get(), nullptr);
    erasePortRecord(PortType::In, index);
}

void BrindlewickEditor::onOutputsCleared()
{
    // The context is emptied first, its signal is sent from here, and the ports go last.
    m_customNodeContext->clearOutputs();
    emit m_customNodeContext->outputsCleared();
    clearPortRecords(PortType::In);
}

void BrindlewickEditor::onOutputIdChanged(int32_t index, QString, QString new_value)
{
    const VariableItem* entry = outputsEditor() ? outputsEditor()->variableAt(index) : nullptr;
    if (!entry)
        return;
    // A null string is the sign for relabelPortRecord to leave the label as it is.
    const QString caption = entry->variableData()->caption().isEmpty() ? new_value : QString();
    relabelPortRecord(PortType::In, index, &new_value, caption);
}

void BrindlewickEditor::onOutputTypeChanged(int32_t index, NodePortType old_type, NodePortType new_type)
{
    if (old_type != new_type)
        retypePortRecord(PortType::In, index, toInt(new_type));
}

void BrindlewickEditor::onOutputCaptionChanged(int32_t index, QString, QString new_value)
{
    const VariableItem* entry = outputsEditor() ? outputsEditor()->variableAt(index) : nullptr;
    if (entry)
        relabelPortRecord(PortType::In, index, nullptr, new_value.isEmpty() ? entry->variableData()->id() : new_value);
}

void BrindlewickEditor::onOutputMoved(int32_t fromIndex, int32_t toIndex)
{
    movePortRecord(PortType::In, fromIndex, toIndex);
}

void BrindlewickEditor::onOutputMovedDown(int32_t index)
{
    // The output already stands at its new index: one that is now at 3 was at 2.
    movePortRecord(PortType::In, index - 1, index);
}

void BrindlewickEditor::onOutputMovedUp(int32_t index)
{
    // One that is now at 1 was at 2, so record 2 goes to 1.
    movePortRecord(PortType::In, index + 1, index);
}

// The far ends saved here are the out ports that feed the output, the reverse of the inputs' case.
void BrindlewickEditor::onOutputBeforeDelete(int32_t index, QDataStream& data)
{
    writePortRecord(PortType::In, index, data);
}

void BrindlewickEditor::onOutputBeforeTypeChange(int32_t index, QDataStream& data)
{
    writePortRecord(PortType::In, index, data);
}

// Relies on onOutputAdded having rebuilt the node with the port at this index.
void BrindlewickEditor::onOutputAfterUndoDelete(int32_t index, QDataStream& data)
{
    readPortRecord(PortType::In, index, data);
}

// As with inputs, the former type has to be back before the saved connections can fit.
void BrindlewickEditor::onOutputAfterUndoTypeChange(int32_t index, QDataStream& data)
{
    readPortRecord(PortType::In, index, data);
}

// Must come before onOutputsCleared, after which the node has no ports left to write.
void BrindlewickEditor::onOutputBeforeClear(QDataStream& data)
{
    writeAllPortRecords(PortType::In, data);
}

// The outputs have to be listed again in their old order first, since port i takes the i-th
// record.
void BrindlewickEditor::onOutputAfterUndoClear(QDataStream& data)
{
    readAllPortRecords(PortType::In, data);
}
