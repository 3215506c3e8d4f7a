#include "platform/filesystem/WildcardMask.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/filesystem/CaseFolding.h"

namespace wildcard {

namespace {

constexpr char32_t kStar = U'*';
constexpr char32_t kAnyOne = U'?';
constexpr char32_t kLineFeed = U'\n';
// Where the code points of undecodable bytes and units begin.
constexpr char32_t kUndecodable = 0x110000;

bool sameCharacter(char32_t maskCharacter, char32_t nameCharacter, const MatchRule& rule)
{
    if (maskCharacter == kAnyOne)
        return rule.wildcardsTakeLineFeed || nameCharacter != kLineFeed;
    if (maskCharacter == nameCharacter)
        return true;
    return !rule.caseSensitive && unicode::simpleCaseFold(maskCharacter) == unicode::simpleCaseFold(nameCharacter);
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

// The match where the wildcards may take every character, of the mask with
// a star before it (openStart) and after it (openEnd) when asked, so that a
// part match needs no new text: the mask is cut at its stars into pieces.
// The first piece must stand at the start, the last at the end, and each
// piece between them is placed at its first fit after the one before; a
// later fit never helps a later piece, since the star before it may take
// any run.
bool matchesWithFreeStars(std::u32string_view mask, std::u32string_view name, const MatchRule& rule,
                          bool openStart = false, bool openEnd = false)
{
    const std::size_t firstStar = mask.find(kStar);
    if (firstStar == std::u32string_view::npos && !openStart && !openEnd)
        return mask.size() == name.size() && pieceAt(mask, name, 0, rule);
    const std::size_t lastStar = mask.rfind(kStar);
    const bool starred = firstStar != std::u32string_view::npos;
    // The head stands at the start, the tail at the end; the pieces of
    // [middleBegin, middleEnd) between them.
    std::u32string_view head;
    std::size_t middleBegin = 0;
    if (!openStart) {
        head = mask.substr(0, starred ? firstStar : mask.size());
        middleBegin = starred ? firstStar + 1 : mask.size();
    }
    std::u32string_view tail;
    std::size_t middleEnd = mask.size();
    if (!openEnd) {
        const std::size_t tailBegin = starred ? lastStar + 1 : 0;
        tail = mask.substr(tailBegin);
        middleEnd = starred ? lastStar : 0;
    }
    if (head.size() + tail.size() > name.size() || !pieceAt(head, name, 0, rule) ||
        !pieceAt(tail, name, name.size() - tail.size(), rule))
        return false;

    std::size_t at = head.size();
    const std::size_t end = name.size() - tail.size();
    std::size_t start = middleBegin;
    while (start < middleEnd) {
        const std::size_t stop = std::min(mask.find(kStar, start), middleEnd);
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

// The lines of a text between its line feeds (and its ends).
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

// One bit per place, 64 to a word, none set at first.
class Bits
{
public:
    explicit Bits(std::size_t count)
        : m_count(count)
        , m_words((count + 63) / 64, 0)
    {}
    void set(std::size_t at) { m_words[at / 64] |= std::uint64_t(1) << (at % 64); }
    bool any() const
    {
        for (const std::uint64_t word : m_words)
            if (word != 0)
                return true;
        return false;
    }
    // Keeps the places p whose place p + shift is set in other.
    void keepShifted(const Bits& other, std::size_t shift)
    {
        const std::size_t wordShift = shift / 64;
        const unsigned bitShift = shift % 64;
        for (std::size_t w = 0; w < m_words.size(); ++w) {
            const std::uint64_t low = other.word(w + wordShift);
            const std::uint64_t high = bitShift == 0 ? 0 : other.word(w + wordShift + 1) << (64 - bitShift);
            m_words[w] &= (low >> bitShift) | high;
        }
    }
    std::size_t size() const { return m_count; }

private:
    std::uint64_t word(std::size_t at) const { return at < m_words.size() ? m_words[at] : 0; }

    std::size_t m_count;
    std::vector<std::uint64_t> m_words;
};

// A match of a mask without literal line feeds cannot span lines when the
// wildcards stop at line feeds; one with them spans exactly as many line
// breaks as it has. The mask's lines are matched against consecutive name
// lines: the first as the end of a line (or the whole of it, when anchored),
// the inner ones as whole lines, the last as the start of a line.
//
// Unanchored, each mask line is matched against every name line once, not
// once per place the match could begin: the places still possible are kept
// as bits and narrowed by each mask line's fits, shifted by its distance
// from the first. Inner lines of the same text are matched once.
bool matchesByLines(std::u32string_view mask, std::u32string_view name, const MatchRule& rule, bool anchored)
{
    MatchRule inLine = rule;
    inLine.wildcardsTakeLineFeed = true;
    const std::vector<std::u32string_view> maskLines = linesOf(mask);
    const std::vector<std::u32string_view> nameLines = linesOf(name);
    if (maskLines.size() > nameLines.size())
        return false;
    if (anchored) {
        if (maskLines.size() != nameLines.size())
            return false;
        for (std::size_t i = 0; i < maskLines.size(); ++i)
            if (!matchesWithFreeStars(maskLines[i], nameLines[i], inLine))
                return false;
        return true;
    }
    const std::size_t last = maskLines.size() - 1;
    if (last == 0) {
        for (const std::u32string_view line : nameLines)
            if (matchesWithFreeStars(maskLines[0], line, inLine, true, true))
                return true;
        return false;
    }
    // Bit b: the match may begin in name line b: the first mask line ends
    // line b, the last begins line b + last.
    Bits begins(nameLines.size() - last);
    for (std::size_t b = 0; b < begins.size(); ++b)
        if (matchesWithFreeStars(maskLines[0], nameLines[b], inLine, true, false) &&
            matchesWithFreeStars(maskLines[last], nameLines[b + last], inLine, false, true))
            begins.set(b);
    if (!begins.any())
        return false;
    // The inner lines by text, in the order of their first use.
    std::unordered_map<std::u32string_view, std::vector<std::size_t>> distances;
    std::vector<std::u32string_view> texts;
    for (std::size_t i = 1; i < last; ++i) {
        std::vector<std::size_t>& at = distances[maskLines[i]];
        if (at.empty())
            texts.push_back(maskLines[i]);
        at.push_back(i);
    }
    for (const std::u32string_view text : texts) {
        // Bit j: the text fits name line j as a whole line.
        Bits whole(nameLines.size());
        for (std::size_t j = 1; j + 1 < nameLines.size(); ++j)
            if (matchesWithFreeStars(text, nameLines[j], inLine))
                whole.set(j);
        for (const std::size_t distance : distances[text])
            begins.keepShifted(whole, distance);
        if (!begins.any())
            return false;
    }
    return true;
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
        return matchesWithFreeStars(mask, name, rule, true, true);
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
