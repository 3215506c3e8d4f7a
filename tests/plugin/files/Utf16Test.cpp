/*
 * Checks the conversion between UTF-8 and UTF-16 and the iterator that walks UTF-16 text by code
 * points. Good text is compared by value, and malformed text goes through thrownText, which turns
 * an exception into a string to compare. The iterator tests keep moving (advance) and decoding
 * (readCurrent) apart, because the two treat a lone low surrogate differently.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalogue/values/services/Utf16CodePointIterator.h"
#include "plugin/files/bytes/Utf16Text.h"

namespace utf16Test {

using namespace plugin;

namespace {

template<class Call> std::string thrownText(Call call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace

TEST(Utf16TextTest, ConvertsBothWaysOutsideTheBasicPlane)
{
    // Three characters of 1, 2 and 4 bytes in UTF-8; in UTF-16 they take 1, 1 and 2 units.
    const std::string utf8 = "a\xC3\xA9\xF0\x9F\x98\x80";
    const std::u16string utf16 = u"a\u00E9\U0001F600";
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Utf16TextTest, MalformedTextThrowsTheLibrarysError)
{
    // 0xFF cannot occur in UTF-8, 0xC3 opens a two-byte sequence that never ends, and 0xD800 is
    // half of a pair. The tests ask that something is thrown, not for a certain text.
    EXPECT_NE(thrownText([] { toUtf16("\xFF"); }), "(nothing thrown)");
    EXPECT_NE(thrownText([] { toUtf16("\xC3"); }), "(nothing thrown)");
    EXPECT_NE(thrownText([] { toUtf8(std::u16string(1, char16_t(0xD800))); }), "(nothing thrown)");
}

TEST(Utf16CodePointIteratorTest, WalksSurrogatePairsAsOneCodePoint)
{
    // D83D DE00 is one code point: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const std::u16string text = {0x61, 0xD83D, 0xDE00, 0x62};
    Utf16CodePointIterator iterator(&text);
    iterator.readCurrent();
    EXPECT_EQ(iterator.current(), 0x61);
    ASSERT_TRUE(iterator.advance(1));
    iterator.readCurrent();
    EXPECT_EQ(iterator.current(), 0x1F600);
    ASSERT_TRUE(iterator.advance(1));
    // The position counts units, not code points: 1 for the letter and 2 for the pair.
    EXPECT_EQ(iterator.position(), 3u);
    iterator.readCurrent();
    EXPECT_EQ(iterator.current(), 0x62);

    // The text has three code points, so four steps fail but still leave the iterator at the end,
    // where a read gives 0 and a move of zero steps succeeds.
    Utf16CodePointIterator fromStart(&text);
    EXPECT_FALSE(fromStart.advance(4));
    EXPECT_EQ(fromStart.position(), 4u);
    fromStart.readCurrent();
    EXPECT_EQ(fromStart.current(), 0);
    EXPECT_TRUE(fromStart.advance(0));
    EXPECT_FALSE(fromStart.advance(1));

    Utf16CodePointIterator none(nullptr);
    EXPECT_FALSE(none.advance(1));
}

TEST(Utf16CodePointIteratorTest, BrokenSurrogatesThrow)
{
    struct Case
    {
        std::u16string text;
        std::string advanceError;
        std::string readError; // empty: readCurrent gives the unit itself
    };
    const Case cases[] = {
        {{0xD83D}, "Invalid UTF-16: high surrogate at end of string", "Invalid UTF-16: high surrogate at end of string"},
        {{0xD83D, 0x41}, "Invalid UTF-16: high surrogate not followed by low surrogate",
         "Invalid UTF-16: high surrogate not followed by low surrogate"},
        {{0xDC00}, "Invalid UTF-16: low surrogate without high surrogate", ""},
    };
    for (const Case& c : cases) {
        Utf16CodePointIterator walker(&c.text);
        EXPECT_EQ(thrownText([&] { walker.advance(1); }), c.advanceError);
        // A step that throws must leave the position where it was.
        EXPECT_EQ(walker.position(), 0u);
        // A fresh iterator, so that the read check does not depend on the failed step.
        Utf16CodePointIterator reader(&c.text);
        if (c.readError.empty()) {
            reader.readCurrent();
            EXPECT_EQ(reader.current(), c.text[0]);
        } else {
            EXPECT_EQ(thrownText([&] { reader.readCurrent(); }), c.readError);
        }
    }
}

} // namespace utf16Test
