/*
 * Converts whole strings between UTF-16 and UTF-8 through the utf8 library's checked functions,
 * appending to a result that starts empty.
 */
#include "plugin/files/bytes/Utf16Text.h"

#include <iterator>

#include <utf8.h>

namespace plugin {

std::string toUtf8(const std::u16string& text)
{
    std::string out;
    // Only a starting size: the single unit U+20AC takes three bytes, and the string grows as
    // needed.
    out.reserve(text.size());
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::u16string toUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

} // namespace plugin
