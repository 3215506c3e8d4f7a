#include "base/values/Color.h"

#include "base/values/ColorText.h"
#include "base/values/GuardedCall.h"
#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "base/values/NamedColors.h"
#include "base/values/NeutralJson.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

int32_t clampChannel(int32_t value)
{
    return std::clamp(value, 0, 255);
}

// Halves away from zero, as every conversion and component rounds.
int32_t roundToInt(double value)
{
    return static_cast<int32_t>(std::round(value));
}

// Percent text of a 0..255 component: round(x / 255 × 100).
std::string percentText(int32_t component)
{
    return std::to_string(roundToInt(component / 255.0 * 100.0)) + "%";
}

std::string alphaText(int32_t alpha)
{
    return formatAlphaFraction(alpha / 255.0);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isLowerHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The hexadecimal rule "^#?([0-9a-f]{3,8})$"; gives the digits.
bool matchHexDigits(const std::string& text, std::string& digits)
{
    const std::size_t begin = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::size_t count = text.size() - begin;
    if (count < 3 || count > 8) {
        return false;
    }
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (!isLowerHexDigit(text[i])) {
            return false;
        }
    }
    digits = text.substr(begin);
    return true;
}

// One functional form matched against the whole working text.
struct FunctionalMatch
{
    bool nameWithA = false;
    std::vector<std::string> components;
    bool hasAlpha = false;
    std::string alpha;
};

// Matches exactly what these ECMAScript patterns match as a whole (the
// components are trimmed later, so only the split matters):
//   rgb:  ^(rgb|rgba)\s*\(\s*([^,]+)\s*,\s*([^,]+)\s*,\s*([^,)]+)\s*(?:,\s*([^)]+)\s*)?\)
//   hsl and hsv: the same with their names (the optional "%" adds nothing);
//   cmyk: one more comma-terminated component before the last one.
// That is: the name, optional "a", blanks, "("; componentCount - 1 non-empty
// segments each ended by a comma; then a non-empty last component without ","
// or ")", optionally a comma and a non-empty alpha without ")", and a final
// ")" that ends the text. Scanning instead of a backtracking regular
// expression keeps long input linear and off the stack.
bool matchFunctional(const std::string& text, const std::string& name, std::size_t componentCount,
                     FunctionalMatch& match)
{
    if (text.compare(0, name.size(), name) != 0) {
        return false;
    }
    std::size_t position = name.size();
    match.nameWithA = position < text.size() && text[position] == 'a';
    if (match.nameWithA) {
        ++position;
    }
    while (position < text.size() && isSpace(text[position])) {
        ++position;
    }
    if (position >= text.size() || text[position] != '(') {
        return false;
    }
    ++position;
    match.components.clear();
    for (std::size_t i = 0; i + 1 < componentCount; ++i) {
        const std::size_t comma = text.find(',', position);
        if (comma == std::string::npos || comma == position) {
            return false;
        }
        match.components.push_back(text.substr(position, comma - position));
        position = comma + 1;
    }
    const std::size_t close = text.find(')', position);
    if (close == std::string::npos || close + 1 != text.size()) {
        return false;
    }
    const std::string body = text.substr(position, close - position);
    const std::size_t comma = body.find(',');
    const std::string last = body.substr(0, comma);
    if (last.empty()) {
        return false;
    }
    match.components.push_back(last);
    match.hasAlpha = comma != std::string::npos;
    if (match.hasAlpha) {
        match.alpha = body.substr(comma + 1);
        if (match.alpha.empty()) {
            return false;
        }
    }
    return true;
}

// A component rounded to an integer, as the parser hands it on.
int32_t component(const FunctionalMatch& match, std::size_t index, double scale)
{
    return roundToInt(parseColorComponent(match.components[index], scale, false));
}

// Alpha only for the name ending in "a" with its alpha present.
int32_t alphaComponent(const FunctionalMatch& match)
{
    if (!match.nameWithA || !match.hasAlpha) {
        return 255;
    }
    return roundToInt(parseColorComponent(trimAsciiWhitespace(match.alpha), 255.0, true));
}

// Reads one channel of the JSON colour form: an integer in the signed 32-bit
// range, clamped; anything else gives the fallback.
int32_t jsonChannel(const NeutralJson* member, int32_t fallback)
{
    if (member == nullptr || !member->isStrictInt32()) {
        return fallback;
    }
    return clampChannel(member->toInt32());
}

