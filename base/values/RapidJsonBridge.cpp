#include "base/values/RapidJsonBridge.h"

#include "base/values/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <utf8.h>

namespace {

// The bytes of a text as rapidjson's MemoryStream reads them (a zero past
// the end, offsets from the start): a type of its own, so that white space
// is passed over by the loop below rather than character by character
// through the stream.
struct TextStream : rapidjson::MemoryStream
{
    using rapidjson::MemoryStream::MemoryStream;
};

} // namespace

namespace rapidjson {

// Indented files are mostly runs of spaces: eight at a time, then one by one.
template<> inline void SkipWhitespace(TextStream& is)
{
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ull;
    const char* at = is.src_;
    const char* const end = is.end_;
    while (at != end) {
        std::uint64_t eight = 0;
        if (end - at >= 8 && (std::memcpy(&eight, at, 8), eight == kEightSpaces)) {
            at += 8;
            continue;
        }
        if (*at != ' ' && *at != '\n' && *at != '\r' && *at != '\t')
            break;
        ++at;
    }
    is.src_ = at;
}

// A string's run of plain bytes (no quote, backslash or control character)
// goes to the reader's stack in one copy rather than byte by byte; the reader
// goes on at the first byte that needs it, or at the end of the text. Bytes
// from 0x80 up are plain: the quick parse leaves their check to its handler.
template<>
template<>
inline void GenericReader<UTF8<>, UTF8<>, CrtAllocator>::ScanCopyUnescapedString(
    TextStream& is, GenericReader<UTF8<>, UTF8<>, CrtAllocator>::StackStream<char>& os)
{
    const char* const begin = is.src_;
    const char* const end = is.end_;
    const char* at = begin;
    // Eight bytes at a time while none of them is a quote, a backslash or
    // below 0x20 (each test exact for the word as a whole).
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; };
    while (end - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        if (hasZeroByte(word ^ (kOnes * '"')) || hasZeroByte(word ^ (kOnes * '\\')) ||
            ((word - kOnes * 0x20) & ~word & kHighs) != 0)
            break;
        at += 8;
    }
    while (at != end) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (c == '"' || c == '\\' || c < 0x20)
            break;
        ++at;
    }
    if (at != begin) {
        const auto length = static_cast<SizeType>(at - begin);
        std::memcpy(os.Push(length), begin, length);
        is.src_ = at;
    }
}

} // namespace rapidjson

namespace {

// depth: the number of arrays and objects around the value.
NeutralJson convert(const rapidjson::Value& value, int depth)
{
    if ((value.IsArray() || value.IsObject()) && depth >= kMaxNeutralJsonDepth) {
        throw std::runtime_error("JSON nested deeper than " + std::to_string(kMaxNeutralJsonDepth) +
                                 " levels");
    }
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return NeutralJson();
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return NeutralJson::makeBool(value.GetBool());
    case rapidjson::kNumberType:
        if (value.IsInt64()) {
            return NeutralJson::makeInteger(value.GetInt64());
        }
        if (value.IsUint64()) {
            // Beyond int64: keep the magnitude; no reader takes it as an integer.
            return NeutralJson::makeNumber(static_cast<double>(value.GetUint64()));
        }
        return NeutralJson::makeNumber(value.GetDouble());
    case rapidjson::kStringType:
        return NeutralJson::makeString(std::string(value.GetString(), value.GetStringLength()));
    case rapidjson::kArrayType: {
        NeutralJson array = NeutralJson::makeArray();
        for (const rapidjson::Value& element : value.GetArray()) {
            array.append(convert(element, depth + 1));
        }
        return array;
    }
    case rapidjson::kObjectType: {
        NeutralJson object = NeutralJson::makeObject();
        for (const auto& member : value.GetObject()) {
            object.set(std::string(member.name.GetString(), member.name.GetStringLength()),
                       convert(member.value, depth + 1));
        }
        return object;
    }
    }
    return NeutralJson();
}

