#pragma once
// The settings of one layer effect together with the layer they belong to.
//
// The image editor keeps a layer's style as its 'Lefx' descriptor, one object
// per effect under the effect's key. An effect that a layer holds at most once
// has options over BaseSingleLayerOptions; one that it may hold several times
// (the copies then stand in a list under a second key) has options over
// BaseListLayerOptions. The set nodes fill every field from their inputs and
// tick the present flag of each input the user turned on; write then puts
// 'enab' and every present field, in the effect's key order, into the effect
// object. The getters read one field, by its index (the getter's output port),
// out of the layer's effect.
//
// Every field has a defined value from construction on (numbers 0, switches
// false, colours invalid, gradients empty, present flags clear), so that an
// object that read nothing never hands out indeterminate values.
#include <cstdint>
#include <string>

#include "catalogue/core/NodeInterface.h"
#include "model/values/Color.h"
#include "model/values/GradientData.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/LayerTarget.h"

class BaseSingleLayerOptions
{
public:
    virtual ~BaseSingleLayerOptions() = default;

    // The effect's key in 'Lefx', equal to its object's class.
    virtual DescriptorKey effectKey() const = 0;
    DescriptorKey effectClass() const { return effectKey(); }
    // Puts the options into effect, which is the layer's current effect, or a
    // new empty descriptor when fresh is set. Returns the first failing put.
    virtual OSErr write(Auto_PIActionDescriptor& effect, bool fresh) = 0;
    // Reads field index out of effect into its field: 0 when stored (and for an
    // index the class does not have), kErrBWer for a missing key, an object of
    // another class or an enumeration it does not know, a suite error as it
    // comes. A failed read leaves the field as it was.
    virtual OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) = 0;

    // Reads field index of the addressed layer's effect. A layer without
    // effects, without this effect or with an object of another class under
    // its key gives kErrBWer: nothing was read.
    OSErr readFromLayer(std::int32_t field);
    // Writes the options over the addressed layer's current effect (or a new
    // one) and sets the layer's 'Lefx' to a style holding this one effect; the
    // image editor merges it into the layer's style. Every outcome is
    // reported to the node once.
    OSErr applyToLayer(bool dialog, NodeInterface* node);

    LayerTarget target;
    bool enabled = false;
};

class BaseListLayerOptions
{
public:
    virtual ~BaseListLayerOptions() = default;

    virtual DescriptorKey effectKey() const = 0;
    DescriptorKey effectClass() const { return effectKey(); }
    // The text id of the list of copies ("dropShadowMulti").
    virtual DescriptorKey listKey() const = 0;
    virtual OSErr write(Auto_PIActionDescriptor& effect, bool fresh) = 0;
    virtual OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) = 0;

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

    LayerTarget target;
    std::int32_t effectIndex = 0;
    bool enabled = false;
};

// Each options class's fields, one record a field, in its effect's write
// order: the record alone makes the field (a value with its present flag,
// both cleared) and its row of the class's field table (EffectFields.h). A
// field record F(type, name, row, arguments) names the row maker and its
// arguments (the key where the maker has none of its own, the getter's index,
// then the unit range, enumeration or contour rule); a pair record P(kind,
// key, x, y, index of x, index of y) makes two coordinates in one 'Pnt '
// object; a switch record S(key) is the row of the base's enabled flag.
// clang-format off
// The shadows: Drop Shadow's spread and Inner Shadow's choke share 'Ckmt'.
#define BW_SHADOW_FIELDS(F, chokeOrSpread) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(Color, color, colour, kKeyColor, 1) \
    F(double, opacity, percent, kKeyOpacity, 2) \
    F(double, angle, angle, kKeyLightAngle, 3) \
    F(bool, useGlobalLight, boolean, kKeyUseGlobalLight, 4) \
    F(double, distance, pixels, kKeyDistance, 5, 0.0, 30000.0) \
    F(double, chokeOrSpread, pixels, kKeyChoke, 6, 0.0, 100.0) \
    F(double, size, pixels, kKeyBlur, 7, 0.0, 250.0) \
    F(std::string, contour, contour, kKeyContour, 8, true) \
    F(bool, antiAliased, boolean, kKeyAntiAlias, 9) \
    F(double, noise, percent, kKeyNoise, 10)
