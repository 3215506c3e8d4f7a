#pragma once
// The paragraph style of a text layer's characters: alignment, indents,
// spacing and hyphenation, all lengths in points as the text object holds
// them.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

// The values of one paragraph style, in the order of the setters' inputs and
// the getters' outputs, each with its node input: the alignment (0 left, 1
// centre, 2 right), the five lengths in points and hyphenation. Each starts
// at its input's default, the value given for a character no range holds.
class TextParagraphOptions : public OptionValues
{
public:
    enum Field
    {
        Alignment,
        StartIndent,
        EndIndent,
        FirstLineIndent,
        SpaceBefore,
        SpaceAfter,
        Hyphenate
    };
    static const OptionTable& table();
    TextParagraphOptions()
        : OptionValues(table())
    {}
};

// 'setd' of the text layer the target names with one "paragraphStyleRange"
// over the 1-based characters from..to ('From' from - 1, 'T   ' to + 1):
// 'Algn' 'Alg ' 'Cntr' for 1, 'Rght' for 2, 'Left' for any other value, the
// five lengths each with its implied twin, sent as they are, and
// "hyphenate". Played silently, reported to node.
OSErr PsSetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                     const TextParagraphOptions& paragraph, NodeInterface* node);

// Reads the field which (a TextParagraphOptions::Field) of the paragraph
// style of the 1-based character position into out, only that one: the
// alignment ('Cntr' 1, 'Rght' 2, anything else 0), a length in points
// whatever its unit, "hyphenate". The range holding the position is found as
// for the character style ('From' <= position - 1 < 'T   '), so the
// character just after a range ends is the next range's and every character
// a setter covered reads back. A value the style lacks gives the field's
// starting value with result 0, a position no range holds (past the text)
// kErrBWer; a target kind other than 0, 1 and 2 is kErrPARM; a failed read of
// the text object, its ranges or the style is returned.
OSErr PsGetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t position, int which,
                                     TextParagraphOptions& out);
