#pragma once
// Edit > Fill, Stroke, Content-Aware Fill and Content-Aware Scale. Each takes
// its dialog flag first (the command's dialog when set, silent otherwise),
// plays one event and reports to its node exactly once. Values go as given:
// opacity, width, offsets and sizes are never clamped; a list value outside
// its table takes the table's fallback row.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

// Each command's options are a table, a field a node input in input order,
// each starting from its input's default; its builder takes the table's
// values.

// contents: 0 foreground, 1 background, 2 color, 3 content-aware (with
// colorAdaptation), 4 pattern (patternName), 5 history, 6 black, 7 50% gray,
// 8 white; any other value the foreground. blendMode is the index of
// BlendModeToTypeID, opacity in percent.
struct EditFillOptions
{
    enum Field
    {
        Contents,
        FillColor,
        ColorAdaptation,
        PatternName,
        BlendMode,
        Opacity,
        PreserveTransparency
    };
    static const OptionTable& table();
};
OSErr PsFill(bool dialog, const OptionValues& values, NodeInterface* node);

// location: 0 inside, 2 outside, any other the centre.
struct EditStrokeOptions
{
    enum Field
    {
        Width,
        StrokeColor,
        Location,
        BlendMode,
        Opacity,
        PreserveTransparency
    };
    static const OptionTable& table();
};
OSErr PsStroke(bool dialog, const OptionValues& values, NodeInterface* node);

// The tables of the node's lists: sampling region 0 auto, 1 rectangular,
// 2 custom; colour adaptation 0 none, 1 default, 2 high, 3 very high;
// rotation 0 none .. 4 full; output 0 current layer, 1 new layer, 2
// duplicate layer.
struct ContentAwareFillOptions
{
    enum Field
    {
        SamplingRegion,
        SampleAllLayers,
        ColorAdaptation,
        Rotation,
        Scale,
        Mirror,
        Output
    };
    static const OptionTable& table();
};
OSErr PsContentAwareFill(bool dialog, const OptionValues& values, NodeInterface* node);

// Offsets and the custom centre in pixels, width and height in percent;
// reference point 0 top left .. 8 bottom right in rows, 9 custom (the
// centre goes only then); interpolation 0 nearest neighbour, 1 bilinear,
// 2 bicubic, 3 bicubic smoother, 4 bicubic sharper, 5 bicubic automatic.
struct ContentAwareScaleOptions
{
    enum Field
    {
        OffsetX,
        OffsetY,
        Width,
        Height,
        ReferencePoint,
        CustomX,
        CustomY,
        Amount,
        ProtectSkinTones,
        Interpolation
    };
    static const OptionTable& table();
};
OSErr PsContentAwareScale(bool dialog, const OptionValues& values, NodeInterface* node);
