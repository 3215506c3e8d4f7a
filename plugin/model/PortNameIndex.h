#pragma once
// A node's port ids and their indices. Most nodes have a handful of ports:
// a small vector walked in insertion order is quicker to search than a tree
// of strings. A node with many ports (a select or switch can have tens of
// thousands) also keeps a hash of the ids' positions, so that filing each
// port does not walk all the ports before it. Copies share one table until
// one of them changes it, so every node a load makes shares its type's table
// (and its cache lines) instead of copying it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plugin/model/CopiedOnWrite.h"

namespace plugin {

class PortNameIndex
{
public:
    // Files index under id (replacing what id had); a table shared with
    // copies is unshared only when this changes it.
    void set(const std::string& id, std::int32_t index)
    {
        std::size_t at = kNone;
        if (const Table* shared = m_table.get()) {
            at = position(id);
            if (at != kNone && shared->entries[at].second == index)
                return;
        }
        // A copy made by owned() holds the entries at the same positions.
        Table& table = m_table.owned();
        if (at != kNone) {
            table.entries[at].second = index;
            return;
        }
        table.entries.emplace_back(id, index);
        if (table.entries.size() == kHashedFrom)
            rehash(table);
        else if (table.entries.size() > kHashedFrom)
            table.positions.emplace(id, table.entries.size() - 1);
    }
    void erase(const std::string& id)
    {
        if (!m_table.get())
            return;
        const std::size_t at = position(id);
        if (at == kNone)
            return;
        Table& table = m_table.owned();
        table.entries.erase(table.entries.begin() + static_cast<std::ptrdiff_t>(at));
        // The ids after it moved down one place.
        if (table.entries.size() >= kHashedFrom)
            rehash(table);
        else
            table.positions.clear();
    }
    // Room for count more ids without a move.
    void reserve(std::size_t count)
    {
        Table& table = m_table.owned();
        table.entries.reserve(table.entries.size() + count);
    }
    // Whether both hold one table (both none counts).
    bool sharesTableWith(const PortNameIndex& other) const { return m_table.sharesWith(other.m_table); }
    // The index under id, -1 when none.
    std::int32_t find(const std::string& id) const
    {
        const Table* table = m_table.get();
        if (!table)
            return -1;
        const std::size_t at = position(id);
        return at != kNone ? table->entries[at].second : -1;
    }

private:
    using Entry = std::pair<std::string, std::int32_t>;
    struct Table
    {
        std::vector<Entry> entries;
        // Each id's place in entries, kept while there are kHashedFrom or more.
        std::unordered_map<std::string, std::size_t> positions;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kHashedFrom = 32;

    // Only the changing members (set, erase) fill the hash, on a table this
    // index owns alone: a shared table is only ever read.
    static void rehash(Table& table)
    {
        table.positions.clear();
        table.positions.reserve(table.entries.size());
        for (std::size_t i = 0; i < table.entries.size(); ++i)
            table.positions.emplace(table.entries[i].first, i);
    }
    std::size_t position(const std::string& id) const
    {
        const Table& table = *m_table.get();
        if (table.entries.size() >= kHashedFrom) {
            const auto at = table.positions.find(id);
            return at != table.positions.end() ? at->second : kNone;
        }
        const auto at = std::find_if(table.entries.begin(), table.entries.end(),
                                     [&](const Entry& entry) { return entry.first == id; });
        return at != table.entries.end() ? static_cast<std::size_t>(at - table.entries.begin()) : kNone;
    }
    CopiedOnWrite<Table> m_table;
};

} // namespace plugin
