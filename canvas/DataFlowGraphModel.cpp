/*
 * Stores the nodes, geometry and connections of a data-flow graph, answers the canvas's questions
 * about them and passes user gestures on as signals. A node is a delegate made by the registry and
 * filed under a new id; node and port queries look it up and mostly forward to it. A connection is
 * stored at both of its ends, as a peer of each port and in each node's connection set, and adding
 * or deleting one has to keep these in step. Signals about changes go out after the tables are
 * updated, so receivers read the new state, while the notifyUser methods change no state at all.
 */
#include "canvas/DataFlowGraphModel.h"

#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeDelegateModelRegistry.h"
#include "canvas/StyleSet.h"

#include <QtWidgets/QWidget>

namespace QtNodes {

namespace {

// Index into NodeLinks::ports. Whatever is not Out lands on the In side, so PortType::None has to
// be turned away beforehand, as peers() does.
std::size_t sideOf(PortType portType)
{
    return portType == PortType::Out ? 1 : 0;
}

} // namespace

DataFlowGraphModel::DataFlowGraphModel(std::shared_ptr<NodeDelegateModelRegistry> registry)
    : m_registry(std::move(registry))
{}

// Defined here because the header only forward-declares NodeDelegateModel, and the unique_ptr
// entries of m_models need the complete type to delete it.
DataFlowGraphModel::~DataFlowGraphModel() = default;

NodeIdSet DataFlowGraphModel::allNodeIds() const
{
    NodeIdSet ids;
    for (const auto& entry : m_models)
        ids.insert(entry.first);
    return ids;
}

// Returns a copy, which deleteNode relies on: it deletes connections while it walks the result. A
// node without connections has no entry and yields an empty set.
ConnectionIdSet DataFlowGraphModel::allConnectionIds(NodeId nodeId) const
{
    auto it = m_links.find(nodeId);
    return it == m_links.end() ? ConnectionIdSet() : it->second.connections;
}

// Null for no port type, a node without connections, an index past the side's vector and a port
// whose set is empty, so a non-null result has at least one peer. The pointer leads into m_links
// and must not be kept across a change of the connections.
const NodePortSet* DataFlowGraphModel::peers(NodeId nodeId, PortType portType, PortIndex index) const
{
    if (portType == PortType::None)
        return nullptr;
    auto it = m_links.find(nodeId);
    if (it == m_links.end())
        return nullptr;
    const std::vector<NodePortSet>& side = it->second.ports[sideOf(portType)];
    return index < side.size() && !side[index].empty() ? &side[index] : nullptr;
}

NodePortSet DataFlowGraphModel::connections(NodeId nodeId, PortType portType, PortIndex index) const
{
    const NodePortSet* found = peers(nodeId, portType, index);
    return found ? *found : NodePortSet();
}

bool DataFlowGraphModel::portConnected(NodeId nodeId, PortType portType, PortIndex index) const
{
    return peers(nodeId, portType, index) != nullptr;
}

bool DataFlowGraphModel::connectionExists(ConnectionId c) const
{
    // Both ends are compared: an out port with some other connection does not
    // make this one exist.
    const NodePortSet* found = peers(c.outNodeId, PortType::Out, c.outPortIndex);
    return found && found->count(NodePort{c.inNodeId, c.inPortIndex}) != 0;
}

NodeId DataFlowGraphModel::addNode(const QString& nodeType)
{
    std::unique_ptr<NodeDelegateModel> model = m_registry->create(nodeType, true);
    if (!model)
        return InvalidNodeId;
    // Taken only once the delegate exists, so a failed creation uses up no id. Ids are not handed
    // out again after a deletion: add, delete, add gives 0 and then 1.
    const NodeId id = m_nextNodeId++;
    // The lambda keeps the id and not the delegate, and Qt drops the connection when either the
    // delegate or this model is destroyed.
    connect(model.get(), &NodeDelegateModel::needUpdateNode, this, [this, id]() { emit nodeUpdated(id); });
    m_models[id] = std::move(model);
    emit nodeCreated(id);
    return id;
}

bool DataFlowGraphModel::nodeUserModifiable(NodeId) const
{
    return true;
}

bool DataFlowGraphModel::isCustomNode(NodeId) const
{
    return false;
}

// An unconnected port is vacant whatever its policy; a connected one only if its policy is Many.
// Since portData here answers One for inputs, an output may fan out while an input takes a single
// connection.
bool DataFlowGraphModel::portVacant(NodeId nodeId, PortType portType, PortIndex index) const
{
    if (!portConnected(nodeId, portType, index))
        return true;
    const QVariant policy = portData(nodeId, portType, index, PortRole::ConnectionPolicyRole);
    return policy.value<ConnectionPolicy>() == ConnectionPolicy::Many;
}

// Requires equal type ids and room at both ends. The unnamed arguments are not consulted: an
// occupied input refuses even when a replacement is asked for, and loops are not looked for.
bool DataFlowGraphModel::connectionPossible(ConnectionId c, PortType, bool, QList<ConnectionId>*, bool) const
{
    const auto inType =
        portData(c.inNodeId, PortType::In, c.inPortIndex, PortRole::DataType).value<NodeDataType>();
    const auto outType =
        portData(c.outNodeId, PortType::Out, c.outPortIndex, PortRole::DataType).value<NodeDataType>();
    if (inType.id != outType.id)
        return false;
    return portVacant(c.outNodeId, PortType::Out, c.outPortIndex) &&
           portVacant(c.inNodeId, PortType::In, c.inPortIndex);
}

void DataFlowGraphModel::addConnection(ConnectionId c)
{
    const auto addPeer = [](NodeLinks& links, PortType portType, PortIndex index, const NodePort& peer) {
        std::vector<NodePortSet>& side = links.ports[sideOf(portType)];
        // The side grows only as far as the highest index connected. Connecting port 2 first gives
        // three sets, with 0 and 1 empty, and peers() reports those two as unconnected.
        if (index >= side.size())
            side.resize(std::size_t(index) + 1);
        side[index].insert(peer);
    };
    NodeLinks& out = m_links[c.outNodeId];
    addPeer(out, PortType::Out, c.outPortIndex, NodePort{c.inNodeId, c.inPortIndex});
    out.connections.insert(c);
    // A node connected to itself has one entry for both ends.
    NodeLinks& in = m_links[c.inNodeId];
    addPeer(in, PortType::In, c.inPortIndex, NodePort{c.outNodeId, c.outPortIndex});
    in.connections.insert(c);
    emit connectionCreated(c);
}

bool DataFlowGraphModel::nodeExists(NodeId nodeId) const
{
    return m_models.count(nodeId) != 0;
}

// The delegate stays owned by m_models, so the pointer is good only until the node is deleted.
NodeDelegateModel* DataFlowGraphModel::delegateModel(NodeId nodeId) const
{
    auto it = m_models.find(nodeId);
    return it == m_models.end() ? nullptr : it->second.get();
}

QVariant DataFlowGraphModel::nodeData(NodeId nodeId, NodeRole role) const
{
    const NodeDelegateModel* model = delegateModel(nodeId);
    // Besides answering an unknown node with an invalid variant, this keeps the lookups in
    // m_geometry below from creating entries for ids that have no node.
    if (!model)
        return {};

    switch (role) {
    case NodeRole::Type:
        return model->name();
    case NodeRole::Position:
        // A node that was never placed reads as (0, 0), and its size as (-1, -1), which Qt treats
        // as an invalid size.
        return m_geometry[nodeId].position;
    case NodeRole::Size:
        return m_geometry[nodeId].size;
    case NodeRole::CaptionVisible:
        return model->captionVisible();
    case NodeRole::Caption:
        return model->caption();
    case NodeRole::Style:
        return NodeStyle(StyleSet::nodeStyle()).toJson().toVariant();
    // A checkable node whose delegate has 2 inputs reports 3.
    case NodeRole::NumberOfInPorts:
        // The caption check box counts as an extra first input.
        return model->nPorts(PortType::In) + (model->isCheckable() ? 1U : 0U);
    case NodeRole::NumberOfOutPorts:
        return model->nPorts(PortType::Out);
    case NodeRole::Widget:
        // embeddedWidget() is called on a non-const delegate, while this query is const; hence the
        // cast.
        return QVariant::fromValue(const_cast<NodeDelegateModel*>(model)->embeddedWidget());
    case NodeRole::NodeCheckable:
        return model->isCheckable();
    case NodeRole::NodeChecked:
        return model->checkValue();
    case NodeRole::NodeCheckDisabled:
        return model->isCheckDisabled();
    // These roles have no value here and end in the invalid variant below. Naming them avoids a
    // default label, so a compiler can warn when a new role is not handled.
    case NodeRole::SetPositionInfo:
    case NodeRole::WidgetsList:
    case NodeRole::Tooltip:
        break;
    }
    return {};
}

NodeFlags DataFlowGraphModel::nodeFlags(NodeId nodeId) const
{
    const NodeDelegateModel* model = delegateModel(nodeId);
    return model && model->resizable() ? NodeFlags(Resizable) : NodeFlags(NoFlags);
}

bool DataFlowGraphModel::setNodeData(NodeId nodeId, NodeRole role, QVariant value)
{
    NodeDelegateModel* model = delegateModel(nodeId);
    switch (role) {
    case NodeRole::Position:
        // Stored before the signal, so that a receiver asking for the position gets the new one.
        // The Size case below stores without any signal.
        m_geometry[nodeId].position = value.toPointF();
        emit nodePositionUpdated(nodeId);
        return true;
    case NodeRole::Size:
        m_geometry[nodeId].size = value.toSize();
        return true;
    case NodeRole::NodeChecked:
        if (!model)
            return false;
        model->setCheckValue(value.toInt());
        return true;
    case NodeRole::NodeCheckDisabled:
        if (!model)
            return false;
        model->setCheckDisabled(value.toBool());
        return true;
    case NodeRole::SetPositionInfo:
        // The item has already moved: store without telling anyone.
        m_geometry[nodeId].position = value.toPointF();
        return true;
    default:
        break;
    }
    return false;
}

QVariant DataFlowGraphModel::portData(NodeId nodeId, PortType portType, PortIndex index, PortRole role) const
{
    const NodeDelegateModel* model = delegateModel(nodeId);
    if (!model)
        return {};
    switch (role) {
    case PortRole::DataType:
        return QVariant::fromValue(model->dataType(portType, index));
    // Only outputs ask the delegate for a policy; inputs are fixed to One, and portVacant builds
    // on that.
    case PortRole::ConnectionPolicyRole:
        return QVariant::fromValue(portType == PortType::Out ? model->outPortConnectionPolicy(index)
                                                             : ConnectionPolicy::One);
    case PortRole::CaptionVisible:
        return model->portCaptionVisible(portType, index);
    case PortRole::Caption:
        return model->portCaption(portType, index);
    }
    return {};
}

bool DataFlowGraphModel::setPortData(NodeId, PortType, PortIndex, const QVariant&, PortRole)
{
    return false;
}

bool DataFlowGraphModel::removePeer(NodeId nodeId, PortType portType, PortIndex index, const NodePort& peer)
{
    auto* found = const_cast<NodePortSet*>(peers(nodeId, portType, index));
    if (!found)
        return false;
    found->erase(peer);
    // The emptied set is replaced instead of reused, because a container may keep storage from its
    // former entries and then list later peers in a different order. The vector keeps its length,
    // so the other ports' indices stay valid.
    if (found->empty())
        *found = NodePortSet();
    return true;
}

void DataFlowGraphModel::forgetNodeConnection(NodeId nodeId, const ConnectionId& connectionId)
{
    // The entry may already be gone: when a node is connected to itself, deleteConnection calls
    // this twice for the same node, and the first call may have erased it.
    auto it = m_links.find(nodeId);
    if (it == m_links.end())
        return;
    it->second.connections.erase(connectionId);
    // Its ports have no peers left either: each peer is one of its connections.
    if (it->second.connections.empty())
        m_links.erase(it);
}

bool DataFlowGraphModel::deleteConnection(ConnectionId c)
{
    // Both removals are run into variables before the test. Written as one condition, a success at
    // the out end would skip the in end and leave half of the connection behind.
    const bool outFound =
        removePeer(c.outNodeId, PortType::Out, c.outPortIndex, NodePort{c.inNodeId, c.inPortIndex});
    const bool inFound =
        removePeer(c.inNodeId, PortType::In, c.inPortIndex, NodePort{c.outNodeId, c.outPortIndex});
    if (!outFound && !inFound)
        return false;
    // Must follow the removals above, since it can erase the node's whole entry, ports included.
    // If A feeds B and C and nothing else is connected, deleting A to B leaves A with its
    // connection to C, while B's entry disappears.
    forgetNodeConnection(c.outNodeId, c);
    forgetNodeConnection(c.inNodeId, c);
    // The abstract model's own receiver runs first and stashes the waypoints.
    emit connectionDeleted(c);
    return true;
}

bool DataFlowGraphModel::deleteNode(NodeId nodeId)
{
    // Receivers see the connections go while the node still exists.
    for (const ConnectionId& c : allConnectionIds(nodeId))
        deleteConnection(c);
    // Done after the connections are gone, because a receiver of connectionDeleted that reads
    // Position or Size would create the geometry entry again.
    m_geometry.erase(nodeId);
    m_models.erase(nodeId);
    // By now the delegate is destroyed and nodeExists answers false, so receivers have only the id
    // to work with.
    emit nodeDeleted(nodeId);
    return true;
}

const NodeStyle& DataFlowGraphModel::nodeStyle() const
{
    return StyleSet::nodeStyle();
}

// --- user notifications --------------------------------------------------------

void DataFlowGraphModel::notifyUserNodesMoved(const QList<NodeId>& nodeIds,
                                              const QList<QPointF>& startPositions,
                                              const QList<QPointF>& endPositions,
                                              const QList<ConnectionWaypointsMove>& waypointMoves)
{
    emit userNodesMoved(nodeIds, startPositions, endPositions, waypointMoves);
}

void DataFlowGraphModel::notifyUserNodeResized(NodeId nodeId, QSize oldSize, QSize newSize)
{
    emit userNodeResized(nodeId, oldSize, newSize);
}

void DataFlowGraphModel::notifyUserNodeAdded(NodeId nodeId, NodeType nodeType, const QString& libraryId)
{
    emit userNodeAdded(nodeId, nodeType, libraryId);
}

void DataFlowGraphModel::notifyUserConnectedNodeAdded(NodeId nodeId, NodeType nodeType,
                                                      const QString& libraryId,
                                                      const ConnectionSelectionList& startConnections,
                                                      const ConnectionSelectionList& endConnections)
{
    emit userConnectedNodeAdded(nodeId, nodeType, libraryId, startConnections, endConnections);
}

void DataFlowGraphModel::notifyUserConnectionsCreated(const ConnectionSelectionList& startList,
                                                      const ConnectionSelectionList& created)
{
    // A drag that began on a complete connection is a relink, or nothing when it
    // ended where it started; a drag from a bare port creates.
    if (!startList.isEmpty() && hasBothEnds(startList.first().first)) {
        // Picking up A to B and dropping it on C gives differing lists and a relink; dropping it
        // back on B gives equal lists and no signal. Only the first start entry decides whether
        // this counts as a relink.
        if (startList != created)
            emit userConnectionsRelinked(startList, created);
        // Returning in both cases keeps a relink from being announced as a creation too.
        return;
    }
    emit userConnectionsCreated(created);
}

void DataFlowGraphModel::notifyUserConnectionDeleted(const ConnectionWithSelection& connection)
{
    // A connection that lacks an end is dropped without a signal. The list variant below passes
    // its entries on unfiltered.
    if (hasBothEnds(connection.first))
        emit userConnectionDeleted(connection);
}

void DataFlowGraphModel::notifyUserConnectionsDeleted(const ConnectionSelectionList& connections)
{
    emit userConnectionsDeleted(connections);
}

// The two old lists stay separate and travel with the new one in a single signal, so a receiver
// can handle the replacement as one step.
void DataFlowGraphModel::notifyUserConnectionsReplaced(const ConnectionSelectionList& oldA,
                                                       const ConnectionSelectionList& oldB,
                                                       const ConnectionSelectionList& created)
{
    emit userConnectionsReplaced(oldA, oldB, created);
}

void DataFlowGraphModel::notifyUserConnectionsSwapped(const ConnectionSelectionList& oldA,
                                                      const ConnectionSelectionList& oldB,
                                                      const ConnectionSelectionList& newA,
                                                      const ConnectionSelectionList& newB)
{
    emit userConnectionsSwapped(oldA, oldB, newA, newB);
}

void DataFlowGraphModel::notifyUserNodeInsertedIntoConnection(NodeId nodeId,
                                                              const ConnectionWithSelection& oldConnection,
                                                              const ConnectionSelectionList& newConnections,
                                                              const QList<NodeId>& movedNodes,
                                                              const QList<QPointF>& startPositions,
                                                              const QList<QPointF>& endPositions)
{
    // The split connection and the nodes moved to make room share one signal, so that both can be
    // undone together.
    emit userNodeInsertedIntoConnection(nodeId, oldConnection, newConnections, movedNodes, startPositions,
                                        endPositions);
}

void DataFlowGraphModel::notifyUserSelectedObjectsDeleted(const ConnectionIdSet& connections,
                                                          const NodeIdSet& nodes)
{
    emit userSelectedObjectsDeleted(connections, nodes);
}

void DataFlowGraphModel::notifyUserSingleNodeDeleted(NodeId nodeId)
{
    emit userSingleNodeDeleted(nodeId);
}

// One new value holds for the whole list, while the previous values come as a list because they
// can differ from node to node.
void DataFlowGraphModel::notifyUserNodesCaptionChecked(const QList<NodeId>& nodeIds,
                                                       const QList<int>& previousValues, int newValue)
{
    emit userNodesCaptionChecked(nodeIds, previousValues, newValue);
}

void DataFlowGraphModel::notifyUserNodeCaptionHeaderButtonClicked(NodeId nodeId, bool nodeSelected, int index)
{
    emit userNodeCaptionHeaderButtonClicked(nodeId, nodeSelected, index);
}

void DataFlowGraphModel::notifyUserConnectionWaypointAdded(ConnectionId connectionId, int index,
                                                           QPointF scenePos)
{
    emit userConnectionWaypointAdded(connectionId, index, scenePos);
}

// A dragged handle has already written its moves to the model before its release calls this, so
// only the start and end of the drag are passed on.
void DataFlowGraphModel::notifyUserConnectionWaypointMoved(ConnectionId connectionId, int index,
                                                           QPointF startPos, QPointF endPos)
{
    emit userConnectionWaypointMoved(connectionId, index, startPos, endPos);
}

// The waypoint handle calls this after the removal, when the model can no longer be asked; that is
// why each record carries the index and scene position.
void DataFlowGraphModel::notifyUserConnectionWaypointsRemoved(const QList<ConnectionWaypointRemoval>& removed)
{
    emit userConnectionWaypointsRemoved(removed);
}

void DataFlowGraphModel::notifyUserCommentAdded(CommentId commentId)
{
    emit userCommentAdded(commentId);
}

void DataFlowGraphModel::notifyUserCommentsDeleted(const QList<DeletedComment>& deleted)
{
    emit userCommentsDeleted(deleted);
}

void DataFlowGraphModel::notifyUserCommentMoved(CommentId commentId, QRectF oldRect, QRectF newRect)
{
    emit userCommentMoved(commentId, oldRect, newRect);
}

// Takes the same arguments as a move but has its own signal, so a receiver need not compare the
// rectangles to tell the two gestures apart.
void DataFlowGraphModel::notifyUserCommentResized(CommentId commentId, QRectF oldRect, QRectF newRect)
{
    emit userCommentResized(commentId, oldRect, newRect);
}

void DataFlowGraphModel::notifyUserCommentColorChanged(CommentId commentId, QColor oldColor, QColor newColor)
{
    emit userCommentColorChanged(commentId, oldColor, newColor);
}

// Title and text travel together in old and new form; a receiver that needs to know which of them
// changed has to compare the pairs.
void DataFlowGraphModel::notifyUserCommentTextChanged(CommentId commentId, const QString& oldTitle,
                                                      const QString& oldHtml, const QString& newTitle,
                                                      const QString& newHtml)
{
    emit userCommentTextChanged(commentId, oldTitle, oldHtml, newTitle, newHtml);
}

} // namespace QtNodes
