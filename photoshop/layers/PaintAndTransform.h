#pragma once
// The tool colours, the paint-bucket fill, and the current layer moved in the
// stack, flipped and freely transformed. Each builder plays one event,
// reports its outcome to its node exactly once and returns it; a failing put
// is reported and nothing is played; any exception (no host in the editor)
// is reported as kErrBWer.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/OptionFields.h"

class DescriptorWriter;

// 'setd' of the application's foreground colour (which 0) or background
// colour (any other value) to color, as an 'RGBC' object; silently.
OSErr PsSetForegroundOrBackgroundColor(std::int32_t which, const Color& color, NodeInterface* node);

// The paint bucket at a point: 'Fl  ' with the point in pixels, the
// tolerance, anti-alias, the foreground (source 0) or background colour, the
// opacity in percent, the mode (0 Normal, 1 Dissolve, 2 Behind, 3 Clear, n
// from 4 the blend mode n - 2) and whether all layers are sampled.
struct FillAtPointOptions
{
    bool dialog = false;
    std::int32_t source = 0;
    std::int32_t mode = 0;
    double opacity = 100.0;
    double x = 0.0;
    double y = 0.0;
    std::int32_t tolerance = 32;
    bool antiAlias = true;
    bool allLayers = false;
};
OSErr PsFillAtPoint(const FillAtPointOptions& options, NodeInterface* node);

// 'move' of the current layer to the layer at index; silently.
OSErr PsMoveCurrentLayerToIndex(std::int32_t index, NodeInterface* node);
// 'Flip' of the current layer: horizontally for axis 0, else vertically.
OSErr PsFlipCurrentLayer(std::int32_t axis, NodeInterface* node);

// A free transform: the move in pixels, the scale in percent, the reference
// point (0 top left .. 8 bottom right in rows, 9 the custom centre in
// pixels, any other the centre), the angle and skews in degrees and the
// interpolation (1 bilinear, 2 bicubic, 3 smoother, 4 sharper, 5 automatic,
// any other nearest neighbour).
struct TransformCurrentLayerOptions
{
    enum Field
    {
        OffsetX,
        OffsetY,
        Width,
        Height,
        ReferencePoint,
        CenterX,
        CenterY,
        Angle,
        HorizontalSkew,
        VerticalSkew,
        Interpolation,
    };
    static const OptionTable& table();
};
// 'Trnf' of the current layer, the values as given; dialog options 1 with
// dialog, else 2. The keys after its 'null', in the command's order: 'FTcs',
// 'Pstn' for the custom centre (whose put failures are ignored), 'Ofst',
// 'Wdth', 'Hght', 'Angl', 'Skew', 'Intr'.
OSErr PsTransformCurrentLayer(bool dialog, const OptionValues& values, NodeInterface* node);
