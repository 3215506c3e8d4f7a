#pragma once
// A bounds-checked little-endian cursor over a byte block it does not own: the
// owner keeps the block alive while the reader is used. Every throwing read is
// a std::runtime_error with one of the texts below and consumes nothing,
// except the string operator, which has consumed the byte count when it throws
// "Error reading string".
//
// Forms: arithmetic values as their little-endian bytes without alignment; a
// boolean as one byte (non-zero is true); a byte string as a uint32 byte count
// and the bytes; a UTF-16 string as a uint32 unit count and the units.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "base/values/LittleEndianReader.h"

namespace plugin {

class ByteArray;

// peekInt32 and the readers of records with a type id in front give this when
// no type can be read.
constexpr std::int32_t kNoPortType = -10000;

// Seek origins.
enum SeekOrigin : std::int32_t
{
    SeekFromBegin = 0,
    SeekFromCurrent = 1,
    SeekFromEnd = 2,
};

class ByteArrayReader
{
public:
    ByteArrayReader() = default;
    ByteArrayReader(const std::uint8_t* begin, std::uint64_t size);
    explicit ByteArrayReader(const ByteArray& block);

    std::uint64_t position() const { return m_size - m_remaining; }
    std::uint64_t remaining() const { return m_remaining; }
    std::uint64_t size() const { return m_size; }
    const std::uint8_t* current() const { return m_current; }

    // False (nothing consumed, out unchanged) when fewer than count bytes
    // remain or count is negative. Never throws.
    bool readBytes(std::string& out, std::int32_t count);
    // The uint32 count must be there ("Not enough data to read arithmetic
    // type" otherwise); false with the position after the count when the
    // bytes or units run past the end.
    bool readString(std::string& out);
    bool readU16String(std::u16string& out);
    // A copy of the next count bytes as a new block; false (nothing
    // consumed) when fewer remain.
    bool readByteArray(std::shared_ptr<ByteArray>& out, std::uint64_t count);

    // "Not enough data to read bool type" with no byte left.
    void readBool(bool& out)
    {
        if (m_remaining < 1)
            throwShortOfBool();
        out = *m_current != 0;
        advance(1);
    }
    bool readBool()
    {
        bool value = false;
        readBool(value);
        return value;
    }

    // "Not enough data to read arithmetic type" when fewer bytes remain than
    // T occupies.
    template<class T> T read()
    {
        static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value, "arithmetic only");
        requireArithmetic(sizeof(T));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::uint64_t>(m_current[i]) << (8 * i);
        advance(sizeof(T));
        T value;
        if constexpr (std::is_integral<T>::value) {
            value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        } else if constexpr (sizeof(T) == 8) {
            std::memcpy(&value, &bits, 8);
        } else {
            const std::uint32_t narrow = static_cast<std::uint32_t>(bits);
            std::memcpy(&value, &narrow, 4);
        }
        return value;
    }

    template<class T> ByteArrayReader& operator>>(T& value)
    {
        value = read<T>();
        return *this;
    }
    ByteArrayReader& operator>>(bool& value);
    // Throws "Error reading string" when the bytes run out.
    ByteArrayReader& operator>>(std::string& value);

    // For a counted list of records each at least minimumSize bytes long:
    // "Not enough data to read arithmetic type" when the bytes left cannot
    // hold count of them, so that nothing is built for a count the data
    // cannot back. Consumes nothing.
    void requireRecords(std::uint64_t count, std::uint64_t minimumSize) const;

    // The next int32 without consuming it; kNoPortType when fewer than four
    // bytes remain. Never throws.
    std::int32_t peekInt32() const;

    // Moves to offset from the origin (unsigned 64-bit arithmetic: a backward
    // move is the two's complement of its length). "Invalid seek type" for
    // another origin, "Seek beyond boundaries!" past the end; the end itself
    // is allowed.
    void seek(std::uint64_t offset, std::int32_t origin);
    // Moves on by count bytes; "Seek beyond boundaries!" past the end.
    void skip(std::uint64_t count);

    // Runs a reader of the shared value classes over the remaining bytes and
    // moves on by what it consumed, also when it throws.
    template<class Read> auto withLittleEndianReader(Read&& read) -> decltype(read(std::declval<LittleEndianReader&>()))
    {
        LittleEndianReader inner(m_current, static_cast<std::size_t>(m_remaining));
        struct Advance
        {
            ByteArrayReader& outer;
            LittleEndianReader& inner;
            ~Advance() { outer.advance(inner.position()); }
        } advanceOnExit{*this, inner};
        return read(inner);
    }

private:
    // Inline, as the readers take a value at a time: only the throw is out
    // of line.
    void requireArithmetic(std::uint64_t count) const
    {
        if (m_remaining < count)
            throwShortOfArithmetic();
    }
    [[noreturn]] static void throwShortOfArithmetic();
    [[noreturn]] static void throwShortOfBool();
    void advance(std::uint64_t count)
    {
        m_current += count;
        m_remaining -= count;
    }

    const std::uint8_t* m_begin = nullptr;
    const std::uint8_t* m_current = nullptr;
    std::uint64_t m_remaining = 0;
    std::uint64_t m_size = 0;
};

} // namespace plugin
