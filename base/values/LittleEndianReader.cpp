/*
 * Assembles fixed-width values from single bytes, so the result does not depend on the machine's
 * byte order; each read goes through readBits, which checks the bounds and moves the position.
 */
#include "base/values/LittleEndianReader.h"

#include <cstring>
#include <stdexcept>

// A null block counts as empty whatever size says, so a read throws instead of following the
// pointer.
LittleEndianReader::LittleEndianReader(const uint8_t* data, std::size_t size)
    : m_data(data)
    , m_size(data ? size : 0)
{}

uint8_t LittleEndianReader::readUInt8()
{
    return static_cast<uint8_t>(readBits(1));
}

uint16_t LittleEndianReader::readUInt16()
{
    return static_cast<uint16_t>(readBits(2));
}

int32_t LittleEndianReader::readInt32()
{
    return static_cast<int32_t>(static_cast<uint32_t>(readBits(4)));
}

uint32_t LittleEndianReader::readUInt32()
{
    return static_cast<uint32_t>(readBits(4));
}

double LittleEndianReader::readDouble()
{
    const uint64_t bits = readBits(8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t LittleEndianReader::readBits(int byteCount)
{
    if (remaining() < static_cast<std::size_t>(byteCount)) {
        throw std::runtime_error("Not enough data to read arithmetic type");
    }
    uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Widened before the shift, since an int cannot be shifted by 32 or more; bytes 34 12 give
        // 0x1234.
        bits |= static_cast<uint64_t>(m_data[m_position + i]) << (8 * i);
    }
    m_position += byteCount;
    return bits;
}
