#include "link/core/CommandReplyWriter.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {
template<typename T> void appendLittleEndian(QByteArray& bytes, T value)
{
    const T raw = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
}
} // namespace

CommandReplyWriter& CommandReplyWriter::appendInt32(std::int32_t value)
{
    appendLittleEndian(m_bytes, value);
    return *this;
}

CommandReplyWriter& CommandReplyWriter::appendInt64(std::int64_t value)
{
    appendLittleEndian(m_bytes, value);
    return *this;
}

CommandReplyWriter& CommandReplyWriter::appendUInt16(std::uint16_t value)
{
    appendLittleEndian(m_bytes, value);
    return *this;
}

CommandReplyWriter& CommandReplyWriter::appendByte(std::uint8_t value)
{
    m_bytes.append(static_cast<char>(value));
    return *this;
}

CommandReplyWriter& CommandReplyWriter::appendFlag(bool value)
{
    return appendByte(value ? 1 : 0);
}

CommandReplyWriter& CommandReplyWriter::appendText(const QString& text)
{
    appendInt32(static_cast<std::int32_t>(text.size()));
    for (QChar unit : text)
        appendLittleEndian(m_bytes, static_cast<std::uint16_t>(unit.unicode()));
    return *this;
}

CommandReplyWriter& CommandReplyWriter::appendTextList(const QStringList& texts)
{
    const qsizetype count = std::min<qsizetype>(texts.size(), std::numeric_limits<std::uint16_t>::max());
    appendUInt16(static_cast<std::uint16_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        appendText(texts.at(i));
    return *this;
}
