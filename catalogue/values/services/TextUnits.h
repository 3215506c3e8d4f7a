#pragma once
// The units string nodes count in: UTF-16 code units (the editor's texts) or
// Unicode code points (the plug-in's own string nodes). Node values carry
// UTF-8; these conversions never fail: a surrogate written in the 3-byte form
// (as a lone UTF-16 surrogate converts) reads as that surrogate, one code
// point, and any other byte that starts no well-formed sequence reads as
// U+FFFD. Back to UTF-8, a lone surrogate is written in that 3-byte form, so
// a text cut inside a surrogate pair joins again when the halves meet.
#include <string>

std::u16string utf16Units(const std::string& utf8);
std::string utf8FromUnits(const std::u16string& units);

std::u32string codePoints(const std::string& utf8);
std::string utf8FromCodePoints(const std::u32string& codePoints);
