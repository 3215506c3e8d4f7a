// Colour text: any text parses without fault, and every component stays in
// its range (a hue below 360).
#include <cmath>

#include "base/values/Color.h"
#include "base/values/ColorText.h"
#include "tests/fuzz/FuzzTarget.h"

namespace colorTextFuzz {

namespace {

constexpr double kHueScale = 359.0;

void parseText(const std::uint8_t* data, std::size_t size)
{
    // Built with an explicit length, so zero bytes inside the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Color color = Color::parse(text);
    if (color.isValid()) {
        fuzzCheck(color.red() >= 0 && color.red() <= 255 && color.green() >= 0 && color.green() <= 255 &&
                      color.blue() >= 0 && color.blue() <= 255 && color.alpha() >= 0 && color.alpha() <= 255,
                  "a channel outside 0..255");
    }
    // Runs on the same text even when the colour above was invalid.
    const double hue = parseColorComponent(text, kHueScale, false);
    fuzzCheck(std::isfinite(hue) && hue >= 0.0 && hue < 360.0, "a hue outside 0 <= h < 360");
    const double alpha = parseColorComponent(text, 255.0, true);
    // NaN fails both comparisons, so this check needs no isfinite of its own.
    fuzzCheck(alpha >= 0.0 && alpha <= 255.0, "an alpha outside 0..255");
}

std::vector<std::string> colourTexts()
{
    std::vector<std::string> seeds;
    // Two hues lie outside one turn: 725 is 5 past two turns, and -30 is the same angle as 330.
    // The text -1e-55 probes the bound h < 360, since adding 360 to so small a negative gives
    // exactly 360.0 in a double.
    for (const char* text : {"#12ab34", "#12ab3480", "rgb(1, 2, 3)", "rgba(1, 2, 3, 0.5)", "hsv(725, 255, 255)",
                             "hsl(-30, 50%, 50%)", "cmyk(1, 2, 3, 4)", "red", "-1e-55"}) {
        seeds.emplace_back(text);
    }
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("color_text", parseText, colourTexts);

} // namespace colorTextFuzz
