#include "files/stream/JsonTextWriter.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xd800 && unit < 0xdc00;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xdc00 && unit < 0xe000;
}

} // namespace

JsonTextWriter::JsonTextWriter(QJsonDocument::JsonFormat format)
    : m_compact(format == QJsonDocument::Compact)
{}

void JsonTextWriter::grow(std::size_t n)
{
    m_text.resize(qsizetype(std::max({2 * std::size_t(m_text.size()), m_size + n, std::size_t(4096)})));
}

void JsonTextWriter::reserve(std::size_t bytes)
{
    if (bytes > std::size_t(m_text.size()))
        m_text.resize(qsizetype(bytes));
}

void JsonTextWriter::indent(std::size_t levels)
{
    std::memset(room(4 * levels), ' ', 4 * levels);
}

void JsonTextWriter::unitEscape(char16_t unit)
{
    const char escape[] = {'\\',
                           'u',
                           kHexDigits[(unit >> 12) & 0xf],
                           kHexDigits[(unit >> 8) & 0xf],
                           kHexDigits[(unit >> 4) & 0xf],
                           kHexDigits[unit & 0xf]};
    put(escape, sizeof escape);
}

void JsonTextWriter::startElement()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_filled.empty())
        return;
    if (m_filled.back())
        m_compact ? put(",") : put(",\n");
    else
        m_filled.back() = true;
    if (!m_compact)
        indent(m_filled.size());
}

void JsonTextWriter::beginObject()
{
    startElement();
    m_compact ? put("{") : put("{\n");
    m_filled.push_back(false);
}

void JsonTextWriter::beginArray()
{
    startElement();
    m_compact ? put("[") : put("[\n");
    m_filled.push_back(false);
}

void JsonTextWriter::close(char bracket)
{
    const bool filled = m_filled.back();
    m_filled.pop_back();
    if (!m_compact) {
        if (filled)
            put('\n');
        indent(m_filled.size());
    }
    put(bracket);
}

void JsonTextWriter::endObject()
{
    close('}');
}

void JsonTextWriter::endArray()
{
    close(']');
}

void JsonTextWriter::key(QLatin1StringView name)
{
    startElement();
    put('"');
    // Member names given as Latin-1 are the program's own ASCII keys.
    put(name.data(), std::size_t(name.size()));
    m_compact ? put("\":") : put("\": ");
    m_afterKey = true;
}

void JsonTextWriter::key(QStringView name)
{
    startElement();
    put('"');
    escaped(name);
    m_compact ? put("\":") : put("\": ");
    m_afterKey = true;
}

void JsonTextWriter::integer(qint64 value)
{
    startElement();
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    put(digits, std::size_t(written.ptr - digits));
}

void JsonTextWriter::number(double value)
{
    // Qt's JSON value of a whole double within what a double holds exactly
    // (up to 2^53 either way) is an integer, which it writes as one: -1000000,
    // not -1e+06, and -0 as 0.
    constexpr double kLargestExact = 9007199254740992.0; // 2^53
    if (value >= -kLargestExact && value <= kLargestExact && std::trunc(value) == value)
        integer(qint64(value));
    else
        doubleValue(value);
}

void JsonTextWriter::doubleValue(double value)
{
    startElement();
    // Not a number and the infinities have no JSON form; Qt writes null.
    if (std::isfinite(value))
    {
        const QByteArray digits = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        put(digits.constData(), std::size_t(digits.size()));
    }
    else
        put("null");
}

void JsonTextWriter::boolean(bool value)
{
    startElement();
    value ? put("true") : put("false");
}

void JsonTextWriter::string(QStringView text)
{
    startElement();
    put('"');
    escaped(text);
    put('"');
}

void JsonTextWriter::string(QLatin1StringView text)
{
    string(QStringView(QString(text)));
}

// Qt's escaping: the quote, the backslash and the control characters
// escaped (by their short forms where JSON has one), the rest as UTF-8;
// U+FEFF, which Qt's reader drops at the start of a string, as its escape.
// Where Qt writes a surrogate without its other half as its escape
// (\ud800), which no reader takes (the parse refuses it), the unit is
// written as the escape of U+FFFD, as a conversion to UTF-8 would have it.
void JsonTextWriter::escaped(QStringView text)
{
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                put(char(u));
                continue;
            }
            switch (u) {
            case '"':
                put("\\\"");
                break;
            case '\\':
                put("\\\\");
                break;
            case 0x8:
                put("\\b");
                break;
            case 0xc:
                put("\\f");
                break;
            case 0xa:
                put("\\n");
                break;
            case 0xd:
                put("\\r");
                break;
            case 0x9:
                put("\\t");
                break;
            default:
                unitEscape(u);
            }
        } else if (u < 0x800) {
            const char bytes[] = {char(0xc0 | (u >> 6)), char(0x80 | (u & 0x3f))};
            put(bytes, 2);
        } else if (isHighSurrogate(u) && unit != end && isLowSurrogate(*unit)) {
            const char32_t point = 0x10000 + ((char32_t(u) - 0xd800) << 10) + (char32_t(*unit++) - 0xdc00);
            const char bytes[] = {char(0xf0 | (point >> 18)), char(0x80 | ((point >> 12) & 0x3f)),
                                  char(0x80 | ((point >> 6) & 0x3f)), char(0x80 | (point & 0x3f))};
            put(bytes, 4);
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            put("\\ufffd");
        } else if (u == 0xfeff) {
            unitEscape(u);
        } else {
            const char bytes[] = {char(0xe0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3f)), char(0x80 | (u & 0x3f))};
            put(bytes, 3);
        }
    }
}

