#include "plugin/files/bytes/ByteArrayReader.h"

#include <new>
#include <stdexcept>

#include "plugin/files/bytes/ByteArray.h"

namespace plugin {

ByteArrayReader::ByteArrayReader(const std::uint8_t* begin, std::uint64_t size)
    : m_begin(begin)
    , m_current(begin)
    , m_remaining(begin ? size : 0)
    , m_size(begin ? size : 0)
{}

ByteArrayReader::ByteArrayReader(const ByteArray& block)
    : ByteArrayReader(block.bytes(), block.size())
{}

void ByteArrayReader::throwShortOfArithmetic()
{
    throw std::runtime_error("Not enough data to read arithmetic type");
}

void ByteArrayReader::requireRecords(std::uint64_t count, std::uint64_t minimumSize) const
{
    if (count > m_remaining / minimumSize)
        throwShortOfArithmetic();
}

bool ByteArrayReader::readBytes(std::string& out, std::int32_t count)
{
    if (count < 0 || m_remaining < static_cast<std::uint64_t>(count))
        return false;
    try {
        out.assign(reinterpret_cast<const char*>(m_current), static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    advance(static_cast<std::uint64_t>(count));
    return true;
}

bool ByteArrayReader::readString(std::string& out)
{
    const std::uint32_t length = read<std::uint32_t>();
    if (m_remaining < length)
        return false;
    try {
        out.assign(reinterpret_cast<const char*>(m_current), length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    advance(length);
    return true;
}

bool ByteArrayReader::readU16String(std::u16string& out)
{
    const std::uint32_t units = read<std::uint32_t>();
    // 64-bit product: a count near 2^32 must not wrap to a small byte size.
    const std::uint64_t bytes = static_cast<std::uint64_t>(units) * 2u;
    if (m_remaining < bytes)
        return false;
    try {
        std::u16string text(units, u'\0');
        for (std::uint32_t i = 0; i < units; ++i)
            text[i] = static_cast<char16_t>(m_current[2 * i] | (m_current[2 * i + 1] << 8));
        out.swap(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    advance(bytes);
    return true;
}

bool ByteArrayReader::readByteArray(std::shared_ptr<ByteArray>& out, std::uint64_t count)
{
    if (m_remaining < count)
        return false;
    try {
        out = std::make_shared<ByteArray>(m_current, count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    advance(count);
    return true;
}

void ByteArrayReader::throwShortOfBool()
{
    throw std::runtime_error("Not enough data to read bool type");
}

ByteArrayReader& ByteArrayReader::operator>>(bool& value)
{
    readBool(value);
    return *this;
}

ByteArrayReader& ByteArrayReader::operator>>(std::string& value)
{
    if (!readString(value))
        throw std::runtime_error("Error reading string");
    return *this;
}

std::int32_t ByteArrayReader::peekInt32() const
{
    if (m_remaining < 4)
        return kNoPortType;
    ByteArrayReader copy = *this;
    return copy.read<std::int32_t>();
}

void ByteArrayReader::seek(std::uint64_t offset, std::int32_t origin)
{
    std::uint64_t target = 0;
    switch (origin) {
    case SeekFromBegin:
        target = offset;
        break;
    case SeekFromCurrent:
        target = position() + offset;
        break;
    case SeekFromEnd:
        target = m_size + offset;
        break;
    default:
        throw std::runtime_error("Invalid seek type");
    }
    if (target > m_size)
        throw std::runtime_error("Seek beyond boundaries!");
    m_current = m_begin + target;
    m_remaining = m_size - target;
}

void ByteArrayReader::skip(std::uint64_t count)
{
    seek(count, SeekFromCurrent);
}

} // namespace plugin
