#include "plugin/files/bytes/ByteWriter.h"

#include <cstring>

namespace plugin {

namespace {

// The byteCount low bytes of bits, least significant first, appended in one
// step (a save appends several of these per value).
template<int byteCount> void appendLittleEndian(ByteVector& out, std::uint64_t bits)
{
    std::uint8_t bytes[byteCount];
    for (int i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    out.insert(out.end(), bytes, bytes + byteCount);
}

} // namespace

void writeBinaryString(ByteVector& out, const std::string& text)
{
    appendLittleEndian<4>(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void writeBinaryU16String(ByteVector& out, const std::u16string& text)
{
    appendLittleEndian<4>(out, static_cast<std::uint32_t>(text.size()));
    for (char16_t unit : text)
        appendLittleEndian<2>(out, static_cast<std::uint16_t>(unit));
}

void writeBinaryBool(ByteVector& out, bool value)
{
    out.push_back(value ? 1 : 0);
}

void writeBinaryInt32(ByteVector& out, std::int32_t value)
{
    appendLittleEndian<4>(out, static_cast<std::uint32_t>(value));
}

void writeBinaryUInt32(ByteVector& out, std::uint32_t value)
{
    appendLittleEndian<4>(out, value);
}

void writeBinaryUInt16(ByteVector& out, std::uint16_t value)
{
    appendLittleEndian<2>(out, value);
}

void writeBinaryInt64(ByteVector& out, std::int64_t value)
{
    appendLittleEndian<8>(out, static_cast<std::uint64_t>(value));
}

void writeBinaryDouble(ByteVector& out, double value)
{
    static_assert(sizeof(double) == sizeof(std::uint64_t), "double must be IEEE 754 binary64");
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian<8>(out, bits);
}

void writeBinaryBytes(ByteVector& out, const std::uint8_t* data, std::size_t size)
{
    out.insert(out.end(), data, data + size);
}

void patchUInt32(ByteVector& out, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace plugin