// The token of a JSON number with a fraction or an exponent, read as a
// double; false when the double range cannot hold it.
bool readDecimalToken(std::string_view token, double& value)
{
    std::size_t pos = 0;
    const bool negative = token[pos] == '-';
    if (negative)
        ++pos;
    // The decimal exponent of the first significant digit, relative to the
    // written exponent.
    long leading = 0;
    bool significant = false;
    long integerDigits = 0;
    for (; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos, ++integerDigits) {
        if (!significant && token[pos] != '0') {
            significant = true;
            leading = -integerDigits;
        }
    }
    if (pos < token.size() && token[pos] == '.') {
        long fractionDigits = 0;
        for (++pos; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos) {
            ++fractionDigits;
            if (!significant && token[pos] != '0') {
                significant = true;
                leading = -(integerDigits + fractionDigits);
            }
        }
    }
    if (significant)
        leading += integerDigits - 1;
    long exponent = 0;
    if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
        ++pos;
        const bool exponentNegative = pos < token.size() && token[pos] == '-';
        if (pos < token.size() && (token[pos] == '-' || token[pos] == '+'))
            ++pos;
        // Far beyond any double's exponent, and far from overflowing a long.
        constexpr long kSaturated = 1000000;
        for (; pos < token.size(); ++pos)
            exponent = std::min(kSaturated, exponent * 10 + (token[pos] - '0'));
        if (exponentNegative)
            exponent = -exponent;
    }
    if (!significant) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    // The largest double is 1.8e308, the smallest above zero 4.9e-324.
    const long magnitude = leading + exponent;
    if (magnitude > std::numeric_limits<double>::max_exponent10 || magnitude < -324)
        return false;
    const char* end = token.data() + token.size();
    const std::from_chars_result read = std::from_chars(token.data(), end, value, std::chars_format::general);
    return read.ec == std::errc() && read.ptr == end && std::isfinite(value);
}

// Builds the document from the reader's events as the document's own parse
// does, with the checks parseJsonText describes. Numbers arrive as their
// tokens (kParseNumbersAsStringsFlag).
class GuardedDocumentHandler
{
public:
    // Arrays and objects nested deeper than maxDepth stop the parse.
    GuardedDocumentHandler(rapidjson::Document& document, int maxDepth)
        : m_document(document)
        , m_maxDepth(maxDepth)
    {}

    // Why the handler stopped the parse (kParseErrorNone while it has not).
    rapidjson::ParseErrorCode refusal() const { return m_refusal; }

    bool Null() { return m_document.Null(); }
    bool Bool(bool value) { return m_document.Bool(value); }
    bool Int(int value) { return m_document.Int(value); }
    bool Uint(unsigned value) { return m_document.Uint(value); }
    bool Int64(int64_t value) { return m_document.Int64(value); }
    bool Uint64(uint64_t value) { return m_document.Uint64(value); }
    bool Double(double value)
    {
        return std::isfinite(value) ? m_document.Double(value) : refuse(rapidjson::kParseErrorNumberTooBig);
    }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const std::string_view token(text, length);
        const char* end = text + length;
        if (token.find_first_of(".eE") == std::string_view::npos) {
            // An integer: int64 when negative, uint64 otherwise, as the
            // document's own parse keeps it; beyond 64 bits a double.
            if (token[0] == '-') {
                int64_t value = 0;
                const std::from_chars_result read = std::from_chars(text, end, value);
                if (read.ec == std::errc() && read.ptr == end)
                    return m_document.Int64(value);
            } else {
                uint64_t value = 0;
                const std::from_chars_result read = std::from_chars(text, end, value);
                if (read.ec == std::errc() && read.ptr == end)
                    return m_document.Uint64(value);
            }
        }
        double value = 0.0;
        if (!readDecimalToken(token, value))
            return refuse(rapidjson::kParseErrorNumberTooBig);
        return m_document.Double(value);
    }

    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        return wellFormed(text, length) ? m_document.String(text, length, copy)
                                        : refuse(rapidjson::kParseErrorStringInvalidEncoding);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy)
    {
        return wellFormed(text, length) ? m_document.Key(text, length, copy)
                                        : refuse(rapidjson::kParseErrorStringInvalidEncoding);
    }

    bool StartObject() { return enter() && m_document.StartObject(); }
    bool EndObject(rapidjson::SizeType members)
    {
        --m_depth;
        return m_document.EndObject(members);
    }
    bool StartArray() { return enter() && m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements)
    {
        --m_depth;
        return m_document.EndArray(elements);
    }

private:
    bool refuse(rapidjson::ParseErrorCode why)
    {
        m_refusal = why;
        return false;
    }

    bool enter()
    {
        if (++m_depth > m_maxDepth)
            return refuse(rapidjson::kParseErrorTermination);
        return true;
    }

    // The reader validates the raw bytes; this also catches the UTF-8 that a
    // \u escape of a lone low surrogate turns into.
    static bool wellFormed(const char* text, rapidjson::SizeType length)
    {
        // Most keys and texts are ASCII, which is well-formed as it is.
        const char* end = text + length;
        const char* first = firstNonAscii(text, end);
        return first == end || utf8::find_invalid(first, end) == end;
    }

    rapidjson::Document& m_document;
    const int m_maxDepth;
    int m_depth = 0;
    rapidjson::ParseErrorCode m_refusal = rapidjson::kParseErrorNone;
};

