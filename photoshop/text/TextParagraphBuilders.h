#pragma once
// The paragraph style of a text layer's characters: alignment, indents,
// spacing and hyphenation, all lengths in points as the text object holds
// them.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"
#include "photoshop/core/LayerTarget.h"

// 'setd' of the text layer the target names with one "paragraphStyleRange"
// over the 1-based characters from..to ('From' from - 1, 'T   ' to + 1):
// 'Algn' 'Alg ' 'Cntr' for 1, 'Rght' for 2, 'Left' for any other value, the
// five lengths each with its implied twin, sent as they are, and
// "hyphenate". Played silently, reported to node.
OSErr PsSetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                     std::int32_t alignment, double startIndent, double endIndent,
                                     double firstLineIndent, double spaceBefore, double spaceAfter, bool hyphenate,
                                     NodeInterface* node);

// The values of one paragraph style, as the paragraph getters give them;
// each starts at the value given for a character no range holds.
struct TextParagraphValues
{
    std::int32_t alignment = 0;
    double startIndent = 0.0;
    double endIndent = 0.0;
    double firstLineIndent = 0.0;
    double spaceBefore = 0.0;
    double spaceAfter = 0.0;
    bool hyphenate = true;
};

// Which value the paragraph reader reads: the getters' output numbers.
enum class TextParagraphValue
{
    Alignment,
    StartIndent,
    EndIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    Hyphenate,
};
// The getters' output number as the value it reads; any other number is the
// alignment.
TextParagraphValue textParagraphValueOf(int output);

// Reads one value of the paragraph style of the 1-based character position
// into out (only that field is written): the alignment ('Cntr' 1, 'Rght' 2,
// anything else 0), a length in points whatever its unit, "hyphenate". The
// range holding the position is found as for the character style ('From' <=
// position - 1 < 'T   '), so the character just after a range ends is the
// next range's and every character a setter covered reads back. A value the
// style lacks gives the field's starting value with result 0, a position no
// range holds (past the text) kErrBWer; a target kind other than 0, 1 and 2
// is kErrPARM; a
// failed read of the text object, its ranges or the style is returned.
OSErr PsGetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t position, TextParagraphValue which,
                                     TextParagraphValues& out);
