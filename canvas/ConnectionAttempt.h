#pragma once

#include "canvas/AbstractGraphModel.h"

#include <QtCore/QList>
#include <QtCore/QPointF>

#include <utility>

namespace QtNodes {

class BasicGraphicsScene;
class ConnectionGraphicsObject;
class NodeGraphicsObject;

// One attempt to complete the construction items on a node, or to detach
// connections from the node at their grabbed end. Built on the stack.
class ConnectionAttempt
{
public:
    using Item = std::pair<ConnectionGraphicsObject*, bool>;

    ConnectionAttempt(NodeGraphicsObject* node, QList<Item> items, BasicGraphicsScene& scene);

    // Whether every item can be completed on the node's port under the first
    // item's loose end; the port index and the connections to replace are
    // returned.
    bool canConnect(PortIndex& portIndex, bool shift, QList<ConnectionId>& replace) const;

    bool tryConnect(bool shift, ConnectionSelectionList& created, ConnectionSelectionList& replaced);

    bool detachConnections(PortType grabbedSide, QPointF scenePos, bool followMouse);

private:
    NodeGraphicsObject* m_node;
    QList<Item> m_items;
    BasicGraphicsScene& m_scene;
};

// The id with its missing end filled with (node, port).
ConnectionId completedConnection(ConnectionId id, NodeId nodeId, PortIndex portIndex);

} // namespace QtNodes
