#pragma once
// Reads a reply of the editor in place. It never reads past the reply: a
// value that does not fit raises std::runtime_error with "Not enough data to
// read arithmetic type", a text whose units are cut off "Error reading
// string".
#include <cstdint>
#include <string>

#include "plugin/link/EditorLink.h"

class EditorReplyReader
{
public:
    explicit EditorReplyReader(const ByteArray& reply);

    std::int32_t int32();
    std::int64_t int64();
    std::uint16_t uint16();
    // Any byte but 0 is true.
    bool boolean();
    std::u16string text();

    std::size_t remaining() const { return m_reply.size() - m_position; }

private:
    std::uint64_t take(std::size_t byteCount);

    const ByteArray& m_reply;
    std::size_t m_position = 0;
};
