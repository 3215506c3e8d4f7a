#include "files/stream/BinaryStreamReader.h"

#include "files/stream/Utf8Text.h"

BinaryStreamReader::BinaryStreamReader(const QByteArray* data)
{
    m_buffer.setData(data ? *data : QByteArray());
    m_buffer.open(QIODevice::ReadOnly);
    m_stream.setDevice(&m_buffer);
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

BinaryStreamReader::~BinaryStreamReader()
{
    m_stream.setDevice(nullptr);
}

void BinaryStreamReader::checkArithmetic() const
{
    if (m_stream.status() != QDataStream::Ok)
        throw std::runtime_error(kArithmeticError);
}

bool BinaryStreamReader::readRawBytes(std::string& out, int n)
{
    if (n < 0)
        return false;
    try {
        out.resize(static_cast<std::string::size_type>(n));
    } catch (const std::exception&) {
        return false;
    }
    if (n > 0 && m_stream.readRawData(out.data(), n) != n)
        m_stream.setStatus(QDataStream::ReadPastEnd);
    return m_stream.status() == QDataStream::Ok;
}

bool BinaryStreamReader::readBlock(std::string& out, quint64 count)
{
    // A count larger than what is left can never be met: consume the rest as
    // a short read would, without reserving a buffer the data cannot fill.
    if (failed() || count > static_cast<quint64>(bytesLeft())) {
        failRest();
        return false;
    }
    std::string bytes(count, '\0');
    if (m_stream.readRawData(bytes.data(), static_cast<int>(count)) != static_cast<int>(count)) {
        m_stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    out.swap(bytes);
    return true;
}

void BinaryStreamReader::failRest()
{
    m_buffer.seek(m_buffer.size());
    m_stream.setStatus(QDataStream::ReadPastEnd);
}

QByteArray BinaryStreamReader::takeBytes(quint64 n)
{
    if (failed() || n > static_cast<quint64>(bytesLeft())) {
        failRest();
        throw std::runtime_error(kArithmeticError);
    }
    const QByteArray bytes = m_buffer.data().mid(pos(), static_cast<qsizetype>(n));
    m_buffer.seek(pos() + static_cast<qint64>(n));
    return bytes;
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
    std::string bytes;
    if (!readString(bytes))
        return false;
    out = utf8ToQString(bytes);
    return true;
}

bool BinaryStreamReader::readUtf16String(std::u16string& out)
{
    quint32 count = 0;
    readUInt32(count);
    std::string bytes;
    if (count != 0 && !readBlock(bytes, 2 * static_cast<quint64>(count)))
        return false;
    // The stored units are little-endian, whatever the machine's order.
    std::u16string units(count, u'\0');
    for (quint32 i = 0; i < count; ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(lo | (hi << 8));
    }
    out.swap(units);
    return true;
}

BinaryStreamReader& BinaryStreamReader::readBool(bool& out)
{
    quint8 byte = 0;
    m_stream >> byte;
    if (m_stream.status() != QDataStream::Ok)
        throw std::runtime_error(kBoolError);
    out = byte != 0;
    return *this;
}

BinaryStreamReader& BinaryStreamReader::readPointF(QPointF& out)
{
    double x = 0;
    double y = 0;
    readDouble(x).readDouble(y);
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
    if (position < 0 || position > m_buffer.size())
        throw std::runtime_error(kSeekError);
    return m_buffer.seek(position);
}

qint32 BinaryStreamReader::peekInt32()
{
    const qint64 start = m_buffer.pos();
    qint32 value = 0;
    readInt32(value);
    seek(start);
    return value;
}
