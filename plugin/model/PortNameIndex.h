#pragma once
// A node's port ids and their indices. Most nodes have a handful of ports:
// a small vector walked in insertion order is quicker to copy (every node a
// load makes copies its type's table) and to search than a tree of strings.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plugin {

class PortNameIndex
{
public:
    // The index under id, added at -1 when there was none.
    std::int32_t& operator[](const std::string& id)
    {
        if (std::int32_t* index = lookup(id))
            return *index;
        m_entries.emplace_back(id, -1);
        return m_entries.back().second;
    }
    void erase(const std::string& id)
    {
        const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& entry) { return entry.first == id; });
        if (at != m_entries.end())
            m_entries.erase(at);
    }
    // The index under id, -1 when none.
    std::int32_t find(const std::string& id) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.first == id)
                return entry.second;
        }
        return -1;
    }

private:
    using Entry = std::pair<std::string, std::int32_t>;

    std::int32_t* lookup(const std::string& id)
    {
        for (Entry& entry : m_entries) {
            if (entry.first == id)
                return &entry.second;
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
};

} // namespace plugin
