#pragma once
// The settings of one layer effect together with the layer they belong to.
//
// The image editor keeps a layer's style as its 'Lefx' descriptor, one object
// per effect under the effect's key. An effect that a layer holds at most once
// has options over BaseSingleLayerOptions; one that it may hold several times
// (the copies then stand in a list under a second key) has options over
// BaseListLayerOptions. Each class holds its values by index over its table
// of field records (EffectFields.h), numbered by its Field enum: the set
// nodes fill every field from their inputs and set the flag of each input the
// user ticked; write then puts 'enab' and every set field, in the effect's
// key order, into the effect object. The getters read one field, by its index
// (the getter's output port), out of the layer's effect.
//
// Every field has a defined value from construction on (numbers 0, switches
// false, colours invalid, gradients and names empty, set flags clear), so
// that an object that read nothing never hands out indeterminate values.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

class EffectTable;

// What both forms share: the table the values follow, the write and read of
// the effect object, the layer and the effect's own switch.
class BaseLayerEffectOptions : public OptionValues
{
public:
    virtual ~BaseLayerEffectOptions() = default;

    // The effect's key in 'Lefx', equal to its object's class.
    virtual DescriptorKey effectKey() const = 0;
    DescriptorKey effectClass() const { return effectKey(); }
    const EffectTable& effectTable() const { return *m_table; }
    // Puts the options into effect, which is the layer's current effect, or a
    // new empty descriptor when fresh is set: 'enab', then every set field in
    // the table's write order. Returns the first failing put.
    virtual OSErr write(Auto_PIActionDescriptor& effect, bool fresh);
    // Reads field index out of effect into its field: 0 when stored (and for an
    // index the class does not have), kErrBWer for a missing key, an object of
    // another class or an enumeration it does not know, a suite error as it
    // comes. A failed read leaves the field as it was.
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field);

    LayerTarget target;
    bool enabled = false;

protected:
    explicit BaseLayerEffectOptions(const EffectTable& table);
    BaseLayerEffectOptions(const BaseLayerEffectOptions&) = default;
    BaseLayerEffectOptions& operator=(const BaseLayerEffectOptions&) = default;

private:
    const EffectTable* m_table;
};

class BaseSingleLayerOptions : public BaseLayerEffectOptions
{
public:
    // Reads field index of the addressed layer's effect. A layer without
    // effects, without this effect or with an object of another class under
    // its key gives kErrBWer: nothing was read.
    OSErr readFromLayer(std::int32_t field);
    // Writes the options over the addressed layer's current effect (or a new
    // one) and sets the layer's 'Lefx' to a style holding this one effect; the
    // image editor merges it into the layer's style. Every outcome is
    // reported to the node once.
    OSErr applyToLayer(bool dialog, NodeInterface* node);

protected:
    using BaseLayerEffectOptions::BaseLayerEffectOptions;
};

class BaseListLayerOptions : public BaseLayerEffectOptions
{
public:
    // The text id of the list of copies ("dropShadowMulti").
    virtual DescriptorKey listKey() const = 0;

    // Reads field index of copy copy (counted from 1) of the addressed layer's
    // effect: from the list when the layer has one (a copy outside it gives
    // kErrBWer), else from the single effect whatever the copy.
    OSErr readFromLayer(std::int32_t copy, std::int32_t field);
    // Writes the options over copy copy (counted from 0) of the addressed
    // layer's effect, or a new copy after the last for a copy at or past the
    // count, and sets the layer's whole changed style; copy becomes the
    // position written. A style that cannot be read, or a copy of it that
    // cannot be taken, stops the command (reported): writing on would drop the
    // layer's other copies.
    OSErr applyToLayer(std::int32_t& copy, bool dialog, NodeInterface* node);

    std::int32_t effectIndex = 0;

protected:
    using BaseLayerEffectOptions::BaseLayerEffectOptions;
};

// The effects' options. Each Field enum numbers the class's fields in the
// order of its setter's inputs and its getter's outputs; table() holds their
// records.

// The shadows' fields, the same in both; Drop Shadow's spread and Inner
// Shadow's choke are one field under 'Ckmt'.
struct ShadowFields
{
    enum Field
    {
        BlendMode,
        Colour,
        Opacity,
        Angle,
        UseGlobalLight,
        Distance,
        ChokeOrSpread,
        Size,
        Contour,
        AntiAliased,
        Noise,
        kShadowFields
    };
};

class DropShadowOptions : public BaseListLayerOptions, public ShadowFields
{
public:
    static constexpr int Spread = ChokeOrSpread;
    static constexpr int LayerKnocksOut = kShadowFields;
    static const EffectTable& table();
    DropShadowOptions();

    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
};

class InnerShadowOptions : public BaseListLayerOptions, public ShadowFields
{
public:
    static constexpr int Choke = ChokeOrSpread;
    static const EffectTable& table();
    InnerShadowOptions();

    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
};

class ColorOverlayOptions : public BaseListLayerOptions
{
public:
    enum Field
    {
        BlendMode,
        Colour,
        Opacity,
    };
    static const EffectTable& table();
    ColorOverlayOptions();

    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
};

