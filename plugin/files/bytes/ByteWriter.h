#pragma once
// Appending the plug-in's binary forms to a byte vector, little-endian: the
// byte string (uint32 byte count, then the bytes) and the UTF-16 string
// (uint32 unit count, then the units), besides the fixed-width values of
// LittleEndianWriter.
#include <cstdint>
#include <string>
#include <vector>

namespace plugin {

using ByteVector = std::vector<std::uint8_t>;

// The low 32 bits of the byte count, then the bytes.
void writeBinaryString(ByteVector& out, const std::string& text);
void writeBinaryU16String(ByteVector& out, const std::u16string& text);
void writeBinaryBool(ByteVector& out, bool value);
void writeBinaryInt32(ByteVector& out, std::int32_t value);
void writeBinaryUInt32(ByteVector& out, std::uint32_t value);
void writeBinaryUInt16(ByteVector& out, std::uint16_t value);
void writeBinaryInt64(ByteVector& out, std::int64_t value);
void writeBinaryDouble(ByteVector& out, double value);
void writeBinaryBytes(ByteVector& out, const std::uint8_t* data, std::size_t size);

// Overwrites four bytes at offset with value (a size written after its block).
void patchUInt32(ByteVector& out, std::size_t offset, std::uint32_t value);

} // namespace plugin
