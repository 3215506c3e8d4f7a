#pragma once
// A graph's connections from one side: each port with the ports it is
// joined to, by port point, read in ascending order of port as a std::map
// would be. The entries stand in one sorted array: a load files its
// connections in order at the end of it, a lookup searches contiguous
// memory, and the table allocates once for all its ports instead of twice
// per port. A key filed before the last one moves the entries after it, so
// a large table is best filed in order, as the readers do.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "plugin/files/actions/PortSet.h"

namespace plugin {

class ConnectionTable
{
public:
    using key_type = PortPoint;
    using mapped_type = PortSet;
    using value_type = std::pair<PortPoint, PortSet>;
    using size_type = std::size_t;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using reverse_iterator = std::vector<value_type>::reverse_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    ConnectionTable() = default;
    // As a map is made of a list: the first entry of a port wins.
    ConnectionTable(std::initializer_list<value_type> entries)
    {
        for (const value_type& entry : entries)
            try_emplace(entry.first, entry.second);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const_iterator cbegin() const { return m_entries.cbegin(); }
    const_iterator cend() const { return m_entries.cend(); }
    reverse_iterator rbegin() { return m_entries.rbegin(); }
    reverse_iterator rend() { return m_entries.rend(); }
    const_reverse_iterator rbegin() const { return m_entries.rbegin(); }
    const_reverse_iterator rend() const { return m_entries.rend(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    // Room for count ports without a move.
    void reserve(std::size_t count) { m_entries.reserve(count); }

    iterator find(const PortPoint& port) { return unconst(std::as_const(*this).find(port)); }
    const_iterator find(const PortPoint& port) const
    {
        const const_iterator at = lowerBound(port);
        return at != end() && at->first == port ? at : end();
    }
    std::size_t count(const PortPoint& port) const { return find(port) != end() ? 1 : 0; }
    bool contains(const PortPoint& port) const { return find(port) != end(); }
    // The ports joined to port; throws std::out_of_range when it has none,
    // as a map's at() does.
    PortSet& at(const PortPoint& port) { return const_cast<PortSet&>(std::as_const(*this).at(port)); }
    const PortSet& at(const PortPoint& port) const
    {
        const const_iterator found = find(port);
        if (found == end())
            throw std::out_of_range("ConnectionTable::at");
        return found->second;
    }
    PortSet& operator[](const PortPoint& port) { return try_emplace(port).first->second; }

    // Files port with targets unless port is filed; its entry and whether
    // it was added.
    std::pair<iterator, bool> try_emplace(const PortPoint& port, PortSet targets = {})
    {
        // Ports mostly come in order: the end is tried first.
        const iterator at = empty() || m_entries.back().first < port ? end() : lowerBound(port);
        if (at != end() && at->first == port)
            return {at, false};
        return {m_entries.emplace(at, port, std::move(targets)), true};
    }
    std::pair<iterator, bool> emplace(const PortPoint& port, PortSet targets)
    {
        return try_emplace(port, std::move(targets));
    }
    std::pair<iterator, bool> insert(const value_type& entry)
    {
        return try_emplace(entry.first, entry.second);
    }
    // The hint is not needed: the end is tried first anyway.
    iterator emplace_hint(const_iterator, const PortPoint& port, PortSet targets)
    {
        return try_emplace(port, std::move(targets)).first;
    }

    std::size_t erase(const PortPoint& port)
    {
        const iterator found = find(port);
        if (found == end())
            return 0;
        m_entries.erase(found);
        return 1;
    }
    iterator erase(const_iterator at) { return m_entries.erase(at); }

    bool operator==(const ConnectionTable& other) const { return m_entries == other.m_entries; }
    bool operator!=(const ConnectionTable& other) const { return !(*this == other); }

private:
    iterator unconst(const_iterator at) { return m_entries.begin() + (at - m_entries.cbegin()); }
    iterator lowerBound(const PortPoint& port) { return unconst(std::as_const(*this).lowerBound(port)); }
    const_iterator lowerBound(const PortPoint& port) const
    {
        return std::lower_bound(
            m_entries.begin(), m_entries.end(), port,
            [](const value_type& entry, const PortPoint& key) { return entry.first < key; });
    }

    std::vector<value_type> m_entries;
};

} // namespace plugin