class GradientOverlayOptions : public BaseListLayerOptions
{
public:
    // Style 0 linear, 1 radial, 2 angle, 3 reflected, 4 diamond.
    enum Field
    {
        BlendMode,
        Dither,
        Opacity,
        Gradient,
        Reverse,
        Style,
        AlignWithLayer,
        Angle,
        Scale,
        OffsetX,
        OffsetY,
    };
    static const EffectTable& table();
    GradientOverlayOptions();

    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
};

class StrokeOptions : public BaseListLayerOptions
{
public:
    // Every fill kind's fields, each written when set: the colour's, the
    // gradient's, then the pattern's. The gradient and the pattern share
    // 'Angl' and 'Scl ': the pattern's scale, link, angle and offset go last.
    // Position 0 outside, 1 inside, 2 center; fill type 0 colour, 1 gradient,
    // 2 pattern; the gradient style as Gradient Overlay's, 5 shape burst.
    enum Field
    {
        Size,
        Position,
        BlendMode,
        Opacity,
        Overprint,
        FillType,
        Colour,
        Gradient,
        GradientOffsetX,
        GradientOffsetY,
        GradientReverse,
        GradientStyle,
        GradientAlignWithLayer,
        GradientAngle,
        GradientDither,
        GradientScale,
        Pattern,
        PatternOffsetX,
        PatternOffsetY,
        PatternAngle,
        PatternScale,
        PatternLinkWithLayer,
    };
    static const EffectTable& table();
    StrokeOptions();

    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
};

class BevelOptions : public BaseSingleLayerOptions
{
public:
    // Style 0 outer bevel, 1 inner bevel, 2 emboss, 3 pillow emboss, 4 stroke
    // emboss; technique 0 smooth, 1 chisel hard, 2 chisel soft; direction 0
    // up, 1 down.
    enum Field
    {
        Style,
        Technique,
        Depth,
        Direction,
        Size,
        Soften,
        Angle,
        Altitude,
        UseGlobalLight,
        GlossContour,
        AntiAliased,
        HighlightMode,
        HighlightColour,
        HighlightOpacity,
        ShadowMode,
        ShadowColour,
        ShadowOpacity,
    };
    static const EffectTable& table();
    BevelOptions();

    DescriptorKey effectKey() const override;
};

// The Contour settings of Bevel & Emboss; enabled is its "useShape" switch,
// which field Enabled reads (the write puts enabled itself).
class BevelContourOptions : public BaseSingleLayerOptions
{
public:
    enum Field
    {
        Enabled,
        Contour,
        AntiAliased,
        Range,
    };
    static const EffectTable& table();
    BevelContourOptions();

    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
};

// The Texture settings of Bevel & Emboss; enabled is its "useTexture"
// switch, which field Enabled reads (the write puts enabled itself).
class BevelTextureOptions : public BaseSingleLayerOptions
{
public:
    enum Field
    {
        Enabled,
        Pattern,
        OffsetX,
        OffsetY,
        Scale,
        Depth,
        Invert,
        LinkWithLayer,
    };
    static const EffectTable& table();
    BevelTextureOptions();

    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
};

// The glows: filled with a colour or a gradient; a set colour wins and erases
// the gradient, a gradient erases the colour. Inner Glow adds the source and
// calls 'Ckmt' its choke, Outer Glow its spread. Technique 0 softer, 1
// precise; source 0 center, 1 edge. Both start with the same fields.
struct GlowFields
{
    enum Field
    {
        BlendMode,
        Opacity,
        Noise,
        Colour,
        Gradient,
        Technique,
        kGlowHead
    };
};

class InnerGlowOptions : public BaseSingleLayerOptions, public GlowFields
{
public:
    enum OwnField
    {
        Source = kGlowHead,
        Choke,
        Size,
        Contour,
        AntiAliased,
        Range,
        Jitter,
    };
    static const EffectTable& table();
    InnerGlowOptions();

    DescriptorKey effectKey() const override;
};

class OuterGlowOptions : public BaseSingleLayerOptions, public GlowFields
{
public:
    enum OwnField
    {
        Spread = kGlowHead,
        Size,
        Contour,
        AntiAliased,
        Range,
        Jitter,
    };
    static const EffectTable& table();
    OuterGlowOptions();

    DescriptorKey effectKey() const override;
};

// Written in the key order: the offset goes last.
class PatternOverlayOptions : public BaseSingleLayerOptions
{
public:
    enum Field
    {
        BlendMode,
        Opacity,
        Pattern,
        OffsetX,
        OffsetY,
        Angle,
        Scale,
        LinkWithLayer,
    };
    static const EffectTable& table();
    PatternOverlayOptions();

    DescriptorKey effectKey() const override;
};

class SatinOptions : public BaseSingleLayerOptions
{
public:
    enum Field
    {
        BlendMode,
        Colour,
        Opacity,
        Angle,
        Distance,
        Size,
        Contour,
        AntiAliased,
        Invert,
    };
    static const EffectTable& table();
    SatinOptions();

    DescriptorKey effectKey() const override;
};