const NeutralJson* memberOr(const NeutralJson& object, const char* key, const char* otherKey)
{
    const NeutralJson* member = object.find(key);
    if (member == nullptr && otherKey != nullptr) {
        member = object.find(otherKey);
    }
    return member;
}

} // namespace

Color::Color() = default;

Color::Color(int32_t red, int32_t green, int32_t blue)
    : m_format(ColorFormat::Rgb)
{
    setRgba(red, green, blue, 255);
    m_text = toRgbString();
}

Color::Color(const RgbaChannels& rgba)
    : m_format(ColorFormat::Rgb)
{
    setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
    m_text = toRgbString();
    if (rgba[3] != 255) {
        m_format = ColorFormat::Rgba;
    }
}

Color::Color(const HsvColor& hsv)
    : m_format(ColorFormat::Hsv)
{
    const RgbaChannels rgba = hsvToRgb(hsv.hue, hsv.saturation, hsv.value, hsv.alpha);
    setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
    m_text = toHsvString();
    if (hsv.alpha != 255) {
        m_format = ColorFormat::Hsva;
    }
}

Color::Color(const CmykColor& cmyk)
    : m_format(ColorFormat::Cmyk)
{
    const RgbaChannels rgba = cmykToRgb(cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.black, cmyk.alpha);
    setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
    m_text = toCmykString();
    if (cmyk.alpha != 255) {
        m_format = ColorFormat::Cmyka;
    }
}

Color::Color(Color&& other) noexcept
{
    *this = std::move(other);
}

Color& Color::operator=(Color&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    m_red = other.m_red;
    m_green = other.m_green;
    m_blue = other.m_blue;
    m_alpha = other.m_alpha;
    m_valid = other.m_valid;
    m_text = std::move(other.m_text);
    m_format = other.m_format;
    other.m_red = other.m_green = other.m_blue = other.m_alpha = 0;
    other.m_valid = false;
    other.m_text.clear();
    other.m_format = ColorFormat::None;
    return *this;
}

Color Color::parse(const std::string& text)
{
    Color color;
    color.fromString(text);
    return color;
}

void Color::setRgba(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    m_red = clampChannel(red);
    m_green = clampChannel(green);
    m_blue = clampChannel(blue);
    m_alpha = clampChannel(alpha);
    m_valid = true;
}

void Color::fromString(const std::string& text)
{
    m_text = text;
    m_valid = false;
    m_format = ColorFormat::None;

    std::string working = trimAsciiWhitespace(toAsciiLower(text));
    if (working.empty()) {
        return;
    }
    if (working == "transparent") {
        setRgba(0, 0, 0, 0);
        m_format = ColorFormat::Named;
        return;
    }
    if (const std::string* value = findNamedColor(working)) {
        working = "#" + *value;
        m_format = ColorFormat::Named;
    }

    std::string digits;
    if (matchHexDigits(working, digits)) {
        const auto pair = [&digits](std::size_t index) { return parseHexByte(digits.substr(index, 2)); };
        const auto doubled = [&digits](std::size_t index) {
            return parseHexByte(std::string(2, digits[index]));
        };
        ColorFormat hexFormat = ColorFormat::None;
        switch (digits.size()) {
        case 3:
            setRgba(doubled(0), doubled(1), doubled(2), 255);
            hexFormat = ColorFormat::Hex3;
            break;
        case 4:
            setRgba(doubled(0), doubled(1), doubled(2), doubled(3));
            hexFormat = ColorFormat::Hex4;
            break;
        case 6:
            setRgba(pair(0), pair(2), pair(4), 255);
            hexFormat = ColorFormat::Hex6;
            break;
        case 8:
            setRgba(pair(0), pair(2), pair(4), pair(6));
            hexFormat = ColorFormat::Hex8;
            break;
        default:
            break;
        }
        if (hexFormat != ColorFormat::None) {
            if (m_format != ColorFormat::Named) {
                m_format = hexFormat;
            }
            return;
        }
    }

    // A named value always matched the hexadecimal rule above; a five- or
    // seven-digit text falls through to the functional forms and fails there.
    m_format = ColorFormat::None;

    FunctionalMatch match;
    if (matchFunctional(working, "rgb", 3, match)) {
        setRgba(component(match, 0, 255.0), component(match, 1, 255.0), component(match, 2, 255.0),
                alphaComponent(match));
        m_format = match.nameWithA ? ColorFormat::Rgba : ColorFormat::Rgb;
    } else if (matchFunctional(working, "hsl", 3, match)) {
        const RgbaChannels rgba = hslToRgb(component(match, 0, 359.0), component(match, 1, 255.0),
                                           component(match, 2, 255.0), alphaComponent(match));
        setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
        m_format = match.nameWithA ? ColorFormat::Hsla : ColorFormat::Hsl;
    } else if (matchFunctional(working, "hsv", 3, match)) {
        const RgbaChannels rgba = hsvToRgb(component(match, 0, 359.0), component(match, 1, 255.0),
                                           component(match, 2, 255.0), alphaComponent(match));
        setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
        m_format = match.nameWithA ? ColorFormat::Hsva : ColorFormat::Hsv;
    } else if (matchFunctional(working, "cmyk", 4, match)) {
        const RgbaChannels rgba =
            cmykToRgb(component(match, 0, 255.0), component(match, 1, 255.0), component(match, 2, 255.0),
                      component(match, 3, 255.0), alphaComponent(match));
        setRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
        m_format = match.nameWithA ? ColorFormat::Cmyka : ColorFormat::Cmyk;
    }
}

