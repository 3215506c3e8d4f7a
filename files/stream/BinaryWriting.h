#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <string>
#include <type_traits>

// Append helpers of the little-endian binary forms: integers and doubles as
// their little-endian bytes, strings as a uint32 byte count and the UTF-8
// bytes, booleans as one byte 0 or 1. No terminator, padding or alignment gap
// is ever written. BinaryStreamReader reads what these write.
namespace binary {

template<typename T> inline QByteArray& appendArithmetic(QByteArray& out, T value)
{
    static_assert(std::is_arithmetic_v<T>, "only numbers have a little-endian form");
    if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == 8, "doubles are written as binary64");
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return appendArithmetic<quint64>(out, bits);
    } else {
        char bytes[sizeof(T)];
        qToLittleEndian<T>(value, bytes);
        return out.append(bytes, sizeof(T));
    }
}

inline QByteArray& appendUInt8(QByteArray& out, quint8 v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendUInt16(QByteArray& out, quint16 v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendInt32(QByteArray& out, qint32 v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendUInt32(QByteArray& out, quint32 v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendInt64(QByteArray& out, qint64 v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendDouble(QByteArray& out, double v)
{
    return appendArithmetic(out, v);
}
inline QByteArray& appendBool(QByteArray& out, bool v)
{
    return appendUInt8(out, v ? 1 : 0);
}

inline QByteArray& appendString(QByteArray& out, const std::string& utf8)
{
    appendUInt32(out, static_cast<quint32>(utf8.size()));
    return out.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QByteArray& appendString(QByteArray& out, const QString& text)
{
    return appendString(out, text.toStdString());
}

// uint32 count of UTF-16 code units, then every unit little-endian.
inline QByteArray& appendUtf16String(QByteArray& out, const std::u16string& text)
{
    appendUInt32(out, static_cast<quint32>(text.size()));
    for (char16_t unit : text)
        appendUInt16(out, static_cast<quint16>(unit));
    return out;
}

inline QByteArray& appendPointF(QByteArray& out, const QPointF& p)
{
    appendDouble(out, p.x());
    return appendDouble(out, p.y());
}

inline QByteArray& appendSize(QByteArray& out, const QSize& s)
{
    appendInt32(out, s.width());
    return appendInt32(out, s.height());
}

} // namespace binary

// The writer that the library files use for their UTF-16 texts.
inline QByteArray& appendUtf16String(QByteArray& out, const std::u16string& text)
{
    return binary::appendUtf16String(out, text);
}
