#pragma once
// The ports one port is joined to: a sorted set of port points, each once,
// read in ascending order as a std::set of them would be. Almost every port
// of an action is joined to one or two others, so up to two points are kept
// inside the set itself: filing a graph's connections then allocates nothing
// per port. More points move to one block of their own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <utility>

namespace plugin {

// A port of a node: node id and port index.
struct PortPoint
{
    std::uint32_t nodeId = 0;
    std::uint32_t portIndex = 0;
    bool operator<(const PortPoint& other) const
    {
        return nodeId != other.nodeId ? nodeId < other.nodeId : portIndex < other.portIndex;
    }
    bool operator==(const PortPoint& other) const
    {
        return nodeId == other.nodeId && portIndex == other.portIndex;
    }
    bool operator!=(const PortPoint& other) const { return !(*this == other); }
};

class PortSet
{
public:
    using value_type = PortPoint;
    using key_type = PortPoint;
    using size_type = std::size_t;
    using const_iterator = const PortPoint*;
    // The points are kept in order: they cannot be changed in place.
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    using reverse_iterator = const_reverse_iterator;

    PortSet() = default;
    PortSet(std::initializer_list<PortPoint> points)
    {
        for (const PortPoint& point : points)
            insert(point);
    }
    PortSet(const PortSet& other) { assign(other); }
    PortSet(PortSet&& other) noexcept { take(other); }
    PortSet& operator=(const PortSet& other)
    {
        if (this != &other) {
            m_size = 0;
            assign(other);
        }
        return *this;
    }
    PortSet& operator=(PortSet&& other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~PortSet() { release(); }

    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear() { m_size = 0; }

    const_iterator find(const PortPoint& point) const
    {
        const const_iterator at = lowerBound(point);
        return at != end() && *at == point ? at : end();
    }
    std::size_t count(const PortPoint& point) const { return find(point) != end() ? 1 : 0; }
    bool contains(const PortPoint& point) const { return find(point) != end(); }

    // Adds point unless it is there; the position of point and whether it
    // was added.
    std::pair<const_iterator, bool> insert(const PortPoint& point)
    {
        // Points mostly come in order: the end is tried first.
        const const_iterator at = m_size == 0 || data()[m_size - 1] < point ? end() : lowerBound(point);
        if (at != end() && *at == point)
            return {at, false};
        return {insertAt(static_cast<std::size_t>(at - begin()), point), true};
    }
    std::pair<const_iterator, bool> emplace(const PortPoint& point) { return insert(point); }
    // The hint is not needed: the end is tried first anyway.
    const_iterator emplace_hint(const_iterator, const PortPoint& point) { return insert(point).first; }
    const_iterator insert(const_iterator, const PortPoint& point) { return insert(point).first; }

    std::size_t erase(const PortPoint& point)
    {
        const const_iterator at = find(point);
        if (at == end())
            return 0;
        erase(at);
        return 1;
    }
    const_iterator erase(const_iterator at)
    {
        const auto from = static_cast<std::size_t>(at - begin());
        PortPoint* points = data();
        std::copy(points + from + 1, points + m_size, points + from);
        --m_size;
        return data() + from;
    }

    bool operator==(const PortSet& other) const
    {
        return m_size == other.m_size && std::equal(begin(), end(), other.begin());
    }
    bool operator!=(const PortSet& other) const { return !(*this == other); }
    bool operator<(const PortSet& other) const
    {
        return std::lexicographical_compare(begin(), end(), other.begin(), other.end());
    }

private:
    static constexpr std::uint32_t kInline = 2;

    bool onHeap() const { return m_capacity > kInline; }
    PortPoint* data() { return onHeap() ? m_heap : m_inline; }
    const PortPoint* data() const { return onHeap() ? m_heap : m_inline; }

    const_iterator lowerBound(const PortPoint& point) const
    {
        return std::lower_bound(begin(), end(), point);
    }

    const_iterator insertAt(std::size_t at, const PortPoint& point)
    {
        if (m_size == m_capacity)
            reserve(m_capacity * 2);
        PortPoint* points = data();
        std::copy_backward(points + at, points + m_size, points + m_size + 1);
        points[at] = point;
        ++m_size;
        return points + at;
    }
    void reserve(std::uint32_t capacity)
    {
        auto* grown = static_cast<PortPoint*>(::operator new(capacity * sizeof(PortPoint)));
        std::copy(begin(), end(), grown);
        release();
        m_heap = grown;
        m_capacity = capacity;
    }
    // Copies other's points into this set, which holds none.
    void assign(const PortSet& other)
    {
        if (other.m_size > m_capacity)
            reserve(other.m_size);
        std::copy(other.begin(), other.end(), data());
        m_size = other.m_size;
    }
    // Takes other's points into this set, which owns no block; other is
    // left empty.
    void take(PortSet& other) noexcept
    {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        if (other.onHeap())
            m_heap = other.m_heap;
        else
            std::copy(other.m_inline, other.m_inline + other.m_size, m_inline);
        other.m_size = 0;
        other.m_capacity = kInline;
    }
    void release() noexcept
    {
        if (onHeap())
            ::operator delete(m_heap);
        m_capacity = kInline;
    }

    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = kInline;
    union {
        PortPoint m_inline[kInline] = {};
        PortPoint* m_heap;
    };
};

} // namespace plugin