#define BW_DROP_SHADOW_FIELDS(F, P, S) \
    BW_SHADOW_FIELDS(F, spread) \
    F(bool, layerKnocksOut, boolean, "layerConceals", 11)
#define BW_INNER_SHADOW_FIELDS(F, P, S) \
    BW_SHADOW_FIELDS(F, choke)
#define BW_COLOR_OVERLAY_FIELDS(F, P, S) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(Color, color, colour, kKeyColor, 1) \
    F(double, opacity, percent, kKeyOpacity, 2)
// Style 0 linear, 1 radial, 2 angle, 3 reflected, 4 diamond.
#define BW_GRADIENT_OVERLAY_FIELDS(F, P, S) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(bool, dither, boolean, kKeyDither, 1) \
    F(double, opacity, percent, kKeyOpacity, 2) \
    F(GradientData, gradient, gradient, kKeyGradient, 3) \
    F(bool, reverse, boolean, kKeyReverse, 4) \
    F(std::int32_t, style, enumeration, kKeyType, 5, kGradientStyles) \
    F(bool, alignWithLayer, boolean, kKeyAlignWithLayer, 6) \
    F(double, angle, angle, kKeyAngle, 7) \
    F(double, scale, percent, kKeyScale, 8, 10.0, 150.0) \
    P(OffsetPair, kKeyOffset, offsetX, offsetY, 9, 10)
// Every fill kind's fields, each written when present: indexes 0 to 7, the
// gradient offset, 10 to 16, then the pattern's scale, link, angle and
// offset. The gradient and the pattern share 'Angl' and 'Scl ': the
// pattern's go last. Position 0 outside, 1 inside, 2 center; fill type 0
// colour, 1 gradient, 2 pattern; the gradient style as Gradient Overlay's,
// 5 shape burst.
#define BW_STROKE_FIELDS(F, P, S) \
    F(double, size, pixels, kKeySize, 0, 1.0, 250.0) \
    F(std::int32_t, position, enumeration, kKeyStyle, 1, kStrokePositions) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 2) \
    F(double, opacity, percent, kKeyOpacity, 3) \
    F(bool, overprint, boolean, "overprint", 4) \
    F(std::int32_t, fillType, enumeration, kKeyPaintType, 5, kStrokeFills) \
    F(Color, color, colour, kKeyColor, 6) \
    F(GradientData, gradient, gradient, kKeyGradient, 7) \
    P(OffsetPair, kKeyOffset, gradientOffsetX, gradientOffsetY, 8, 9) \
    F(bool, gradientReverse, boolean, kKeyReverse, 10) \
    F(std::int32_t, gradientStyle, enumeration, kKeyType, 11, kStrokeGradientStyles) \
    F(bool, gradientAlignWithLayer, boolean, kKeyAlignWithLayer, 12) \
    F(double, gradientAngle, angle, kKeyAngle, 13) \
    F(bool, gradientDither, boolean, kKeyDither, 14) \
    F(double, gradientScale, percent, kKeyScale, 15, 10.0, 150.0) \
    F(std::string, pattern, pattern, kKeyPattern, 16) \
    F(double, patternScale, percent, kKeyScale, 20, 1.0, 1000.0) \
    F(bool, patternLinkWithLayer, boolean, kKeyLinked, 21) \
    F(double, patternAngle, angle, kKeyAngle, 19) \
    P(OffsetPair, "phase", patternOffsetX, patternOffsetY, 17, 18)
