#pragma once
// A table of values by key in one sorted array, read in ascending order of
// key as a std::map would be: a load files its entries in order at the end
// of it, a lookup searches contiguous memory, and the table allocates once
// for all its entries instead of once per entry. A key filed before the last
// one moves the entries after it, so a large table is best filed in order
// (the readers file what they read in one sorted run).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plugin {

template<class Key, class Value> class SortedTable
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using reverse_iterator = typename std::vector<value_type>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<value_type>::const_reverse_iterator;

    SortedTable() = default;
    // As a map is made of a list: the first entry of a key wins.
    SortedTable(std::initializer_list<value_type> entries)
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
    // Room for count entries without a move.
    void reserve(std::size_t count) { m_entries.reserve(count); }
    // Takes entries sorted by key, each key once, for the table's whole.
    void assignSorted(std::vector<value_type> entries) { m_entries = std::move(entries); }

    iterator find(const Key& key) { return unconst(std::as_const(*this).find(key)); }
    const_iterator find(const Key& key) const
    {
        const const_iterator at = lowerBound(key);
        return at != end() && at->first == key ? at : end();
    }
    std::size_t count(const Key& key) const { return find(key) != end() ? 1 : 0; }
    bool contains(const Key& key) const { return find(key) != end(); }
    // The value under key; throws std::out_of_range when there is none, as a
    // map's at() does.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const
    {
        const const_iterator found = find(key);
        if (found == end())
            throw std::out_of_range("SortedTable::at");
        return found->second;
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Files value under key unless key is filed; its entry and whether it
    // was added.
    std::pair<iterator, bool> try_emplace(const Key& key, Value value = {})
    {
        // Keys mostly come in order: the end is tried first.
        const iterator at = empty() || m_entries.back().first < key ? end() : lowerBound(key);
        if (at != end() && at->first == key)
            return {at, false};
        return {m_entries.emplace(at, key, std::move(value)), true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value)
    {
        return try_emplace(key, std::move(value));
    }
    std::pair<iterator, bool> insert(const value_type& entry)
    {
        return try_emplace(entry.first, entry.second);
    }
    // The hint is not needed: the end is tried first anyway.
    iterator emplace_hint(const_iterator, const Key& key, Value value)
    {
        return try_emplace(key, std::move(value)).first;
    }

    std::size_t erase(const Key& key)
    {
        const iterator found = find(key);
        if (found == end())
            return 0;
        m_entries.erase(found);
        return 1;
    }
    iterator erase(const_iterator at) { return m_entries.erase(at); }

    bool operator==(const SortedTable& other) const { return m_entries == other.m_entries; }
    bool operator!=(const SortedTable& other) const { return !(*this == other); }

private:
    iterator unconst(const_iterator at) { return m_entries.begin() + (at - m_entries.cbegin()); }
    iterator lowerBound(const Key& key) { return unconst(std::as_const(*this).lowerBound(key)); }
    const_iterator lowerBound(const Key& key) const
    {
        return std::lower_bound(
            m_entries.begin(), m_entries.end(), key,
            [](const value_type& entry, const Key& wanted) { return entry.first < wanted; });
    }

    std::vector<value_type> m_entries;
};

} // namespace plugin
