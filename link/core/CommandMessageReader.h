#pragma once
// Reads a request of the command server in place, in wire order: little-endian
// int32, int64 and byte fields and texts (an int32 count of UTF-16 code units,
// then the units). It does not own the bytes; the request outlives it. A read
// past the end raises std::runtime_error with "Not enough data to read
// arithmetic type" or "Not enough data to read string".
#include <QString>
#include <cstddef>
#include <cstdint>

class CommandMessageReader
{
public:
    CommandMessageReader(const void* data, std::size_t size);

    CommandMessageReader& readInt32(std::int32_t& value);
    CommandMessageReader& readInt64(std::int64_t& value);
    CommandMessageReader& readByte(std::uint8_t& value);
    // A byte read as a flag: anything but 0 is true.
    CommandMessageReader& readFlag(bool& value);
    CommandMessageReader& readText(QString& value);

    std::size_t remaining() const { return m_remaining; }

private:
    void take(void* out, std::size_t count);

    const unsigned char* m_position;
    std::size_t m_remaining;
};
