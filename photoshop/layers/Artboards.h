#pragma once
// Artboards: layer groups of the class "artboardSection" that carry a
// rectangle ("artboardRect", pixels), a background type and a background
// colour. The callers work with left, top, width and height and with the
// background type as the list index 0 to 3 (White, Black, Transparent,
// Other); the image editor stores the edges and the type 1 to 4.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/LayerTarget.h"

// 'Mk  ' of an artboard named name (also when empty) with the rectangle from
// (left, top) of width by height; with fromLayers the selected layers move
// into it. Reports once; any exception is reported as kErrBWer.
OSErr PsMakeArtboard(bool dialog, const std::string& name, double left, double top, double width, double height,
                     bool fromLayers, NodeInterface* node);

// What one edit of the current artboard changes: each value only when its
// flag is set.
struct ArtboardEdit
{
    bool setLeft = false;
    bool setTop = false;
    bool setWidth = false;
    bool setHeight = false;
    bool setBackgroundType = false;
    bool setColor = false;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::int32_t backgroundType = 0; // 0..3
    Color color;
};

// "editArtboardEvent" of the current layer, silently. A rectangle value that
// is not flagged keeps the current one (read first unless all four are
// flagged): a new left or top moves the artboard and keeps its size. With no
// flag at all nothing is played and kErrParm is reported. Reports once; any
// exception is reported as kErrBWer.
OSErr PsEditArtboard(const ArtboardEdit& edit, NodeInterface* node);

// The artboard settings of the layer target names.
struct ArtboardOptions
{
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::int32_t backgroundType = 0; // 0..3
    // Left as it was when the artboard's colour is neither RGB nor CMYK.
    Color color;
};

// Reads the layer's "artboard": its rectangle, its background type and its
// colour (RGB, or CMYK with each component on the 0 to 255 scale). The
// colour components are read as the numbers they were written (doubles, or
// integers); any failed read, a missing component included, is the result,
// and options then holds what was read before it. Reports to nobody;
// exceptions of the suite getters reach the caller.
OSErr PsGetArtboardOptions(const LayerTarget& target, ArtboardOptions& options);
