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
    EXPECT_EQ(utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    // A sequence cut short at the end of the text.
    EXPECT_EQ(utf8ToUtf16("x\xE2\x82"), u"x\uFFFD\uFFFD");
}

TEST(TextUnits, LoneSurrogateSurvivesARoundTrip)
{
    const std::u16string lone(u"a\xD800z");
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(lone)), lone);
}
