/*
 * Builds one request as a byte buffer. The constructor puts the code first and each chained call
 * appends its field behind it, so the order of calls is the order on the wire.
 */
#include "plugin/link/EditorRequestWriter.h"

EditorRequestWriter::EditorRequestWriter(std::int32_t code)
{
    int32(code);
}

void EditorRequestWriter::append(std::uint64_t value, int byteCount)
{
    // Shifting takes the lowest byte first whatever the host's own byte order: 258 in 4 bytes
    // becomes 02 01 00 00.
    for (int i = 0; i < byteCount; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

EditorRequestWriter& EditorRequestWriter::int32(std::int32_t value)
{
    append(static_cast<std::uint32_t>(value), 4);
    return *this;
}

EditorRequestWriter& EditorRequestWriter::int64(std::int64_t value)
{
    append(static_cast<std::uint64_t>(value), 8);
    return *this;
}

EditorRequestWriter& EditorRequestWriter::boolean(bool value)
{
    return byte(value ? 1 : 0);
}

EditorRequestWriter& EditorRequestWriter::byte(std::uint8_t value)
{
    m_bytes.push_back(value);
    return *this;
}

EditorRequestWriter& EditorRequestWriter::text(const std::u16string& value)
{
    append(static_cast<std::uint32_t>(value.size()), 4);
    for (char16_t unit : value)
        append(unit, 2);
    return *this;
}
