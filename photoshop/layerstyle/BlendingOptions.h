#pragma once
// The advanced blending options of a layer: the channels that take part in
// blending ("channelRestrictions"), knockout and the group and mask options,
// and the blend-if ranges of one channel ('Blnd'). A value is set only when
// its present flag is set. Setters report their outcome to the node once;
// the readers report nothing.
//
// Channels, in this order: red, green, blue, cyan, magenta, yellow, black,
// lightness, a, b.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"

constexpr int kBlendChannelCount = 10;

struct BlendChannelsOptions
{
    LayerTarget target;
    bool channels[kBlendChannelCount] = {};
    bool present[kBlendChannelCount] = {};
};

struct AdvancedBlendingOptions
{
    LayerTarget target;
    std::int32_t knockout = 0; // 0 none, 1 shallow, 2 (and any other) deep
    bool blendInterior = false;
    bool blendClipped = false;
    bool transparencyShapes = false;
    bool layerMaskHidesEffects = false;
    bool vectorMaskHidesEffects = false;
    // One per option above, in that order.
    bool present[6] = {};
};

struct BlendIfOptions
{
    LayerTarget target;
    std::int32_t channel = 0; // 0 gray, 1 to 10 the channels above
    // This layer black minimum, black maximum, white minimum, white maximum,
    // then the same four of the underlying layer.
    std::int32_t values[8] = {0, 0, 255, 255, 0, 0, 255, 255};
    bool present[8] = {};
};

// Starts from the addressed layer's restrictions and adds (true) or removes
// (false) each present channel. With no channel present nothing is played
// and 0 is reported.
OSErr PsSetLayerBlendChannels(const BlendChannelsOptions& options, NodeInterface* node);
// Reads the addressed layer's restrictions into the ten channel flags.
// A layer without "channelRestrictions" gives kErrBWer: nothing was read.
OSErr PsGetLayerBlendChannels(BlendChannelsOptions& options);
// The present options on the addressed layer; played also with none present.
OSErr PsSetAdvancedBlendingOptions(bool dialog, const AdvancedBlendingOptions& options, NodeInterface* node);
// Reads the six options of the addressed layer; each present flag tells
// whether its option was there to read. A kind other than 0 to 2 gives
// kErrParm without asking the image editor.
OSErr PsGetAdvancedBlendingOptions(AdvancedBlendingOptions& options);
// One 'Blnd' range of the channel; absent values take their defaults, and a
// present minimum above its maximum (or maximum below its minimum) follows it.
OSErr PsSetLayerBlendIfOptions(bool dialog, const BlendIfOptions& options, NodeInterface* node);
