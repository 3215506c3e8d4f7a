#include "plugin/files/bytes/ByteArray.h"

#include <cstring>
#include <limits>
#include <new>

namespace plugin {

ByteArray::ByteArray(std::uint64_t size)
    : m_size(size)
{
    if (size > std::numeric_limits<std::size_t>::max())
        throw std::bad_alloc();
    m_data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(size)]());
}

ByteArray::ByteArray(const std::uint8_t* data, std::uint64_t size)
    : m_size(size)
{
    if (size > std::numeric_limits<std::size_t>::max())
        throw std::bad_alloc();
    // Left unset: the copy fills every byte.
    m_data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(size)]);
    if (size)
        std::memcpy(m_data.get(), data, static_cast<std::size_t>(size));
}

ByteArray::ByteArray(std::shared_ptr<std::uint8_t[]> block, std::uint64_t size)
    : m_data(std::move(block))
    , m_size(m_data ? size : 0)
{
    if (!m_data)
        m_data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[0]);
}

ByteArray::ByteArray(const ByteArray& whole, std::uint64_t offset, std::uint64_t size)
    : m_data(whole.m_data, whole.m_data.get() + offset)
    , m_size(size)
{}

} // namespace plugin
