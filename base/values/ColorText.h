#pragma once

#include <cstdint>
#include <string>

// Text helpers of the colour parser and formatters. All of them are
// independent of the C and C++ locales.

// Removes space, tab, line feed, carriage return, form feed and vertical tab
// from both ends.
std::string trimAsciiWhitespace(const std::string& text);

// ASCII A..Z to a..z; other bytes unchanged.
std::string toAsciiLower(const std::string& text);

// One component of a functional colour form. A percentage is clamped to
// 0..1 and multiplied by the scale (255, or 359 for a hue), not rounded. A
// plain alpha is a fraction: times 255, rounded, clamped to 0..255. A plain
// hue is brought into 0 <= h < 360. Any other plain number is rounded and
// clamped to 0..255. Text without a leading number gives 0.
double parseColorComponent(const std::string& text, double scale, bool isAlpha);

// The leading decimal number of the text (sign, digits, fraction, exponent);
// characters after it are ignored. False when there is none or it is out of
// the double range.
bool parseLeadingNumber(const std::string& text, double& value);

// Hexadecimal digits as an integer; 0 when the text cannot be read.
int32_t parseHexByte(const std::string& text);

// Two decimals, then trailing zeros and a trailing "." removed: 0.5, 0.25, 1, 0.
std::string formatAlphaFraction(double x);

// "#" and eight lower-case hexadecimal digits, most significant first.
std::string colorToHexString(uint32_t value);
