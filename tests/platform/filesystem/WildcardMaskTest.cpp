#include <gtest/gtest.h>

#include <string>

#include "platform/filesystem/WildcardMask.h"

using wildcard::codePoints;
using wildcard::MatchRule;

namespace {
bool whole(const std::string& mask, const std::string& name, MatchRule rule = {})
{
    return wildcard::matchesWhole(codePoints(mask), codePoints(name), rule);
}

bool part(const std::string& mask, const std::string& name, MatchRule rule = {})
{
    return wildcard::matchesPart(codePoints(mask), codePoints(name), rule);
}
} // namespace

TEST(WildcardMask, MatchesTheWholeName)
{
    struct Case
    {
        const char* mask;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"*", "anything at all", true},
        {"?", "", false},
        {"?", "x", true},
        {"?", "xy", false},
        {"*.jpg", "photo.jpg", true},
        {"*.jpg", "photo.jpgold", false},
        {"*.jpg", ".jpg", true},
        {"photo.*", "photo.", true},
        {"a*b*c", "abc", true},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "acb", false},
        {"a*b*c", "abcb", false},
        {"*ab*ab*", "abab", true},
        {"*ab*ab*", "aba", false},
        {"*aab*", "aaab", true}, // a place that fails is left for a later one
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"**", "", true},
        {"*?", "", false},
        {"*?*?*", "ab", true},
        {"[ab].txt", "[ab].txt", true}, // brackets stand for themselves
        {"[ab].txt", "a.txt", false},
        {"\\*", "\\x", true}, // so does a backslash
        {"x.y", "xzy", false}, // and the dot
        {"?", "\xC3\xA9", true}, // one character of two bytes
        {"??", "\xC3\xA9", false},
        {"?", "\xF0\x9F\x98\x80", true}, // one character outside the BMP
        {"a\nb", "a\nb", true},
        {"a*b", "a\nb", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole(c.mask, c.name), c.match) << '"' << c.mask << "\" over \"" << c.name << '"';
}

TEST(WildcardMask, FoldsCaseOnlyWhenAsked)
{
    struct Case
    {
        const char* mask;
        const char* name;
        bool sensitive;
        bool folded;
    };
    const Case cases[] = {
        {"*.JPG", "photo.jpg", false, true},
        {"Photo?", "pHOTOs", false, true},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", false, true},  // Été, éTÉ
        {"\xD0\x94\xD0\xB0", "\xD0\xB4\xD0\x90", false, true},    // Cyrillic Да, дА
        {"\xCE\xA3", "\xCF\x83", false, true},                    // Greek Σ, σ
        {"\xC3\x97", "\xC3\xB7", false, false},                   // × and ÷ are no pair
        {"1", "1", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole(c.mask, c.name, {true, true}), c.sensitive) << c.mask << " / " << c.name;
        EXPECT_EQ(whole(c.mask, c.name, {false, true}), c.folded) << c.mask << " / " << c.name;
    }
}

TEST(WildcardMask, FindsAPartOfTheName)
{
    struct Case
    {
        const char* mask;
        const char* name;
        bool takeLineFeed;
        bool match;
    };
    const Case cases[] = {
        {"", "", false, true},
        {"", "abc", false, true},
        {".jpg", "photo.jpg.old", false, true},
        {".jpg", "photo.png", false, false},
        {"b?d", "abcde", false, true},
        {"a*c", "xxaYYcxx", false, true},
        {"a*c", "a\nc", false, false}, // the wildcards stop at a line feed
        {"a*c", "a\nc", true, true},
        {"a?c", "a\nc", false, false},
        {"a*c", "a\nxac", false, true}, // a later line can hold the match
        {"a\nc", "xxa\ncyy", false, true}, // a literal line feed spans lines
        {"a*\n*c", "xa1\n2cy", false, true},
        {"a\nb\nc", "a\nb\nc", false, true},
        {"a\nb\nc", "a\nbb\nc", false, false},
        {"a\nb", "a", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(part(c.mask, c.name, {true, c.takeLineFeed}), c.match) << c.mask << " / " << c.name;
}

TEST(WildcardMask, WholeMatchStopsAtLineFeedsWhenAsked)
{
    const MatchRule stops{true, false};
    EXPECT_FALSE(whole("a*b", "a\nb", stops));
    EXPECT_TRUE(whole("a*\n*b", "ax\nyb", stops));
    EXPECT_FALSE(whole("a*\n*b", "ax\nyb\n", stops));
    EXPECT_TRUE(whole("*", "", stops));
}

TEST(WildcardMask, UndecodableUnitsMatchOnlyThemselvesAndOneWildcard)
{
    EXPECT_EQ(codePoints(std::string("a\xFF")), (std::u32string{U'a', 0x110000 + 0xFF}));
    EXPECT_EQ(codePoints(std::u16string(u"\xD800x")), (std::u32string{0x110000 + 0xD800, U'x'}));
    EXPECT_EQ(codePoints(std::u16string(u"\xD83D\xDE00")), std::u32string{0x1F600});
    EXPECT_TRUE(whole("a?", "a\xFF"));
    EXPECT_TRUE(whole("a\xFF", "a\xFF"));
    EXPECT_FALSE(whole("a\xFE", "a\xFF"));
    // An overlong form is no character: each of its bytes stands alone.
    EXPECT_TRUE(whole("??", "\xC0\xAF"));
}

// The masks that made a backtracking match run for minutes, and one long
// enough to overflow a recursive matcher's stack (a hang ends the test at
// its time-out, a stack overflow ends it at once).
TEST(WildcardMask, PathologicalMasksEndQuickly)
{
    EXPECT_FALSE(whole("*a*a*a*a*a*a*a*b", std::string(40, 'a')));
    EXPECT_FALSE(whole("*a*a*a*a*a*a*a*b", std::string(39, 'a') + "c"));
    EXPECT_TRUE(whole("*a*a*a*a*a*a*a*b", std::string(39, 'a') + "b"));
    EXPECT_FALSE(part("a*a*a*a*a*a*a*b", std::string(40, 'a'), {true, false}));
    std::string longMask;
    for (int i = 0; i < 20000; ++i)
        longMask += "*a";
    EXPECT_TRUE(whole(longMask, std::string(20000, 'a')));
    EXPECT_FALSE(whole(longMask + "b", std::string(20000, 'a')));
    EXPECT_TRUE(whole(std::string(100000, '?'), std::string(100000, 'z')));
}