// Style 0 outer bevel, 1 inner bevel, 2 emboss, 3 pillow emboss, 4 stroke
// emboss; technique 0 smooth, 1 chisel hard, 2 chisel soft; direction 0 up,
// 1 down.
#define BW_BEVEL_FIELDS(F, P, S) \
    F(std::int32_t, style, enumeration, kKeyBevelStyle, 0, kBevelStyles) \
    F(std::int32_t, technique, enumeration, kKeyBevelTechnique, 1, kBevelTechniques) \
    F(double, depth, percent, kKeyStrength, 2, 1.0, 1000.0) \
    F(std::int32_t, direction, enumeration, kKeyBevelDirection, 3, kBevelDirections) \
    F(double, size, pixels, kKeyBlur, 4, 0.0, 250.0) \
    F(double, soften, pixels, kKeySoften, 5, 0.0, 16.0) \
    F(double, angle, angle, kKeyLightAngle, 6) \
    F(double, altitude, angle, kKeyLightAltitude, 7, 0.0, 90.0) \
    F(bool, useGlobalLight, boolean, kKeyUseGlobalLight, 8) \
    F(std::string, glossContour, contour, kKeyContour, 9, false) \
    F(bool, antiAliased, boolean, "antialiasGloss", 10) \
    F(std::int32_t, highlightMode, blendMode, kKeyHighlightMode, 11) \
    F(Color, highlightColor, colour, kKeyHighlightColor, 12) \
    F(double, highlightOpacity, percent, kKeyHighlightOpacity, 13) \
    F(std::int32_t, shadowMode, blendMode, kKeyShadowMode, 14) \
    F(Color, shadowColor, colour, kKeyShadowColor, 15) \
    F(double, shadowOpacity, percent, kKeyShadowOpacity, 16)
// Contour and texture: index 0 is the sub-setting's switch, which has no
// present flag and is written by the classes' own write.
#define BW_BEVEL_CONTOUR_FIELDS(F, P, S) \
    S("useShape") \
    F(std::string, contour, contour, kKeyMappingShape, 1, true) \
    F(bool, antiAliased, boolean, kKeyAntiAlias, 2) \
    F(double, range, percent, kKeyInputRange, 3)
#define BW_BEVEL_TEXTURE_FIELDS(F, P, S) \
    S("useTexture") \
    F(std::string, pattern, pattern, kKeyPattern, 1) \
    P(PhasePair, "phase", offsetX, offsetY, 2, 3) \
    F(double, scale, percent, kKeyScale, 4, 1.0, 1000.0) \
    F(double, depth, percent, "textureDepth", 5, -1000.0, 1000.0) \
    F(bool, invert, boolean, kKeyInvertTexture, 6) \
    F(bool, linkWithLayer, boolean, kKeyAlignWithLayer, 7)
// The glows: filled with a colour or a gradient; a present colour wins and
// erases the gradient, a gradient erases the colour. Inner Glow adds the
// source and calls 'Ckmt' its choke, Outer Glow its spread. Technique 0
// softer, 1 precise; source 0 center, 1 edge.
#define BW_GLOW_HEAD_FIELDS(F) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(double, opacity, percent, kKeyOpacity, 1) \
    F(double, noise, percent, kKeyNoise, 2) \
    F(Color, color, glowColour, kKeyColor, 3) \
    F(GradientData, gradient, glowGradient, kKeyGradient, 4) \
    F(std::int32_t, technique, enumeration, kKeyGlowTechnique, 5, kGlowTechniques)
#define BW_GLOW_TAIL_FIELDS(F, chokeOrSpread, first) \
    F(double, chokeOrSpread, pixels, kKeyChoke, first, 0.0, 100.0) \
    F(double, size, pixels, kKeyBlur, first + 1, 0.0, 250.0) \
    F(std::string, contour, contour, kKeyContour, first + 2, false) \
    F(bool, antiAliased, boolean, kKeyAntiAlias, first + 3) \
    F(double, range, percent, kKeyInputRange, first + 4, 1.0, 100.0) \
    F(double, jitter, percent, kKeyShadingNoise, first + 5)
