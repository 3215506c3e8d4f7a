#include "base/values/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace {

// The longest well-formed sequence.
constexpr std::size_t kMaxSequenceBytes = 4;

} // namespace

bool decodeUtf8At(const std::string& text, std::size_t& pos, uint32_t& codePoint)
{
    // The library reports the first byte of the window that starts no
    // well-formed sequence; when that is not the first byte, one whole
    // sequence starts at pos.
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto last = first + static_cast<std::ptrdiff_t>(std::min(kMaxSequenceBytes, text.size() - pos));
    if (utf8::find_invalid(first, last) == first) {
        codePoint = static_cast<uint8_t>(text[pos]);
        ++pos;
        return false;
    }
    auto it = first;
    codePoint = utf8::next(it, last);
    pos += static_cast<std::size_t>(it - first);
    return true;
}

void appendUtf8(std::string& out, uint32_t codePoint)
{
    utf8::append(codePoint, std::back_inserter(out));
}
