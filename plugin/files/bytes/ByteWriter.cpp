#include "plugin/files/bytes/ByteWriter.h"

#include "model/values/LittleEndianWriter.h"

namespace plugin {

void writeBinaryString(ByteVector& out, const std::string& text)
{
    LittleEndianWriter(out).writeUInt32(static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void writeBinaryU16String(ByteVector& out, const std::u16string& text)
{
    LittleEndianWriter writer(out);
    writer.writeUInt32(static_cast<std::uint32_t>(text.size()));
    for (char16_t unit : text)
        writer.writeUInt16(static_cast<std::uint16_t>(unit));
}

void writeBinaryBool(ByteVector& out, bool value)
{
    out.push_back(value ? 1 : 0);
}

void writeBinaryInt32(ByteVector& out, std::int32_t value)
{
    LittleEndianWriter(out).writeInt32(value);
}

void writeBinaryUInt32(ByteVector& out, std::uint32_t value)
{
    LittleEndianWriter(out).writeUInt32(value);
}

void writeBinaryUInt16(ByteVector& out, std::uint16_t value)
{
    LittleEndianWriter(out).writeUInt16(value);
}

void writeBinaryInt64(ByteVector& out, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    LittleEndianWriter writer(out);
    writer.writeUInt32(static_cast<std::uint32_t>(bits));
    writer.writeUInt32(static_cast<std::uint32_t>(bits >> 32));
}

void writeBinaryDouble(ByteVector& out, double value)
{
    LittleEndianWriter(out).writeDouble(value);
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
