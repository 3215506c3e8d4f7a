#pragma once
// The two helpers a graph reader builds its tables with, so that a large
// graph's load walks no tree per record: a node index by id in one sorted
// array, and the connections gathered first and filed in order at the end.
#include <QList>

#include <algorithm>
#include <utility>
#include <vector>

#include "files/actions/ActionFileTables.h"

// Files value under id, at the table's end without a search when the ids
// come in ascending order, as every writer writes them.
template<class Map, class Value> void fileUnder(Map& map, QtNodes::NodeId id, const Value& value)
{
    if (map.isEmpty() || (map.cend() - 1).key() < id)
        map.insert(map.cend(), id, value);
    else
        map.insert(id, value);
}

// Whether id is in the table, without a search for an id above them all.
template<class Map> bool hasId(const Map& map, QtNodes::NodeId id)
{
    return !map.isEmpty() && !((map.cend() - 1).key() < id) && map.contains(id);
}

// The nodes of a table by id, as the table is when the index is made.
class GraphNodeIndex
{
public:
    explicit GraphNodeIndex(const NodesMap& nodes)
    {
        m_entries.reserve(std::size_t(nodes.size()));
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            m_entries.emplace_back(it.key(), it->get());
    }

    // The model under id; null when none.
    BaseNodeDataModel* node(QtNodes::NodeId id) const
    {
        const auto at =
            std::lower_bound(m_entries.begin(), m_entries.end(), id,
                             [](const Entry& entry, QtNodes::NodeId key) { return entry.first < key; });
        return at != m_entries.end() && at->first == id ? at->second : nullptr;
    }

private:
    using Entry = std::pair<QtNodes::NodeId, BaseNodeDataModel*>;
    std::vector<Entry> m_entries;
};

// Connections as read, filed into the out and in tables in one ordered pass
// each: every port goes at its table's end, and each connection once.
class GraphConnections
{
public:
    void connect(const PortRef& out, const PortRef& in) { m_pairs.emplace_back(out, in); }

    void file(ConnectionsMap& outConnections, ConnectionsMap& inConnections)
    {
        fileSorted(outConnections);
        for (auto& [out, in] : m_pairs)
            std::swap(out, in);
        fileSorted(inConnections);
        m_pairs.clear();
    }

private:
    void fileSorted(ConnectionsMap& table)
    {
        if (!std::is_sorted(m_pairs.begin(), m_pairs.end()))
            std::sort(m_pairs.begin(), m_pairs.end());
        for (const auto& [key, value] : m_pairs) {
            if (table.isEmpty() || (table.cend() - 1).key() < key)
                table.insert(table.cend(), key, PortRefSet{value});
            else if ((table.cend() - 1).key() == key)
                (table.end() - 1)->insert(value);
            else
                table[key].insert(value);
        }
    }

    std::vector<std::pair<PortRef, PortRef>> m_pairs;
};