#define BW_INNER_GLOW_FIELDS(F, P, S) \
    BW_GLOW_HEAD_FIELDS(F) \
    F(std::int32_t, source, enumeration, kKeyGlowSource, 6, kGlowSources) \
    BW_GLOW_TAIL_FIELDS(F, choke, 7)
#define BW_OUTER_GLOW_FIELDS(F, P, S) \
    BW_GLOW_HEAD_FIELDS(F) \
    BW_GLOW_TAIL_FIELDS(F, spread, 6)
// Written in this order; read by the index of each row.
#define BW_PATTERN_OVERLAY_FIELDS(F, P, S) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(double, opacity, percent, kKeyOpacity, 1) \
    F(std::string, pattern, pattern, kKeyPattern, 2) \
    F(double, angle, angle, kKeyAngle, 5) \
    F(double, scale, percent, kKeyScale, 6, 1.0, 1000.0) \
    F(bool, linkWithLayer, boolean, kKeyAlignWithLayer, 7) \
    P(OffsetPair, "phase", offsetX, offsetY, 3, 4)
#define BW_SATIN_FIELDS(F, P, S) \
    F(std::int32_t, blendMode, blendMode, kKeyMode, 0) \
    F(Color, color, colour, kKeyColor, 1) \
    F(double, opacity, percent, kKeyOpacity, 2) \
    F(double, angle, angle, kKeyLightAngle, 3) \
    F(double, distance, pixels, kKeyDistance, 4, 1.0, 250.0) \
    F(double, size, pixels, kKeyBlur, 5, 0.0, 250.0) \
    F(std::string, contour, contour, kKeyContour, 6, false) \
    F(bool, antiAliased, boolean, kKeyAntiAlias, 7) \
    F(bool, invert, boolean, kKeyInvert, 8)
// clang-format on

// A class's members from its records: each value and its present flag.
#define BW_EFFECT_VALUE(type, name, ...)                                                                     \
    type name{};                                                                                             \
    bool name##Present = false;
#define BW_EFFECT_PAIR(kind, key, x, y, ...)                                                                 \
    double x = 0.0;                                                                                          \
    double y = 0.0;                                                                                          \
    bool x##Present = false;                                                                                 \
    bool y##Present = false;
#define BW_EFFECT_SWITCH(key)
#define BW_EFFECT_MEMBERS(FIELDS) FIELDS(BW_EFFECT_VALUE, BW_EFFECT_PAIR, BW_EFFECT_SWITCH)

class DropShadowOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_DROP_SHADOW_FIELDS)
};

class InnerShadowOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_INNER_SHADOW_FIELDS)
};

class ColorOverlayOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_COLOR_OVERLAY_FIELDS)
};

class GradientOverlayOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_GRADIENT_OVERLAY_FIELDS)
};

class StrokeOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_STROKE_FIELDS)
};

class BevelOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_BEVEL_FIELDS)
};

// The Contour settings of Bevel & Emboss; enabled is its "useShape" switch.
class BevelContourOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_BEVEL_CONTOUR_FIELDS)
};

// The Texture settings of Bevel & Emboss; enabled is its "useTexture" switch.
class BevelTextureOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_BEVEL_TEXTURE_FIELDS)
};

class InnerGlowOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_INNER_GLOW_FIELDS)
};

class OuterGlowOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_OUTER_GLOW_FIELDS)
};

class PatternOverlayOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_PATTERN_OVERLAY_FIELDS)
};

class SatinOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    BW_EFFECT_MEMBERS(BW_SATIN_FIELDS)
};

#undef BW_EFFECT_MEMBERS
#undef BW_EFFECT_VALUE
#undef BW_EFFECT_PAIR
#undef BW_EFFECT_SWITCH
