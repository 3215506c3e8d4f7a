#pragma once
// Text crosses the plug-in interface as UTF-16 code units (ZStrings, wide
// paths) and as UTF-8 (C strings). These conversions are lossless for every
// valid text, including characters outside the Basic Multilingual Plane; a
// lone surrogate unit is carried through as its three-byte form so that
// nothing the host hands over is dropped.
#include <string>

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);
