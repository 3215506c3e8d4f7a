#pragma once
// The two helpers a graph reader builds its tables with, so that a large
// graph's load walks no tree per record: a node index by id in one sorted
// array, and the connections gathered first and filed in order at the end.
#include <QList>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/values/ConnectionCycles.h"
#include "files/actions/ActionFileTables.h"

// Files value under id, at the table's end without a search when the ids
// come in ascending order, as every writer writes them.
template<class Map, class Value> void fileUnder(Map& map, QtNodes::NodeId id, const Value& value)
{
    if (map.isEmpty() || std::prev(map.cend()).key() < id)
        map.insert(map.cend(), id, value);
    else
        map.insert(id, value);
}

// Whether id is in the table, without a search for an id above them all.
template<class Map> bool hasId(const Map& map, QtNodes::NodeId id)
{
    return !map.isEmpty() && !(std::prev(map.cend()).key() < id) && map.contains(id);
}

// Values for a table, filed under their ids as fileUnder does. While the
// ids come in ascending order, as every writer writes them, the values are
// gathered and put into the table in one run by flush: a large graph's
// table is then made in one tight walk, not one entry between each two
// nodes' own allocations. An id out of order flushes what was gathered and
// is filed at once. What is not flushed is dropped with this.
template<class Map> class GatheredFiling
{
public:
    using Value = typename Map::mapped_type;

    explicit GatheredFiling(Map& map)
        : m_map(map)
    {}

    void reserve(std::size_t count) { m_gathered.reserve(count); }

    void file(QtNodes::NodeId id, const Value& value)
    {
        const bool ascending = m_gathered.empty() ? m_map.isEmpty() || std::prev(m_map.cend()).key() < id
                                                  : m_gathered.back().first < id;
        if (ascending) {
            m_gathered.emplace_back(id, value);
            return;
        }
        flush();
        fileUnder(m_map, id, value);
    }

    // Puts what was gathered into the table.
    void flush()
    {
        for (const auto& [id, value] : m_gathered)
            m_map.insert(m_map.cend(), id, value);
        m_gathered.clear();
    }

private:
    Map& m_map;
    std::vector<std::pair<QtNodes::NodeId, Value>> m_gathered;
};

// The place of id among entries sorted by their ids (the pairs' first
// members); kNoIdPlace when it is not there. Ids are most often numbered
// without gaps from the first: then the entry of an id stands at its distance
// from the first, and no search is needed.
constexpr std::size_t kNoIdPlace = std::size_t(-1);
template<class Entry> std::size_t placeOfId(const std::vector<Entry>& entries, QtNodes::NodeId id)
{
    if (!entries.empty() && id >= entries.front().first) {
        const std::size_t offset = std::size_t(id - entries.front().first);
        if (offset < entries.size() && entries[offset].first == id)
            return offset;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, QtNodes::NodeId key) { return entry.first < key; });
    return at != entries.end() && at->first == id ? std::size_t(at - entries.begin()) : kNoIdPlace;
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
    GraphNodeIndex() = default;

    // Files model under id in nodes (as fileUnder does) and, while every id
    // comes above those before it, keeps the index of the table as it grows,
    // so that a large table needs no walk to be indexed.
    void fileNode(NodesMap& nodes, QtNodes::NodeId id, const std::shared_ptr<BaseNodeDataModel>& model)
    {
        if (m_inOrder && (nodes.isEmpty() || std::prev(nodes.cend()).key() < id))
            m_entries.emplace_back(id, model.get());
        else
            m_inOrder = false;
        fileUnder(nodes, id, model);
    }
    // Whether this index, grown by fileNode, is that of nodes: every node was
    // filed through it in order, and none went in otherwise.
    bool indexes(const NodesMap& nodes) const
    {
        return m_inOrder && m_entries.size() == std::size_t(nodes.size());
    }

    // The number of indexed nodes; each has a place in 0 .. size() - 1.
    std::size_t size() const { return m_entries.size(); }
    // The place of id in the index (placeOfId); kNoPlace when it is not
    // there.
    static constexpr std::size_t kNoPlace = kNoIdPlace;
    std::size_t placeOf(QtNodes::NodeId id) const { return placeOfId(m_entries, id); }
    // The model at a place placeOf answered.
    BaseNodeDataModel* at(std::size_t place) const { return m_entries[place].second; }
    // The model under id; null when none.
    BaseNodeDataModel* node(QtNodes::NodeId id) const
    {
        const std::size_t place = placeOf(id);
        return place == kNoPlace ? nullptr : m_entries[place].second;
    }

private:
    using Entry = std::pair<QtNodes::NodeId, BaseNodeDataModel*>;
    std::vector<Entry> m_entries;
    bool m_inOrder = true;
};

// Emits a node table to its receivers through announce, then answers the index
// of the table as they left it: the one grown while filing when they changed
// nothing (a change detaches the table from the copy held meanwhile), else
// one made anew.
template<class Announce>
const GraphNodeIndex& announceNodes(NodesMap& nodes, GraphNodeIndex& filedIndex, Announce announce)
{
    {
        const NodesMap filed = nodes;
        announce();
        if (nodes.isSharedWith(filed) && filedIndex.indexes(nodes))
            return filedIndex;
    }
    filedIndex = GraphNodeIndex(nodes);
    return filedIndex;
}

// Connections as read, filed into the out and in tables in one ordered pass
// each: every port goes at its table's end, and each connection once.
class GraphConnections
{
public:
    void connect(const PortRef& out, const PortRef& in) { m_pairs.emplace_back(out, in); }

    // Takes out the connections the editor's connecting refuses (from a node
    // to itself, or closing a cycle with those before them in the order
    // gathered) and answers them in that order.
    std::vector<std::pair<PortRef, PortRef>> dropCycleClosing()
    {
        return graphcycles::takeCycleClosing(m_pairs, [](const PortRef& end) { return end.first; });
    }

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
        // Filed into the standard map that Qt's holds and then handed back:
        // each port's entry is made in place at the end, without Qt's map's
        // checks on every insertion. A port the table had already takes its
        // place by a search.
        std::map<PortRef, PortRefSet> filed = std::move(table).toStdMap();
        auto last = filed.end();
        for (const auto& [key, value] : m_pairs) {
            if (last != filed.end() && last->first == key) {
                last->second.insert(value);
                continue;
            }
            const std::size_t before = filed.size();
            last = filed.try_emplace(filed.end(), key, value);
            if (filed.size() == before)
                last->second.insert(value);
        }
        table = ConnectionsMap(std::move(filed));
    }

    std::vector<std::pair<PortRef, PortRef>> m_pairs;
};
