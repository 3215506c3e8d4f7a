#pragma once
// The advanced blending options of a layer: the channels that take part in
// blending ("channelRestrictions"), knockout and the group and mask options,
// and the blend-if ranges of one channel ('Blnd'). Each options class holds
// its values by index over its table of field records
// (photoshop/core/OptionFields.h), numbered by its Field enum in the order of
// the setter's inputs and the getter's outputs; a value counts only when its
// field is set. Setters report their outcome to the node once; the readers
// report nothing.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

constexpr int kBlendChannelCount = 10;

// Whether each channel takes part in blending.
class BlendChannelsOptions : public OptionValues
{
public:
    enum Field
    {
        Red,
        Green,
        Blue,
        Cyan,
        Magenta,
        Yellow,
        Black,
        Lightness,
        A,
        B
    };
    static const OptionTable& table();
    BlendChannelsOptions()
        : OptionValues(table())
    {}

    LayerTarget target;
};

// The knockout (0 none, 1 shallow, 2 and any other deep) and the five
// switches, each under its key of the layer.
class AdvancedBlendingOptions : public OptionValues
{
public:
    enum Field
    {
        Knockout,
        BlendInterior,
        BlendClipped,
        TransparencyShapes,
        LayerMaskHidesEffects,
        VectorMaskHidesEffects
    };
    static const OptionTable& table();
    AdvancedBlendingOptions()
        : OptionValues(table())
    {}

    LayerTarget target;
};

// The channel (0 gray, 1 to 10 the blend channels in their field order) and
// the range of this layer and of the underlying layer, each a black minimum,
// black maximum, white minimum and white maximum.
class BlendIfOptions : public OptionValues
{
public:
    enum Field
    {
        Channel,
        ThisBlackMin,
        ThisBlackMax,
        ThisWhiteMin,
        ThisWhiteMax,
        UnderlyingBlackMin,
        UnderlyingBlackMax,
        UnderlyingWhiteMin,
        UnderlyingWhiteMax
    };
    static const OptionTable& table();
    BlendIfOptions()
        : OptionValues(table())
    {}

    LayerTarget target;
};

// Starts from the addressed layer's restrictions and adds (true) or removes
// (false) each set channel. With no channel set nothing is played and 0 is
// reported.
OSErr PsSetLayerBlendChannels(const BlendChannelsOptions& options, NodeInterface* node);
// Reads the addressed layer's restrictions into the ten channel fields.
// A layer without "channelRestrictions" gives kErrBWer: nothing was read.
OSErr PsGetLayerBlendChannels(BlendChannelsOptions& options);
// The set options on the addressed layer; played also with none set.
OSErr PsSetAdvancedBlendingOptions(bool dialog, const AdvancedBlendingOptions& options, NodeInterface* node);
// Reads the six options of the addressed layer; each field is set when its
// option was there to read. A kind other than 0 to 2 gives kErrParm without
// asking the image editor.
OSErr PsGetAdvancedBlendingOptions(AdvancedBlendingOptions& options);
// One 'Blnd' range of the channel; values not set take their inputs'
// defaults, and a set minimum above its maximum (or maximum below its
// minimum) follows it.
OSErr PsSetLayerBlendIfOptions(bool dialog, const BlendIfOptions& options, NodeInterface* node);
