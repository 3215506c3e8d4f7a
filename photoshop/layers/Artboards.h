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
#include "photoshop/core/OptionFields.h"

// 'Mk  ' of an artboard named name (also when empty) with the rectangle from
// (left, top) of width by height; with fromLayers the selected layers move
// into it. Reports once; any exception is reported as kErrBWer.
struct NewArtboardOptions
{
    enum Field
    {
        Name,
        Left,
        Top,
        Width,
        Height,
        FromLayers
    };
    static const OptionTable& table();
};
OSErr PsMakeArtboard(bool dialog, const OptionValues& values, NodeInterface* node);

// An artboard's settings, by index in the order of the setter's inputs and
// the getter's outputs, each with its node input: the left and top edges and
// the width and height, the background type (0..3) and the custom colour.
// They start from the inputs' defaults but the colour, which starts invalid:
// the getter leaves it so for a colour neither RGB nor CMYK. A set value is
// one an edit changes.
class ArtboardOptions : public OptionValues
{
public:
    enum Field
    {
        X,
        Y,
        Width,
        Height,
        BackgroundType,
        CustomColor
    };
    static const OptionTable& table();
    ArtboardOptions()
        : OptionValues(table())
    {}
};

// "editArtboardEvent" of the current layer, silently, with the set values. A
// rectangle value that is not set keeps the current one (read first unless
// all four are set): a new left or top moves the artboard and keeps its
// size. With nothing set nothing is played and kErrParm is reported. Reports
// once; any exception is reported as kErrBWer.
OSErr PsEditArtboard(const ArtboardOptions& edit, NodeInterface* node);

// Reads the layer's "artboard" into every field of options: its rectangle,
// its background type and its colour (RGB, or CMYK with each component on
// the 0 to 255 scale). The colour components are read as the numbers they
// were written (doubles, or integers); any failed read, a missing component
// included, is the result, and options then holds what was read before it.
// Reports to nobody; exceptions of the suite getters reach the caller.
OSErr PsGetArtboardOptions(const LayerTarget& target, ArtboardOptions& options);
