/*
 * Turns ids into 64-bit hashes: each 32-bit field is hashed bytewise, then folded into a running
 * seed that starts at 0.
 */
#include "canvas/ConnectionId.h"

namespace QtNodes {

namespace {
constexpr std::uint64_t FnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;
constexpr std::uint64_t GoldenRatio = 0x9e3779b9ULL;
} // namespace

std::uint64_t hashId(std::uint32_t value)
{
    std::uint64_t h = FnvOffsetBasis;
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's byte order: 0x0102 feeds 0x02, 0x01, 0, 0.
        h ^= (value >> (8 * i)) & 0xffU;
        h *= FnvPrime;
    }
    return h;
}

std::uint64_t hashCombine(std::uint64_t seed, std::uint32_t field)
{
    return seed ^ (hashId(field) + GoldenRatio + (seed << 6) + (seed >> 2));
}

std::uint64_t hashIdPair(NodeId nodeId, PortIndex portIndex)
{
    return hashCombine(hashCombine(0, nodeId), portIndex);
}

std::uint64_t hashConnectionId(const ConnectionId& c)
{
    std::uint64_t seed = 0;
    // Each fold depends on the seed so far, so reordering these four changes the resulting hashes.
    seed = hashCombine(seed, c.outNodeId);
    seed = hashCombine(seed, c.outPortIndex);
    seed = hashCombine(seed, c.inNodeId);
    seed = hashCombine(seed, c.inPortIndex);
    return seed;
}

} // namespace QtNodes
