#include "platform/photoshop/TextUnits.h"

#include <cstdint>
#include <iterator>

#include <utf8.h>

#include "base/values/Utf8.h"

// Well-formed text goes through the UTF-8 library. The one hand-written path
// is the lone surrogate: the command core hands the host's text on as its
// UTF-16 units lie (a text read from a descriptor keeps every unit), which
// UTF-8 proper cannot hold, so a lone unit travels as the three-byte form its
// value would have.

namespace {

constexpr char16_t kReplacement = u'\xFFFD';
constexpr std::uint32_t kFirstSupplementary = 0x10000;
constexpr std::uint32_t kHighSurrogateFirst = 0xD800;
constexpr std::uint32_t kLowSurrogateFirst = 0xDC00;
constexpr std::uint32_t kSurrogateLast = 0xDFFF;
constexpr std::size_t kSurrogateBytes = 3;

bool isSurrogate(std::uint32_t unit)
{
    return unit >= kHighSurrogateFirst && unit <= kSurrogateLast;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The three-byte form of a surrogate unit (ED A0..BF 80..BF) at pos.
bool readEncodedSurrogate(const std::string& text, std::size_t pos, char16_t& unit)
{
    if (text.size() - pos < kSurrogateBytes)
        return false;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    const auto b1 = static_cast<unsigned char>(text[pos + 1]);
    const auto b2 = static_cast<unsigned char>(text[pos + 2]);
    if (b0 != 0xED || (b1 & 0xE0) != 0xA0 || !isContinuation(b2))
        return false;
    unit = static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
    return true;
}

void appendEncodedSurrogate(std::string& out, std::uint32_t unit)
{
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

} // namespace

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        std::uint32_t cp = 0;
        char16_t lone = 0;
        if (decodeUtf8At(text, i, cp)) {
            utf8::utf8to16(text.begin() + static_cast<std::ptrdiff_t>(start),
                           text.begin() + static_cast<std::ptrdiff_t>(i), std::back_inserter(out));
        } else if (readEncodedSurrogate(text, start, lone)) {
            out += lone;
            i += kSurrogateBytes - 1;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint32_t unit = text[i];
        if (!isSurrogate(unit)) {
            appendUtf8(out, unit);
        } else if (unit < kLowSurrogateFirst && i + 1 < text.size() && text[i + 1] >= kLowSurrogateFirst &&
                   text[i + 1] <= kSurrogateLast) {
            appendUtf8(out, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                (text[i + 1] - kLowSurrogateFirst));
            ++i;
        } else {
            appendEncodedSurrogate(out, unit);
        }
    }
    return out;
}
