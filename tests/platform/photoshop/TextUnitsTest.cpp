/*
 * Converts short texts between UTF-8 and UTF-16 and compares both results exactly. Well-formed
 * text and lone surrogates must come back unchanged, while malformed bytes turn into U+FFFD and
 * cannot be recovered.
 */
#include <gtest/gtest.h>

#include "platform/photoshop/TextUnits.h"

TEST(TextUnits, RoundTripsBothWays)
{
    struct Case
    {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"Layer 1", u"Layer 1"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},                 // two-byte forms
        {"\xE2\x82\xAC 5", u"\u20AC 5"},                         // three-byte form
        {"\xF0\x9F\x98\x80!", std::u16string(u"\xD83D\xDE00!")}, // outside the BMP: a surrogate pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(TextUnits, MalformedUtf8BecomesReplacementCharacters)
{
    struct Case
    {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // Each bad byte gives its own U+FFFD, so a sequence cut after two bytes gives two and the four
    // bytes above U+10FFFF give four. ED A0 is malformed only because its third byte is missing;
    // with 80 after it, it is the lone unit D800.
    const Case cases[] = {
        {"byte 0xFF",
         "a\xFF"
         "b",
         u"a\uFFFDb"},
        {"cut short at the end", "x\xE2\x82", u"x\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate form cut short", "\xED\xA0", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(TextUnits, LoneSurrogateSurvivesARoundTrip)
{
    struct Case
    {
        std::u16string utf16;
        std::string utf8; // each lone unit as the three bytes of its value
    };
    // D800 is written as ED A0 80, the ordinary three-byte pattern applied to the unit's value.
    const Case cases[] = {
        {std::u16string(u"a\xD800z"), "a\xED\xA0\x80z"},
        {std::u16string(u"\xDFFF"), "\xED\xBF\xBF"},
        {std::u16string(u"\xDBFF"), "\xED\xAF\xBF"},
        // A low unit before a high one is no pair.
        {std::u16string(u"\xDC00\xD800"), "\xED\xB0\x80\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}
