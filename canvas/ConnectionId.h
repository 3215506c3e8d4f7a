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

// Inline: the tables of a large graph hash hundreds of thousands of ids as
// it is loaded and shown.
namespace hashing {
constexpr std::uint64_t FnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;
constexpr std::uint64_t GoldenRatio = 0x9e3779b9ULL;
} // namespace hashing

// FNV-1a over the four little-endian bytes of one 32-bit value.
constexpr std::uint64_t hashId(std::uint32_t value)
{
    std::uint64_t h = hashing::FnvOffsetBasis;
    for (int i = 0; i < 4; ++i) {
        h ^= (value >> (8 * i)) & 0xffU;
        h *= hashing::FnvPrime;
    }
    return h;
}

// Folds one more field into a running seed (boost-style combine over the
// field's FNV-1a hash).
constexpr std::uint64_t hashCombine(std::uint64_t seed, std::uint32_t field)
{
    return seed ^ (hashId(field) + hashing::GoldenRatio + (seed << 6) + (seed >> 2));
}

// Seed 0 folded with node, then port.
constexpr std::uint64_t hashIdPair(NodeId nodeId, PortIndex portIndex)
{
    return hashCombine(hashCombine(0, nodeId), portIndex);
}

// Seed 0 folded with out node, out port, in node, in port.
constexpr std::uint64_t hashConnectionId(const ConnectionId& connectionId)
{
    std::uint64_t seed = 0;
    seed = hashCombine(seed, connectionId.outNodeId);
    seed = hashCombine(seed, connectionId.outPortIndex);
    seed = hashCombine(seed, connectionId.inNodeId);
    seed = hashCombine(seed, connectionId.inPortIndex);
    return seed;
}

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
