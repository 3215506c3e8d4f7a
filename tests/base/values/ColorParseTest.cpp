/*
 * Feeds texts to the colour parser and checks the channels, validity, format and stored text that
 * come out. The case tables all run through one parameterised test body, so a new input normally
 * needs only a new row. The plain tests after them cover what a row can't express: huge inputs, a
 * failure that follows a success, and the wrapping of hue angles. Two rules run through all of it:
 * a failed parse replaces the text, validity and format but leaves the channels alone, and
 * out-of-range numbers are clamped or wrapped rather than refused.
 */
#include "base/values/Color.h"
#include "base/values/ColorText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One row holds an input and the full state expected after parsing it. The text is also the
// expected value of text(), so blanks and letter case in it matter even where the parser ignores
// them. Rows that fail repeat the starting channels 7, 8, 9, 10.
struct ParseCase
{
    const char* text;
    bool valid;
    // None goes with the rows that fail; a valid row names the syntax that was recognised, with
    // separate values for the forms with and without "a".
    ColorFormat format;
    int red;
    int green;
    int blue;
    int alpha;
};

// GoogleTest finds this operator by argument-dependent lookup when it prints a parameter, so it
// has to stay in the namespace of ParseCase. Without it a failing row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.text << '"';
}

// Every parse starts from a colour holding (7, 8, 9, 10), so that a failed
// parse can be seen to keep the old channels.
class ColorParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ColorParse, GivesChannelsValidityAndFormatAndKeepsText)
{
    const ParseCase& c = GetParam();
    // A colour built from channels is already valid and has a format of its own, so rows that fail
    // also show that both are reset.
    Color color(RgbaChannels{7, 8, 9, 10});
    color.fromString(c.text);
    EXPECT_EQ(color.isValid(), c.valid);
    EXPECT_EQ(color.format(), c.format);
    EXPECT_EQ(color.red(), c.red);
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
    EXPECT_EQ(color.alpha(), c.alpha);
    // The text is kept exactly as given, on failure too: "  Red  " is matched as red but stays
    // stored with its blanks.
    EXPECT_EQ(color.text(), c.text);
}

// Hex forms take 3, 4, 6 or 8 digits with an optional "#", and alpha comes last. Short forms
// double each digit: "#1234" gives 0x11, 0x22, 0x33, 0x44, which is 17, 34, 51, 68. Names ignore
// case and outer whitespace, but not a blank inside, so "alice blue" fails.
const ParseCase kHexAndNames[] = {
    {"#FFF", true, ColorFormat::Hex3, 255, 255, 255, 255},
    {"fff", true, ColorFormat::Hex3, 255, 255, 255, 255},
    {"#1234", true, ColorFormat::Hex4, 17, 34, 51, 68},
    {"#0a0B0c", true, ColorFormat::Hex6, 10, 11, 12, 255},
    {"#abcdef80", true, ColorFormat::Hex8, 171, 205, 239, 128},
    {"12345678", true, ColorFormat::Hex8, 0x12, 0x34, 0x56, 0x78},
    {"  Red  ", true, ColorFormat::Named, 255, 0, 0, 255},
    {"AliceBlue", true, ColorFormat::Named, 240, 248, 255, 255},
    {"lightslategray", true, ColorFormat::Named, 119, 136, 153, 255},
    {"lightslategrey", true, ColorFormat::Named, 119, 136, 153, 255},
    {"burntsienna", true, ColorFormat::Named, 234, 126, 93, 255},
    {"transparent", true, ColorFormat::Named, 0, 0, 0, 0},
    {"\tTRANSPARENT\n", true, ColorFormat::Named, 0, 0, 0, 0},
    // Failures keep (7, 8, 9, 10).
    {"#12345", false, ColorFormat::None, 7, 8, 9, 10},
    {"#1234567", false, ColorFormat::None, 7, 8, 9, 10},
    {"#12", false, ColorFormat::None, 7, 8, 9, 10},
    {"#123456789", false, ColorFormat::None, 7, 8, 9, 10},
    {"#ggg", false, ColorFormat::None, 7, 8, 9, 10},
    {"", false, ColorFormat::None, 7, 8, 9, 10},
    {" \t\r\n\f\v", false, ColorFormat::None, 7, 8, 9, 10},
    {"alice blue", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1, 2, 3) x", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1, 2)", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgbx(1, 2, 3)", false, ColorFormat::None, 7, 8, 9, 10},
    {"cmyk(1, 2, 3)", false, ColorFormat::None, 7, 8, 9, 10},
};
// Rows are numbered by position in the generated test names, so a row inserted in the middle
// renumbers those after it. The prefix has to differ from the other instantiations of this suite.
INSTANTIATE_TEST_SUITE_P(HexNamedAndFailures, ColorParse, testing::ValuesIn(kHexAndNames));

