#pragma once
// Builds a reply of the command server: values appended little-endian in the
// order written, texts as an int32 count of UTF-16 code units and the units.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class CommandReplyWriter
{
public:
    CommandReplyWriter& appendInt32(std::int32_t value);
    CommandReplyWriter& appendInt64(std::int64_t value);
    CommandReplyWriter& appendUInt16(std::uint16_t value);
    CommandReplyWriter& appendByte(std::uint8_t value);
    // true as 1, false as 0.
    CommandReplyWriter& appendFlag(bool value);
    CommandReplyWriter& appendText(const QString& text);
    // A list reply: the uint16 count, then each text. A list longer than the
    // count can say is cut at 65535 entries, so count and texts always agree.
    CommandReplyWriter& appendTextList(const QStringList& texts);

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
