#pragma once
// The plug-in's texts are UTF-16; files and JSON carry UTF-8. Both
// conversions are strict: malformed input throws the UTF-8 library's
// exception (a std::exception: "Invalid UTF-8", "Invalid UTF-16", "Invalid
// code point", "Not enough space"), which the value classes' guarded readers
// and writers turn into their error line.
#include <string>

namespace plugin {

std::string toUtf8(const std::u16string& text);
std::u16string toUtf16(const std::string& text);

} // namespace plugin