// Percentages and alpha fractions scale to 255 and round: 50% is 127.5, so 128. Hues are divided
// by 359, not 360: hsv(60, 255, 255) gives 60 / 359 × 6 = 1.0028 sectors, just past yellow, so red
// drops to 254. CMYK multiplies the complements: cmyk(51, 102, 153, 64) has red 204 × 191 / 255 =
// 152.8, so 153. A number too large for a double, as in 1e400, reads as 0 and is not clamped to
// 255.
const ParseCase kFunctional[] = {
    {"rgb(255, 0, 0)", true, ColorFormat::Rgb, 255, 0, 0, 255},
    {"RGB( 1 ,2,  3 )", true, ColorFormat::Rgb, 1, 2, 3, 255},
    {"rgb (1, 2, 3)", true, ColorFormat::Rgb, 1, 2, 3, 255},
    // An alpha after the name without "a" is ignored.
    {"rgb(255, 0, 0, 0.5)", true, ColorFormat::Rgb, 255, 0, 0, 255},
    {"rgba(255, 0, 0, 50%)", true, ColorFormat::Rgba, 255, 0, 0, 128},
    {"rgba(255, 0, 0, 0.5)", true, ColorFormat::Rgba, 255, 0, 0, 128},
    {"rgba(255, 0, 0)", true, ColorFormat::Rgba, 255, 0, 0, 255},
    {"rgba(300, -5, 12.6, 2)", true, ColorFormat::Rgba, 255, 0, 13, 255},
    {"rgba(1, 2, 3, -1)", true, ColorFormat::Rgba, 1, 2, 3, 0},
    {"rgb(12px, x, 3)", true, ColorFormat::Rgb, 12, 0, 3, 255},
    {"rgb(100%, 50%, 0%)", true, ColorFormat::Rgb, 255, 128, 0, 255},
    {"rgb(150%, -20%, 1e2)", true, ColorFormat::Rgb, 255, 0, 100, 255},
    {"rgb(1e400, 2, 3)", true, ColorFormat::Rgb, 0, 2, 3, 255},
    // The lightness 50% is 127.5, rounded to 128 before the conversion.
    {"hsl(0, 100%, 50%)", true, ColorFormat::Hsl, 255, 1, 1, 255},
    {"hsl(0, 255, 128)", true, ColorFormat::Hsl, 255, 1, 1, 255},
    {"hsl(120, 255, 128)", true, ColorFormat::Hsl, 1, 255, 2, 255},
    {"hsl(240, 128, 64)", true, ColorFormat::Hsl, 33, 32, 96, 255},
    {"hsl(30, 255, 191)", true, ColorFormat::Hsl, 255, 191, 127, 255},
    {"hsl(0, 0, 128)", true, ColorFormat::Hsl, 128, 128, 128, 255},
    {"hsla(0, 0, 128, 0.25)", true, ColorFormat::Hsla, 128, 128, 128, 64},
    {"hsv(-30, 255, 255)", true, ColorFormat::Hsv, 255, 0, 124, 255},
    {"hsv(330, 255, 255)", true, ColorFormat::Hsv, 255, 0, 124, 255},
    {"hsv(180, 128, 200)", true, ColorFormat::Hsv, 100, 199, 200, 255},
    {"hsv(60, 255, 255)", true, ColorFormat::Hsv, 254, 255, 0, 255},
    {"hsv(359, 255, 255)", true, ColorFormat::Hsv, 255, 0, 0, 255},
    {"hsva(180, 128, 200, 100%)", true, ColorFormat::Hsva, 100, 199, 200, 255},
    {"cmyk(0%, 100%, 100%, 0%)", true, ColorFormat::Cmyk, 255, 0, 0, 255},
    {"cmyk(51, 102, 153, 64)", true, ColorFormat::Cmyk, 153, 115, 76, 255},
    {"cmyka(128, 0, 0, 128, 0)", true, ColorFormat::Cmyka, 63, 127, 127, 0},
};
INSTANTIATE_TEST_SUITE_P(FunctionalForms, ColorParse, testing::ValuesIn(kFunctional));

