#pragma once
// Text crosses the plug-in interface as UTF-16 code units (ZStrings, wide
// paths) and as UTF-8 (C strings). These conversions are lossless for every
// valid text, including characters outside the Basic Multilingual Plane. A
// text the host hands over is taken as its units lie, so a lone surrogate
// unit is carried through as its three-byte form and read back as that unit;
// any other byte that starts no well-formed UTF-8 sequence (an overlong form,
// a stray or missing continuation byte, a value above U+10FFFF) becomes
// U+FFFD.
#include <string>

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);
