#pragma once
// The slice commands of the target document. Each builder plays one event,
// without dialog unless noted, and reports the outcome to the node exactly
// once: a failing put reports and returns its error and plays nothing, an
// exception anywhere reports and returns kErrBWer. Rectangles and points are
// pixels and go to the image editor as '#Pxl' unit floats. "The selected
// slices" is the reference to the class "slice" with 'Ordn' 'Trgt'.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

class Color;

// 'Mk  ' of a user slice with the rectangle (sides in this order).
OSErr PsMakeSlice(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                  NodeInterface* node);
// 'Mk  ' of a layer-based slice from the layer the target names (kind 0 by
// index, 1 by identifier, 2 by name; a negative index or identifier the
// current layer).
OSErr PsMakeLayerBasedSlice(const LayerTarget& layer, NodeInterface* node);
// 'setd' of the selected slice's rectangle (sides in this order, which is
// not that of PsMakeSlice).
OSErr PsSetSliceBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       NodeInterface* node);

// 'setd' of the selected slice's web options, in the order the command
// writes them: every text is written, also when empty. Slice Type 1 is an
// image, any other value no image. Background Type 1 is matte, 2 white, 3
// black, 4 the Background Color (its alpha is not sent), any other value
// none; a colour goes only with types 2 to 4.
struct SliceInfoOptions
{
    enum Field
    {
        SliceType,
        CellText,
        Name,
        Url,
        TargetFrame,
        Message,
        AltTag,
        BackgroundType,
        BackgroundColor
    };
    static const OptionTable& table();
};
OSErr PsSetSliceInfo(const OptionValues& values, NodeInterface* node);
// 'slct' of the slice under the point; with addToSelection the slices
// already selected stay selected.
struct SelectSliceOptions
{
    enum Field
    {
        X,
        Y,
        AddToSelection
    };
    static const OptionTable& table();
};
OSErr PsSelectSlice(const OptionValues& values, NodeInterface* node);
// 'Dlt ' of the selected slices, and of every slice ('Ordn' 'Al  ').
OSErr PsDeleteSlice(NodeInterface* node);
OSErr PsDeleteAllSlices(NodeInterface* node);
// 'move' of the selected slice: 1 forward ('Nxt '), 2 backward ('Prvs'), 3
// to the back ('Back'), any other value to the front ('Frnt').
OSErr PsMoveSlice(std::int32_t order, NodeInterface* node);

// "divide" of the selected slice, with the dialog when showDialog is not 0.
// Each direction's type says what goes for it: 1 (Slices count) its count,
// 2 (Slice size) its size in pixels, any other value nothing. With neither
// type 1 or 2 nothing is played and 0 is reported.
struct DivideSliceOptions
{
    enum Field
    {
        HorizontalType,
        HorizontalCount,
        HorizontalSize,
        VerticalType,
        VerticalCount,
        VerticalSize
    };
    static const OptionTable& table();
};
OSErr PsDivideSlice(std::int32_t showDialog, const OptionValues& values, NodeInterface* node);
// 'setd' of the selected slice's type to "user" (an auto slice becomes a
// user slice).
OSErr PsPromoteSlice(NodeInterface* node);
// 'Algn' of the selected slices: 0 left edges, 1 horizontal centres, 2 right
// edges, 3 top edges, 4 vertical centres, 5 bottom edges; any other value
// the left edges.
OSErr PsAlignSlices(std::int32_t option, NodeInterface* node);
// 'Dstr' of the selected slices: 0 top edges, 1 vertical centres, 2 bottom
// edges, 3 left edges, 4 horizontal centres, 5 right edges, 6 vertically, 7
// horizontally; any other value the top edges.
OSErr PsDistributeSlices(std::int32_t option, NodeInterface* node);
// "combine" of the selected slices into one.
OSErr PsCombineSlices(NodeInterface* node);
