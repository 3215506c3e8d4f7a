#pragma once
// A text layer's whole text and the character style of its characters: the
// setters play 'setd' of the text layer the target names (the rule of
// PutTextLayerReference) silently and report to the node; the readers read
// the layer's text object ('Txt ') and report nothing.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "base/values/OSErr.h"
#include "photoshop/core/LayerTarget.h"

// 'T   ' an object of class 'TxLr' whose 'Txt ' is text, also when it is
// empty.
OSErr PsSetTextLayerText(const LayerTarget& target, const std::string& text, NodeInterface* node);

// The text of the layer target names (a negative index or identifier the
// current layer): its text object's 'Txt '. A failed read of the text object
// or of its text is returned; nothing is reported.
OSErr PsGetTextLayerText(const LayerTarget& target, std::string& text);

// One character style range over the 1-based characters from..to ('From'
// from - 1, 'T   ' to): the font when fontName (family, blank, style) is in
// the image editor's font list (an empty or unknown name keeps the
// characters' font), the size in points, automatic leading for a leading of
// 0 or less (else the leading, limited to 0.01..5000 points), the scales in
// percent limited to 0..1000, the baseline shift limited to -1296..1296
// points, and the colour's red, green and blue.
OSErr PsSetTextLayerFontOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                const std::string& fontName, std::int32_t size, double leading,
                                double horizontalScale, double verticalScale, double baselineShift,
                                const Color& color, NodeInterface* node);

// The values of one character style, as the font getters give them; each
// starts at the value given for a character no range holds.
struct TextFontValues
{
    std::string fontName;
    std::int32_t size = 12;
    double leading = 0.0;
    std::int32_t verticalScale = 100;
    std::int32_t horizontalScale = 100;
    double baselineShift = 0.0;
    Color color = Color(0, 0, 0);
};

// Which value the font reader reads: the font getters' output numbers.
enum class TextFontValue
{
    FontName,
    Size,
    Leading,
    VerticalScale,
    HorizontalScale,
    BaselineShift,
    Color,
};
// The getters' output number as the value it reads; any other number is the
// font name.
TextFontValue textFontValueOf(int output);

// Reads one value of the character style of the 1-based character position
// into out (only that field is written): the font's family, a blank and its
// style (empty when either is missing), the size and scales truncated, the
// leading (0 for automatic leading), the baseline shift in points, the
// colour of an 'RGBC' or 'CMYC' object truncated (black when a component
// cannot be read). A value the style lacks gives the field's starting value
// with result 0; a position no range holds (past the text) is kErrBWer, as
// there is no style to answer. A colour of another class
// is kErrBWer, so the caller shows its failure value, not a colour it never
// read; a target kind other than 0, 1 and 2 is kErrPARM; a failed read of
// the text object, its ranges or the style is returned.
OSErr PsGetTextLayerFontOptions(const LayerTarget& target, std::int32_t position, TextFontValue which,
                                TextFontValues& out);
