#pragma once

// Callers of the editor forms read QDataStream forms beside these ones and
// take the stream headers from here.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QPointF>
#include <QSize>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class SharedTexts;

// Reads the editor's little-endian binary forms (".bwb" files, library files,
// node, settings and value records) from a byte array it does not own.
//
// Every arithmetic read that finds too few bytes throws std::runtime_error
// "Not enough data to read arithmetic type" ("Not enough data to read bool
// type" for a flag), so a format reader is a plain sequence of reads inside one
// try block. The failure is sticky: once a read came up short, every later
// read through this reader fails.
// String reads return false instead of throwing when their bytes run out; the
// callers then throw "Error reading string" (see throwStringError).
class BinaryStreamReader
{
public:
    static constexpr const char* kArithmeticError = "Not enough data to read arithmetic type";
    static constexpr const char* kBoolError = "Not enough data to read bool type";
    static constexpr const char* kStringError = "Error reading string";
    static constexpr const char* kSeekError = "Seek beyond boundaries!";

    // The reader takes an implicitly shared copy of the array, so it never
    // changes the caller's bytes and never sees later changes to them.
    explicit BinaryStreamReader(const QByteArray* data);
    explicit BinaryStreamReader(const QByteArray& data)
        : BinaryStreamReader(&data)
    {}
    BinaryStreamReader(const QByteArray&&) = delete;

    BinaryStreamReader(const BinaryStreamReader&) = delete;
    BinaryStreamReader& operator=(const BinaryStreamReader&) = delete;
    BinaryStreamReader(BinaryStreamReader&&) = default;

    // Resizes out to n characters (zero bytes where the resize adds them) and
    // reads up to n bytes into it; false when fewer were there.
    bool readRawBytes(std::string& out, int n);
    // The next n bytes. When fewer remain, the rest is consumed, the stream
    // stays failed and "Not enough data to read arithmetic type" is thrown;
    // no buffer larger than the remaining data is ever made.
    QByteArray takeBytes(quint64 n);
    // takeBytes as a reader of its own over the same shared array (no copy):
    // its positions count from the first taken byte and it ends after the
    // n-th. Fails and throws as takeBytes does.
    BinaryStreamReader takeReader(quint64 n);
    // uint32 byte count, then that many UTF-8 bytes. A count of 0 empties out.
    bool readString(std::string& out);
    // readString decoded as UTF-8; false (out unchanged) when the bytes run out.
    bool readString(QString& out);
    // readString(QString&) as a value; throws "Error reading string" when the
    // bytes run out.
    QString readText();
    // readText, sharing the texts of equal bytes through shared.
    QString readText(SharedTexts& shared);
    // uint32 count of UTF-16 code units, then the units, each little-endian.
    bool readUtf16String(std::u16string& out);

    BinaryStreamReader& readUInt8(quint8& out) { return readArithmetic(out); }
    BinaryStreamReader& readUInt16(quint16& out) { return readArithmetic(out); }
    BinaryStreamReader& readInt32(qint32& out) { return readArithmetic(out); }
    BinaryStreamReader& readUInt32(quint32& out) { return readArithmetic(out); }
    BinaryStreamReader& readInt64(qint64& out) { return readArithmetic(out); }
    BinaryStreamReader& readDouble(double& out) { return readArithmetic(out); }
    BinaryStreamReader& readBool(bool& out);
    BinaryStreamReader& readPointF(QPointF& out);
    BinaryStreamReader& readSize(QSize& out);

    // Absolute position 0..size(); anything else throws "Seek beyond boundaries!".
    bool seek(qint64 position);
    // Reads an int32 and moves back to where it started.
    qint32 peekInt32();

    qint64 pos() const { return m_pos - m_begin; }
    qint64 size() const { return m_end - m_begin; }
    qint64 bytesLeft() const { return m_end - m_pos; }
    bool failed() const { return m_failed; }

    // Throws unless the stream is still in good state.
    void checkArithmetic() const;

    [[noreturn]] static void throwStringError() { throw std::runtime_error(kStringError); }

    // Lends the unread bytes to a reader of borrowed bytes (the shared value
    // core's LittleEndianReader: constructed from a byte pointer and a size,
    // reporting how far it got with position()) and moves on by what it
    // consumed. When the read throws, the rest of the data counts as consumed
    // and the stream stays failed, as after any short read of this reader.
    template<typename BorrowedReader, typename Read> void readBorrowed(Read&& read)
    {
        if (failed()) {
            failRest();
            throw std::runtime_error(kArithmeticError);
        }
        BorrowedReader borrowed(reinterpret_cast<const uint8_t*>(m_data.constData()) + m_pos,
                                static_cast<std::size_t>(bytesLeft()));
        try {
            read(borrowed);
        } catch (...) {
            failRest();
            throw;
        }
        m_pos += static_cast<qint64>(borrowed.position());
    }

private:
    BinaryStreamReader(const QByteArray& data, qint64 begin, qint64 end);

    // A little-endian field. Too few bytes consume the rest, fail the stream
    // and throw; on a failed stream it throws at once. out is left as it was.
    template<typename T> BinaryStreamReader& readArithmetic(T& out)
    {
        if (m_failed)
            throw std::runtime_error(kArithmeticError);
        if (bytesLeft() < static_cast<qint64>(sizeof(T))) {
            failRest();
            throw std::runtime_error(kArithmeticError);
        }
        out = qFromLittleEndian<T>(m_data.constData() + m_pos);
        m_pos += static_cast<qint64>(sizeof(T));
        return *this;
    }

    // Reads count bytes into out when they are all there; otherwise consumes
    // what is left, marks the stream failed and returns false.
    bool readBlock(std::string& out, quint64 count);
    // Moves to the end of the data and leaves the stream failed.
    void failRest();

    QByteArray m_data;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    qint64 m_pos = 0;
    bool m_failed = false;
};
