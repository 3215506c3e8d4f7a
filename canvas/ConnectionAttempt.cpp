/*
 * Attaches a group of loose connections to one port of a node, or loosens attached ones, treating
 * the group as a unit. tryConnect() starts with the checks of canConnect(), and only if they pass
 * clears the construction items and changes the model. detachConnections() goes the other way: it
 * deletes the connections from the model and starts construction items with one end open. Each id
 * travels with a selection flag, so the selected state is carried through either change.
 */
#include "canvas/ConnectionAttempt.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

#include <QtCore/QtDebug>

namespace QtNodes {

// Fills at most one end, looking at the out end first; a complete id comes back unchanged. Out (3,
// 0) with no in end, completed with (7, 2), becomes (3, 0) to (7, 2).
ConnectionId completedConnection(ConnectionId id, NodeId nodeId, PortIndex portIndex)
{
    if (id.outNodeId == InvalidNodeId) {
        id.outNodeId = nodeId;
        id.outPortIndex = portIndex;
    } else if (id.inNodeId == InvalidNodeId) {
        id.inNodeId = nodeId;
        id.inPortIndex = portIndex;
    }
    return id;
}

// Node and items are borrowed, not owned. The node may be null: canConnect() then refuses, and
// detachConnections() uses the given scene position.
ConnectionAttempt::ConnectionAttempt(NodeGraphicsObject* node, QList<Item> items, BasicGraphicsScene& scene)
    : m_node(node)
    , m_items(std::move(items))
    , m_scene(scene)
{}

// Use the two results only when this returns true: the port index is set before the items are
// checked, and a refusal midway can leave entries in the replace list.
bool ConnectionAttempt::canConnect(PortIndex& portIndex, bool shift, QList<ConnectionId>& replace) const
{
    if (m_items.isEmpty() || !m_node)
        return false;
    ConnectionGraphicsObject* first = m_items.first().first;
    const PortType side = first->itemState().requiredPort();
    if (side == PortType::None)
        return false;
    // The first item's side and loose end stand for the group, so the items must all lack the same
    // end; all of them land on the one port found here.
    const QPointF looseEnd = first->mapToScene(first->endPoint(side));
    const int port = m_node->portAt(side, looseEnd, m_node->sceneTransform());
    if (port < 0)
        return false;
    portIndex = static_cast<PortIndex>(port);
    const NodeId nodeId = m_node->nodeId();
    for (const Item& item : m_items) {
        const ConnectionId& id = item.first->connectionId();
        const NodeId attached = side == PortType::In ? id.outNodeId : id.inNodeId;
        if (attached == nodeId)
            return false; // a node is never connected to itself
        const ConnectionId candidate = completedConnection(id, nodeId, portIndex);
        // One refused item refuses the whole group. The same replace list is handed on for each
        // item, so it collects over the group.
        if (!m_scene.graphModel().connectionPossible(candidate, side, shift, &replace, false))
            return false;
    }
    return true;
}

bool ConnectionAttempt::tryConnect(bool shift, ConnectionSelectionList& created,
                                   ConnectionSelectionList& replaced)
{
    PortIndex portIndex = InvalidPortIndex;
    QList<ConnectionId> replace;
    if (!canConnect(portIndex, shift, replace))
        return false;
    // Copied out before the construction items are cleared; from there on the item pointers are
    // not used again.
    ConnectionSelectionList noted;
    for (const Item& item : m_items)
        noted.append({item.first->connectionId(), item.second});
    qDebug() << "tryConnect()";
    const NodeId nodeId = m_node->nodeId();
    m_scene.clearConstructionItems();
    AbstractGraphModel& model = m_scene.graphModel();
    for (const ConnectionId& id : replace) {
        // An id without an item in the scene is neither deleted nor reported. The selected state
        // is read before the deletion, which may take the item with it. Replaced connections go
        // before new ones are added, so that the port is free for them.
        if (ConnectionGraphicsObject* item = m_scene.connectionGraphicsObject(id)) {
            replaced.append({id, item->isSelected()});
            model.deleteConnection(id);
        }
    }
    for (const ConnectionWithSelection& entry : noted) {
        const ConnectionId complete = completedConnection(entry.first, nodeId, portIndex);
        model.addConnection(complete);
        created.append({complete, entry.second});
    }
    return true;
}

bool ConnectionAttempt::detachConnections(PortType grabbedSide, QPointF scenePos, bool followMouse)
{
    AbstractGraphModel& model = m_scene.graphModel();
    ConnectionSelectionList construction;
    QList<ConnectionId> detached;
    QList<QPointF> portPositions;
    for (const Item& item : m_items) {
        // A copy, as the id is needed after the connection has been deleted.
        const ConnectionId id = item.first->connectionId();
        detached.append(id);
        model.deleteConnection(id);
        // The loose end starts at the pointer, or at the port it was attached to when it is not to
        // follow the mouse.
        QPointF portPos = scenePos;
        if (!followMouse && m_node) {
            const PortIndex port = grabbedSide == PortType::Out ? id.outPortIndex : id.inPortIndex;
            portPos = m_node->mappedPortPosition(grabbedSide, port, m_node->sceneTransform());
        }
        portPositions.append(portPos);
        // Only the grabbed end is opened: (3, 0) to (7, 2) grabbed at its in end keeps (3, 0) and
        // loses (7, 2).
        ConnectionId open = id;
        if (grabbedSide == PortType::Out) {
            open.outNodeId = InvalidNodeId;
            open.outPortIndex = InvalidPortIndex;
        } else if (grabbedSide == PortType::In) {
            open.inNodeId = InvalidNodeId;
            open.inPortIndex = InvalidPortIndex;
        }
        construction.append({open, item.second});
    }
    m_scene.startConstructionItems(construction, scenePos);
    const auto& items = m_scene.constructionItems();
    // Relies on the construction items being in the order of the list passed in, so that item i
    // belongs to detached[i] and portPositions[i].
    for (qsizetype i = 0; i < items.size() && i < detached.size(); ++i) {
        ConnectionGraphicsObject* c = items[i].first.get();
        // Looked up under the full former id, since the open one no longer names both ends.
        const QList<QPointF> stashed = model.stashedConnectionWaypoints(detached[i]);
        if (!stashed.isEmpty())
            c->setConstructionWaypoints(stashed);
        // The positions were gathered in scene coordinates, while an end point is held in the
        // item's own.
        c->setEndPoint(grabbedSide, c->sceneTransform().inverted().map(portPositions[i]));
    }
    // Both nodes are repainted, including the far one, because each has lost a connection in the
    // model.
    for (const ConnectionId& id : detached) {
        for (NodeId n : {id.outNodeId, id.inNodeId}) {
            if (NodeGraphicsObject* node = m_scene.nodeGraphicsObject(n))
                node->update();
        }
    }
    return true;
}

} // namespace QtNodes
