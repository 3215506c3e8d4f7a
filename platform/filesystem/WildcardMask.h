#pragma once
// Name masks with the two wildcards '*' (any run of characters, none
// included) and '?' (exactly one character); every other character stands for
// itself. Masks and names are compared as Unicode code points, so '?' takes a
// whole character also where it is more than one byte or UTF-16 unit.
//
// The match walks the name once per literal piece of the mask and never
// backtracks over an earlier piece: its time is bounded by the name's length
// times the mask's, whatever the mask, and it uses no recursion, so neither a
// long mask nor a mask with many stars can exhaust the stack or hang a run.
// Where the wildcards stop at line feeds, each line of the mask is matched
// against each line of the name once (inner mask lines of one text once for
// all), builds no text, and the places a match may begin are narrowed as bits.
#include <string>
#include <string_view>

namespace wildcard {

struct MatchRule
{
    // Characters compared without their case (the simple case folding of
    // the Unicode data, every script: CaseFolding.h) unless set.
    bool caseSensitive = true;
    // Whether '*' and '?' also take a line feed. Without it, as in a regular
    // expression's '.', they stop at one; a literal line feed in the mask
    // still matches one in the name.
    bool wildcardsTakeLineFeed = true;
};

// Whether the whole name matches the mask.
bool matchesWhole(std::u32string_view mask, std::u32string_view name, const MatchRule& rule);
// Whether some part of the name (possibly empty, possibly all of it) matches
// the mask.
bool matchesPart(std::u32string_view mask, std::u32string_view name, const MatchRule& rule);

// Code points of UTF-8 and UTF-16 text. A byte or unit that forms no
// character (a bad sequence, a lone surrogate) becomes a code point of its
// own value in a range no character uses (0x110000 and up), so it matches
// only itself and a '?'.
std::u32string codePoints(std::string_view utf8);
std::u32string codePoints(std::u16string_view utf16);

} // namespace wildcard
