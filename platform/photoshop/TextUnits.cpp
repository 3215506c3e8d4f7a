#include "platform/photoshop/TextUnits.h"

#include "model/values/Utf8.h"

#include <cstdint>

namespace {

// Malformed bytes decode as U+FFFD, one byte at a time.
std::uint32_t decodeUtf8(const std::string& text, std::size_t& i)
{
    std::uint32_t cp = 0;
    return decodeUtf8At(text, i, cp) ? cp : 0xFFFD;
}

} // namespace

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t cp = decodeUtf8(text, i);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            const std::uint32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else if (cp > 0x10FFFF) {
            out += u'\xFFFD';
        } else {
            out += static_cast<char16_t>(cp);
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
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}
