#include "platform/filesystem/WildcardMask.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wildcard {

namespace {

constexpr char32_t kStar = U'*';
constexpr char32_t kAnyOne = U'?';
constexpr char32_t kLineFeed = U'\n';
// Where the code points of undecodable bytes and units begin.
constexpr char32_t kUndecodable = 0x110000;

char32_t lowerCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c < 0xC0)
        return c;
    // Latin-1: À to Þ but the multiplication sign.
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20;
    // Latin Extended-A: upper and lower case in pairs, the upper one even
    // from U+0100 to U+0137 and from U+014A to U+0177, odd from U+0139 to
    // U+0148 and from U+0179 to U+017E; U+0130 and U+0178 stand alone.
    if (c >= 0x100 && c <= 0x137 && c != 0x130)
        return c | 1;
    if (c >= 0x139 && c <= 0x148)
        return (c & 1) != 0 ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177)
        return c | 1;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x179 && c <= 0x17E)
        return (c & 1) != 0 ? c + 1 : c;
    // Greek capitals (U+03A2 is no letter), Cyrillic capitals.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    return c;
}

bool sameCharacter(char32_t maskCharacter, char32_t nameCharacter, const MatchRule& rule)
{
    if (maskCharacter == kAnyOne)
        return rule.wildcardsTakeLineFeed || nameCharacter != kLineFeed;
    if (maskCharacter == nameCharacter)
        return true;
    return !rule.caseSensitive && lowerCase(maskCharacter) == lowerCase(nameCharacter);
}

// Whether the piece (no stars) matches the name at position at.
bool pieceAt(std::u32string_view piece, std::u32string_view name, std::size_t at, const MatchRule& rule)
{
    if (name.size() - at < piece.size())
        return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (!sameCharacter(piece[i], name[at + i], rule))
            return false;
    }
    return true;
}

// The whole-name match where the wildcards may take every character: the
// mask is cut at its stars into pieces. The first piece must stand at the
// start, the last at the end, and each piece between them is placed at its
// first fit after the one before; a later fit never helps a later piece,
// since the star before it may take any run.
bool matchesWithFreeStars(std::u32string_view mask, std::u32string_view name, const MatchRule& rule)
{
    const std::size_t firstStar = mask.find(kStar);
    if (firstStar == std::u32string_view::npos)
        return mask.size() == name.size() && pieceAt(mask, name, 0, rule);
    const std::size_t lastStar = mask.rfind(kStar);
    const std::u32string_view head = mask.substr(0, firstStar);
    const std::u32string_view tail = mask.substr(lastStar + 1);
    if (head.size() + tail.size() > name.size() || !pieceAt(head, name, 0, rule) ||
        !pieceAt(tail, name, name.size() - tail.size(), rule))
        return false;

    std::size_t at = head.size();
    const std::size_t end = name.size() - tail.size();
    std::size_t start = firstStar + 1;
    while (start < lastStar) {
        std::size_t stop = mask.find(kStar, start);
        const std::u32string_view piece = mask.substr(start, stop - start);
        start = stop + 1;
        if (piece.empty())
            continue;
        for (;;) {
            if (end - at < piece.size())
                return false;
            if (pieceAt(piece, name, at, rule))
                break;
            ++at;
        }
        at += piece.size();
    }
    return true;
}

// A line of the name between two line feeds (or its ends).
std::vector<std::u32string_view> linesOf(std::u32string_view text)
{
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = text.find(kLineFeed, start);
        if (stop == std::u32string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
}

std::u32string withStars(std::u32string_view piece, bool before, bool after)
{
    std::u32string result;
    if (before)
        result += kStar;
    result += piece;
    if (after)
        result += kStar;
    return result;
}

// A match of a mask without literal line feeds cannot span lines when the
// wildcards stop at line feeds; one with them spans exactly as many line
// breaks as it has. The mask's lines are matched against consecutive name
// lines: the first as the end of a line (or the whole of it, when anchored),
// the inner ones as whole lines, the last as the start of a line.
bool matchesByLines(std::u32string_view mask, std::u32string_view name, const MatchRule& rule, bool anchored)
{
    MatchRule inLine = rule;
    inLine.wildcardsTakeLineFeed = true;
    const std::vector<std::u32string_view> maskLines = linesOf(mask);
    const std::vector<std::u32string_view> nameLines = linesOf(name);
    if (maskLines.size() > nameLines.size())
        return false;
    const std::size_t last = maskLines.size() - 1;
    const std::size_t firstLine = 0;
    const std::size_t lastFirstLine = anchored ? 0 : nameLines.size() - maskLines.size();
    for (std::size_t begin = firstLine; begin <= lastFirstLine; ++begin) {
        bool fits = true;
        for (std::size_t i = 0; i <= last && fits; ++i) {
            const bool openBefore = !anchored && i == 0;
            const bool openAfter = !anchored && i == last;
            const std::u32string pattern = withStars(maskLines[i], openBefore, openAfter);
            fits = matchesWithFreeStars(pattern, nameLines[begin + i], inLine);
        }
        if (fits && (!anchored || maskLines.size() == nameLines.size()))
            return true;
    }
    return false;
}

} // namespace

bool matchesWhole(std::u32string_view mask, std::u32string_view name, const MatchRule& rule)
{
    if (rule.wildcardsTakeLineFeed)
        return matchesWithFreeStars(mask, name, rule);
    return matchesByLines(mask, name, rule, true);
}

bool matchesPart(std::u32string_view mask, std::u32string_view name, const MatchRule& rule)
{
    if (rule.wildcardsTakeLineFeed)
        return matchesWithFreeStars(withStars(mask, true, true), name, rule);
    return matchesByLines(mask, name, rule, false);
}

std::u32string codePoints(std::string_view utf8)
{
    std::u32string result;
    result.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t value = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1Fu;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0Fu;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07u;
            least = 0x10000;
        }
        bool good = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            good = (next & 0xC0u) == 0x80u;
            value = (value << 6) | (next & 0x3Fu);
        }
        good = good && value >= least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (good) {
            result += value;
            i += length;
        } else {
            result += kUndecodable + lead;
            ++i;
        }
    }
    return result;
}

std::u32string codePoints(std::u16string_view utf16)
{
    std::u32string result;
    result.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            result += 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            result += kUndecodable + unit;
        } else {
            result += unit;
        }
    }
    return result;
}

} // namespace wildcard
