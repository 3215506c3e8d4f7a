/*
 * Checks colours as values: how they are built, compared, moved, packed, converted and written
 * back as text. Most tests walk a table of channels and expected results worked out from the
 * conversion formulas. Hue runs on a scale of 0 to 359 that stands for the full circle, and this
 * explains many results that are off by one. Equality covers text and format as well as channels,
 * while sameRgba looks at the channels alone. The last test sends formatter output back through
 * the parser and records which forms lose precision.
 */
#include "base/values/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The channels equal those of a black built from numbers, so only isValid() and the format tell an
// unset colour from a real black.
TEST(ColorValue, DefaultIsOpaqueBlackNotValidWithoutText)
{
    const Color color;
    EXPECT_EQ(color.red(), 0);
    EXPECT_EQ(color.green(), 0);
    EXPECT_EQ(color.blue(), 0);
    EXPECT_EQ(color.alpha(), 255);
    EXPECT_FALSE(color.isValid());
    EXPECT_EQ(color.text(), "");
    EXPECT_EQ(color.format(), ColorFormat::None);
}

struct ConstructorCase
{
    const char* name;
    Color color;
    int red, green, blue, alpha;
    ColorFormat format;
    const char* text;
};

TEST(ColorValue, ConstructorsFromNumbersSetChannelsFormatAndFormatterText)
{
    // Percentages in the text are rounded shares of 255: for 180, 128, 200, 64 the saturation 128
    // / 255 is 50%, the value 200 / 255 is 78% and the alpha is 0.25. The hue gives 180 / 359 × 6
    // = 3.008 sectors, just past cyan, so green falls to 199 while blue stays at 200.
    const ConstructorCase cases[] = {
        {"rgb", Color(255, 0, 0), 255, 0, 0, 255, ColorFormat::Rgb, "rgb(255, 0, 0)"},
        {"rgb clamped", Color(-3, 300, 12), 0, 255, 12, 255, ColorFormat::Rgb, "rgb(0, 255, 12)"},
        {"four opaque", Color(RgbaChannels{1, 2, 3, 255}), 1, 2, 3, 255, ColorFormat::Rgb, "rgb(1, 2, 3)"},
        {"four half", Color(RgbaChannels{10, 20, 30, 128}), 10, 20, 30, 128, ColorFormat::Rgba,
         "rgba(10, 20, 30, 0.5)"},
        // The alpha passed in decides the format, the clamped one the text.
        {"four alpha 300", Color(RgbaChannels{10, 20, 30, 300}), 10, 20, 30, 255, ColorFormat::Rgba,
         "rgb(10, 20, 30)"},
        {"hsv", Color(HsvColor{0, 255, 255, 255}), 255, 0, 0, 255, ColorFormat::Hsv, "hsv(0, 100%, 100%)"},
        {"hsva", Color(HsvColor{180, 128, 200, 64}), 100, 199, 200, 64, ColorFormat::Hsva,
         "hsva(180, 50%, 78%, 0.25)"},
        {"cmyk", Color(CmykColor{0, 255, 255, 0, 255}), 255, 0, 0, 255, ColorFormat::Cmyk,
         "cmyk(0%, 100%, 100%, 0%)"},
        {"cmyka", Color(CmykColor{0, 0, 0, 255, 0}), 0, 0, 0, 0, ColorFormat::Cmyka,
         "cmyka(0%, 0%, 0%, 100%, 0)"},
    };
    for (const ConstructorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clamped input still counts as valid; (-3, 300, 12) becomes 0, 255, 12 without an error.
        EXPECT_TRUE(c.color.isValid());
        EXPECT_EQ(c.color.red(), c.red);
        EXPECT_EQ(c.color.green(), c.green);
        EXPECT_EQ(c.color.blue(), c.blue);
        EXPECT_EQ(c.color.alpha(), c.alpha);
        EXPECT_EQ(c.color.format(), c.format);
        EXPECT_EQ(c.color.text(), c.text);
    }
}

struct FormatCase
{
    RgbaChannels rgba;
    const char* rgb;
    const char* hsv;
    const char* cmyk;
};

