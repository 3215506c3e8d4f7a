#pragma once
// Character and string operations over UTF-16 texts, as the editor computes
// them for the plug-in. Indices count UTF-16 code units from 0; a
// case-insensitive comparison uses Unicode case folding.
#include <QString>
#include <cstdint>

namespace TextServices {

// The Unicode classes a code point can be tested for.
enum class CharacterClass
{
    Digit,
    Letter,
    LowerCase,
    UpperCase,
    WhiteSpace,
    Punctuation,
    Symbol,
    Mark,
    Printable
};

// The classes in the order of the requests 513 to 521, which is also the
// order of the value nodes' UnicodeClass: the one table from a request's or
// a node's class to the class tested.
inline constexpr CharacterClass kCharacterClasses[] = {
    CharacterClass::Digit,     CharacterClass::Letter,     CharacterClass::LowerCase,
    CharacterClass::UpperCase, CharacterClass::WhiteSpace, CharacterClass::Punctuation,
    CharacterClass::Symbol,    CharacterClass::Mark,       CharacterClass::Printable,
};

// Whether the code point (a Unicode scalar value) is of the class; values
// outside 0 .. U+10FFFF are of no class.
bool hasCharacterClass(std::int32_t codePoint, CharacterClass characterClass);

QString changeCase(const QString& text, bool toUpper);

// Forward: the first match beginning at or after from (a negative from counts
// from the end). Backwards: from counts units skipped at the end, and the
// last match beginning at or before length - 1 - from is found. -1 for none.
std::int64_t find(const QString& haystack, const QString& needle, std::int64_t from, bool caseSensitive,
                  bool backwards);

bool startsOrEndsWith(const QString& text, const QString& part, bool caseSensitive, bool startsWith);
bool equal(const QString& a, const QString& b, bool caseSensitive);

// The first run of decimal digits from start (backwards: start counts from
// the last unit), its value and its [first, end) indices; not found with
// -1, -1, -1 when there is none or it does not fit 32 bits.
struct ExtractedNumber
{
    bool found = false;
    std::int32_t value = -1;
    std::int32_t first = -1;
    std::int32_t end = -1;
};
ExtractedNumber extractNumber(const QString& text, std::int32_t start, bool backwards);

// The insertion point is bounded to 0 .. length.
QString insert(const QString& text, std::int32_t position, const QString& inserted);
QString replace(const QString& text, const QString& before, const QString& after, bool caseSensitive);

// Mode 0 trims the start, 1 the end, anything else both ends; white space is
// the white-space class tested on single units.
QString trim(const QString& text, std::int32_t mode);

} // namespace TextServices
