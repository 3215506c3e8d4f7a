#include "link/core/CommandMessageReader.h"

#include <QtEndian>
#include <cstring>
#include <stdexcept>

namespace {
const char* const kNotEnoughForArithmetic = "Not enough data to read arithmetic type";
const char* const kNotEnoughForString = "Not enough data to read string";
constexpr std::size_t kUnitSize = 2;
} // namespace

CommandMessageReader::CommandMessageReader(const void* data, std::size_t size)
    : m_position(static_cast<const unsigned char*>(data))
    , m_remaining(data ? size : 0)
{}

void CommandMessageReader::take(void* out, std::size_t count)
{
    if (m_remaining < count)
        throw std::runtime_error(kNotEnoughForArithmetic);
    std::memcpy(out, m_position, count);
    m_position += count;
    m_remaining -= count;
}

CommandMessageReader& CommandMessageReader::readInt32(std::int32_t& value)
{
    std::int32_t raw;
    take(&raw, sizeof raw);
    value = qFromLittleEndian(raw);
    return *this;
}

CommandMessageReader& CommandMessageReader::readInt64(std::int64_t& value)
{
    std::int64_t raw;
    take(&raw, sizeof raw);
    value = qFromLittleEndian(raw);
    return *this;
}

CommandMessageReader& CommandMessageReader::readByte(std::uint8_t& value)
{
    take(&value, sizeof value);
    return *this;
}

CommandMessageReader& CommandMessageReader::readFlag(bool& value)
{
    std::uint8_t byte;
    readByte(byte);
    value = byte != 0;
    return *this;
}

CommandMessageReader& CommandMessageReader::readText(QString& value)
{
    std::int32_t count;
    readInt32(count);
    // A negative count counts as too long; the comparison is made in the
    // count's units, so no count from the peer can overflow it.
    if (count < 0 || m_remaining / kUnitSize < static_cast<std::size_t>(count))
        throw std::runtime_error(kNotEnoughForString);
    QString text(count, Qt::Uninitialized);
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint16_t unit;
        std::memcpy(&unit, m_position + kUnitSize * i, kUnitSize);
        text[i] = QChar(qFromLittleEndian(unit));
    }
    m_position += kUnitSize * count;
    m_remaining -= kUnitSize * count;
    value = text;
    return *this;
}
