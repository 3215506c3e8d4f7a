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
#include "photoshop/core/OptionFields.h"

// 'T   ' an object of class 'TxLr' whose 'Txt ' is text, also when it is
// empty.
OSErr PsSetTextLayerText(const LayerTarget& target, const std::string& text, NodeInterface* node);

// The text of the layer target names (a negative index or identifier the
// current layer): its text object's 'Txt '. A failed read of the text object
// or of its text is returned; nothing is reported.
OSErr PsGetTextLayerText(const LayerTarget& target, std::string& text);

// The values of one character style, in the order of the setters' inputs
// and the getters' outputs, each with its node input: the font's full name
// (family, blank, style), the size in points, the leading in points (0:
// automatic), the scales in percent, the baseline shift in points and the
// colour. Each starts at its input's default, the value given for a
// character no range holds.
class TextFontOptions : public OptionValues
{
public:
    enum Field
    {
        FontName,
        Size,
        Leading,
        VerticalScale,
        HorizontalScale,
        BaselineShift,
        TextColor
    };
    static const OptionTable& table();
    TextFontOptions()
        : OptionValues(table())
    {}
};

// One character style range over the 1-based characters from..to ('From'
// from - 1, 'T   ' to): the font when its name is in the image editor's font
// list (an empty or unknown name keeps the characters' font), the size,
// automatic leading for a leading of 0 or less (else the leading, limited to
// 0.01..5000 points), the scales limited to 0..1000, the baseline shift
// limited to -1296..1296 points, and the colour's red, green and blue.
OSErr PsSetTextLayerFontOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                const TextFontOptions& font, NodeInterface* node);

// Reads the field which (a TextFontOptions::Field) of the character style of
// the 1-based character position into out, only that one: the font's family,
// a blank and its style (empty when either is missing), the size and scales
// truncated, the leading (0 for automatic leading), the baseline shift in
// points, the colour of an 'RGBC' or 'CMYC' object truncated (black when a
// component cannot be read). A value the style lacks gives the field's
// starting value with result 0; a position no range holds (past the text) is
// kErrBWer, as there is no style to answer. A colour of another class
// is kErrBWer, so the caller shows its failure value, not a colour it never
// read; a target kind other than 0, 1 and 2 is kErrPARM; a failed read of
// the text object, its ranges or the style is returned.
OSErr PsGetTextLayerFontOptions(const LayerTarget& target, std::int32_t position, int which,
                                TextFontOptions& out);