// The form with "a" is chosen by alpha differing from 255, not by the printed fraction. Alpha 254
// therefore gives "rgba(128, 64, 32, 1)", where the 1 is 0.996 rounded to two decimals.
TEST(ColorValue, FormattersFollowTheAlphaChannel)
{
    const FormatCase cases[] = {
        {{255, 0, 0, 255}, "rgb(255, 0, 0)", "hsv(0, 100%, 100%)", "cmyk(0%, 100%, 100%, 0%)"},
        {{255, 0, 0, 128},
         "rgba(255, 0, 0, 0.5)",
         "hsva(0, 100%, 100%, 0.5)",
         "cmyka(0%, 100%, 100%, 0%, 0.5)"},
        {{0, 0, 0, 255}, "rgb(0, 0, 0)", "hsv(0, 0%, 0%)", "cmyk(0%, 0%, 0%, 100%)"},
        {{10, 20, 30, 255}, "rgb(10, 20, 30)", "hsv(209, 67%, 12%)", "cmyk(67%, 33%, 0%, 88%)"},
        {{128, 64, 32, 254}, "rgba(128, 64, 32, 1)", "hsva(20, 75%, 50%, 1)", "cmyka(0%, 50%, 75%, 50%, 1)"},
        {{0, 0, 255, 0}, "rgba(0, 0, 255, 0)", "hsva(239, 100%, 100%, 0)", "cmyka(100%, 100%, 0%, 0%, 0)"},
        {{255, 255, 255, 64},
         "rgba(255, 255, 255, 0.25)",
         "hsva(0, 0%, 100%, 0.25)",
         "cmyka(0%, 0%, 0%, 0%, 0.25)"},
    };
    for (const FormatCase& c : cases) {
        Color color;
        // Only the channels are set here, so the strings expected below have to come from them and
        // not from a stored text.
        color.setRgba(c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
        SCOPED_TRACE(c.rgb);
        EXPECT_EQ(color.toRgbString(), c.rgb);
        EXPECT_EQ(color.toHsvString(), c.hsv);
        EXPECT_EQ(color.toCmykString(), c.cmyk);
    }
}

// Blue is 4 sixths of the circle: 4 / 6 × 359 = 239.3, so 239 rather than 240. For (255, 0, 1) the
// hue is slightly negative before it wraps, and 358.8 rounds to 359. Greys have no hue and report
// 0.
TEST(ColorValue, ToHsvUsesTheThreeFiftyNineHueScale)
{
    struct Case
    {
        RgbaChannels rgba;
        HsvColor hsv;
    };
    const Case cases[] = {
        {{0, 0, 255, 255}, {239, 255, 255, 255}},   {{255, 0, 0, 9}, {0, 255, 255, 9}},
        {{10, 200, 30, 255}, {126, 242, 200, 255}}, {{128, 64, 32, 255}, {20, 191, 128, 255}},
        {{255, 0, 1, 255}, {359, 255, 255, 255}},   {{0, 0, 0, 255}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Color color;
        color.setRgba(c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
        const HsvColor hsv = color.toHsv();
        EXPECT_EQ(hsv.hue, c.hsv.hue);
        EXPECT_EQ(hsv.saturation, c.hsv.saturation);
        EXPECT_EQ(hsv.value, c.hsv.value);
        EXPECT_EQ(hsv.alpha, c.hsv.alpha);
    }
}

TEST(ColorValue, ConversionFunctionsRoundHalvesAwayAndPassAlpha)
{
    // The parentheses around the expected value are needed because the macro would otherwise split
    // its arguments at the commas inside the braces.
    EXPECT_EQ(hsvToRgb(330, 255, 255, 7), (RgbaChannels{255, 0, 124, 7}));
    // The conversion does not wrap angles. The text "hsv(-30, 255, 255)" gives 255, 0, 124 only
    // because the parser turns -30 into 330 first, so direct callers must pass a wrapped hue.
    EXPECT_EQ(hsvToRgb(-30, 255, 255, 255), (RgbaChannels{0, 0, 0, 255})); // negative remainder: black
    EXPECT_EQ(hsvToRgb(0, 0, 200, 255), (RgbaChannels{200, 200, 200, 255}));
    EXPECT_EQ(hslToRgb(0, 255, 128, 3), (RgbaChannels{255, 1, 1, 3}));
    EXPECT_EQ(hslToRgb(0, 0, 51, 255), (RgbaChannels{51, 51, 51, 255}));
    EXPECT_EQ(cmykToRgb(51, 102, 153, 64, 99), (RgbaChannels{153, 115, 76, 99}));
    // Black is 255 - 128 = 127, and the other inks are shares of the remaining 128. Magenta is
    // (255 - 64 - 127) / 128 × 255 = 127.5, a half that rounds up to 128; yellow is 191.25, so
    // 191.
    const CmykColor cmyk = rgbToCmyk(128, 64, 32, 5);
    EXPECT_EQ(cmyk.cyan, 0);
    EXPECT_EQ(cmyk.magenta, 128);
    EXPECT_EQ(cmyk.yellow, 191);
    EXPECT_EQ(cmyk.black, 127);
    EXPECT_EQ(cmyk.alpha, 5);
    // Pure black leaves a remainder of 255 - 255 = 0, which can't be divided by, so the three inks
    // are expected to be 0.
    const CmykColor black = rgbToCmyk(0, 0, 0, 255);
    EXPECT_EQ(black.black, 255);
    EXPECT_EQ(black.cyan + black.magenta + black.yellow, 0);
}

TEST(ColorValue, EqualityCountsTextAndFormat)
{
    const Color named = Color::parse("red");
    const Color numbers(255, 0, 0);
    EXPECT_TRUE(named.sameRgba(numbers));
    EXPECT_NE(named, numbers);
    EXPECT_EQ(numbers, Color(255, 0, 0));
    EXPECT_EQ(Color::parse("#f00"), Color::parse("#f00"));
    EXPECT_NE(Color::parse("#f00"), Color::parse("#F00")); // text kept as given
    // Validity counts: a failed parse keeps the channels but not the equality.
    Color failed(255, 0, 0);
    // This parse succeeds. The one that fails is the next, on the trailing "x", and it keeps the
    // 255, 0, 0 the colour was built with.
    failed.fromString("rgb(255, 0, 0)");
    Color again(255, 0, 0);
    again.fromString("rgb(255, 0, 0) x");
    EXPECT_TRUE(failed.sameRgba(again));
    EXPECT_NE(failed, again);
}

TEST(ColorValue, MoveAssignmentTakesEverythingAndEmptiesTheSource)
{
    Color source = Color::parse("#10203040");
    Color target;
    target = std::move(source);
    EXPECT_EQ(target.red(), 0x10);
    EXPECT_EQ(target.alpha(), 0x40);
    EXPECT_TRUE(target.isValid());
    EXPECT_EQ(target.text(), "#10203040");
    EXPECT_EQ(target.format(), ColorFormat::Hex8);
    // Channels are never negative, so a sum of 0 means each is 0. Alpha is cleared too, which
    // makes an emptied colour differ from a default one, whose alpha is 255.
    EXPECT_EQ(source.red() + source.green() + source.blue() + source.alpha(), 0);
    EXPECT_FALSE(source.isValid());
    EXPECT_EQ(source.format(), ColorFormat::None);

    const Color copy = target;
    EXPECT_EQ(copy, target);
    // Copying, unlike moving, must leave the source untouched.
    EXPECT_EQ(target.text(), "#10203040");
}

TEST(ColorValue, ArgbPacksAlphaFirst)
{
    const Color color = Color::parse("#102030ff");
    // The text has alpha last, the packed number has it in the top byte.
    EXPECT_EQ(color.toArgb(), 0xff102030u);
}

} // namespace

namespace {

TEST(ColorValue, FormatterTextParsesBackToTheSameChannels)
{
    // Red, green and blue are written as whole numbers and come back exactly, but alpha passes
    // through two decimals. The alphas here survive that: 128 is written as 0.5 and 127.5 rounds
    // back to 128. An alpha of 1 would be written as 0 and come back as 0, so not every value can
    // be added to this list.
    const char* texts[] = {"#ff0000",           "#00ff0080",
                           "#0000ff40",         "rgba(10, 20, 30, 0.5)",
                           "hsl(200, 128, 64)", "cmyk(10%, 20%, 30%, 40%)",
                           "transparent",       "rebeccapurple"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Color original = Color::parse(text);
        ASSERT_TRUE(original.isValid());
        const Color back = Color::parse(original.toRgbString());
        EXPECT_TRUE(back.sameRgba(original)) << original.toRgbString();
        EXPECT_EQ(back.format(), original.alpha() == 255 ? ColorFormat::Rgb : ColorFormat::Rgba);
    }
    // The percent forms round. On the 0..359 hue scale green and blue do not
    // come back exactly: hue 120 (from 119.67) lands just past a sector edge.
    struct Case
    {
        const char* text;
        RgbaChannels viaHsv;
    };
    // Green is written with hue 120, and 120 / 359 × 6 = 2.0056 sectors, so blue becomes 0.0056 ×
    // 255 = 1.4, rounded to 1. Blue is written with hue 239, or 3.994 sectors, which leaves a
    // green of 1 in the same way.
    const Case cases[] = {
        {"#ff0000", {255, 0, 0, 255}},     {"#00ff00", {0, 255, 1, 255}}, {"#0000ff", {0, 1, 255, 255}},
        {"#ffffff", {255, 255, 255, 255}}, {"#000000", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Color original = Color::parse(c.text);
        const Color viaHsv = Color::parse(original.toHsvString());
        EXPECT_EQ((RgbaChannels{viaHsv.red(), viaHsv.green(), viaHsv.blue(), viaHsv.alpha()}), c.viaHsv)
            << original.toHsvString();
        // These colours use only 0% and 100% inks, so the CMYK text loses nothing.
        EXPECT_TRUE(Color::parse(original.toCmykString()).sameRgba(original)) << original.toCmykString();
    }
}

} // namespace
