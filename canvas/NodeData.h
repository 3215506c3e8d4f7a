#pragma once

#include "canvas/NodeDataType.h"

namespace QtNodes {

// A value handed from a node's output port to the nodes connected to it. One
// subclass per value type holds the value; receivers test the type and copy the
// value out.
class NodeData
{
public:
    virtual ~NodeData() = default;

    virtual bool sameType(const NodeData& other) const { return type().id == other.type().id; }

    virtual NodeDataType type() const = 0;
};

} // namespace QtNodes
