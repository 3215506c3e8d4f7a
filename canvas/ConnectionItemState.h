#pragma once

#include "canvas/Definitions.h"

namespace QtNodes {

class ConnectionGraphicsObject;

// The small state part of a connection item: highlight and the node its loose
// end last hovered.
class ConnectionItemState
{
public:
    explicit ConnectionItemState(ConnectionGraphicsObject& item)
        : _item(item)
    {}

    // The side still missing in the connection id: Out when the out node is
    // invalid, else In when the in node is invalid, else None.
    PortType requiredPort() const;
    bool requiresPort() const;

    void setHighlighted(bool on) { _highlighted = on; }
    bool highlighted() const { return _highlighted; }

    void setLastHoveredNode(NodeId nodeId) { _lastHoveredNode = nodeId; }
    NodeId lastHoveredNode() const { return _lastHoveredNode; }
    // Repaints the node last hovered, when its item still exists, and forgets it.
    void resetLastHoveredNode();

private:
    ConnectionGraphicsObject& _item;
    bool _highlighted = false;
    NodeId _lastHoveredNode = InvalidNodeId;
};

} // namespace QtNodes
