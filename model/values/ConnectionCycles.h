#pragma once
// The connections of a read graph that the editor's own connecting would
// refuse: a connection from a node to itself, and any that closes a cycle.
// Both programs' readers drop them, so that a damaged or hand-made file
// never makes a node feed itself (an input holding its own node).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphcycles {

// One connection by the ids of the nodes at its ends (output end first).
struct NodeLink
{
    std::uint32_t from;
    std::uint32_t to;
};

// The positions of the links that close a cycle, ascending: each link in turn
// is kept unless it would close one with the links kept before it (a link
// from a node to itself always does), as a user drawing them in that order
// would be refused. A graph without a cycle costs one walk of its links.
std::vector<std::size_t> cycleClosingLinks(const std::vector<NodeLink>& links);

} // namespace graphcycles
