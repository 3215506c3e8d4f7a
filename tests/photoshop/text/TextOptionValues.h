#pragma once
// The text options a test plays, built from their values in one call, for
// the builder and node tests alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"
#include "photoshop/text/TypeCommandBuilders.h"
#include "tests/photoshop/core/OptionValuesOf.h"

// Options with every field given, in field order, each value of its field's
// type (another type fails the test).
template<class Options> Options optionsOf(std::initializer_list<NodeValue> values)
{
    Options options;
    fillOptionValues(options, values);
    return options;
}

// The character style in the order the setter once took it: the horizontal
// scale before the vertical one.
inline TextFontOptions fontOf(const std::string& name, std::int32_t size, double leading,
                              std::int32_t horizontalScale, std::int32_t verticalScale, double baselineShift,
                              const Color& color)
{
    return optionsOf<TextFontOptions>({name, size, leading, verticalScale, horizontalScale, baselineShift, color});
}

// The paragraph style: the alignment, the five lengths in field order and
// hyphenation.
inline TextParagraphOptions paragraphOf(std::int32_t alignment, double startIndent, double endIndent,
                                        double firstLineIndent, double spaceBefore, double spaceAfter,
                                        bool hyphenate)
{
    return optionsOf<TextParagraphOptions>(
        {alignment, startIndent, endIndent, firstLineIndent, spaceBefore, spaceAfter, hyphenate});
}

// The new layer's options in the order of its node's inputs.
inline NewTextLayerOptions layerOf(const std::string& text, const std::string& font, std::int32_t size,
                                   const Color& color, std::int32_t alignment, double x, double y, double width,
                                   double height, std::int32_t indents, std::int32_t columns,
                                   std::int32_t columnGutter, std::int32_t rows, std::int32_t rowGutter)
{
    return optionsOf<NewTextLayerOptions>({text, font, size, color, alignment, x, y, width, height, indents,
                                           columns, columnGutter, rows, rowGutter});
}

// The warp: its style, orientation, bend and distortions.
inline TextWarpOptions warpOf(std::int32_t style, std::int32_t orientation, double bend,
                              double horizontalDistortion, double verticalDistortion)
{
    return optionsOf<TextWarpOptions>({style, orientation, bend, horizontalDistortion, verticalDistortion});
}
