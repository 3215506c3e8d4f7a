#include "plugin/files/actions/BaseNodesFile.h"

#include "base/values/ConnectionCycles.h"
#include "base/values/NodeRecordIds.h"

#include "plugin/model/registry/BrindlewickRegistry.h"

#include <algorithm>

namespace plugin {

namespace {

// Sorts entries that are mostly in order: an insertion sort, which costs a
// step per entry and one per place an entry moves back, as long as the moves
// stay within a few per entry; past that, std::sort of the whole.
template<class Entries, class Less> void sortMostlySorted(Entries& entries, Less less)
{
    const std::size_t allowedMoves = 8 * entries.size();
    std::size_t moves = 0;
    for (std::size_t at = 1; at < entries.size(); ++at) {
        if (!less(entries[at], entries[at - 1]))
            continue;
        auto moving = std::move(entries[at]);
        std::size_t to = at;
        do {
            entries[to] = std::move(entries[to - 1]);
            --to;
            ++moves;
        } while (to > 0 && less(moving, entries[to - 1]));
        entries[to] = std::move(moving);
        if (moves > allowedMoves) {
            std::sort(entries.begin(), entries.end(), less);
            return;
        }
    }
}

// Files sorted (key, value) pairs into the empty table, each pair once:
// every insert goes at the end of the table and of its port's set.
void fileSorted(const std::vector<std::pair<PortPoint, PortPoint>>& pairs, ConnectionTable& table)
{
    std::size_t keys = 0;
    for (std::size_t at = 0; at < pairs.size(); ++at)
        keys += at == 0 || !(pairs[at].first == pairs[at - 1].first) ? 1 : 0;
    table.reserve(keys);
    for (const auto& [key, value] : pairs) {
        if (table.empty() || !(table.rbegin()->first == key))
            table.try_emplace(key);
        table.rbegin()->second.insert(value);
    }
}

} // namespace

bool GraphTables::mayTake(std::uint32_t id, const std::string& typeName, std::vector<std::string>& warnings) const
{
    if (id != noderecords::kNoNodeId && !hasNode(id))
        return true;
    warnings.push_back(noderecords::recordIdWarning(id, typeName));
    return false;
}

bool GraphTables::hasNode(std::uint32_t id) const
{
    if (!m_inOrder)
        return m_unorderedIds.count(id) != 0;
    if (m_read.empty() || m_read.back().first < id)
        return false;
    const auto at = std::lower_bound(m_read.begin(), m_read.end(), id,
                                     [](const auto& entry, std::uint32_t key) { return entry.first < key; });
    return at != m_read.end() && at->first == id;
}

void GraphTables::addNode(std::uint32_t id, const NodeModelPtr& node)
{
    if (m_inOrder && !m_read.empty() && !(m_read.back().first < id)) {
        // Out of order: from now on the ids read are looked up in a hash.
        m_inOrder = false;
        m_unorderedIds.reserve(m_read.capacity());
        for (const auto& entry : m_read)
            m_unorderedIds.insert(entry.first);
    }
    if (!m_inOrder)
        m_unorderedIds.insert(id);
    m_read.emplace_back(id, node);
    m_filed.emplace_back(id, node);
}

template<class Nodes> void NodeIndex::fill(const Nodes& nodes)
{
    m_entries.clear();
    m_entries.reserve(nodes.size());
    for (const auto& [id, node] : nodes)
        m_entries.emplace_back(id, node.get());
    m_last = 0;
}

void NodeIndex::index(const NodeTable& nodes)
{
    // A table is in id order already.
    fill(nodes);
}

void NodeIndex::index(const std::vector<std::pair<std::uint32_t, NodeModelPtr>>& nodes)
{
    fill(nodes);
    const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), byId))
        std::sort(m_entries.begin(), m_entries.end(), byId);
}

