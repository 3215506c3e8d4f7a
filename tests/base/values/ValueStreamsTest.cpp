#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "base/values/NeutralJson.h"
#include "base/values/RapidJsonBridge.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

TEST(LittleEndian, WritesLeastSignificantByteFirst)
{
    std::vector<uint8_t> bytes;
    LittleEndianWriter writer(bytes);
    writer.writeUInt8(0x81);
    writer.writeUInt16(0x1234);
    writer.writeInt32(-2);
    writer.writeUInt32(0xa1b2c3d4u);
    writer.writeDouble(1.0);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x81, 0x34, 0x12, 0xfe, 0xff, 0xff, 0xff, 0xd4, 0xc3, 0xb2, 0xa1,
                                           0, 0, 0, 0, 0, 0, 0xf0, 0x3f}));

    LittleEndianReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.readUInt8(), 0x81);
    EXPECT_EQ(reader.readUInt16(), 0x1234);
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readUInt32(), 0xa1b2c3d4u);
    EXPECT_EQ(reader.readDouble(), 1.0);
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(LittleEndian, ShortReadThrowsAndDoesNotMove)
{
    const std::vector<uint8_t> bytes{1, 2, 3};
    LittleEndianReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.readUInt16(), 0x0201);
    EXPECT_THROW(reader.readUInt16(), std::runtime_error);
    EXPECT_EQ(reader.position(), 2u);
    EXPECT_THROW(reader.readDouble(), std::runtime_error);
    EXPECT_EQ(reader.readUInt8(), 3);
    EXPECT_THROW(reader.readUInt8(), std::runtime_error);

    LittleEndianReader empty(nullptr, 5);
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_THROW(empty.readUInt8(), std::runtime_error);
}

TEST(NeutralJson, ObjectsKeepMemberOrderAndReplaceInPlace)
{
    NeutralJson object;
    object.set("b", NeutralJson::makeInteger(1));
    object.set("a", NeutralJson::makeString("x"));
    object.set("b", NeutralJson::makeBool(true));
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(object.find("b")->isBool());
    EXPECT_EQ(object.find("missing"), nullptr);
    EXPECT_EQ(NeutralJson::makeArray().find("a"), nullptr);
}

TEST(NeutralJson, IntegerKinds)
{
    struct Case
    {
        NeutralJson value;
        bool whole;
        bool strict;
    };
    const Case cases[] = {
        {NeutralJson::makeInteger(50), true, true},
        {NeutralJson::makeNumber(50.0), true, false},
        {NeutralJson::makeNumber(12.5), false, false},
        {NeutralJson::makeInteger(3000000000LL), false, false},
        {NeutralJson::makeInteger(-2147483648LL), true, true},
        {NeutralJson::makeNumber(3e10), false, false},
        {NeutralJson::makeString("5"), false, false},
        {NeutralJson(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.isWholeInt32(), c.whole);
        EXPECT_EQ(c.value.isStrictInt32(), c.strict);
    }
}

TEST(RapidJsonBridge, RoundTripsEveryKind)
{
    const char* text = R"({"n": null, "t": true, "f": false, "i": -7, "big": 18446744073709551615,
                           "d": 2.5, "s": "h\u00e9", "a": [1, [2], {}], "o": {"k": "v"}})";
    rapidjson::Document source;
    ASSERT_TRUE(parseJsonText(source, text, std::strlen(text)));
    const NeutralJson neutral = toNeutralJson(source);
    EXPECT_TRUE(neutral.find("n")->isNull());
    EXPECT_TRUE(neutral.find("t")->toBool());
    EXPECT_FALSE(neutral.find("f")->toBool());
    EXPECT_TRUE(neutral.find("i")->isStrictInt32());
    EXPECT_FALSE(neutral.find("big")->isWholeInt32());
    EXPECT_FALSE(neutral.find("d")->isIntegral());
    EXPECT_EQ(neutral.find("s")->toString(), "h\xc3\xa9");
    EXPECT_EQ(neutral.find("a")->size(), 3u);

    rapidjson::Document target;
    writeNeutralJson(neutral, target, target.GetAllocator());
    EXPECT_TRUE(target["i"].IsInt());
    EXPECT_TRUE(target["d"].IsDouble());
    EXPECT_EQ(toNeutralJson(target), neutral);
}

std::string nested(int levels, const char* open, const char* inner, const char* close)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

