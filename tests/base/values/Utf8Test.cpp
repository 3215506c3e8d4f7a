/*
 * Tests decoding and appending of single UTF-8 code points and the search for the first byte
 * outside ASCII. The decoder is driven step by step through whole strings, each call starting
 * where the last one stopped. The appender is checked by its bytes and by decoding them again, and
 * the search by trying many lengths and positions.
 */
#include "base/values/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one call must return and leave behind. When decoding fails, codePoint is the raw byte and
// next lies one byte further on.
struct Step
{
    bool decoded;
    uint32_t codePoint;
    std::size_t next;
};

struct DecodeCase
{
    const char* name;
    std::string text;
    std::vector<Step> steps;
};

TEST(Utf8, DecodesSequencesAndStepsOverBrokenBytesOneAtATime)
{
    // F4 90 80 80 would be 0x110000, ED A0 80 the surrogate 0xD800, and C0 AF a two-byte form of
    // the slash; all are refused byte by byte. Some literals are split because a hex escape takes
    // in every hex digit that follows: "\x80a" would be read as one escape. The zero byte needs
    // its length given, since the text would otherwise end before it.
    const DecodeCase cases[] = {
        {"ascii", "Az", {{true, 'A', 1}, {true, 'z', 2}}},
        {"two bytes", "\xC3\xA9", {{true, 0xE9, 2}}},
        {"three bytes", "\xE2\x82\xAC", {{true, 0x20AC, 3}}},
        {"four bytes", "\xF0\x9F\x98\x80", {{true, 0x1F600, 4}}},
        {"highest code point", "\xF4\x8F\xBF\xBF", {{true, 0x10FFFF, 4}}},
        {"above the highest code point",
         "\xF4\x90\x80\x80",
         {{false, 0xF4, 1}, {false, 0x90, 2}, {false, 0x80, 3}, {false, 0x80, 4}}},
        {"lead byte 0xF7",
         "\xF7\xBF\xBF\xBF",
         {{false, 0xF7, 1}, {false, 0xBF, 2}, {false, 0xBF, 3}, {false, 0xBF, 4}}},
        {"encoded surrogate", "\xED\xA0\x80", {{false, 0xED, 1}, {false, 0xA0, 2}, {false, 0x80, 3}}},
        {"overlong slash", "\xC0\xAF", {{false, 0xC0, 1}, {false, 0xAF, 2}}},
        {"overlong three-byte form", "\xE0\x80\xAF", {{false, 0xE0, 1}, {false, 0x80, 2}, {false, 0xAF, 3}}},
        {"sequence before a broken one", "\xC3\xA9\xC3", {{true, 0xE9, 2}, {false, 0xC3, 3}}},
        {"stray continuation byte",
         "\x80"
         "a",
         {{false, 0x80, 1}, {true, 'a', 2}}},
        {"lead byte 0xF8", "\xF8", {{false, 0xF8, 1}}},
        {"lead byte 0xFF",
         "\xFF"
         "b",
         {{false, 0xFF, 1}, {true, 'b', 2}}},
        {"cut at the end", "a\xE2\x82", {{true, 'a', 1}, {false, 0xE2, 2}, {false, 0x82, 3}}},
        {"broken by ascii",
         "\xC3"
         "A",
         {{false, 0xC3, 1}, {true, 'A', 2}}},
        {"broken in the last byte",
         "\xF0\x9F\x98"
         "x",
         {{false, 0xF0, 1}, {false, 0x9F, 2}, {false, 0x98, 3}, {true, 'x', 4}}},
        {"zero byte", std::string("\0", 1), {{true, 0, 1}}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t pos = 0;
        for (const Step& step : c.steps) {
            ASSERT_LT(pos, c.text.size());
            // No step expects this start value, so a call that failed to set cp would be noticed,
            // also when it returns false.
            uint32_t cp = 0xDEADu;
            EXPECT_EQ(decodeUtf8At(c.text, pos, cp), step.decoded);
            EXPECT_EQ(cp, step.codePoint);
            EXPECT_EQ(pos, step.next);
        }
        // The steps together must use up the text, with no byte skipped or left over.
        EXPECT_EQ(pos, c.text.size());
    }
}

TEST(Utf8, AppendsTheShortestFormAtEachLengthBoundary)
{
    struct Case
    {
        uint32_t codePoint;
        std::string bytes;
    };
    // The pairs 0x7F and 0x80, 0x7FF and 0x800, and 0xFFFF and 0x10000 stand on either side of a
    // change in length; 0x10FFFF is the highest code point.
    const Case cases[] = {
        {0x00, std::string("\0", 1)},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePoint);
        // Text already in the string must stay in front, and decoding therefore starts at position
        // 1.
        std::string out = "x";
        appendUtf8(out, c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes);
        // What is appended decodes back to the same code point.
        std::size_t pos = 1;
        uint32_t cp = 0;
        EXPECT_TRUE(decodeUtf8At(out, pos, cp));
        EXPECT_EQ(cp, c.codePoint);
        EXPECT_EQ(pos, out.size());
    }
}

TEST(Utf8, RefusesToAppendWhatIsNoCodePoint)
{
    // The first and last surrogate, and the number just above the highest code point.
    for (const uint32_t value : {0xD800u, 0xDFFFu, 0x110000u}) {
        SCOPED_TRACE(value);
        std::string out = "x";
        EXPECT_THROW(appendUtf8(out, value), std::exception);
        // The refusal has to come before any byte is added, so the string is left as it was.
        EXPECT_EQ(out, "x");
    }
}

// The ASCII part ends at the first byte from 0x80 up wherever it stands
// (within a word of eight or in the bytes behind the last whole word), and
// at the end of a text that has none: no byte past the end is looked at.
TEST(Utf8, AsciiPartEndsAtTheFirstHighByte)
{
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz 0123456789\x7f\x01";
    // Lengths 0 to 24 run from no whole word to three words of eight, with each possible number of
    // bytes left behind them.
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string text = ascii.substr(0, length);
        SCOPED_TRACE(testing::Message() << "length " << length);
        // A text without a high byte gives its end pointer, also when the text is empty.
        EXPECT_EQ(firstNonAscii(text.data(), text.data() + length), text.data() + length);
        for (std::size_t at = 0; at < length; ++at) {
            // 0x80 is the lowest byte that must stop the search and 0xFF the highest.
            for (const char high : {'\x80', '\xC3', '\xFF'}) {
                std::string marked = text;
                marked[at] = high;
                // A second high byte at the end makes sure that the first one is reported, even
                // when both fall into the same word.
                if (at + 1 < length)
                    marked[length - 1] = '\xBF';
                SCOPED_TRACE(testing::Message() << "at " << at);
                EXPECT_EQ(firstNonAscii(marked.data(), marked.data() + length) - marked.data(),
                          std::ptrdiff_t(at));
            }
        }
    }
    // The end bounds the scan: a high byte just behind it is not reached.
    const std::string bounded = "abcdefghij\xC3\xA9";
    // The high byte is at index 10, exactly where this range ends, so the end is returned.
    EXPECT_EQ(firstNonAscii(bounded.data(), bounded.data() + 10), bounded.data() + 10);
    // Starting at 3, the range covers eight bytes and the high byte is the last of them, so it is
    // found although the start is not at a multiple of eight.
    EXPECT_EQ(firstNonAscii(bounded.data() + 3, bounded.data() + 11), bounded.data() + 10);
}

} // namespace
