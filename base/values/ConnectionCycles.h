#pragma once
// The connections of a read graph that the editor's own connecting would
// refuse: a connection from a node to itself, and any that closes a cycle.
// Both programs' readers drop them, so that a damaged or hand-made file
// never makes a node feed itself (an input holding its own node).
#include <cstddef>
#include <cstdint>
#include <utility>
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

// Takes the connections that close a cycle (cycleClosingLinks, in this
// order) out of connections, a reader's gathered (output end, input end)
// pairs, and answers them in the order read. nodeIdOf gives the id of the
// node at one end.
template<class Connection, class NodeIdOf>
std::vector<Connection> takeCycleClosing(std::vector<Connection>& connections, NodeIdOf nodeIdOf)
{
    std::vector<NodeLink> links;
    links.reserve(connections.size());
    for (const auto& [out, in] : connections)
        links.push_back({nodeIdOf(out), nodeIdOf(in)});
    std::vector<Connection> dropped;
    const std::vector<std::size_t> closing = cycleClosingLinks(links);
    if (closing.empty())
        return dropped;
    std::vector<Connection> kept;
    kept.reserve(connections.size() - closing.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < connections.size(); ++i) {
        if (next < closing.size() && closing[next] == i) {
            dropped.push_back(std::move(connections[i]));
            ++next;
        } else {
            kept.push_back(std::move(connections[i]));
        }
    }
    connections = std::move(kept);
    return dropped;
}

} // namespace graphcycles
