#pragma once
// What the in-memory host's pieces hold on the heap, as the allocator gives
// it out: each block rounded up as the C library's allocator rounds it (a
// header word, 16-byte steps, 32 bytes at least), strings past their inline
// buffer, containers by their capacity, std::set and std::map by their
// nodes, and std::make_shared blocks with their counts.
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace heldbytes {

// The bytes a heap block asked for size takes; none for 0.
constexpr std::size_t block(std::size_t size)
{
    return size == 0 ? 0 : std::max<std::size_t>(32, (size + sizeof(std::size_t) + 15) & ~std::size_t(15));
}

// A block of std::make_shared<T>: the counts and the object together.
template<class T> constexpr std::size_t sharedBlock()
{
    return block(2 * sizeof(void*) + sizeof(int) * 2 + sizeof(T));
}

// The heap a string holds: none while it fits its inline buffer.
template<class C> std::size_t string(const std::basic_string<C>& s)
{
    constexpr std::size_t inlineUnits = 15 / sizeof(C);
    return s.capacity() > inlineUnits ? block((s.capacity() + 1) * sizeof(C)) : 0;
}

// A vector's buffer, not what its elements hold.
template<class T> std::size_t buffer(const std::vector<T>& v)
{
    return block(v.capacity() * sizeof(T));
}

// The nodes of a set or a map, not what their values hold beyond them.
template<class K, class C, class A> std::size_t nodes(const std::set<K, C, A>& s)
{
    return s.size() * block(4 * sizeof(void*) + sizeof(K));
}
template<class K, class V, class C, class A> std::size_t nodes(const std::map<K, V, C, A>& m)
{
    return m.size() * block(4 * sizeof(void*) + sizeof(std::pair<const K, V>));
}

} // namespace heldbytes
