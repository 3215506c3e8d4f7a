#pragma once
// The character and paragraph styles a test sets, built from their values
// in one call, for the builder and node tests alike.
#include <cstdint>
#include <string>

#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"

// The character style in the order the setter once took it: the horizontal
// scale before the vertical one.
inline TextFontOptions fontOf(const std::string& name, std::int32_t size, double leading,
                              std::int32_t horizontalScale, std::int32_t verticalScale, double baselineShift,
                              const Color& color)
{
    using Font = TextFontOptions;
    TextFontOptions font;
    font.text(Font::FontName) = name;
    font.integer(Font::Size) = size;
    font.decimal(Font::Leading) = leading;
    font.integer(Font::HorizontalScale) = horizontalScale;
    font.integer(Font::VerticalScale) = verticalScale;
    font.decimal(Font::BaselineShift) = baselineShift;
    font.color(Font::TextColor) = color;
    return font;
}

// The paragraph style: the alignment, the five lengths in field order and
// hyphenation.
inline TextParagraphOptions paragraphOf(std::int32_t alignment, double startIndent, double endIndent,
                                        double firstLineIndent, double spaceBefore, double spaceAfter,
                                        bool hyphenate)
{
    using Paragraph = TextParagraphOptions;
    TextParagraphOptions paragraph;
    paragraph.integer(Paragraph::Alignment) = alignment;
    const double lengths[] = {startIndent, endIndent, firstLineIndent, spaceBefore, spaceAfter};
    for (int i = 0; i < 5; ++i)
        paragraph.decimal(Paragraph::StartIndent + i) = lengths[i];
    paragraph.boolean(Paragraph::Hyphenate) = hyphenate;
    return paragraph;
}