// The parse that decides: iterative, so that nesting costs no stack, with the
// reader validating the raw bytes of every string where they stand (its error
// offsets are the ones reported).
constexpr unsigned kGuardedParseFlags = rapidjson::kParseIterativeFlag |
                                        rapidjson::kParseNumbersAsStringsFlag |
                                        rapidjson::kParseValidateEncodingFlag;

// The quick parse tried first: recursive (markedly quicker than the
// iterative state machine), its depth, and with it the stack it takes,
// bounded far below a thread's stack; the encoding is checked by the handler
// alone. The handler's check of the decoded text refuses whatever the
// reader's check would (bytes that are not UTF-8 stay as they are in the
// decoded text, and an escape adds whole characters only), so a document it
// accepts is the one the guarded parse builds. Whatever it refuses, or
// nests deeper than it goes, is parsed again the guarded way, which gives
// the answer and its error and offset.
constexpr unsigned kQuickParseFlags = rapidjson::kParseNumbersAsStringsFlag;
constexpr int kQuickParseDepth = 64;

template<unsigned Flags>
rapidjson::ParseResult parseInto(rapidjson::Document& document, const char* text, std::size_t size,
                                 int maxDepth)
{
    TextStream stream(text, size);
    rapidjson::Reader reader;
    GuardedDocumentHandler handler(document, maxDepth);
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document&) {
        result = reader.Parse<Flags>(stream, handler);
        if (result.IsError() && handler.refusal() != rapidjson::kParseErrorNone)
            result.Set(handler.refusal(), result.Offset());
        // The reader takes a zero byte for the end of the text: one after the
        // root value is something after it like any other, refused where it
        // stands.
        if (!result.IsError() && stream.Tell() < size)
            result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
        return !result.IsError();
    };
    document.Populate(generate);
    return result;
}

// Objects with more members than this have their names sorted to find a
// repeat; smaller ones compare each pair.
constexpr rapidjson::SizeType kPairwiseMembers = 16;

bool sameName(const rapidjson::Value& a, const rapidjson::Value& b)
{
    return a.GetStringLength() == b.GetStringLength() &&
           std::memcmp(a.GetString(), b.GetString(), a.GetStringLength()) == 0;
}

