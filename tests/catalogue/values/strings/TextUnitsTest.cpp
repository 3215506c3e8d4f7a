#include <gtest/gtest.h>

#include "catalogue/values/services/TextUnits.h"

namespace textUnitsTest {

TEST(TextUnits, SurrogatePairsAndLoneSurrogates)
{
    const std::string face = "\xF0\x9F\x98\x80";
    EXPECT_EQ(utf16Units(face), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(codePoints(face), std::u32string{0x1F600});
    EXPECT_EQ(utf16Units("a\xC3\xA9"), u"a\u00E9");
    // A lone surrogate keeps its value both ways; two halves written apart
    // join into one code point.
    EXPECT_EQ(utf16Units("\xED\xA0\xBD"), std::u16string{0xD83D});
    EXPECT_EQ(utf8FromUnits(std::u16string{0xD83D}), "\xED\xA0\xBD");
    EXPECT_EQ(codePoints("\xED\xA0\xBD\xED\xB8\x80"), std::u32string{0x1F600});
    EXPECT_EQ(utf8FromUnits(utf16Units("\xED\xA0\xBD\xED\xB8\x80")), face);
    EXPECT_EQ(utf8FromCodePoints({0xDC00, 'a'}), "\xED\xB0\x80" "a");
    // A byte that starts nothing well-formed is one replacement character.
    EXPECT_EQ(utf16Units("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(utf16Units("\xE2\x82"), u"\uFFFD\uFFFD");
    EXPECT_EQ(codePoints("\xED\xA0"), (std::u32string{0xFFFD, 0xFFFD}));
}

} // namespace textUnitsTest
