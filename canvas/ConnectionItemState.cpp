/*
 * Answers which end is missing by reading the item's connection id at every call, so no stored
 * copy can go stale; the hovered node is kept as an id and looked up in the scene when needed.
 */
#include "canvas/ConnectionItemState.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

namespace QtNodes {

PortType ConnectionItemState::requiredPort() const
{
    const ConnectionId& id = m_item.connectionId();
    if (id.outNodeId == InvalidNodeId)
        return PortType::Out;
    if (id.inNodeId == InvalidNodeId)
        return PortType::In;
    return PortType::None;
}

bool ConnectionItemState::requiresPort() const
{
    const ConnectionId& id = m_item.connectionId();
    return id.outNodeId == InvalidNodeId || id.inNodeId == InvalidNodeId;
}

void ConnectionItemState::resetLastHoveredNode()
{
    if (m_lastHoveredNode != InvalidNodeId) {
        if (BasicGraphicsScene* scene = m_item.graphicsScene()) {
            // The lookup by id yields null once the node's item is gone.
            if (NodeGraphicsObject* node = scene->nodeGraphicsObject(m_lastHoveredNode))
                node->update();
        }
    }
    m_lastHoveredNode = InvalidNodeId;
}

} // namespace QtNodes
