/*
 * Converts text between UTF-8, UTF-16 units and code points, keeping lone surrogates intact in
 * both directions. Reading goes through nextCodePoint into units, and writing goes through
 * appendCodePoint. Joining surrogate pairs happens only in pointsFromUnits, which both codePoints
 * and utf8FromUnits pass through.
 */
#include "catalogue/values/services/TextUnits.h"

#include <cstdint>

#include "base/values/Utf8.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool isSurrogate(char32_t c)
{
    return c >= kFirstSurrogate && c <= kLastSurrogate;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// The next code point from pos, leniently (see the header).
char32_t nextCodePoint(const std::string& text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Standard UTF-8 excludes surrogates, so their 3-byte form is picked out before the general
    // decoder sees it. Lead ED with a second byte of A0 to BF covers exactly D800 to DFFF: ED B0
    // 80 gives D800 + (10 << 6) + 0 = DC00, in hex.
    if (lead == 0xEDu && pos + 2 < text.size()) {
        const auto second = static_cast<unsigned char>(text[pos + 1]);
        const auto third = static_cast<unsigned char>(text[pos + 2]);
        if (second >= 0xA0u && second <= 0xBFu && isContinuation(third)) {
            pos += 3;
            return kFirstSurrogate + ((char32_t(second) & 0x1Fu) << 6) + (char32_t(third) & 0x3Fu);
        }
    }
    std::uint32_t codePoint = 0;
    // The loop in utf16Units ends only if pos moves on here, also when decoding fails.
    return decodeUtf8At(text, pos, codePoint) ? char32_t(codePoint) : kReplacement;
}

void appendCodePoint(std::string& out, char32_t c)
{
    if (isSurrogate(c)) {
        out += static_cast<char>(0xE0u | (c >> 12));
        out += static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
        return;
    }
    appendUtf8(out, c);
}

// Joins each high surrogate followed by a low one; lone surrogates stay.
std::u32string pointsFromUnits(const std::u16string& units)
{
    std::u32string points;
    points.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool pairs = unit >= kFirstSurrogate && unit < kFirstLowSurrogate && i + 1 < units.size() &&
                           units[i + 1] >= kFirstLowSurrogate && units[i + 1] <= kLastSurrogate;
        if (pairs) {
            // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, in hex.
            points += kFirstSupplementary + ((unit - kFirstSurrogate) << 10) +
                      (char32_t(units[i + 1]) - kFirstLowSurrogate);
            // Skips the low half, which is already part of the joined point.
            ++i;
        } else {
            points += unit;
        }
    }
    return points;
}

} // namespace

std::u16string utf16Units(const std::string& utf8)
{
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        if (c >= kFirstSupplementary) {
            // The reverse split: 1F600 less 10000 is F600, whose upper bits 3D give D83D and whose
            // lower ten bits 200 give DE00.
            units += static_cast<char16_t>(kFirstSurrogate + ((c - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(kFirstLowSurrogate + ((c - kFirstSupplementary) & 0x3FFu));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

std::string utf8FromUnits(const std::u16string& units)
{
    return utf8FromCodePoints(pointsFromUnits(units));
}

std::u32string codePoints(const std::string& utf8)
{
    // Going through units rather than decoding directly lets two neighbouring 3-byte surrogates
    // meet: ED A0 BD ED B8 80 comes out as the single point 1F600.
    return pointsFromUnits(utf16Units(utf8));
}

std::string utf8FromCodePoints(const std::u32string& points)
{
    std::string out;
    // A lower bound only; points beyond ASCII take two to four bytes and the string grows.
    out.reserve(points.size());
    for (char32_t c : points) {
        appendCodePoint(out, c);
    }
    return out;
}