uint32_t Color::toArgb() const
{
    return (static_cast<uint32_t>(m_alpha) << 24) | (static_cast<uint32_t>(m_red) << 16) |
           (static_cast<uint32_t>(m_green) << 8) | static_cast<uint32_t>(m_blue);
}

HsvColor Color::toHsv() const
{
    const double r = m_red / 255.0;
    const double g = m_green / 255.0;
    const double b = m_blue / 255.0;
    const double maxValue = std::max({r, g, b});
    const double minValue = std::min({r, g, b});
    const double d = maxValue - minValue;
    const double saturation = maxValue == 0.0 ? 0.0 : d / maxValue;
    double hue = 0.0;
    if (maxValue != minValue) {
        if (maxValue == r) {
            hue = (g - b) / d + (g < b ? 6.0 : 0.0);
        } else if (maxValue == g) {
            hue = (b - r) / d + 2.0;
        } else {
            hue = (r - g) / d + 4.0;
        }
        hue /= 6.0;
    }
    HsvColor hsv;
    hsv.hue = roundToInt(hue * 359.0);
    hsv.saturation = roundToInt(saturation * 255.0);
    hsv.value = roundToInt(maxValue * 255.0);
    hsv.alpha = m_alpha;
    return hsv;
}

CmykColor Color::toCmyk() const
{
    return rgbToCmyk(m_red, m_green, m_blue, m_alpha);
}

std::string Color::toRgbString() const
{
    const std::string channels =
        std::to_string(m_red) + ", " + std::to_string(m_green) + ", " + std::to_string(m_blue);
    if (m_alpha == 255) {
        return "rgb(" + channels + ")";
    }
    return "rgba(" + channels + ", " + alphaText(m_alpha) + ")";
}

std::string Color::toHsvString() const
{
    const HsvColor hsv = toHsv();
    const std::string components =
        std::to_string(hsv.hue) + ", " + percentText(hsv.saturation) + ", " + percentText(hsv.value);
    if (m_alpha == 255) {
        return "hsv(" + components + ")";
    }
    return "hsva(" + components + ", " + alphaText(m_alpha) + ")";
}

std::string Color::toCmykString() const
{
    const CmykColor cmyk = toCmyk();
    const std::string components = percentText(cmyk.cyan) + ", " + percentText(cmyk.magenta) + ", " +
                                   percentText(cmyk.yellow) + ", " + percentText(cmyk.black);
    if (m_alpha == 255) {
        return "cmyk(" + components + ")";
    }
    return "cmyka(" + components + ", " + alphaText(m_alpha) + ")";
}

bool Color::operator==(const Color& other) const
{
    return sameRgba(other) && m_valid == other.m_valid && m_text == other.m_text &&
           m_format == other.m_format;
}

bool Color::sameRgba(const Color& other) const
{
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue &&
           m_alpha == other.m_alpha;
}

bool Color::serialize(NeutralJson& value) const
{
    value.set("r", NeutralJson::makeInteger(m_red));
    value.set("g", NeutralJson::makeInteger(m_green));
    value.set("b", NeutralJson::makeInteger(m_blue));
    value.set("a", NeutralJson::makeInteger(m_alpha));
    return true;
}