TEST(RapidJsonBridge, RefusesNestingDeeperThanTheLimit)
{
    struct Case
    {
        const char* name;
        int levels;
        const char* open;
        const char* inner;
        const char* close;
        bool accepted;
    };
    const Case cases[] = {
        {"arrays at the limit", kMaxNeutralJsonDepth, "[", "1", "]", true},
        {"objects at the limit", kMaxNeutralJsonDepth, "{\"k\":", "2", "}", true},
        {"arrays one beyond", kMaxNeutralJsonDepth + 1, "[", "", "]", false},
        {"objects one beyond", kMaxNeutralJsonDepth + 1, "{\"k\":", "{}", "}", false},
        // What crashed the converter by exhausting the stack.
        {"sixteen thousand arrays", 16000, "[", "", "]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = nested(c.levels, c.open, c.inner, c.close);
        rapidjson::Document document;
        const rapidjson::ParseResult parsed = parseJsonText(document, text.data(), text.size());
        ASSERT_EQ(static_cast<bool>(parsed), c.accepted);
        if (c.accepted) {
            const NeutralJson tree = toNeutralJson(document);
            const NeutralJson copy = tree;
            EXPECT_EQ(copy, tree);
        } else {
            EXPECT_TRUE(document.IsNull());
        }
    }
    // A document deeper than the limit that was built by another parse is
    // still refused by the conversion.
    const std::string deep = nested(kMaxNeutralJsonDepth + 1, "[", "", "]");
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(deep.c_str(), deep.size());
    ASSERT_FALSE(document.HasParseError());
    EXPECT_THROW(toNeutralJson(document), std::runtime_error);
}

TEST(RapidJsonBridge, ParsesNumbersWithFullPrecision)
{
    // The default parse reads this one unit in the last place off.
    const std::string text = "[0.9868011474609375, 1.2345678901234567e-300]";
    rapidjson::Document document;
    ASSERT_TRUE(parseJsonText(document, text.data(), text.size()));
    EXPECT_EQ(document[0].GetDouble(), 0.9868011474609375);
    EXPECT_EQ(document[1].GetDouble(), 1.2345678901234567e-300);
}

TEST(RapidJsonBridge, NumbersTheDoubleRangeCannotHoldAreRefused)
{
    struct Case
    {
        const char* text;
        bool accepted;
        double value; // when accepted
    };
    const Case cases[] = {
        // A significand of zeros reads as zero whatever its exponent (the
        // library's own conversion made 2.2e307 of this one).
        {"[0E233]", true, 0.0},
        {"[-0.000e-99999]", true, -0.0},
        {"[4.9406564584124654e-324]", true, 4.9406564584124654e-324},
        {"[2.2250738585072014e-308]", true, 2.2250738585072014e-308},
        {"[1.7976931348623157e308]", true, 1.7976931348623157e308},
        {"[-1.7976931348623157E+308]", true, -1.7976931348623157e308},
        {"[0.000001e310]", true, 1e304},
        // Beyond the largest double.
        {"[94500000000000001e300]", false, 0},
        {"[1.8e308]", false, 0},
        {"[-1e400]", false, 0},
        // Below the smallest double: nothing but zero could hold them.
        {"[116e-326]", false, 0},
        {"[2e-324]", false, 0},
        {"[0.9223372040000000000000000000000000000000000e-360]", false, 0},
        {"[1e-2147483648]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rapidjson::Document document;
        const rapidjson::ParseResult parsed = parseJsonText(document, c.text, std::strlen(c.text));
        ASSERT_EQ(static_cast<bool>(parsed), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(parsed.Code(), rapidjson::kParseErrorNumberTooBig);
            continue;
        }
        ASSERT_TRUE(document[0].IsDouble());
        EXPECT_EQ(document[0].GetDouble(), c.value);
        EXPECT_EQ(std::signbit(document[0].GetDouble()), std::signbit(c.value));
    }
}

TEST(RapidJsonBridge, IntegersKeepTheirKinds)
{
    const std::string text = "[-9223372036854775808, 18446744073709551615, 18446744073709551616, -0, 7]";
    rapidjson::Document document;
    ASSERT_TRUE(parseJsonText(document, text.data(), text.size()));
    EXPECT_EQ(document[0].GetInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(document[1].GetUint64(), std::numeric_limits<uint64_t>::max());
    ASSERT_TRUE(document[2].IsDouble());
    EXPECT_EQ(document[2].GetDouble(), 18446744073709551616.0);
    EXPECT_TRUE(document[3].IsInt());
    EXPECT_EQ(document[3].GetInt(), 0);
    EXPECT_TRUE(document[4].IsInt());
    EXPECT_TRUE(document[4].IsUint());
}

TEST(RapidJsonBridge, TextMustBeWellFormedUtf8)
{
    struct Case
    {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"[\"h\xC3\xA9\", \"\\ud83d\\ude00\"]", true},
        {"\xEF\xBB\xBF{\"k\": 1}", true},
        // A stray continuation byte, in a value and in a key.
        {"[\"\xbf\"]", false},
        {"{\"\xbf\": 1}", false},
        // An overlong form, an encoded surrogate, a lone escaped surrogate.
        {"[\"\xC0\xAF\"]", false},
        {"[\"\xED\xA0\x80\"]", false},
        {"[\"\\udc00\"]", false},
        {"[\"\\ud800\"]", false},
        // Half a byte-order mark.
        {"\xEF{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rapidjson::Document document;
        EXPECT_EQ(static_cast<bool>(parseJsonText(document, c.text.data(), c.text.size())), c.accepted);
    }
}

// A refused text reports where the guarded parse refused it, whichever way
// the parse went first: raw bytes that are not UTF-8 are reported where they
// stand, a lone escaped surrogate and a number beyond the doubles after
// their token, and faults deeper than a few dozen levels as at any depth.
TEST(RapidJsonBridge, RefusalsKeepTheirCodeAndOffset)
{
    const auto nestedIn = [](int levels, const char* open, const char* inner) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += open;
        return text + inner;
    };
    struct Case
    {
        std::string text;
        rapidjson::ParseErrorCode code;
        std::size_t offset;
    };
    const Case cases[] = {
        {"[\"ok\", \"\xbf\"]", rapidjson::kParseErrorStringInvalidEncoding, 8},
        {"{\"k\xC0\xAF\": 1}", rapidjson::kParseErrorStringInvalidEncoding, 3},
        {"{\"a\": \"\\udc00\"}", rapidjson::kParseErrorStringInvalidEncoding, 14},
        {"[\"x\", 1e400]", rapidjson::kParseErrorNumberTooBig, 6},
        {"[1, 2", rapidjson::kParseErrorArrayMissCommaOrSquareBracket, 5},
        {"{\"a\": \"x\ty\"}", kParseErrorControlCharacterInString, 8},
        {"{\"a\rb\": 1}", kParseErrorControlCharacterInString, 3},
        {std::string("[\"x\0\"]", 6), kParseErrorControlCharacterInString, 3},
        {"[\"x\\q\"]", rapidjson::kParseErrorStringEscapeInvalid, 3},
        {"[\"x", rapidjson::kParseErrorStringMissQuotationMark, 3},
        {"{} x", rapidjson::kParseErrorDocumentRootNotSingular, 3},
        // A zero byte ends no text: after the root it is refused as anything
        // else there, in the quick parse and the guarded one alike.
        {std::string("123\0", 4), rapidjson::kParseErrorDocumentRootNotSingular, 3},
        {std::string("{\"a\":1}\0{\"b\":2} junk", 20), rapidjson::kParseErrorDocumentRootNotSingular, 7},
        {std::string("[1] \n\0", 6), rapidjson::kParseErrorDocumentRootNotSingular, 5},
        {nestedIn(100, "[", "") + std::string(100, ']') + std::string(1, '\0'),
         rapidjson::kParseErrorDocumentRootNotSingular, 200},
        {std::string("\0{}", 3), rapidjson::kParseErrorDocumentEmpty, 0},
        {std::string("[1,\0]", 5), rapidjson::kParseErrorValueInvalid, 3},
        {nestedIn(100, "[", "x"), rapidjson::kParseErrorValueInvalid, 100},
        {nestedIn(200, "{\"k\":", "\"\\ud800\"}"), rapidjson::kParseErrorStringUnicodeSurrogateInvalid, 1001},
        {nestedIn(kMaxNeutralJsonDepth + 1, "[", ""), rapidjson::kParseErrorTermination, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        rapidjson::Document document;
        const rapidjson::ParseResult parsed = parseJsonText(document, c.text.data(), c.text.size());
        EXPECT_EQ(parsed.Code(), c.code);
        EXPECT_EQ(parsed.Offset(), c.offset);
        EXPECT_TRUE(document.IsNull());
    }
}

// The text accepted or refused (with the code and offset) as rapidjson's
// own parse takes it, and read into the same document; but a raw control
// character in a string, which that parse calls an invalid escape (a NUL
// one that ends the text), is refused as what it is, where it stands.
void expectReadAsTheDocumentsOwnParse(const std::string& text)
{
    rapidjson::Document expected;
    expected.Parse(text.data(), text.size());
    rapidjson::Document document;
    const rapidjson::ParseResult parsed = parseJsonText(document, text.data(), text.size());
    const std::size_t at = expected.GetErrorOffset();
    const bool rawControl = (expected.GetParseError() == rapidjson::kParseErrorStringEscapeInvalid ||
                             expected.GetParseError() == rapidjson::kParseErrorStringMissQuotationMark) &&
                            at < text.size() && static_cast<unsigned char>(text[at]) < 0x20;
    EXPECT_EQ(parsed.Code(), rawControl ? kParseErrorControlCharacterInString : expected.GetParseError());
    EXPECT_EQ(parsed.Offset(), expected.GetErrorOffset());
    if (!expected.HasParseError()) {
        EXPECT_TRUE(document == expected);
    }
}

// White space of any length and mix, wherever it may stand or where it is
// cut off by the end of the text (or followed by bytes that are not white
// space): accepted, refused and placed as rapidjson's own parse does.
TEST(RapidJsonBridge, WhiteSpaceRunsReadAsTheDocumentsOwnParseReadsThem)
{
    const std::string patterns[] = {" ", "\t", "\n ", " \r\n\t    "};
    const std::string shapes[] = {"{@\"a\"@:@[1,@2]@}@",    "@[\"x\"@,@{}@]@x", "[1,@", "@", "{}@\v",
                                  std::string("[@\0@1]", 6)};
    for (const std::string& pattern : patterns) {
        for (std::size_t length = 0; length <= 19; ++length) {
            std::string run;
            while (run.size() < length)
                run += pattern;
            run.resize(length);
            for (const std::string& shape : shapes) {
                std::string text;
                for (const char c : shape)
                    text += c == '@' ? run : std::string(1, c);
                SCOPED_TRACE(testing::Message() << "shape " << &shape - shapes << ", run " << length);
                expectReadAsTheDocumentsOwnParse(text);
            }
        }
    }
}

// A string's plain run of any length, broken by whatever ends or interrupts
// it at any place (a quote, an escape, a raw control byte or NUL, a
// character beyond ASCII, the end of the text), in a name and in a value:
// accepted, refused and placed as rapidjson's own parse does.
TEST(RapidJsonBridge, StringsReadAsTheDocumentsOwnParseReadsThem)
{
    const std::string breaks[] = {"",       "\"",     "\\\"",   "\\\\",         "\\n",
                                  "\\/",    "\\u00e9", "\\u0041x", "\\ud83d\\ude00", "\\q",
                                  "\x01",   "\t",      "\x1f",     std::string(1, '\0'), "\xC3\xA9",
                                  "\x7f ~", "\\"};
    const std::string shapes[] = {"[\"@\"]", "{\"@\": 1}", "{\"k\": \"@\", \"@\": [\"@\"]}", "[\"@"};
    const std::string filler = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const std::string& cut : breaks) {
        for (std::size_t before = 0; before <= 19; ++before) {
            for (const std::size_t after : {std::size_t(0), std::size_t(3), std::size_t(11)}) {
                const std::string string = filler.substr(0, before) + cut + filler.substr(before, after);
                for (const std::string& shape : shapes) {
                    std::string text;
                    for (const char c : shape)
                        text += c == '@' ? string : std::string(1, c);
                    SCOPED_TRACE(testing::Message() << "shape " << &shape - shapes << ", break "
                                                    << &cut - breaks << ", at " << before << ", then " << after);
                    expectReadAsTheDocumentsOwnParse(text);
                }
            }
        }
    }
}

// Documents nested beyond the depth the quick parse takes read as any other.
TEST(RapidJsonBridge, DeepDocumentsReadWhole)
{
    for (const int levels : {63, 64, 65, 300}) {
        SCOPED_TRACE(levels);
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "{\"k\": [1, \"t\", ";
        text += "2.5";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        rapidjson::Document document;
        ASSERT_TRUE(parseJsonText(document, text.data(), text.size()));
        const rapidjson::Value* value = &document;
        for (int i = 0; i < levels; ++i) {
            ASSERT_TRUE(value->IsObject());
            const rapidjson::Value& list = (*value)["k"];
            ASSERT_EQ(list.Size(), 3u);
            EXPECT_EQ(list[1].GetString(), std::string("t"));
            value = &list[2];
        }
        EXPECT_EQ(value->GetDouble(), 2.5);
    }
}

} // namespace
