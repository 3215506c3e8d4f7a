/*
 * Decodes a reply from front to back: take checks the length, builds a little-endian number and
 * moves m_position on, and the typed readers narrow its result. Values must be asked for in the
 * order they lie in the reply.
 */
#include "plugin/link/EditorReplyReader.h"

#include <stdexcept>

namespace {
const char* const kNotEnoughForArithmetic = "Not enough data to read arithmetic type";
const char* const kErrorReadingString = "Error reading string";
constexpr std::size_t kUnitSize = 2;
} // namespace

// Only a reference is kept, so the reply must outlive the reader.
EditorReplyReader::EditorReplyReader(const ByteArray& reply)
    : m_reply(reply)
{}

std::uint64_t EditorReplyReader::take(std::size_t byteCount)
{
    if (remaining() < byteCount)
        throw std::runtime_error(kNotEnoughForArithmetic);
    std::uint64_t value = 0;
    // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. Widening before the shift is needed for
    // 8-byte values, whose shifts reach 56.
    for (std::size_t i = 0; i < byteCount; ++i)
        value |= static_cast<std::uint64_t>(m_reply[m_position + i]) << (8 * i);
    m_position += byteCount;
    return value;
}

std::int32_t EditorReplyReader::int32()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(take(4)));
}

std::int64_t EditorReplyReader::int64()
{
    return static_cast<std::int64_t>(take(8));
}

std::uint16_t EditorReplyReader::uint16()
{
    return static_cast<std::uint16_t>(take(2));
}

bool EditorReplyReader::boolean()
{
    return take(1) != 0;
}

std::u16string EditorReplyReader::text()
{
    const std::uint32_t count = static_cast<std::uint32_t>(take(4));
    // Compared in units, so no count can overflow the test or allocate more
    // than the reply holds.
    if (remaining() / kUnitSize < count) {
        // Gives the count back, so after the error the position is at the text's start again.
        m_position -= 4;
        throw std::runtime_error(kErrorReadingString);
    }
    std::u16string value(count, u'\0');
    for (std::uint32_t i = 0; i < count; ++i)
        value[i] = static_cast<char16_t>(take(kUnitSize));
    return value;
}
