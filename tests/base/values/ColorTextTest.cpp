/*
 * Checks the text helpers below the colour parser: trimming and lower-casing, reading one
 * component or hex byte, and writing alpha fractions and hex strings. The helpers work on bytes
 * and ASCII rules alone, so neither UTF-8 sequences nor the process locale may change a result.
 * Bad numbers read as 0 instead of being reported.
 */
#include "base/values/ColorText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

TEST(ColorText, TrimRemovesTheSixAsciiWhitespaceBytesOnly)
{
    EXPECT_EQ(trimAsciiWhitespace(" \t\n\r\f\vred \t\n\r\f\v"), "red");
    EXPECT_EQ(trimAsciiWhitespace("a b"), "a b");
    EXPECT_EQ(trimAsciiWhitespace("\xc2\xa0x"), "\xc2\xa0x"); // no-break space stays
    EXPECT_EQ(trimAsciiWhitespace("   "), "");
    // The last two bytes are a UTF-8 capital letter. They must come through unchanged, since
    // lower-casing bytes above 0x7f one by one could break the sequence.
    EXPECT_EQ(toAsciiLower("AbC-\xc3\x89"), "abc-\xc3\x89");
}

struct ComponentCase
{
    const char* text;
    double scale;
    bool isAlpha;
    double expected;
};

TEST(ColorText, ParseColorComponentFollowsPercentAlphaHueAndPlainRules)
{
    // A percent sign wins over the other rules: the value is clamped to 0..100% and scaled without
    // rounding, so 50% of 359 is 179.5. Otherwise alpha is a fraction, with 0.5 giving 127.5 and
    // then 128, scale 359 wraps as a hue, and the rest is rounded and clamped. Only the leading
    // number counts: "12px" is 12, "4e" is 4 and "0x10" stops after its first 0.
    const ComponentCase cases[] = {
        {"", 255, false, 0},        {"  ", 255, false, 0},     {"50%", 255, false, 127.5}, // not rounded here
        {"50%", 359, false, 179.5}, {"150%", 255, false, 255}, {"-10%", 255, true, 0},
        {"abc%", 255, false, 0},    {"0.5", 255, true, 128},   {"2", 255, true, 255},
        {"-30", 359, false, 330},   {"725", 359, false, 5},    {"359.5", 359, false, 359.5},
        {"12.4", 255, false, 12},   {"12.5", 255, false, 13},  {"-7", 255, false, 0},
        {"300", 255, false, 255},   {"12px", 255, false, 12},  {"x", 255, false, 0},
        {".5e1", 255, false, 5},    {"+3.", 255, false, 3},    {"4e", 255, false, 4},
        {"1e400", 255, false, 0},   {"inf", 255, false, 0},    {"nan", 255, false, 0},
        {"0x10", 255, false, 0},
    };
    for (const ComponentCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseColorComponent(c.text, c.scale, c.isAlpha), c.expected);
    }
}

TEST(ColorText, NumbersIgnoreTheProcessLocale)
{
    // A locale with a decimal comma must not change how "0.5" reads.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the string the pointer refers to.
    const std::string saved = old ? old : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    // A locale-aware reader would stop at the point under a decimal comma and return 0.
    EXPECT_DOUBLE_EQ(parseColorComponent("0.5", 255, true), 128);
    EXPECT_EQ(formatAlphaFraction(0.25), "0.25");
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECTs, which carry on after a failure and so still reach this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) {
        GTEST_LOG_(INFO) << "de_DE.UTF-8 not installed; checked in the C locale only";
    }
}

// A single digit keeps its own value and is not doubled as in "#1234". Empty and non-hex input
// give 0, the same as "00", so the result alone does not reveal bad digits.
TEST(ColorText, ParseHexByte)
{
    EXPECT_EQ(parseHexByte("ff"), 255);
    EXPECT_EQ(parseHexByte("0a"), 10);
    EXPECT_EQ(parseHexByte("7"), 7);
    EXPECT_EQ(parseHexByte(""), 0);
    EXPECT_EQ(parseHexByte("zz"), 0);
}

TEST(ColorText, FormatAlphaFractionDropsTrailingZeros)
{
    // Two decimals are kept before zeros are dropped: 254 / 255 is 0.996, which becomes "1.00" and
    // then "1". The text "1" therefore does not prove full opacity.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},
        {0.25, "0.25"},
        {1.0, "1"},
        {0.0, "0"},
        {254.0 / 255.0, "1"},
        {1.0 / 255.0, "0"},
        {3.0 / 255.0, "0.01"},
        {0.1, "0.1"},
        {64.0 / 255.0, "0.25"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(formatAlphaFraction(x), text) << x;
    }
}

// Digits follow the number from its highest byte, with leading zeros kept. For a packed ARGB value
// that puts alpha first, whereas the colour parser reads alpha from the last two of eight digits.
TEST(ColorText, ColorToHexStringWritesEightLowerCaseDigits)
{
    EXPECT_EQ(colorToHexString(0xff102030u), "#ff102030");
    EXPECT_EQ(colorToHexString(0u), "#00000000");
    EXPECT_EQ(colorToHexString(0xABCDEF01u), "#abcdef01");
}

} // namespace
