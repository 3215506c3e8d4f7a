#pragma once

#include "canvas/Definitions.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMetaType>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

namespace QtNodes {

// A connection from an output port to an input port. A connection under
// construction uses InvalidNodeId and InvalidPortIndex for its missing end.
struct ConnectionId
{
    NodeId outNodeId = InvalidNodeId;
    PortIndex outPortIndex = InvalidPortIndex;
    NodeId inNodeId = InvalidNodeId;
    PortIndex inPortIndex = InvalidPortIndex;
};

inline bool operator==(const ConnectionId& a, const ConnectionId& b)
{
    return a.outNodeId == b.outNodeId && a.outPortIndex == b.outPortIndex && a.inNodeId == b.inNodeId &&
           a.inPortIndex == b.inPortIndex;
}

inline bool operator!=(const ConnectionId& a, const ConnectionId& b)
{
    return !(a == b);
}

// Whether both ends name a node (a connection under construction lacks one).
inline bool hasBothEnds(const ConnectionId& c)
{
    return c.outNodeId != InvalidNodeId && c.inNodeId != InvalidNodeId;
}

// The hashes below are fixed: every table keyed by these ids (model, scene,
// application) hashes with them, so iteration-independent code may rely on the
// values. All arithmetic is modulo 2^64.

// FNV-1a over the four little-endian bytes of one 32-bit value.
std::uint64_t hashId(std::uint32_t value);

// Folds one more field into a running seed (boost-style combine over the
// field's FNV-1a hash).
std::uint64_t hashCombine(std::uint64_t seed, std::uint32_t field);

// Seed 0 folded with node, then port.
std::uint64_t hashIdPair(NodeId nodeId, PortIndex portIndex);

// Seed 0 folded with out node, out port, in node, in port.
std::uint64_t hashConnectionId(const ConnectionId& connectionId);

// Port at the other end of a connection: (node, port index).
using NodePort = std::pair<NodeId, PortIndex>;

struct NodePortHash
{
    std::size_t operator()(const NodePort& p) const noexcept
    {
        return static_cast<std::size_t>(hashIdPair(p.first, p.second));
    }
};

struct IdHash
{
    std::size_t operator()(std::uint32_t id) const noexcept { return static_cast<std::size_t>(hashId(id)); }
};

// For tables private to one class whose ids come from a counter: the id
// itself, so consecutive ids land in consecutive buckets and hashing costs
// nothing. Tables that others may rely on use IdHash.
struct SequentialIdHash
{
    std::size_t operator()(std::uint32_t id) const noexcept { return static_cast<std::size_t>(id); }
};

struct ConnectionIdHash
{
    std::size_t operator()(const ConnectionId& c) const noexcept
    {
        return static_cast<std::size_t>(hashConnectionId(c));
    }
};

using NodePortSet = std::unordered_set<NodePort, NodePortHash>;
using NodeIdSet = std::unordered_set<NodeId, IdHash>;
using ConnectionIdSet = std::unordered_set<ConnectionId, ConnectionIdHash>;

// QHash uses the fixed hash too; the per-process seed is deliberately not
// mixed in so that the value is the same everywhere.
inline size_t qHash(const ConnectionId& c, size_t = 0) noexcept
{
    return static_cast<size_t>(hashConnectionId(c));
}

} // namespace QtNodes

template<> struct std::hash<QtNodes::ConnectionId>
{
    std::size_t operator()(const QtNodes::ConnectionId& c) const noexcept
    {
        return static_cast<std::size_t>(QtNodes::hashConnectionId(c));
    }
};

Q_DECLARE_METATYPE(QtNodes::ConnectionId)
