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
// Mode 1 darken only, 2 lighten only, 3 anisotropic, other normal.
OSErr PsApplyDiffuse(int dialog, std::int32_t mode, std::int32_t randomSeed, NodeInterface* node);
OSErr PsApplyEmboss(int dialog, std::int32_t angle, std::int32_t height, std::int32_t amount,
                    NodeInterface* node);
// Type 1 pyramids, other blocks; depth type 1 level-based, other random.
OSErr PsApplyExtrude(int dialog, std::int32_t type, std::int32_t size, std::int32_t depth,
                     std::int32_t depthType, bool solidFrontFaces, bool maskIncompleteBlocks,
                     NodeInterface* node);
// The lighting angle goes whether the lighting is on or not.
OSErr PsApplyOilPaint(int dialog, double stylization, double cleanliness, double scale, double bristleDetail,
                      bool lighting, std::int32_t angle, double shine, NodeInterface* node);
// Fill 1 foreground colour, 2 inverse image, 3 unaltered image, other
// background colour.
OSErr PsApplyTiles(int dialog, std::int32_t tiles, std::int32_t maximumOffset, std::int32_t fill,
                   NodeInterface* node);
// Edge 0 lower, other upper.
OSErr PsApplyTraceContour(int dialog, std::int32_t level, std::int32_t edge, NodeInterface* node);
// Method 1 blast, 2 stagger, other wind; direction 1 from the right, other
// from the left.
OSErr PsApplyWind(int dialog, std::int32_t method, std::int32_t direction, NodeInterface* node);
// Eliminate 1 even lines, other odd lines; new fields 0 by duplication, other
// by interpolation.
OSErr PsApplyDeInterlace(int dialog, std::int32_t eliminate, std::int32_t newFields, NodeInterface* node);
OSErr PsApplyHighPass(int dialog, double radius, NodeInterface* node);
// Input mode and row order alike: 1 HSB, 2 HSL, other RGB.
OSErr PsApplyHsbHsl(int dialog, std::int32_t inputMode, std::int32_t rowOrder, NodeInterface* node);
// Preserve 1 roundness, other squareness.
OSErr PsApplyMaximum(int dialog, double radius, std::int32_t preserve, NodeInterface* node);
OSErr PsApplyMinimum(int dialog, double radius, std::int32_t preserve, NodeInterface* node);
// Undefined areas 0 set to transparent, 1 repeat edge pixels, other wrap
// around.
OSErr PsApplyOffset(int dialog, std::int32_t horizontal, std::int32_t vertical, std::int32_t undefinedAreas,
                    NodeInterface* node);