// Qt's JSON values are CBOR values underneath: read as such, a member's
// value needs no conversion of its own, and a whole number kept as an
// integer is told from a double (Qt writes the two apart).
template<class Cbor> void JsonTextWriter::cborValue(const Cbor& value)
{
    switch (value.type()) {
    case QCborValue::False:
        boolean(false);
        break;
    case QCborValue::True:
        boolean(true);
        break;
    case QCborValue::Integer:
        integer(value.toInteger());
        break;
    case QCborValue::Double:
        doubleValue(value.toDouble());
        break;
    case QCborValue::String:
        string(QStringView(value.toString()));
        break;
    case QCborValue::Array:
        cborArray(value.toArray());
        break;
    case QCborValue::Map:
        cborMap(value.toMap());
        break;
    default:
        startElement();
        put("null");
        break;
    }
}

void JsonTextWriter::cborMap(const QCborMap& map)
{
    beginObject();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        key(QStringView(it.key().toString()));
        cborValue(it.value());
    }
    endObject();
}

void JsonTextWriter::cborArray(const QCborArray& array)
{
    beginArray();
    for (const QCborValueConstRef element : array)
        cborValue(element);
    endArray();
}

void JsonTextWriter::value(const QJsonValue& value)
{
    cborValue(QCborValue::fromJsonValue(value));
}

void JsonTextWriter::object(const QJsonObject& object)
{
    cborMap(QCborMap::fromJsonObject(object));
}

void JsonTextWriter::array(const QJsonArray& array)
{
    cborArray(QCborArray::fromJsonArray(array));
}

// An object of own members (each(writeMember) calls writeMember(name,
// writeValue) for each, in the order of their names) with the added members
// merged in by name, an added member in place of an own one of its name.
template<class EachOwn>
void JsonTextWriter::mergedObject(const EachOwn& each, std::initializer_list<QLatin1StringView> added,
                                  const std::function<void(std::size_t)>& writeAdded)
{
    beginObject();
    auto next = added.begin();
    const auto writeNext = [&] {
        key(*next);
        writeAdded(std::size_t(next - added.begin()));
        ++next;
    };
    each([&](auto name, const auto& writeValue) {
        while (next != added.end() && name.compare(*next) > 0)
            writeNext();
        if (next != added.end() && name.compare(*next) == 0)
            return;
        key(name);
        writeValue();
    });
    while (next != added.end())
        writeNext();
    endObject();
}

void JsonTextWriter::objectWith(const QJsonObject& object, std::initializer_list<QLatin1StringView> added,
                                const std::function<void(std::size_t)>& writeAdded)
{
    const QCborMap map = QCborMap::fromJsonObject(object);
    mergedObject(
        [&](const auto& writeMember) {
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                const QString name = it.key().toString();
                writeMember(QStringView(name), [&] { cborValue(it.value()); });
            }
        },
        added, writeAdded);
}

void JsonTextWriter::objectWith(std::initializer_list<QLatin1StringView> own,
                                const std::function<void(std::size_t)>& writeOwn,
                                std::initializer_list<QLatin1StringView> added,
                                const std::function<void(std::size_t)>& writeAdded)
{
    mergedObject(
        [&](const auto& writeMember) {
            for (auto name = own.begin(); name != own.end(); ++name)
                writeMember(*name, [&] { writeOwn(std::size_t(name - own.begin())); });
        },
        added, writeAdded);
}

QByteArray JsonTextWriter::take()
{
    if (!m_compact && m_size > 0)
        put('\n');
    m_text.truncate(qsizetype(m_size));
    m_size = 0;
    return std::move(m_text);
}

QByteArray jsonDocumentText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    if (document.isNull())
        return QByteArray();
    JsonTextWriter writer(format);
    if (document.isArray())
        writer.array(document.array());
    else
        writer.object(document.object());
    return writer.take();
}
