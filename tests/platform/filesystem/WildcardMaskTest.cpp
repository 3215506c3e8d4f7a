#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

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

namespace {

// A plain reference: whether mask matches name[from, to) whole, by a table
// over the positions of both.
bool referenceWhole(const std::u32string& mask, const std::u32string& name, std::size_t from, std::size_t to,
                    bool takeLineFeed)
{
    const std::size_t n = to - from;
    std::vector<std::vector<char>> fits(mask.size() + 1, std::vector<char>(n + 1, 0));
    fits[0][0] = 1;
    for (std::size_t i = 1; i <= mask.size(); ++i) {
        const char32_t m = mask[i - 1];
        for (std::size_t j = 0; j <= n; ++j) {
            const char32_t c = j > 0 ? name[from + j - 1] : 0;
            const bool one = j > 0 && (takeLineFeed || c != U'\n');
            if (m == U'*')
                fits[i][j] = fits[i - 1][j] || (one && fits[i][j - 1]);
            else if (m == U'?')
                fits[i][j] = one && fits[i - 1][j - 1];
            else
                fits[i][j] = j > 0 && c == m && fits[i - 1][j - 1];
        }
    }
    return fits[mask.size()][n] != 0;
}

bool referencePart(const std::u32string& mask, const std::u32string& name, bool takeLineFeed)
{
    for (std::size_t from = 0; from <= name.size(); ++from)
        for (std::size_t to = from; to <= name.size(); ++to)
            if (referenceWhole(mask, name, from, to, takeLineFeed))
                return true;
    return false;
}

std::u32string randomText(std::uint32_t& state, const std::u32string& alphabet, std::size_t longest)
{
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::u32string text(next() % (longest + 1), U' ');
    for (char32_t& c : text)
        c = alphabet[next() % alphabet.size()];
    return text;
}

} // namespace

// Every short mask of letters, line feeds and wildcards over every short
// name: the matcher agrees with a table over all positions, the whole name
// and a part of it, with the wildcards taking line feeds and stopping at them.
TEST(WildcardMask, AgreesWithAPlainReferenceOnShortTexts)
{
    std::uint32_t state = 12345;
    for (int round = 0; round < 6000; ++round) {
        const std::u32string mask = randomText(state, U"ab\n\n*?", 7);
        const std::u32string name = randomText(state, U"ab\n\n", 9);
        for (const bool takeLineFeed : {true, false}) {
            const MatchRule rule{true, takeLineFeed};
            ASSERT_EQ(wildcard::matchesWhole(mask, name, rule),
                      referenceWhole(mask, name, 0, name.size(), takeLineFeed))
                << "round " << round << " whole, line feeds taken: " << takeLineFeed;
            ASSERT_EQ(wildcard::matchesPart(mask, name, rule), referencePart(mask, name, takeLineFeed))
                << "round " << round << " part, line feeds taken: " << takeLineFeed;
        }
    }
}

// The case pairs of every block, from the C library's case mapping (its own
// Unicode tables, not the matcher's): each character and its lower and upper
// case are the same without case, as a mask and as a name. The Turkic dotted
// capital I and dotless small i are the one pair the Unicode folding keeps
// apart (their folding is Turkic only).
TEST(WildcardMask, EveryCasePairOfTheCLibraryIsEqualWithoutCase)
{
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const MatchRule folded{false, true};
    int pairs = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const auto lower = static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
        const auto upper = static_cast<char32_t>(std::towupper(static_cast<wint_t>(c)));
        for (const char32_t other : {lower, upper}) {
            if (other == c || c == 0x130 || c == 0x131)
                continue;
            ++pairs;
            const std::u32string one(1, c);
            const std::u32string two(1, other);
            EXPECT_TRUE(wildcard::matchesWhole(one, two, folded)) << std::hex << "U+" << std::uint32_t(c);
            EXPECT_TRUE(wildcard::matchesWhole(two, one, folded)) << std::hex << "U+" << std::uint32_t(c);
            EXPECT_FALSE(wildcard::matchesWhole(one, two, MatchRule{true, true}));
        }
    }
    std::setlocale(LC_CTYPE, previous.c_str());
    // The C library's tables know the scripts' letters (not only ASCII).
    EXPECT_GT(pairs, 2000);
}

TEST(WildcardMask, FindsNamesOfOtherScriptsWithoutCase)
{
    struct Case
    {
        const char* mask;
        const char* name;
    };
    const Case cases[] = {
        {"\xC8\x98*.png", "\xC8\x99tefan.png"},                              // Ș*.png, ștefan.png
        {"\xCE\x86*", "\xCE\xAC\xCE\xBB\xCE\xBC\xCF\x80\xCE\xBF\xCF\x85\xCE\xBC"}, // Ά*, άλμπουμ
        {"\xD2\x90*", "\xD2\x91\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA"},                 // Ґ*, ґанок
        {"\xE1\xBA\xA0*", "\xE1\xBA\xA1nh.jpg"},                           // Ạ*, ạnh.jpg
        {"\xCE\xA3*", "\xCF\x82"},                                          // Σ*, final ς
        {"k", "\xE2\x84\xAA"},                                               // the Kelvin sign
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(whole(c.mask, c.name, {false, true})) << c.mask << " / " << c.name;
        EXPECT_FALSE(whole(c.mask, c.name, {true, true})) << c.mask << " / " << c.name;
    }
}
