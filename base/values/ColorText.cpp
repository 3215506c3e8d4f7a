/*
 * Turns the pieces of colour text into numbers and numbers back into text. parseColorComponent
 * does the most work: it trims its input, lets parseLeadingNumber read the digits, then scales,
 * wraps or clamps by the kind of component. Text it can't read becomes 0 rather than an error, so
 * a caller that must tell the two apart needs the bool of parseLeadingNumber. The functions share
 * no state and can be called in any order.
 */
#include "base/values/ColorText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

bool isAsciiWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the run of decimal digits starting at the position.
std::size_t digitRun(const std::string& text, std::size_t position)
{
    std::size_t end = position;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - position;
}

} // namespace

std::string trimAsciiWhitespace(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isAsciiWhitespace(text[begin])) {
        ++begin;
    }
    while (end > begin && isAsciiWhitespace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string toAsciiLower(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool parseLeadingNumber(const std::string& text, double& value)
{
    // Scan sign, digits, fraction and exponent first, so that "inf", "nan"
    // and hexadecimal floats are not numbers here.
    std::size_t position = 0;
    // The sign is kept apart because std::from_chars rejects a leading "+".
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    const std::size_t mantissaBegin = position;
    const std::size_t integerDigits = digitRun(text, position);
    position += integerDigits;
    std::size_t fractionDigits = 0;
    if (position < text.size() && text[position] == '.') {
        fractionDigits = digitRun(text, position + 1);
        // A point counts only with a digit on one side: "5." and ".5" are numbers, a lone "." is
        // not.
        if (integerDigits > 0 || fractionDigits > 0) {
            position += 1 + fractionDigits;
        }
    }
    if (integerDigits == 0 && fractionDigits == 0) {
        return false;
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        std::size_t exponent = position + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentDigits = digitRun(text, exponent);
        // The exponent is taken only when digits follow, so "2em" reads as 2 and leaves "em"
        // behind.
        if (exponentDigits > 0) {
            position = exponent + exponentDigits;
        }
    }
    const char* first = text.data() + mantissaBegin;
    const char* last = text.data() + position;
    double magnitude = 0.0;
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
    // On a failed conversion the function returns before value is written, so the caller's number
    // stays as it was.
    if (result.ec != std::errc() || result.ptr != last) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

double parseColorComponent(const std::string& text, double scale, bool isAlpha)
{
    const std::string trimmed = trimAsciiWhitespace(text);
    if (trimmed.empty()) {
        return 0.0;
    }
    double number = 0.0;
    // Percentages come before the alpha and hue cases, so "50%" gives 127.5 with scale 255 and
    // 179.5 with scale 359.
    if (trimmed.back() == '%') {
        if (!parseLeadingNumber(trimmed.substr(0, trimmed.size() - 1), number)) {
            return 0.0;
        }
        double fraction = number / 100.0;
        if (std::isnan(fraction)) {
            fraction = 0.0;
        }
        return std::clamp(fraction, 0.0, 1.0) * scale;
    }
    if (!parseLeadingNumber(trimmed, number)) {
        return 0.0;
    }
    if (isAlpha) {
        // 0.5 becomes 127.5 and rounds to 128.
        return std::clamp(std::round(number * 255.0), 0.0, 255.0);
    }
    // The scale also marks a hue, so callers must pass exactly 359.
    if (scale == 359.0) {
        // A hue is an angle: -30 is 330, 725 is 5.
        double hue = std::fmod(number, 360.0);
        // std::fmod keeps the sign of its first argument and stays within one turn, so a single
        // addition is enough.
        if (hue < 0.0) {
            hue += 360.0;
        }
        // A tiny negative angle (-1e-55) comes back as 360 once rounded:
        // that is 0, the one angle of the range it stands for.
        return hue >= 360.0 ? 0.0 : hue;
    }
    return std::clamp(std::round(number), 0.0, 255.0);
}

// The text takes no "0x" prefix, and its length sets the range: "ff" gives 255, three digits can
// give up to 4095.
int32_t parseHexByte(const std::string& text)
{
    int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, 16);
    if (result.ec != std::errc() || text.empty()) {
        return 0;
    }
    return value;
}

std::string formatAlphaFraction(double x)
{
    std::ostringstream stream;
    // The classic locale guarantees a "." as decimal point, which the trimming below searches for.
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(2) << x;
    std::string text = stream.str();
    if (text.find('.') != std::string::npos) {
        // 1 is written as "1.00", loses its zeros to become "1.", then loses the point.
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string colorToHexString(uint32_t value)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    // The shift must be signed, since the loop ends when it reaches -4.
    for (int shift = 28; shift >= 0; shift -= 4) {
        text += digits[(value >> shift) & 0xf];
    }
    return text;
}
