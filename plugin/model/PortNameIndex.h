#pragma once
// A node's port ids and their indices. Most nodes have a handful of ports:
// a small vector walked in insertion order is quicker to search than a tree
// of strings. Copies share one table until one of them changes it, so every
// node a load makes shares its type's table (and its cache lines) instead of
// copying it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plugin {

class PortNameIndex
{
public:
    // Files index under id (replacing what id had); a table shared with
    // copies is unshared only when this changes it.
    void set(const std::string& id, std::int32_t index)
    {
        if (m_entries) {
            const auto at = position(id);
            if (at != m_entries->end() && at->second == index)
                return;
            Entries& entries = owned();
            const auto owner = position(id);
            if (owner != entries.end()) {
                owner->second = index;
                return;
            }
        }
        owned().emplace_back(id, index);
    }
    void erase(const std::string& id)
    {
        if (!m_entries || position(id) == m_entries->end())
            return;
        Entries& entries = owned();
        entries.erase(position(id));
    }
    // Room for count more ids without a move.
    void reserve(std::size_t count)
    {
        Entries& entries = owned();
        entries.reserve(entries.size() + count);
    }
    // Whether both hold one table (both none counts).
    bool sharesTableWith(const PortNameIndex& other) const { return m_entries == other.m_entries; }
    // The index under id, -1 when none.
    std::int32_t find(const std::string& id) const
    {
        if (!m_entries)
            return -1;
        const auto at = position(id);
        return at != m_entries->end() ? at->second : -1;
    }

private:
    using Entry = std::pair<std::string, std::int32_t>;
    using Entries = std::vector<Entry>;

    Entries::iterator position(const std::string& id) const
    {
        return std::find_if(m_entries->begin(), m_entries->end(),
                            [&](const Entry& entry) { return entry.first == id; });
    }
    // The table, made this index's own first when it is shared or absent.
    Entries& owned()
    {
        if (!m_entries)
            m_entries = std::make_shared<Entries>();
        else if (m_entries.use_count() > 1)
            m_entries = std::make_shared<Entries>(*m_entries);
        return *m_entries;
    }

    std::shared_ptr<Entries> m_entries;
};

} // namespace plugin
