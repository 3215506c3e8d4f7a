#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LittleEndianReader;
class NeutralJson;

// The form a colour came from. Values 3 and 4 are never assigned; the numbers
// are kept as they are because other code may store them.
enum class ColorFormat : int32_t
{
    None = 0,
    Rgb = 1,
    Rgba = 2,
    Hex3 = 5,
    Hex4 = 6,
    Hex6 = 7,
    Hex8 = 8,
    Named = 9,
    Hsl = 10,
    Hsla = 11,
    Hsv = 12,
    Hsva = 13,
    Cmyk = 14,
    Cmyka = 15
};

// Hue runs 0..359 and 359 stands for the full circle (every conversion divides
// by 359, not 360); saturation, value and alpha run 0..255.
struct HsvColor
{
    int32_t hue = 0;
    int32_t saturation = 0;
    int32_t value = 0;
    int32_t alpha = 255;
};

// Every component 0..255.
struct CmykColor
{
    int32_t cyan = 0;
    int32_t magenta = 0;
    int32_t yellow = 0;
    int32_t black = 0;
    int32_t alpha = 255;
};

// Red, green, blue, alpha as the conversions return them (rounded, not clamped).
using RgbaChannels = std::array<int32_t, 4>;

// A colour value: 8-bit red, green, blue and alpha (255 opaque), a validity
// flag, and the text and form it was given as. Colours made from numbers carry
// the text of the matching formatter. Text and form take part in equality but
// never in the JSON or binary forms.
class Color
{
public:
    // Black, alpha 255, not valid, empty text, format None.
    Color();
    // Opaque colour, format Rgb, text from toRgbString.
    Color(int32_t red, int32_t green, int32_t blue);
    // Red, green, blue, alpha; format Rgba when the alpha passed in is not 255.
    explicit Color(const RgbaChannels& rgba);
    // Format Hsv, or Hsva when the alpha is not 255; text from toHsvString.
    explicit Color(const HsvColor& hsv);
    // Format Cmyk, or Cmyka when the alpha is not 255; text from toCmykString.
    explicit Color(const CmykColor& cmyk);

    Color(const Color&) = default;
    Color& operator=(const Color&) = default;
    // Moving leaves the source with channels 0, 0, 0, 0, not valid, format None.
    Color(Color&& other) noexcept;
    Color& operator=(Color&& other) noexcept;

    // A colour parsed from text (see fromString).
    static Color parse(const std::string& text);

    // Clamps each channel to 0..255, stores it and makes the colour valid;
    // text and format stay.
    void setRgba(int32_t red, int32_t green, int32_t blue, int32_t alpha);

    // Parses hexadecimal, functional (rgb, rgba, hsl, hsla, hsv, hsva, cmyk,
    // cmyka), "transparent" and named colour text. Keeps the text as given.
    // On failure the colour is not valid, has format None and keeps its
    // channels.
    void fromString(const std::string& text);

    int32_t red() const { return m_red; }
    int32_t green() const { return m_green; }
    int32_t blue() const { return m_blue; }
    int32_t alpha() const { return m_alpha; }
    bool isValid() const { return m_valid; }
    const std::string& text() const { return m_text; }
    ColorFormat format() const { return m_format; }
    // Alpha in the top byte, then red, green, blue.
    uint32_t toArgb() const;

    HsvColor toHsv() const;
    CmykColor toCmyk() const;

    // "rgb(255, 0, 0)" or "rgba(255, 0, 0, 0.5)" by the alpha channel.
    std::string toRgbString() const;
    // "hsv(0, 100%, 100%)" or "hsva(0, 100%, 100%, 0.5)".
    std::string toHsvString() const;
    // "cmyk(0%, 100%, 100%, 0%)" or "cmyka(0%, 100%, 100%, 0%, 0.5)".
    std::string toCmykString() const;

    // Channels, validity, text and format all equal.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }
    // Only the four channels compared.
    bool sameRgba(const Color& other) const;

    // JSON form: an object with the integers "r", "g", "b", "a". serialize
    // turns a non-object into an object and replaces or adds the four members.
    bool serialize(NeutralJson& value) const;
    // Reads "r" (else "red"), "g" (else "green"), "b" (else "blue"), "a";
    // members that are not integers give 0 (alpha 255). Only the channels
    // change. A non-object gives false and "Error: value is not an object."
    // on the standard error stream.
    bool deserialize(const NeutralJson& value);

    // Binary form: red, green, blue, alpha as four little-endian uint16 (8 bytes).
    bool saveToBinData(std::vector<uint8_t>& out) const;
    // Values above 255 read as 255. Short data gives false with a message on
    // the standard error stream and leaves the channels unchanged.
    bool loadFromBinData(LittleEndianReader& reader);

private:
    int32_t m_red = 0;
    int32_t m_green = 0;
    int32_t m_blue = 0;
    int32_t m_alpha = 255;
    bool m_valid = false;
    std::string m_text;
    ColorFormat m_format = ColorFormat::None;
};

// Conversions; results are rounded (halves away from zero), not clamped.
RgbaChannels hsvToRgb(int32_t hue, int32_t saturation, int32_t value, int32_t alpha);
RgbaChannels hslToRgb(int32_t hue, int32_t saturation, int32_t lightness, int32_t alpha);
RgbaChannels cmykToRgb(int32_t cyan, int32_t magenta, int32_t yellow, int32_t black, int32_t alpha);
CmykColor rgbToCmyk(int32_t red, int32_t green, int32_t blue, int32_t alpha);