// Where the functional forms split their components and where they stop.
const ParseCase kFunctionalEdges[] = {
    {"rgba(1,2,3,4,5)", true, ColorFormat::Rgba, 1, 2, 3, 255}, // the alpha is "4,5", read as 4
    {"rgb( ,2,3)", true, ColorFormat::Rgb, 0, 2, 3, 255},
    {"rgb((1),2,3)", true, ColorFormat::Rgb, 0, 2, 3, 255},
    {"rgba(1, 2, 3, 0.5) ", true, ColorFormat::Rgba, 1, 2, 3, 128},
    {"cmyk(0,0,0,0,0.5)", true, ColorFormat::Cmyk, 255, 255, 255, 255},
    {"rgb(,2,3)", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1,,3)", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1,2,)", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgba(1,2,3,)", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1,2,3))", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb(1,2,(3))", false, ColorFormat::None, 7, 8, 9, 10},
    {"rgb a(1,2,3)", false, ColorFormat::None, 7, 8, 9, 10},
    {"hsla(0, 0%, 50%, 0.5", false, ColorFormat::None, 7, 8, 9, 10},
    {"hsb(0, 0, 0)", false, ColorFormat::None, 7, 8, 9, 10},
};
// A component made of blanks counts as 0, while an empty one between separators fails the whole
// text. The last component takes everything up to the closing bracket, commas included. Blanks may
// stand before the opening bracket and after the closing one, but not inside the name.
INSTANTIATE_TEST_SUITE_P(FunctionalEdges, ColorParse, testing::ValuesIn(kFunctionalEdges));

// A matcher that recursed for each character or backtracked over the blanks could exhaust the
// stack or run for a very long time on these inputs.
TEST(ColorParse, LongTextsParseWithoutBlowingUp)
{
    const std::string blanks(200000, ' ');
    const Color spaced = Color::parse("rgb(" + blanks + "1," + blanks + "2, 3" + blanks + ")");
    EXPECT_TRUE(spaced.isValid());
    EXPECT_EQ(spaced.red(), 1);
    EXPECT_EQ(spaced.green(), 2);
    EXPECT_EQ(spaced.blue(), 3);

    // There is no closing bracket, so the mismatch only shows after the long run of blanks has
    // been passed.
    const Color trailing = Color::parse("rgb(1, 2, " + blanks + "3 x");
    EXPECT_FALSE(trailing.isValid());
    // Same rule as the 1e400 row: the overflowing component becomes 0 and the parse still
    // succeeds.
    const Color digits = Color::parse("rgb(" + std::string(100000, '1') + ", 2, 3)");
    EXPECT_TRUE(digits.isValid());
    EXPECT_EQ(digits.red(), 0); // beyond the double range
}

TEST(ColorParse, FailedParseAfterSuccessKeepsChannelsButClearsValidity)
{
    Color color = Color::parse("#102030");
    ASSERT_TRUE(color.isValid());
    color.fromString("nonsense");
    EXPECT_FALSE(color.isValid());
    EXPECT_EQ(color.format(), ColorFormat::None);
    EXPECT_EQ(color.text(), "nonsense");
    // The channels still belong to "#102030" while the text is already "nonsense", so after a
    // failure the two no longer describe the same colour.
    EXPECT_EQ(color.red(), 0x10);
    EXPECT_EQ(color.green(), 0x20);
    EXPECT_EQ(color.blue(), 0x30);
}

TEST(ColorParse, HueComponentStaysBelowThreeSixty)
{
    struct Case
    {
        const char* text;
        double hue;
    };
    // Negative angles get 360 added after the remainder, so -30 becomes 330. The value 359.5 shows
    // that a hue is neither rounded nor clamped to the scale of 359. Negative zero compares equal
    // to 0.0, so the sign of a zero result is not checked.
    const Case cases[] = {
        {"-1e-55", 0.0}, // fmod gives a tiny negative angle; adding 360 rounds to 360
        {"-0", 0.0},
        {"360", 0.0},
        {"-360", 0.0},
        {"-30", 330.0},
        {"359.5", 359.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The scale of 359 is what selects the hue rule; with 255 a negative number would be
        // clamped to 0 instead of wrapped.
        const double hue = parseColorComponent(c.text, 359.0, false);
        EXPECT_GE(hue, 0.0);
        EXPECT_LT(hue, 360.0);
        EXPECT_EQ(hue, c.hue);
    }
}

// Wrapping uses 360 although the conversion divides by 359: 725 - 2 × 360 = 5. Wrapping by 359
// would leave 7 and a green of 30 instead of 21.
TEST(ColorParse, HueSevenTwentyFiveWrapsToFive)
{
    const Color wrapped = Color::parse("hsv(725, 255, 255)");
    const Color direct = Color::parse("hsv(5, 255, 255)");
    ASSERT_TRUE(wrapped.isValid());
    EXPECT_TRUE(wrapped.sameRgba(direct));
    EXPECT_EQ(direct.green(), 21); // round(5 / 359 × 6 × 255)
}

} // namespace