bool objectRepeatsAName(const rapidjson::Value& object)
{
    const rapidjson::SizeType count = object.MemberCount();
    const auto members = object.MemberBegin();
    if (count <= kPairwiseMembers) {
        for (rapidjson::SizeType i = 1; i < count; ++i) {
            for (rapidjson::SizeType j = 0; j < i; ++j) {
                if (sameName(members[i].name, members[j].name))
                    return true;
            }
        }
        return false;
    }
    std::vector<std::string_view> names;
    names.reserve(count);
    for (const auto& member : object.GetObject())
        names.emplace_back(member.name.GetString(), member.name.GetStringLength());
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

// Whether an object anywhere in the document names a member twice. The walk
// keeps its own stack: documents nest as deep as the parse lets them.
bool repeatsAName(const rapidjson::Value& root)
{
    std::vector<const rapidjson::Value*> open{&root};
    while (!open.empty()) {
        const rapidjson::Value& value = *open.back();
        open.pop_back();
        if (value.IsObject()) {
            if (objectRepeatsAName(value))
                return true;
            for (const auto& member : value.GetObject()) {
                if (member.value.IsObject() || member.value.IsArray())
                    open.push_back(&member.value);
            }
        } else if (value.IsArray()) {
            for (const rapidjson::Value& element : value.GetArray()) {
                if (element.IsObject() || element.IsArray())
                    open.push_back(&element);
            }
        }
    }
    return false;
}

// Stops the parse at the first name an object already holds: read only to
// say where a text the document walk refused repeats a name.
class RepeatedNameFinder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RepeatedNameFinder>
{
public:
    bool StartObject()
    {
        m_objects.emplace_back();
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        return m_objects.back().emplace(text, length).second;
    }
    bool EndObject(rapidjson::SizeType)
    {
        m_objects.pop_back();
        return true;
    }

private:
    std::vector<std::set<std::string>> m_objects;
};

// Where the first repeated name opens (its quote) in a text that parses.
std::size_t repeatedNameOffset(const char* text, std::size_t size)
{
    TextStream stream(text, size);
    rapidjson::Reader reader;
    RepeatedNameFinder finder;
    const rapidjson::ParseResult result = reader.Parse<kGuardedParseFlags>(stream, finder);
    if (!result.IsError() || result.Offset() == 0 || result.Offset() > size)
        return 0;
    // The parse stops just behind the name's closing quote. The name holds
    // no quote but escaped ones, each behind an odd run of backslashes.
    const std::size_t closing = result.Offset() - 1;
    for (std::size_t quote = closing; quote-- > 0;) {
        if (text[quote] != '"')
            continue;
        std::size_t backslashes = 0;
        while (backslashes < quote && text[quote - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
    }
    return 0;
}

// A document with an object that names a member twice is refused: a
// reader that looks a member up would take the first or the last, and the
// two programs' readers differ.
rapidjson::ParseResult refuseRepeatedNames(rapidjson::Document& document, const char* text, std::size_t size,
                                           const rapidjson::ParseResult& parsed)
{
    if (!repeatsAName(document))
        return parsed;
    document.SetNull();
    return rapidjson::ParseResult(kParseErrorMemberNamedTwice, repeatedNameOffset(text, size));
}

} // namespace

rapidjson::ParseResult parseJsonText(rapidjson::Document& document, const char* text, std::size_t size)
{
    if (size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        text += 3;
        size -= 3;
    }
    if (const rapidjson::ParseResult quick =
            parseInto<kQuickParseFlags>(document, text, size, kQuickParseDepth);
        !quick.IsError())
        return refuseRepeatedNames(document, text, size, quick);
    rapidjson::ParseResult result =
        parseInto<kGuardedParseFlags>(document, text, size, kMaxNeutralJsonDepth);
    if (result.IsError()) {
        document.SetNull();
        // The reader stops at a raw control character of a string with the
        // code of an invalid escape (an escape's offset is its backslash),
        // at a NUL with that of a string the text ends in.
        const bool stringError = result.Code() == rapidjson::kParseErrorStringEscapeInvalid ||
                                 result.Code() == rapidjson::kParseErrorStringMissQuotationMark;
        if (stringError && result.Offset() < size && static_cast<unsigned char>(text[result.Offset()]) < 0x20)
            result.Set(kParseErrorControlCharacterInString, result.Offset());
        return result;
    }
    return refuseRepeatedNames(document, text, size, result);
}

NeutralJson toNeutralJson(const rapidjson::Value& value)
{
    return convert(value, 0);
}

namespace {

rapidjson::Value makeRapidJson(const NeutralJson& source, rapidjson::Value::AllocatorType& allocator)
{
    rapidjson::Value value;
    switch (source.kind()) {
    case NeutralJson::Kind::Null:
        break;
    case NeutralJson::Kind::Bool:
        value.SetBool(source.toBool());
        break;
    case NeutralJson::Kind::Number:
        if (source.isIntegral() && source.toNumber() >= -9.2e18 && source.toNumber() <= 9.2e18) {
            value.SetInt64(static_cast<int64_t>(source.toNumber()));
        } else {
            value.SetDouble(source.toNumber());
        }
        break;
    case NeutralJson::Kind::String:
        value.SetString(source.toString().data(), static_cast<rapidjson::SizeType>(source.toString().size()),
                        allocator);
        break;
    case NeutralJson::Kind::Array:
        value.SetArray();
        for (std::size_t i = 0; i < source.size(); ++i) {
            value.PushBack(makeRapidJson(source.at(i), allocator), allocator);
        }
        break;
    case NeutralJson::Kind::Object:
        value.SetObject();
        for (std::size_t i = 0; i < source.size(); ++i) {
            const std::string& key = source.keys()[i];
            rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
            value.AddMember(name, makeRapidJson(source.at(i), allocator), allocator);
        }
        break;
    }
    return value;
}

} // namespace

void writeNeutralJson(const NeutralJson& source, rapidjson::Value& target,
                      rapidjson::Value::AllocatorType& allocator)
{
    if (!source.isObject() || !target.IsObject()) {
        target = makeRapidJson(source, allocator);
        return;
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string& key = source.keys()[i];
        rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        const auto existing = target.FindMember(name);
        if (existing != target.MemberEnd()) {
            existing->value = makeRapidJson(source.at(i), allocator);
        } else {
            target.AddMember(name, makeRapidJson(source.at(i), allocator), allocator);
        }
    }
}
