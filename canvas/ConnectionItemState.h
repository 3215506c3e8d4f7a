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
        : m_item(item)
    {}

    // The side still missing in the connection id: Out when the out node is
    // invalid, else In when the in node is invalid, else None.
    PortType requiredPort() const;
    bool requiresPort() const;

    void setHighlighted(bool on) { m_highlighted = on; }
    bool highlighted() const { return m_highlighted; }

    void setLastHoveredNode(NodeId nodeId) { m_lastHoveredNode = nodeId; }
    NodeId lastHoveredNode() const { return m_lastHoveredNode; }
    // Repaints the node last hovered, when its item still exists, and forgets it.
    void resetLastHoveredNode();

private:
    ConnectionGraphicsObject& m_item;
    bool m_highlighted = false;
    NodeId m_lastHoveredNode = InvalidNodeId;
};

} // namespace QtNodes
