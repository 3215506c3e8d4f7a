#pragma once
// Select > Color Range in its five variants (sampled colours, a colour
// family, a tonal range, skin tones, out-of-gamut colours) and Select >
// Focus Area. Each plays one event ('ClrR', or "focusMask") with the
// command's dialog when dialog is set, silently otherwise, and reports its
// outcome to the node once, returning the same code: a failing put or text-id
// conversion is reported and nothing is played; any exception is reported as
// kErrBWer. Every Color Range variant ends with "colorModel" 0.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"
#include "base/values/Color.h"

// Fuzziness clamped to 0..200; the colours as 'RGBC' objects of their 8-bit
// components.
struct ColorRangeSampledOptions
{
    enum Field
    {
        Fuzziness,
        Minimum,
        Maximum
    };
    static const OptionTable& table();
};
OSErr PsSelectColorRangeSampled(bool dialog, const OptionValues& values, NodeInterface* node);
// family 0 reds, 1 yellows, 2 greens, 3 cyans, 4 blues, 5 magentas; any
// other value reds.
OSErr PsSelectColorRangeColors(bool dialog, std::int32_t family, NodeInterface* node);
// range 1 midtones, 2 shadows, 0 and any other highlights; only the limits
// of that range are sent, each clamped to 0..255, the fuzziness to 0..100;
// the midtone limits are ordered, the larger the upper.
struct ColorRangeTonesOptions
{
    enum Field
    {
        Range,
        Fuzziness,
        HighlightsLimit,
        MidtonesLimitA,
        MidtonesLimitB,
        ShadowsLimit
    };
    static const OptionTable& table();
};
OSErr PsSelectColorRangeTones(bool dialog, const OptionValues& values, NodeInterface* node);
// Fuzziness clamped to 0..200.
struct ColorRangeSkinTonesOptions
{
    enum Field
    {
        DetectFaces,
        Fuzziness
    };
    static const OptionTable& table();
};
OSErr PsSelectColorRangeSkinTones(bool dialog, const OptionValues& values, NodeInterface* node);
OSErr PsSelectColorRangeOutOfGamut(bool dialog, NodeInterface* node);

// An in-focus range of 0 or less, and a noise level of 0.002 or less, are
// left to the image editor ("Auto"); larger ones are limited to 7.5 and
// 0.1. output 1 layer mask, 2 new layer, 3 new layer with mask, 4 new
// document, 5 new document with mask, 0 and any other the selection.
struct FocusAreaOptions
{
    enum Field
    {
        InFocusRange,
        NoiseLevel,
        Output,
        SoftenEdge
    };
    static const OptionTable& table();
};
OSErr PsSelectFocusArea(bool dialog, const OptionValues& values, NodeInterface* node);
