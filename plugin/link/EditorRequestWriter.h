#pragma once
// A request towards the editor in wire order: the int32 code, then int32,
// int64 and boolean fields and texts (a count of UTF-16 code units, then the
// units), little-endian and without padding.
#include <cstdint>
#include <string>

#include "plugin/link/EditorLink.h"

class EditorRequestWriter
{
public:
    explicit EditorRequestWriter(std::int32_t code);

    EditorRequestWriter& int32(std::int32_t value);
    EditorRequestWriter& int64(std::int64_t value);
    // 1 for true, 0 for false.
    EditorRequestWriter& boolean(bool value);
    EditorRequestWriter& byte(std::uint8_t value);
    EditorRequestWriter& text(const std::u16string& value);

    const ByteArray& bytes() const { return m_bytes; }

private:
    void append(std::uint64_t value, int byteCount);

    ByteArray m_bytes;
};
