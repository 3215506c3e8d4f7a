#pragma once

#include <cstddef>
#include <cstdint>

// Bounds-checked reader of little-endian fixed-width values over a borrowed
// byte block. A read that runs past the end throws std::runtime_error with
// "Not enough data to read arithmetic type" and leaves the position where it
// was, so everything read before stays consumed.
//
// Callers that own their own reader (a QByteArray-based one in the editor,
// the plug-in's byte reader) wrap their remaining bytes in one of these and
// advance their own position by position() afterwards, also after a throw.
class LittleEndianReader
{
public:
    LittleEndianReader(const uint8_t* data, std::size_t size);

    uint8_t readUInt8();
    uint16_t readUInt16();
    int32_t readInt32();
    uint32_t readUInt32();
    double readDouble();

    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_size; }
    std::size_t remaining() const { return m_size - m_position; }

private:
    uint64_t readBits(int byteCount);

    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
