#pragma once
// A fixed-size block of bytes shared by every copy: whole files and the graph
// blocks inside them are held in one and parsed in place.
#include <cstdint>
#include <memory>

namespace plugin {

class ByteArray
{
public:
    // size zero bytes; a size that cannot be allocated throws std::bad_alloc.
    explicit ByteArray(std::uint64_t size = 0);
    // A copy of size bytes from data.
    ByteArray(const std::uint8_t* data, std::uint64_t size);
    // The first size bytes of a block made elsewhere, taken over.
    ByteArray(std::shared_ptr<std::uint8_t[]> block, std::uint64_t size);
    // The size bytes at offset of whole, sharing its block (no copy); the
    // range must lie within whole.
    ByteArray(const ByteArray& whole, std::uint64_t offset, std::uint64_t size);

    std::shared_ptr<std::uint8_t[]> data() const { return m_data; }
    const std::uint8_t* bytes() const { return m_data.get(); }
    std::uint8_t* bytes() { return m_data.get(); }
    std::uint64_t size() const { return m_size; }

private:
    std::shared_ptr<std::uint8_t[]> m_data;
    std::uint64_t m_size = 0;
};

} // namespace plugin
