/*
 * Splits values into single bytes and appends them to the caller's vector, which is held by
 * reference and must outlive the writer.
 */
#include "base/values/LittleEndianWriter.h"

#include <cstring>

LittleEndianWriter::LittleEndianWriter(std::vector<uint8_t>& out)
    : m_out(out)
{}

void LittleEndianWriter::writeUInt8(uint8_t value)
{
    m_out.push_back(value);
}

void LittleEndianWriter::writeUInt16(uint16_t value)
{
    writeBits(value, 2);
}

void LittleEndianWriter::writeInt32(int32_t value)
{
    // The unsigned cast keeps the two's complement pattern: -1 is written as FF FF FF FF.
    writeBits(static_cast<uint32_t>(value), 4);
}

void LittleEndianWriter::writeUInt32(uint32_t value)
{
    writeBits(value, 4);
}

void LittleEndianWriter::writeDouble(double value)
{
    static_assert(sizeof(double) == sizeof(uint64_t), "double must be IEEE 754 binary64");
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeBits(bits, 8);
}

void LittleEndianWriter::writeBits(uint64_t bits, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        // The cast keeps the low eight bits: 0x1234 in two bytes gives 34, then 12.
        m_out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}
