#pragma once

#include <cstdint>
#include <vector>

// Appends fixed-width values to a byte block, least significant byte first.
// Doubles are written as their IEEE 754 binary64 bit pattern.
class LittleEndianWriter
{
public:
    explicit LittleEndianWriter(std::vector<uint8_t>& out);

    void writeUInt8(uint8_t value);
    void writeUInt16(uint16_t value);
    void writeInt32(int32_t value);
    void writeUInt32(uint32_t value);
    void writeDouble(double value);

private:
    void writeBits(uint64_t bits, int byteCount);

    std::vector<uint8_t>& m_out;
};
