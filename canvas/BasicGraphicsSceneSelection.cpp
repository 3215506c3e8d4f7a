// Selection by id, reading the selection back, and deletion of what the user
// selected (members of BasicGraphicsScene).
#include "canvas/BasicGraphicsScene.h"

#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/GraphicsItemTypes.h"
#include "canvas/NodeGraphicsObject.h"

#include <algorithm>
#include <map>

namespace QtNodes {

namespace {
// How far raiseNodes lifts a node above its current stacking value.
constexpr qreal RaiseStep = 2;
} // namespace

// Adds to the current selection instead of replacing it. An id with no graphics item is skipped.
// Each node found is also put at NodeZ, so a lift given earlier by raiseNodes is lost here.
void BasicGraphicsScene::selectItems(const NodeIdSet& nodes, const ConnectionIdSet& connections)
{
    for (NodeId id : nodes) {
        if (NodeGraphicsObject* node = nodeGraphicsObject(id)) {
            node->setSelected(true);
            node->setZValue(NodeZ);
        }
    }
    selectConnections(connections);
}

// The old selection has to go first, because selectItems only ever adds to it.
void BasicGraphicsScene::setSelection(const NodeIdSet& nodes, const ConnectionIdSet& connections)
{
    clearSelection();
    selectItems(nodes, connections);
}

void BasicGraphicsScene::selectConnections(const ConnectionIdSet& connections)
{
    for (const ConnectionId& id : connections) {
        if (ConnectionGraphicsObject* item = connectionGraphicsObject(id)) {
            item->setSelected(true);
            item->setZValue(SelectedConnectionZ);
        }
    }
}

// A connection is selected even if its other end is not in the given set. One that joins two
// listed nodes comes up twice, which changes nothing, as selecting it again has no further effect.
// A node without an item is skipped together with its connections.
void BasicGraphicsScene::selectNodesWithConnections(const NodeIdSet& nodes)
{
    clearSelection();
    for (NodeId id : nodes) {
        NodeGraphicsObject* node = nodeGraphicsObject(id);
        if (!node)
            continue;
        node->setSelected(true);
        node->setZValue(NodeZ);
        selectConnections(m_model.allConnectionIds(id));
    }
}

// The lift is relative, so repeated calls add up: a node at 0 goes to 2, then to 4.
void BasicGraphicsScene::raiseNodes(const NodeIdSet& nodes)
{
    for (NodeId id : nodes)
        if (NodeGraphicsObject* node = nodeGraphicsObject(id))
            node->setZValue(node->zValue() + RaiseStep);
    update();
}

bool BasicGraphicsScene::isNodeSelected(NodeId nodeId) const
{
    NodeGraphicsObject* node = nodeGraphicsObject(nodeId);
    return node && node->isSelected();
}

// Adds to both sets without emptying them, so a caller who wants just the selection passes empty
// ones. The type() test must come before each static_cast, which checks nothing itself. Selected
// comments and waypoint handles are left out.
void BasicGraphicsScene::selectedNodesAndConnections(NodeIdSet& nodes, ConnectionIdSet& connections) const
{
    for (QGraphicsItem* item : selectedItems()) {
        if (item->type() == NodeItemType)
            nodes.insert(static_cast<NodeGraphicsObject*>(item)->nodeId());
        else if (item->type() == ConnectionItemType)
            connections.insert(static_cast<ConnectionGraphicsObject*>(item)->connectionId());
    }
}

NodeIdSet BasicGraphicsScene::selectedModifiableNodeIds() const
{
    NodeIdSet ids;
    for (QGraphicsItem* item : selectedItems()) {
        if (item->type() != NodeItemType)
            continue;
        const NodeId id = static_cast<NodeGraphicsObject*>(item)->nodeId();
        if (m_model.nodeUserModifiable(id))
            ids.insert(id);
    }
    return ids;
}

ConnectionIdSet BasicGraphicsScene::selectedConnectionIds() const
{
    ConnectionIdSet ids;
    for (QGraphicsItem* item : selectedItems())
        if (item->type() == ConnectionItemType)
            ids.insert(static_cast<ConnectionGraphicsObject*>(item)->connectionId());
    return ids;
}

// The order of the list follows selectedItems(), which Qt leaves unspecified.
QList<CommentId> BasicGraphicsScene::selectedCommentIds() const
{
    QList<CommentId> ids;
    for (QGraphicsItem* item : selectedItems())
        if (item->type() == CommentItemType)
            ids.append(static_cast<CommentGraphicsObject*>(item)->commentId());
    return ids;
}

// Ids are first copied out of the scene's selection, and the model is changed afterwards, so no
// loop walks the selected items while things are being deleted. With nodesOnly, connections,
// comments and waypoints stay, and so do nodes the user may not modify.
void BasicGraphicsScene::deleteSelection(bool nodesOnly)
{
    NodeIdSet nodes;
    ConnectionIdSet connections;
    QList<DeletedComment> comments;
    if (nodesOnly) {
        nodes = selectedModifiableNodeIds();
    } else {
        for (QGraphicsItem* item : selectedItems()) {
            switch (item->type()) {
            case NodeItemType:
                nodes.insert(static_cast<NodeGraphicsObject*>(item)->nodeId());
                break;
            case ConnectionItemType:
                connections.insert(static_cast<ConnectionGraphicsObject*>(item)->connectionId());
                break;
            case CommentItemType: {
                const CommentId id = static_cast<CommentGraphicsObject*>(item)->commentId();
                // The data is read now, while the comment still exists, so that the report can
                // carry its content as well as its id.
                comments.append({id, m_model.commentData(id)});
                break;
            }
            default:
                break;
            }
        }
    }

    if (nodes.empty() && connections.empty() && comments.isEmpty()) {
        // Waypoint handles go only when nothing else is selected.
        if (!nodesOnly)
            deleteSelectedWaypoints();
        return;
    }
    if (!comments.isEmpty()) {
        m_model.notifyUserCommentsDeleted(comments);
        for (const DeletedComment& comment : comments)
            m_model.deleteComment(comment.first);
    }
    if (!nodes.empty() || !connections.empty()) {
        // Reported before anything goes, so the receiver can still read it all;
        // the report lists every collected node, also those that stay.
        m_model.notifyUserSelectedObjectsDeleted(connections, nodes);
        // Selected connections go before the nodes. Only those that were themselves selected are
        // deleted by this loop.
        for (const ConnectionId& id : connections)
            m_model.deleteConnection(id);
        // Without nodesOnly the nodes were collected unfiltered, hence the test here. With nodes 3
        // and 5 selected and 5 not modifiable, the report names both and only 3 is deleted.
        for (NodeId id : nodes)
            if (m_model.nodeUserModifiable(id))
                m_model.deleteNode(id);
    }
}

// Groups the selected handles by connection, reports them in one call, then removes them. Handles
// met as A0, B1, A2 give the order A, B and the removals A2, A0, B1.
void BasicGraphicsScene::deleteSelectedWaypoints()
{
    // Per connection, in the order the connections are first met.
    QList<ConnectionId> order;
    // Keyed by the connection's position in order. A std::map is walked by ascending key, so the
    // groups come out in first-met order.
    std::map<int, QList<ConnectionWaypointRemoval>> byConnection;
    for (QGraphicsItem* item : selectedItems()) {
        if (item->type() != WaypointHandleType)
            continue;
        auto* handle = static_cast<ConnectionWaypointGraphicsObject*>(item);
        const ConnectionId id = handle->connection().connectionId();
        qsizetype slot = order.indexOf(id);
        if (slot < 0) {
            slot = order.size();
            order.append(id);
        }
        // The scene position is noted before removal, since the report is to say where each point
        // was.
        byConnection[static_cast<int>(slot)].append({id, handle->index(), handle->scenePos()});
    }
    if (order.isEmpty())
        return;
    QList<ConnectionWaypointRemoval> removals;
    for (auto& [slot, list] : byConnection) {
        // Highest index first, so the indexes still to go stay valid.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.index > b.index; });
        removals += list;
    }
    m_model.notifyUserConnectionWaypointsRemoved(removals);
    for (const ConnectionWaypointRemoval& r : removals)
        m_model.removeConnectionWaypoint(r.connectionId, r.index);
}

// The report goes out while the node is still in the model. Unlike deleteSelection, this does not
// ask nodeUserModifiable, so a caller who wants that check makes it beforehand.
void BasicGraphicsScene::deleteNodeByUser(NodeId nodeId)
{
    m_model.notifyUserSingleNodeDeleted(nodeId);
    m_model.deleteNode(nodeId);
}

} // namespace QtNodes
