#pragma once
// The builders of the Sharpen, Stylize, Video and Other filters that take
// settings, in the shape of the other filter builders (FilterPlay.h): the
// dialog flag first, the settings in the node's parameter order, the node
// last. A list position out of a filter's table takes the fallback named last.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// Always a custom preset, never the legacy filter. Remove 0 Gaussian blur,
// 2 motion blur (then the angle), other lens blur; the shadows' and the
// highlights' fade amount and tonal width in percent, their radius in pixels.
struct SmartSharpenFilter
{
    enum Field
    {
        Amount,
        Radius,
        ReduceNoise,
        Remove,
        Angle,
        ShadowFade,
        ShadowWidth,
        ShadowRadius,
        HighlightFade,
        HighlightWidth,
        HighlightRadius
    };
    static const OptionTable& table();
};
OSErr PsApplySmartSharpen(int dialog, const OptionValues& values, NodeInterface* node);

// The radius steps by whole pixels from its minimum of a tenth.
struct UnsharpMaskFilter
{
    enum Field
    {
        Amount,
        Radius,
        Threshold
    };
    static const OptionTable& table();
};
OSErr PsApplyUnsharpMask(int dialog, const OptionValues& values, NodeInterface* node);
// The Stylize filters and De-Interlace of Filter > Video, each over its
// table.

// Mode 1 darken only, 2 lighten only, 3 anisotropic, other normal.
struct DiffuseFilter
{
    enum Field
    {
        Mode,
        Seed
    };
    static const OptionTable& table();
};
OSErr PsApplyDiffuse(int dialog, const OptionValues& values, NodeInterface* node);

struct EmbossFilter
{
    enum Field
    {
        Angle,
        Height,
        Amount
    };
    static const OptionTable& table();
};
OSErr PsApplyEmboss(int dialog, const OptionValues& values, NodeInterface* node);

// Type 1 pyramids, other blocks; depth type 1 level-based, other random.
struct ExtrudeFilter
{
    enum Field
    {
        Type,
        Size,
        Depth,
        DepthType,
        Solid,
        Mask
    };
    static const OptionTable& table();
};
OSErr PsApplyExtrude(int dialog, const OptionValues& values, NodeInterface* node);

// The lighting angle goes whether the lighting is on or not.
struct OilPaintFilter
{
    enum Field
    {
        Stylization,
        Cleanliness,
        Scale,
        Detail,
        Lighting,
        Angle,
        Shine
    };
    static const OptionTable& table();
};
OSErr PsApplyOilPaint(int dialog, const OptionValues& values, NodeInterface* node);

// Fill 1 foreground colour, 2 inverse image, 3 unaltered image, other
// background colour.
struct TilesFilter
{
    enum Field
    {
        Number,
        MaxOffset,
        Fill
    };
    static const OptionTable& table();
};
OSErr PsApplyTiles(int dialog, const OptionValues& values, NodeInterface* node);

// Edge 0 lower, other upper.
struct TraceContourFilter
{
    enum Field
    {
        Level,
        Edge
    };
    static const OptionTable& table();
};
OSErr PsApplyTraceContour(int dialog, const OptionValues& values, NodeInterface* node);

// Method 1 blast, 2 stagger, other wind; direction 1 from the right, other
// from the left.
struct WindFilter
{
    enum Field
    {
        Method,
        Direction
    };
    static const OptionTable& table();
};
OSErr PsApplyWind(int dialog, const OptionValues& values, NodeInterface* node);

// Eliminate 1 even lines, other odd lines; new fields 0 by duplication, other
// by interpolation. Its new fields start from Duplication where a new node
// shows Interpolation, as saved actions expect.
struct DeInterlaceFilter
{
    enum Field
    {
        Eliminate,
        NewFields
    };
    static const OptionTable& table();
};
OSErr PsApplyDeInterlace(int dialog, const OptionValues& values, NodeInterface* node);

// The Other filters, each over its table.

struct HighPassFilter
{
    enum Field
    {
        Radius
    };
    static const OptionTable& table();
};
OSErr PsApplyHighPass(int dialog, const OptionValues& values, NodeInterface* node);

// Input mode and row order alike: 1 HSB, 2 HSL, other RGB. The row order
// starts from RGB where a new node shows HSB, as saved actions expect.
struct HsbHslFilter
{
    enum Field
    {
        InputMode,
        RowOrder
    };
    static const OptionTable& table();
};
OSErr PsApplyHsbHsl(int dialog, const OptionValues& values, NodeInterface* node);

// Maximum and Minimum share their table. Preserve 1 roundness, other
// squareness.
struct MaximumMinimumFilter
{
    enum Field
    {
        Radius,
        Preserve
    };
    static const OptionTable& table();
};
OSErr PsApplyMaximum(int dialog, const OptionValues& values, NodeInterface* node);
OSErr PsApplyMinimum(int dialog, const OptionValues& values, NodeInterface* node);

// Undefined areas 0 set to transparent, 1 repeat edge pixels, other wrap
// around; they start from Set to Transparent where a new node shows Wrap
// Around, as saved actions expect.
struct OffsetFilter
{
    enum Field
    {
        Horizontal,
        Vertical,
        UndefinedAreas
    };
    static const OptionTable& table();
};
OSErr PsApplyOffset(int dialog, const OptionValues& values, NodeInterface* node);
