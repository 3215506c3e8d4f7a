#pragma once
// The Type menu's commands on a text layer: its anti-aliasing and text
// orientation, the work path, shape and pixels made from it, paragraph text,
// and the text warp. Each plays one event silently (the warp with its dialog
// when asked) and reports the outcome to the node; a failed put or text id
// conversion is reported and plays nothing. Whether the layer is a text
// layer is the image editor's to answer.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

// 'setd' of the 'AntA' property of the text layer the target names: 'Annt'
// 'Anno' for 0 and any code outside 1..6, "antiAliasSharp" 1, 'AnCr' 2,
// 'AnSt' 3, 'AnSm' 4, "antiAliasPlatformLCD" 5, "antiAliasPlatformGray" 6.
OSErr PsSetTextAntiAlias(const LayerTarget& target, std::int32_t antiAlias, NodeInterface* node);

// 'setd' of the current text layer's 'Ornt': 'Vrtc' for 1, 'Hrzn' for any
// other code.
OSErr PsSetTextOrientation(std::int32_t orientation, NodeInterface* node);

// 'Mk  ' of a 'Path' 'From' the current text layer: its outlines as the
// document's work path.
OSErr PsMakeWorkPathFromText(NodeInterface* node);

// 'Mk  ' of a "contentLayer" 'Usng' the current text layer: the text becomes
// a shape layer.
OSErr PsMakeShapeFromText(NodeInterface* node);

// "rasterizeLayer" of the current text layer, 'What' "rasterizeItem" 'Type'.
OSErr PsRasterizeTextLayer(NodeInterface* node);

// 'setd' of the current text layer's 'TEXT' to "box": paragraph text.
OSErr PsSetTextTypeToParagraph(NodeInterface* node);

// The options of a text warp, by index in the order of the warp nodes'
// inputs, each with its input: the style (0 none, 1..15 the warps of the
// image editor's list), the orientation (0 horizontal, 1 vertical), the bend
// and the two distortions in percent, each under its descriptor key.
class TextWarpOptions : public OptionValues
{
public:
    enum Field
    {
        Style,
        Orientation,
        Bend,
        HorizontalDistortion,
        VerticalDistortion
    };
    static const OptionTable& table();
    TextWarpOptions()
        : OptionValues(table())
    {}
};

// 'setd' of the "warp" property of the text layer the target names: the
// style's text id ("warpNone" for 0 and any code outside 1..15), the
// orientation ('Vrtc' for 1, else 'Hrzn'), the bend and the two distortions
// in percent as they are. Shows the image editor's dialog when dialog is
// non-zero.
OSErr PsSetTextWarp(int dialog, const LayerTarget& target, const TextWarpOptions& warp, NodeInterface* node);
