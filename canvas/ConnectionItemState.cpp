#include "canvas/ConnectionItemState.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

namespace QtNodes {

PortType ConnectionItemState::requiredPort() const
{
    const ConnectionId& id = _item.connectionId();
    if (id.outNodeId == InvalidNodeId)
        return PortType::Out;
    if (id.inNodeId == InvalidNodeId)
        return PortType::In;
    return PortType::None;
}

bool ConnectionItemState::requiresPort() const
{
    const ConnectionId& id = _item.connectionId();
    return id.outNodeId == InvalidNodeId || id.inNodeId == InvalidNodeId;
}

void ConnectionItemState::resetLastHoveredNode()
{
    if (_lastHoveredNode != InvalidNodeId) {
        if (BasicGraphicsScene* scene = _item.graphicsScene()) {
            if (NodeGraphicsObject* node = scene->nodeGraphicsObject(_lastHoveredNode))
                node->update();
        }
    }
    _lastHoveredNode = InvalidNodeId;
}

} // namespace QtNodes
