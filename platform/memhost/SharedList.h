#pragma once
// A list whose copies share their items until one of them changes an item,
// so that a history state, which copies its document, holds only what its
// command changed.
//
// The items are kept in chunks of kChunk, every chunk full but the last; a
// copy of the list copies one pointer per chunk. Reading never copies:
// operator[], front, back and the iterators give const items. Changing an
// item goes through edit(), which first gives this list its own copy of the
// item's chunk (kChunk pointers) and of the item, when another list shares
// them. Inserting or erasing rebuilds the chunks from the one it touches to
// the end (pointers only; the items are not copied).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/memhost/HeldBytes.h"

template <class T>
class SharedList
{
public:
    static constexpr std::size_t kChunk = 64;

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const SharedList* list, std::size_t at) : m_list(list), m_at(at) {}

        reference operator*() const { return (*m_list)[m_at]; }
        pointer operator->() const { return &(*m_list)[m_at]; }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_at; return was; }
        const_iterator& operator--() { --m_at; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_at; return was; }
        const_iterator& operator+=(difference_type n) { m_at = static_cast<std::size_t>(static_cast<difference_type>(m_at) + n); return *this; }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.m_at) - static_cast<difference_type>(b.m_at);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_at == b.m_at; }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.m_at != b.m_at; }
        friend bool operator<(const const_iterator& a, const const_iterator& b) { return a.m_at < b.m_at; }
        friend bool operator>(const const_iterator& a, const const_iterator& b) { return a.m_at > b.m_at; }
        friend bool operator<=(const const_iterator& a, const const_iterator& b) { return a.m_at <= b.m_at; }
        friend bool operator>=(const const_iterator& a, const const_iterator& b) { return a.m_at >= b.m_at; }

        // The position in the list.
        std::size_t position() const { return m_at; }

    private:
        const SharedList* m_list = nullptr;
        std::size_t m_at = 0;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = std::size_t;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    SharedList() = default;
    SharedList(std::initializer_list<T> items) : SharedList(items.begin(), items.end()) {}
    template <class It>
    SharedList(It first, It last)
    {
        insert(end(), first, last);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](std::size_t at) const { return *(*m_chunks[at / kChunk])[at % kChunk]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[m_size - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    // The item at, this list's own: shared chunks and items are copied first.
    T& edit(std::size_t at)
    {
        std::shared_ptr<Chunk>& chunk = m_chunks[at / kChunk];
        if (chunk.use_count() > 1)
            chunk = std::make_shared<Chunk>(*chunk);
        std::shared_ptr<T>& item = (*chunk)[at % kChunk];
        if (item.use_count() > 1)
            item = std::make_shared<T>(*item);
        return *item;
    }
    T& edit(const_iterator it) { return edit(it.position()); }
    T& editFront() { return edit(0); }
    T& editBack() { return edit(m_size - 1); }

    void push_back(T item) { insert(end(), std::move(item)); }
    const_iterator insert(const_iterator at, T item)
    {
        std::vector<std::shared_ptr<T>> added{std::make_shared<T>(std::move(item))};
        return splice(at.position(), 0, std::move(added));
    }
    template <class It>
    const_iterator insert(const_iterator at, It first, It last)
    {
        std::vector<std::shared_ptr<T>> added;
        for (; first != last; ++first)
            added.push_back(std::make_shared<T>(*first));
        return splice(at.position(), 0, std::move(added));
    }
    const_iterator erase(const_iterator at) { return splice(at.position(), 1, {}); }
    const_iterator erase(const_iterator first, const_iterator last)
    {
        return splice(first.position(), static_cast<std::size_t>(last - first), {});
    }
    // Erases every item that matches.
    template <class Predicate>
    void eraseIf(Predicate matches)
    {
        std::size_t at = 0;
        while (at < m_size && !matches((*this)[at]))
            ++at;
        if (at == m_size)
            return;
        std::vector<std::shared_ptr<T>> tail = takeFrom(at / kChunk);
        tail.erase(std::remove_if(tail.begin(), tail.end(), [&](const std::shared_ptr<T>& item) { return matches(*item); }),
                   tail.end());
        rebuild(std::move(tail));
    }
    void clear()
    {
        m_chunks.clear();
        m_size = 0;
    }

    // The bytes this list holds that other does not share with it: its
    // chunk pointers, the chunks other lacks and, in those, the items other
    // lacks (an item held by another chunk too is looked for in other's
    // chunks at the same place and beside it, so that an item moved one place
    // by an insert or an erase stays shared),
    // each item's block and what itemBytes(item, beside) says it holds beyond
    // it, beside being other's item at the same place (null where it has
    // none), which may share pieces with it.
    template <class ItemBytes>
    std::size_t bytesApartFrom(const SharedList* other, ItemBytes itemBytes) const
    {
        std::size_t bytes = heldbytes::buffer(m_chunks);
        for (std::size_t c = 0; c < m_chunks.size(); ++c) {
            if (other && c < other->m_chunks.size() && other->m_chunks[c] == m_chunks[c])
                continue;
            const Chunk& mine = *m_chunks[c];
            bytes += heldbytes::sharedBlock<Chunk>() + heldbytes::buffer(mine);
            for (std::size_t i = 0; i < mine.size(); ++i) {
                const std::size_t at = c * kChunk + i;
                // An item only this chunk holds is in no other list: other
                // would hold this very chunk, which lives at c alone and was
                // skipped above. A command's new or edited item is such one,
                // and is counted without a search.
                if (other && mine[i].use_count() > 1 && other->holdsNear(at, c, mine[i].get()))
                    continue;
                const T* beside = other && at < other->size() ? &(*other)[at] : nullptr;
                bytes += heldbytes::sharedBlock<T>() + itemBytes(*mine[i], beside);
            }
        }
        return bytes;
    }

private:
    using Chunk = std::vector<std::shared_ptr<T>>;

    // Whether item is this list's at position at, one place beside it (where
    // an insert or an erase moved it), or anywhere in chunk c or the chunks
    // beside it; the places first, as a command leaves most items where they
    // were, so that what a state holds is counted without a search.
    bool holdsNear(std::size_t at, std::size_t c, const T* item) const
    {
        for (std::size_t place : {at, at + 1, at - 1})
            if (place < m_size && (*m_chunks[place / kChunk])[place % kChunk].get() == item)
                return true;
        for (std::size_t near = c == 0 ? 0 : c - 1; near <= c + 1 && near < m_chunks.size(); ++near)
            for (const std::shared_ptr<T>& theirs : *m_chunks[near])
                if (theirs.get() == item)
                    return true;
        return false;
    }

    // Replaces count items from at with added, rebuilding the chunks from the
    // one holding at; the chunks before it stay shared.
    const_iterator splice(std::size_t at, std::size_t count, std::vector<std::shared_ptr<T>> added)
    {
        std::vector<std::shared_ptr<T>> tail = takeFrom(at / kChunk);
        const std::size_t from = at % kChunk;
        tail.erase(tail.begin() + static_cast<std::ptrdiff_t>(from),
                   tail.begin() + static_cast<std::ptrdiff_t>(from + count));
        tail.insert(tail.begin() + static_cast<std::ptrdiff_t>(from), std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
        rebuild(std::move(tail));
        return {this, at};
    }

    // The items of the chunks from first on, which go.
    std::vector<std::shared_ptr<T>> takeFrom(std::size_t first)
    {
        std::vector<std::shared_ptr<T>> tail;
        tail.reserve(m_size - first * kChunk + 1);
        for (std::size_t c = first; c < m_chunks.size(); ++c)
            tail.insert(tail.end(), m_chunks[c]->begin(), m_chunks[c]->end());
        m_chunks.resize(first);
        return tail;
    }

    // Puts tail in new chunks after those kept.
    void rebuild(std::vector<std::shared_ptr<T>> tail)
    {
        const std::size_t first = m_chunks.size();
        for (std::size_t i = 0; i < tail.size(); i += kChunk) {
            const std::size_t n = std::min(kChunk, tail.size() - i);
            auto chunk = std::make_shared<Chunk>();
            chunk->reserve(kChunk);
            chunk->insert(chunk->end(), std::make_move_iterator(tail.begin() + static_cast<std::ptrdiff_t>(i)),
                          std::make_move_iterator(tail.begin() + static_cast<std::ptrdiff_t>(i + n)));
            m_chunks.push_back(std::move(chunk));
        }
        m_size = first * kChunk + tail.size();
    }

    std::vector<std::shared_ptr<Chunk>> m_chunks;
    std::size_t m_size = 0;
};