BaseNodeDataModel* NodeIndex::find(std::uint32_t id) const
{
    constexpr std::size_t kNear = 4;
    std::size_t at = m_last;
    while (at < m_entries.size() && at < m_last + kNear && m_entries[at].first != id)
        ++at;
    if (at >= m_entries.size() || m_entries[at].first != id) {
        const auto found =
            std::lower_bound(m_entries.begin(), m_entries.end(), id,
                             [](const auto& entry, std::uint32_t key) { return entry.first < key; });
        if (found == m_entries.end() || found->first != id)
            return nullptr;
        at = static_cast<std::size_t>(found - m_entries.begin());
    }
    // Lookups walk forward: the node they will want a few lookups on is
    // asked for now, when the walk moves on to a later node.
    constexpr std::size_t kAhead = 8;
    if (at > m_last && at + kAhead < m_entries.size())
        m_entries[at + kAhead].second->prefetchPortLookups();
    m_last = at;
    return m_entries[at].second;
}

void GraphTables::handOverNodes(const NodesCallback& onNodes, const SpecialNodeTable& special,
                                std::uint32_t highestId)
{
    // The table is filed in one sorted run: any order read costs one sort.
    if (!m_inOrder)
        std::sort(m_filed.begin(), m_filed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    nodes.assignSorted(std::move(m_filed));
    m_filed.clear();
    if (onNodes)
        onNodes(nodes, special, highestId);
    if (nodes.empty() && !m_read.empty()) {
        m_index.index(m_read);
    } else {
        m_index.index(nodes);
        m_read.clear();
    }
}

std::vector<std::pair<PortPoint, PortPoint>> GraphTables::fileConnections(ConnectionTable& outToIn,
                                                                          ConnectionTable& inToOut,
                                                                          std::vector<std::string>& warnings)
{
    std::vector<std::pair<PortPoint, PortPoint>> dropped =
        graphcycles::takeCycleClosing(m_connections, [](const PortPoint& end) { return end.nodeId; });
    if (!dropped.empty()) {
        const auto end = [this](const PortPoint& point, PortType side) {
            const BaseNodeDataModel* node = m_index.find(point.nodeId);
            return "\"" + (node ? node->portName(side, point.portIndex) : std::string()) + "\" of " +
                   (node ? node->name() : std::string()) + " (node " + std::to_string(point.nodeId) + ")";
        };
        for (const auto& [from, to] : dropped)
            warnings.push_back("Left out the connection from " + end(from, PortType::Out) + " to " +
                               end(to, PortType::In) + ": it would close a cycle");
    }
    const auto byFirst = [](const auto& a, const auto& b) {
        return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    };
    // Written in the out table's order, so mostly sorted already; and as
    // most connections join nodes close in id, mostly sorted by their
    // inputs too once turned round.
    sortMostlySorted(m_connections, byFirst);
    fileSorted(m_connections, outToIn);
    for (auto& [from, to] : m_connections)
        std::swap(from, to);
    sortMostlySorted(m_connections, byFirst);
    fileSorted(m_connections, inToOut);
    m_connections.clear();
    return dropped;
}

void NodeTypeMemo::remember(const std::string& typeId)
{
    if (m_remembers && typeId == m_typeId)
        return;
    m_typeId = typeId;
    m_prototype = m_registry.prototype(typeId);
    m_special = m_specialNodeIds.count(typeId) != 0;
    m_remembers = true;
}

NodeModelPtr NodeTypeMemo::clone(const std::string& typeId)
{
    remember(typeId);
    return m_prototype ? m_prototype->clone() : nullptr;
}

bool NodeTypeMemo::isSpecial(const std::string& typeId)
{
    remember(typeId);
    return m_special;
}

WaypointsIndex::WaypointsIndex(const std::vector<ConnectionWaypoints>& waypoints)
{
    m_records.reserve(waypoints.size());
    for (const ConnectionWaypoints& record : waypoints)
        m_records.emplace_back(std::make_pair(PortPoint{record.outNodeId, record.outPortIndex},
                                              PortPoint{record.inNodeId, record.inPortIndex}),
                               &record);
    // Stable: the first record of a connection stays first.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

const ConnectionWaypoints* WaypointsIndex::find(const PortPoint& out, const PortPoint& in) const
{
    const std::pair<PortPoint, PortPoint> key{out, in};
    const auto found =
        std::lower_bound(m_records.begin(), m_records.end(), key,
                         [](const auto& entry, const auto& wanted) { return entry.first < wanted; });
    return found == m_records.end() || !(found->first == key) ? nullptr : found->second;
}

} // namespace plugin
