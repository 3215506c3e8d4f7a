/*
 * Moves a cursor, m_pos, through the window from m_begin to m_end of a shared array and decodes
 * the fields it meets. Counts stored in the data are compared with bytesLeft() before a buffer is
 * made for them. A string read can fail in two ways: a missing count throws the arithmetic error,
 * while missing text bytes give false, which the readText forms turn into the string error.
 */
#include "files/stream/BinaryStreamReader.h"

#include <algorithm>
#include <cstring>

#include "files/stream/SharedTexts.h"
#include "files/stream/Utf8Text.h"

// A null pointer reads as an empty array. m_end can use m_data.size() because m_data is declared,
// and so initialized, first.
BinaryStreamReader::BinaryStreamReader(const QByteArray* data)
    : m_data(data ? *data : QByteArray())
    , m_end(m_data.size())
{}

// begin and end are offsets in the whole array and are not checked here; takeReader has done so.
BinaryStreamReader::BinaryStreamReader(const QByteArray& data, qint64 begin, qint64 end)
    : m_data(data)
    , m_begin(begin)
    , m_end(end)
    , m_pos(begin)
{}

void BinaryStreamReader::checkArithmetic() const
{
    if (m_failed)
        throw std::runtime_error(kArithmeticError);
}

bool BinaryStreamReader::readRawBytes(std::string& out, int n)
{
    if (n < 0)
        return false;
    try {
        // The resize comes before the failure test, so out has n characters even on a failed
        // stream. With an empty out, n = 5 and 3 bytes left, out gets the 3 bytes and 2 zeros, and
        // the result is false.
        out.resize(static_cast<std::string::size_type>(n));
    } catch (const std::exception&) {
        return false;
    }
    if (m_failed)
        return false;
    // A short read hands out what there is and fails the stream.
    const qint64 count = std::min<qint64>(n, bytesLeft());
    if (count > 0)
        std::memcpy(out.data(), m_data.constData() + m_pos, static_cast<std::size_t>(count));
    m_pos += count;
    if (count < n)
        m_failed = true;
    return !m_failed;
}

bool BinaryStreamReader::readBlock(std::string& out, quint64 count)
{
    // A count larger than what is left can never be met: consume the rest as
    // a short read would, without reserving a buffer the data cannot fill.
    if (failed() || count > static_cast<quint64>(bytesLeft())) {
        failRest();
        return false;
    }
    out.assign(m_data.constData() + m_pos, static_cast<std::size_t>(count));
    m_pos += static_cast<qint64>(count);
    return true;
}

void BinaryStreamReader::failRest()
{
    m_pos = m_end;
    m_failed = true;
}

QByteArray BinaryStreamReader::takeBytes(quint64 n)
{
    if (failed() || n > static_cast<quint64>(bytesLeft())) {
        failRest();
        throw std::runtime_error(kArithmeticError);
    }
    const QByteArray bytes = m_data.mid(m_pos, static_cast<qsizetype>(n));
    m_pos += static_cast<qint64>(n);
    return bytes;
}

BinaryStreamReader BinaryStreamReader::takeReader(quint64 n)
{
    if (failed() || n > static_cast<quint64>(bytesLeft())) {
        failRest();
        throw std::runtime_error(kArithmeticError);
    }
    const qint64 begin = m_pos;
    // This reader steps over the block at once, so it continues behind it however much of it the
    // new reader consumes, and a failure in there does not mark this one. Taking 8 bytes at offset
    // 20 gives a window of 20 to 28 and leaves m_pos at 28.
    m_pos += static_cast<qint64>(n);
    return BinaryStreamReader(m_data, begin, m_pos);
}

bool BinaryStreamReader::readString(std::string& out)
{
    quint32 count = 0;
    readUInt32(count);
    if (count == 0) {
        out.clear();
        return true;
    }
    return readBlock(out, count);
}

bool BinaryStreamReader::readString(QString& out)
{
    quint32 count = 0;
    readUInt32(count);
    if (count == 0) {
        out = utf8ToQString(nullptr, 0);
        return true;
    }
    if (count > static_cast<quint64>(bytesLeft())) {
        failRest();
        return false;
    }
    out = utf8ToQString(m_data.constData() + m_pos, static_cast<qsizetype>(count));
    m_pos += static_cast<qint64>(count);
    return true;
}

QString BinaryStreamReader::readText()
{
    QString text;
    if (!readString(text))
        throwStringError();
    return text;
}

QString BinaryStreamReader::readText(SharedTexts& shared)
{
    quint32 count = 0;
    readUInt32(count);
    if (count == 0)
        return utf8ToQString(nullptr, 0);
    if (count > static_cast<quint64>(bytesLeft())) {
        failRest();
        throwStringError();
    }
    // The view points into m_data, so no copy of the bytes is made for the lookup.
    const std::string_view bytes(m_data.constData() + m_pos, count);
    m_pos += static_cast<qint64>(count);
    return shared.text(bytes, [](std::string_view text) {
        return utf8ToQString(text.data(), static_cast<qsizetype>(text.size()));
    });
}

bool BinaryStreamReader::readUtf16String(std::u16string& out)
{
    quint32 count = 0;
    readUInt32(count);
    std::string bytes;
    // The doubling is done in 64 bits: in 32 bits a count of 0x80000000 would wrap to 0 and pass
    // the length check.
    if (count != 0 && !readBlock(bytes, 2 * static_cast<quint64>(count)))
        return false;
    // The stored units are little-endian, whatever the machine's order.
    std::u16string units(count, u'\0');
    for (quint32 i = 0; i < count; ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        // The bytes 0x41 0x04 give the unit 0x0441.
        units[i] = static_cast<char16_t>(lo | (hi << 8));
    }
    // out changes only here, so a failed read leaves it as it was.
    out.swap(units);
    return true;
}

BinaryStreamReader& BinaryStreamReader::readBool(bool& out)
{
    if (m_failed)
        throw std::runtime_error(kBoolError);
    // The length is tested here and not through readArithmetic, so that a missing flag throws its
    // own message.
    if (bytesLeft() < 1) {
        failRest();
        throw std::runtime_error(kBoolError);
    }
    // Every non-zero byte counts as true.
    out = m_data.at(m_pos) != 0;
    ++m_pos;
    return *this;
}

BinaryStreamReader& BinaryStreamReader::readPointF(QPointF& out)
{
    double x = 0;
    double y = 0;
    readDouble(x).readDouble(y);
    // Reached only when both numbers were read; if y is missing, the throw leaves out unchanged.
    out = QPointF(x, y);
    return *this;
}

BinaryStreamReader& BinaryStreamReader::readSize(QSize& out)
{
    qint32 width = 0;
    qint32 height = 0;
    readInt32(width).readInt32(height);
    out = QSize(width, height);
    return *this;
}

bool BinaryStreamReader::seek(qint64 position)
{
    if (position < 0 || position > size())
        throw std::runtime_error(kSeekError);
    // Positions count from the window's start, and size() itself is allowed. m_failed stays set,
    // so moving back does not revive a failed stream.
    m_pos = m_begin + position;
    return true;
}

qint32 BinaryStreamReader::peekInt32()
{
    const qint64 start = pos();
    qint32 value = 0;
    // With fewer than four bytes left this throws before the seek, leaving the stream failed at
    // its end.
    readInt32(value);
    seek(start);
    return value;
}
