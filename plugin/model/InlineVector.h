#pragma once
// A vector that keeps up to N elements inside itself: a node's few links and
// operands are made in the node's own block instead of a block of their own
// each. Past N the elements move to the heap, as a std::vector's do, and stay
// there until the vector is moved from or destroyed. Iterators are pointers;
// whatever changes the size may invalidate them. The element type must move
// without throwing.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace plugin {

template<class T, std::size_t N> class InlineVector
{
    static_assert(N > 0, "room for at least one element inside");
    static_assert(std::is_nothrow_move_constructible_v<T>, "elements move without throwing");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(const InlineVector& other)
    {
        reserve(other.size());
        for (const T& element : other)
            emplace_back(element);
    }
    InlineVector(InlineVector&& other) noexcept { takeFrom(other); }
    InlineVector& operator=(const InlineVector& other)
    {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const T& element : other)
                emplace_back(element);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept
    {
        if (this != &other) {
            clear();
            releaseHeap();
            takeFrom(other);
        }
        return *this;
    }
    ~InlineVector()
    {
        clear();
        releaseHeap();
    }

    size_type size() const { return m_size; }
    size_type capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }

    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }

    T& operator[](size_type index) { return m_data[index]; }
    const T& operator[](size_type index) const { return m_data[index]; }
    T& at(size_type index)
    {
        checkIndex(index);
        return m_data[index];
    }
    const T& at(size_type index) const
    {
        checkIndex(index);
        return m_data[index];
    }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }

    void reserve(size_type capacity)
    {
        if (capacity > m_capacity)
            moveTo(allocate(capacity), capacity);
    }

    template<class... Args> T& emplace_back(Args&&... args)
    {
        if (m_size < m_capacity) {
            ::new (static_cast<void*>(m_data + m_size)) T(std::forward<Args>(args)...);
        } else {
            // Made in the new block before the old elements move, as args
            // may be one of them.
            const size_type capacity = 2 * m_capacity;
            T* grown = allocate(capacity);
            try {
                ::new (static_cast<void*>(grown + m_size)) T(std::forward<Args>(args)...);
            } catch (...) {
                std::allocator<T>().deallocate(grown, capacity);
                throw;
            }
            moveTo(grown, capacity);
        }
        return m_data[m_size++];
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void pop_back() { std::destroy_at(m_data + --m_size); }

    iterator insert(const_iterator at, T&& value)
    {
        const size_type index = static_cast<size_type>(at - m_data);
        emplace_back(std::move(value));
        std::rotate(m_data + index, m_data + m_size - 1, m_data + m_size);
        return m_data + index;
    }
    iterator erase(const_iterator first, const_iterator last)
    {
        T* const from = m_data + (first - m_data);
        T* const to = m_data + (last - m_data);
        if (from == to)
            return from;
        T* const kept = std::move(to, end(), from);
        std::destroy(kept, end());
        m_size = static_cast<size_type>(kept - m_data);
        return from;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }

    void resize(size_type size)
    {
        if (size < m_size) {
            std::destroy(m_data + size, end());
            m_size = size;
            return;
        }
        // Grown by doubling, as a std::vector grows: a node that adds its
        // ports one at a time and resizes its links after each would
        // otherwise move every link at every step.
        if (size > m_capacity)
            reserve(std::max(size, 2 * m_capacity));
        for (; m_size < size; ++m_size)
            ::new (static_cast<void*>(m_data + m_size)) T();
    }
    void clear()
    {
        std::destroy(begin(), end());
        m_size = 0;
    }

private:
    T* inlineData() { return std::launder(reinterpret_cast<T*>(m_inline)); }
    bool onHeap() const { return m_capacity > N; }
    static T* allocate(size_type capacity) { return std::allocator<T>().allocate(capacity); }
    void releaseHeap()
    {
        if (onHeap())
            std::allocator<T>().deallocate(m_data, m_capacity);
        m_data = inlineData();
        m_capacity = N;
    }
    // Moves the elements into a new heap block of that capacity.
    void moveTo(T* block, size_type capacity)
    {
        std::uninitialized_move(begin(), end(), block);
        std::destroy(begin(), end());
        releaseHeap();
        m_data = block;
        m_capacity = capacity;
    }
    // Takes other's elements (its block, when on the heap) and leaves it
    // empty with its room inside.
    void takeFrom(InlineVector& other)
    {
        if (other.onHeap()) {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
            m_size = other.m_size;
            other.m_data = other.inlineData();
            other.m_capacity = N;
            other.m_size = 0;
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), m_data);
        m_size = other.m_size;
        other.clear();
    }
    void checkIndex(size_type index) const
    {
        if (index >= m_size)
            throw std::out_of_range("InlineVector::at");
    }

    alignas(T) unsigned char m_inline[N * sizeof(T)];
    T* m_data = inlineData();
    size_type m_size = 0;
    size_type m_capacity = N;
};

} // namespace plugin