bool Color::deserialize(const NeutralJson& value)
{
    if (!value.isObject()) {
        std::cerr << "Error: value is not an object." << std::endl;
        return false;
    }
    m_red = jsonChannel(memberOr(value, "r", "red"), 0);
    m_green = jsonChannel(memberOr(value, "g", "green"), 0);
    m_blue = jsonChannel(memberOr(value, "b", "blue"), 0);
    m_alpha = jsonChannel(memberOr(value, "a", nullptr), 255);
    return true;
}

bool Color::saveToBinData(std::vector<uint8_t>& out) const
{
    LittleEndianWriter writer(out);
    writer.writeUInt16(static_cast<uint16_t>(m_red));
    writer.writeUInt16(static_cast<uint16_t>(m_green));
    writer.writeUInt16(static_cast<uint16_t>(m_blue));
    writer.writeUInt16(static_cast<uint16_t>(m_alpha));
    return true;
}

bool Color::loadFromBinData(LittleEndianReader& reader)
{
    return guardedCall("Color::loadFromBinData", [this, &reader] {
        int32_t channels[4];
        for (int32_t& channel : channels) {
            channel = std::min<int32_t>(reader.readUInt16(), 255);
        }
        m_red = channels[0];
        m_green = channels[1];
        m_blue = channels[2];
        m_alpha = channels[3];
        return true;
    });
}

RgbaChannels hsvToRgb(int32_t hue, int32_t saturation, int32_t value, int32_t alpha)
{
    const double x = hue / 359.0 * 6.0;
    const double i = std::floor(x);
    const double f = x - i;
    const double v = value / 255.0;
    const double s = saturation / 255.0;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - f * s);
    const double t = v * (1.0 - (1.0 - f) * s);
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (static_cast<int64_t>(i) % 6) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    case 5:
        r = v, g = p, b = q;
        break;
    default:
        // A negative hue leaves a negative remainder: black.
        break;
    }
    return {roundToInt(r * 255.0), roundToInt(g * 255.0), roundToInt(b * 255.0), alpha};
}

namespace {

double hueToChannel(double p, double q, double t)
{
    if (t < 0.0) {
        t += 1.0;
    } else if (t > 1.0) {
        t -= 1.0;
    }
    if (t < 1.0 / 6.0) {
        return p + (q - p) * 6.0 * t;
    }
    if (t < 1.0 / 2.0) {
        return q;
    }
    if (t < 2.0 / 3.0) {
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    }
    return p;
}

} // namespace

RgbaChannels hslToRgb(int32_t hue, int32_t saturation, int32_t lightness, int32_t alpha)
{
    const double s = saturation / 255.0;
    const double l = lightness / 255.0;
    if (s == 0.0) {
        const int32_t grey = roundToInt(l * 255.0);
        return {grey, grey, grey, alpha};
    }
    const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    const double h = hue / 359.0;
    return {roundToInt(hueToChannel(p, q, h + 1.0 / 3.0) * 255.0), roundToInt(hueToChannel(p, q, h) * 255.0),
            roundToInt(hueToChannel(p, q, h - 1.0 / 3.0) * 255.0), alpha};
}

RgbaChannels cmykToRgb(int32_t cyan, int32_t magenta, int32_t yellow, int32_t black, int32_t alpha)
{
    const double k = 1.0 - black / 255.0;
    return {roundToInt((1.0 - cyan / 255.0) * k * 255.0), roundToInt((1.0 - magenta / 255.0) * k * 255.0),
            roundToInt((1.0 - yellow / 255.0) * k * 255.0), alpha};
}

CmykColor rgbToCmyk(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CmykColor cmyk;
    cmyk.alpha = alpha;
    if (red == 0 && green == 0 && blue == 0) {
        cmyk.black = 255;
        return cmyk;
    }
    const double k = 1.0 - std::max({red, green, blue}) / 255.0;
    const auto part = [k](int32_t channel) {
        return std::clamp(roundToInt((1.0 - channel / 255.0 - k) / (1.0 - k) * 255.0), 0, 255);
    };
    cmyk.cyan = part(red);
    cmyk.magenta = part(green);
    cmyk.yellow = part(blue);
    cmyk.black = std::clamp(roundToInt(k * 255.0), 0, 255);
    return cmyk;
}
