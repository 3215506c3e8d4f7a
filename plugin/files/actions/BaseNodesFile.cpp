#include "plugin/files/actions/BaseNodesFile.h"

#include <algorithm>

namespace plugin {

namespace {

// Files sorted (key, value) pairs into the table, each pair once; every
// insert goes at the end of its map and set.
void fileSorted(const std::vector<std::pair<PortPoint, PortPoint>>& pairs, ConnectionTable& table)
{
    for (const auto& [key, value] : pairs) {
        auto group = table.empty() || table.rbegin()->first < key
                         ? table.emplace_hint(table.end(), key, std::set<PortPoint>())
                         : table.try_emplace(key).first;
        group->second.emplace_hint(group->second.end(), value);
    }
}

} // namespace

bool GraphTables::hasNode(std::uint32_t id) const
{
    return !nodes.empty() && (id <= nodes.rbegin()->first && nodes.count(id));
}

void GraphTables::addNode(std::uint32_t id, const NodeModelPtr& node)
{
    if (nodes.empty() || nodes.rbegin()->first < id)
        nodes.emplace_hint(nodes.end(), id, node);
    else
        nodes[id] = node;
}

void GraphTables::indexNodes()
{
    m_index.clear();
    m_index.reserve(nodes.size());
    for (const auto& [id, node] : nodes)
        m_index.emplace_back(id, node.get());
}

BaseNodeDataModel* GraphTables::node(std::uint32_t id) const
{
    const auto at = std::lower_bound(m_index.begin(), m_index.end(), id,
                                     [](const auto& entry, std::uint32_t key) { return entry.first < key; });
    return at != m_index.end() && at->first == id ? at->second : nullptr;
}

void GraphTables::fileConnections(ConnectionTable& outToIn, ConnectionTable& inToOut)
{
    const auto byFirst = [](const auto& a, const auto& b) {
        return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    };
    // Written in the out table's order, so mostly sorted already.
    if (!std::is_sorted(m_connections.begin(), m_connections.end(), byFirst))
        std::sort(m_connections.begin(), m_connections.end(), byFirst);
    fileSorted(m_connections, outToIn);
    for (auto& [from, to] : m_connections)
        std::swap(from, to);
    std::sort(m_connections.begin(), m_connections.end(), byFirst);
    fileSorted(m_connections, inToOut);
    m_connections.clear();
}

WaypointsIndex::WaypointsIndex(const std::vector<ConnectionWaypoints>& waypoints)
{
    for (const ConnectionWaypoints& record : waypoints)
        m_records.emplace(std::make_pair(PortPoint{record.outNodeId, record.outPortIndex},
                                         PortPoint{record.inNodeId, record.inPortIndex}),
                          &record);
}

const ConnectionWaypoints* WaypointsIndex::find(const PortPoint& out, const PortPoint& in) const
{
    const auto found = m_records.find({out, in});
    return found == m_records.end() ? nullptr : found->second;
}

} // namespace plugin
