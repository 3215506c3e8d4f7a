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
// both cleared), its row of the class's field table (EffectFields.h), the
// output of the effect's getter node and the input of its setter node. A
// record FIELD(type, name, (output), (input), row, key, index, row
// arguments) gives the getter output's type, key and caption, the setter
// input's maker and arguments, the row maker, the key, the index by which
// the getter reads it (its output port; the setter's inputs follow the same
// order) and the row's unit range, enumeration or contour rule. A record
// PAIR(kind, key, x, y, index of x, index of y, (output x), (output y),
// (input x), (input y)) makes two coordinates in one 'Pnt ' object; a record
// SWITCH(key, (output)) is the row and output of the base's enabled flag,
// which the setter sets from its own "enabled" input.
// clang-format off
// The shadows: Drop Shadow's spread and Inner Shadow's choke share 'Ckmt'.
#define BW_SHADOW_FIELDS(FIELD, chokeOrSpread, chokeKey, chokeCaption, lightKey) \
    FIELD(std::int32_t, blendMode, (I, "blend_mode", "Blend Mode"), (blendMode, "blend_mode", "Blend Mode:", 3), blendMode, kKeyMode, 0) \
    FIELD(Color, color, (C, "blend_color", "Blend Mode Color"), (colour, "blend_color", "Blend Mode Color:", kBlack), colour, kKeyColor, 1) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 35, 0, 100, " %"), percent, kKeyOpacity, 2) \
    FIELD(double, angle, (D, "angle", "Angle"), (decimal, "angle", "Angle:", 30, -360, 360, " °"), angle, kKeyLightAngle, 3) \
    FIELD(bool, useGlobalLight, (B, lightKey, "Use Global Light"), (boolean, lightKey, "Use Global Light:", true), boolean, kKeyUseGlobalLight, 4) \
    FIELD(double, distance, (D, "distance", "Distance"), (decimal, "distance", "Distance:", 1, 0, 30000, " px"), pixels, kKeyDistance, 5, 0.0, 30000.0) \
    FIELD(double, chokeOrSpread, (D, chokeKey, chokeCaption), (decimal, chokeKey, chokeCaption ":", 0, 0, 100, " %"), pixels, kKeyChoke, 6, 0.0, 100.0) \
    FIELD(double, size, (D, "size", "Size"), (decimal, "size", "Size:", 3, 0, 250, " px"), pixels, kKeyBlur, 7, 0.0, 250.0) \
    FIELD(std::string, contour, (S, "contour", "Contour"), (contour, "contour", "Contour:"), contour, kKeyContour, 8, true) \
    FIELD(bool, antiAliased, (B, "antialiased", "Anti-aliased"), (boolean, "antialiased", "Anti-aliased:", false), boolean, kKeyAntiAlias, 9) \
    FIELD(double, noise, (D, "noise", "Noise"), (decimal, "noise", "Noise:", 0, 0, 100, " %"), percent, kKeyNoise, 10)
#define BW_DROP_SHADOW_FIELDS(FIELD, PAIR, SWITCH) \
    BW_SHADOW_FIELDS(FIELD, spread, "spread", "Spread", "use_glob_light") \
    FIELD(bool, layerKnocksOut, (B, "knocks_out", "Layer Knocks Out"), (boolean, "knocks_out", "Layer Knocks Out Drop Shadow:", true), boolean, "layerConceals", 11)
#define BW_INNER_SHADOW_FIELDS(FIELD, PAIR, SWITCH) \
    BW_SHADOW_FIELDS(FIELD, choke, "choke", "Choke", "use_global_light")
#define BW_COLOR_OVERLAY_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(std::int32_t, blendMode, (I, "blend_mode", "Blend Mode"), (blendMode, "blend_mode", "Blend Mode:", 0), blendMode, kKeyMode, 0) \
    FIELD(Color, color, (C, "blend_color", "Blend Mode Color"), (colour, "blend_color", "Blend Mode Color:", kWhite), colour, kKeyColor, 1) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 100, 0, 100, " %"), percent, kKeyOpacity, 2)
// Style 0 linear, 1 radial, 2 angle, 3 reflected, 4 diamond.
#define BW_GRADIENT_OVERLAY_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(std::int32_t, blendMode, (I, "mode", "Blend Mode"), (blendMode, "mode", "Blend Mode:", 0), blendMode, kKeyMode, 0) \
    FIELD(bool, dither, (B, "dither", "Dither"), (boolean, "dither", "Dither:", false), boolean, kKeyDither, 1) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 100, 0, 100, " %"), percent, kKeyOpacity, 2) \
    FIELD(GradientData, gradient, (G, "gradient", "Gradient"), (gradient, "gradient", "Gradient:"), gradient, kKeyGradient, 3) \
    FIELD(bool, reverse, (B, "reverse", "Reverse"), (boolean, "reverse", "Reverse:", false), boolean, kKeyReverse, 4) \
    FIELD(std::int32_t, style, (I, "style", "Style"), (list, "style", "Style:", {"Linear", "Radial", "Angle", "Reflected", "Diamond"}, 0), enumeration, kKeyType, 5, kGradientStyles) \
    FIELD(bool, alignWithLayer, (B, "align_with_layer", "Align With Layer"), (boolean, "align_with_layer", "Align With Layer:", true), boolean, kKeyAlignWithLayer, 6) \
    FIELD(double, angle, (D, "angle", "Angle"), (decimal, "angle", "Angle:", 90, -360, 360, " °"), angle, kKeyAngle, 7) \
    FIELD(double, scale, (D, "scale", "Scale"), (decimal, "scale", "Scale:", 100, 10, 150, " %"), percent, kKeyScale, 8, 10.0, 150.0) \
    PAIR(OffsetPair, kKeyOffset, offsetX, offsetY, 9, 10, (D, "offset_x", "Offset X"), (D, "offset_y", "Offset Y"), (offset, "offset_x", "Offset X:"), (offset, "offset_y", "Offset Y:"))
// Every fill kind's fields, each written when present: indexes 0 to 7, the
// gradient offset, 10 to 16, then the pattern's scale, link, angle and
// offset. The gradient and the pattern share 'Angl' and 'Scl ': the
// pattern's go last. Position 0 outside, 1 inside, 2 center; fill type 0
// colour, 1 gradient, 2 pattern; the gradient style as Gradient Overlay's,
// 5 shape burst.
#define BW_STROKE_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(double, size, (D, "size", "Size"), (decimal, "size", "Size:", 1, 1, 250, " px"), pixels, kKeySize, 0, 1.0, 250.0) \
    FIELD(std::int32_t, position, (I, "position", "Position"), (list, "position", "Position:", {"Outside", "Inside", "Center"}, 1), enumeration, kKeyStyle, 1, kStrokePositions) \
    FIELD(std::int32_t, blendMode, (I, "mode", "Blend Mode"), (blendMode, "mode", "Blend Mode:", 0), blendMode, kKeyMode, 2) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 100, 0, 100, " %"), percent, kKeyOpacity, 3) \
    FIELD(bool, overprint, (B, "overprint", "Overprint"), (boolean, "overprint", "Overprint:", false), boolean, "overprint", 4) \
    FIELD(std::int32_t, fillType, (I, "fill_type", "Fill Type"), (list, "fill_type", "Fill Type:", {"Color", "Gradient", "Pattern"}, 0), enumeration, kKeyPaintType, 5, kStrokeFills) \
    FIELD(Color, color, (C, "color", "Color"), (colour, "color", "Color:", kBlack), colour, kKeyColor, 6) \
    FIELD(GradientData, gradient, (G, "gradient", "Gradient"), (gradient, "gradient", "Gradient:"), gradient, kKeyGradient, 7) \
    PAIR(OffsetPair, kKeyOffset, gradientOffsetX, gradientOffsetY, 8, 9, (D, "grad_offset_x", "Gradient Offset X"), (D, "grad_offset_y", "Gradient Offset Y"), (offset, "grad_offset_x", "Gradient Offset X:"), (offset, "grad_offset_y", "Gradient Offset Y:")) \
    FIELD(bool, gradientReverse, (B, "grad_reverse", "Gradient Reverse"), (boolean, "grad_reverse", "Gradient Reverse:", false), boolean, kKeyReverse, 10) \
    FIELD(std::int32_t, gradientStyle, (I, "grad_style", "Gradient Style"), (list, "grad_style", "Gradient Style:", {"Linear", "Radial", "Angle", "Reflected", "Diamond", "Shape Burst"}, 0), enumeration, kKeyType, 11, kStrokeGradientStyles) \
    FIELD(bool, gradientAlignWithLayer, (B, "grad_align_with_layer", "Gradient Align With Layer"), (boolean, "grad_align_with_layer", "Gradient Align With Layer:", true), boolean, kKeyAlignWithLayer, 12) \
    FIELD(double, gradientAngle, (D, "grad_angle", "Gradient Angle"), (decimal, "grad_angle", "Gradient Angle:", 90, -360, 360, " °"), angle, kKeyAngle, 13) \
    FIELD(bool, gradientDither, (B, "grad_dither", "Gradient Dither"), (boolean, "grad_dither", "Gradient Dither:", false), boolean, kKeyDither, 14) \
    FIELD(double, gradientScale, (D, "grad_scale", "Gradient Scale"), (decimal, "grad_scale", "Gradient Scale:", 100, 10, 150, " %"), percent, kKeyScale, 15, 10.0, 150.0) \
    FIELD(std::string, pattern, (S, "pattern", "Pattern"), (pattern, "pattern", "Pattern:"), pattern, kKeyPattern, 16) \
    FIELD(double, patternScale, (D, "pat_scale", "Pattern Scale"), (decimal, "pat_scale", "Pattern Scale:", 100, 1, 1000, " %"), percent, kKeyScale, 20, 1.0, 1000.0) \
    FIELD(bool, patternLinkWithLayer, (B, "pat_link_with_layer", "Pattern Link with Layer"), (boolean, "pat_link_with_layer", "Pattern Link with Layer:", true), boolean, kKeyLinked, 21) \
    FIELD(double, patternAngle, (D, "pat_angle", "Pattern Angle"), (decimal, "pat_angle", "Pattern Angle:", 0, -360, 360, " °"), angle, kKeyAngle, 19) \
    PAIR(OffsetPair, "phase", patternOffsetX, patternOffsetY, 17, 18, (D, "pat_offset_x", "Pattern Offset X"), (D, "pat_offset_y", "Pattern Offset Y"), (offset, "pat_offset_x", "Pattern Offset X:"), (offset, "pat_offset_y", "Pattern Offset Y:"))
// Style 0 outer bevel, 1 inner bevel, 2 emboss, 3 pillow emboss, 4 stroke
// emboss; technique 0 smooth, 1 chisel hard, 2 chisel soft; direction 0 up,
// 1 down.
#define BW_BEVEL_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(std::int32_t, style, (I, "style", "Style"), (list, "style", "Style:", {"Outer Bevel", "Inner Bevel", "Emboss", "Pillow Emboss", "Stroke Emboss"}, 1), enumeration, kKeyBevelStyle, 0, kBevelStyles) \
    FIELD(std::int32_t, technique, (I, "technique", "Technique"), (list, "technique", "Technique:", {"Smooth", "Chisel Hard", "Chisel Soft"}, 0), enumeration, kKeyBevelTechnique, 1, kBevelTechniques) \
    FIELD(double, depth, (D, "depth", "Depth"), (decimal, "depth", "Depth:", 100, 1, 1000, " %"), percent, kKeyStrength, 2, 1.0, 1000.0) \
    FIELD(std::int32_t, direction, (I, "direction", "Direction"), (list, "direction", "Direction:", {"Up", "Down"}, 0), enumeration, kKeyBevelDirection, 3, kBevelDirections) \
    FIELD(double, size, (D, "size", "Size"), (decimal, "size", "Size:", 3, 0, 250, " px"), pixels, kKeyBlur, 4, 0.0, 250.0) \
    FIELD(double, soften, (D, "soften", "Soften"), (decimal, "soften", "Soften:", 0, 0, 16, " px"), pixels, kKeySoften, 5, 0.0, 16.0) \
    FIELD(double, angle, (D, "angle", "Angle"), (decimal, "angle", "Angle:", 30, -360, 360, " °"), angle, kKeyLightAngle, 6) \
    FIELD(double, altitude, (D, "altitude", "Altitude"), (decimal, "altitude", "Altitude:", 30, 0, 90, " °"), angle, kKeyLightAltitude, 7, 0.0, 90.0) \
    FIELD(bool, useGlobalLight, (B, "use_glob_light", "Use Global Light"), (boolean, "use_glob_light", "Use Global Light:", true), boolean, kKeyUseGlobalLight, 8) \
    FIELD(std::string, glossContour, (S, "contour", "Gloss Contour"), (contour, "contour", "Gloss Contour:"), contour, kKeyContour, 9, false) \
    FIELD(bool, antiAliased, (B, "antialiased", "Anti-aliased"), (boolean, "antialiased", "Anti-aliased:", false), boolean, "antialiasGloss", 10) \
    FIELD(std::int32_t, highlightMode, (I, "high_mode", "Highlight Mode"), (blendMode, "high_mode", "Highlight Mode:", 8), blendMode, kKeyHighlightMode, 11) \
    FIELD(Color, highlightColor, (C, "high_color", "Highlight Color"), (colour, "high_color", "Highlight Color:", kWhite), colour, kKeyHighlightColor, 12) \
    FIELD(double, highlightOpacity, (D, "high_opacity", "Highlight Opacity"), (decimal, "high_opacity", "Highlight Opacity:", 50, 0, 100, " %"), percent, kKeyHighlightOpacity, 13) \
    FIELD(std::int32_t, shadowMode, (I, "sh_mode", "Shadow Mode"), (blendMode, "sh_mode", "Shadow Mode:", 3), blendMode, kKeyShadowMode, 14) \
    FIELD(Color, shadowColor, (C, "sh_color", "Shadow Color"), (colour, "sh_color", "Shadow Color:", kBlack), colour, kKeyShadowColor, 15) \
    FIELD(double, shadowOpacity, (D, "sh_opacity", "Shadow Opacity"), (decimal, "sh_opacity", "Shadow Opacity:", 50, 0, 100, " %"), percent, kKeyShadowOpacity, 16)
// Contour and texture: index 0 is the sub-setting's switch, which has no
// present flag and is written by the classes' own write.
#define BW_BEVEL_CONTOUR_FIELDS(FIELD, PAIR, SWITCH) \
    SWITCH("useShape", (B, "enabled", "Enabled")) \
    FIELD(std::string, contour, (S, "contour", "Contour"), (contour, "contour", "Contour:"), contour, kKeyMappingShape, 1, true) \
    FIELD(bool, antiAliased, (B, "antialiased", "Anti-aliased"), (boolean, "antialiased", "Anti-aliased:", false), boolean, kKeyAntiAlias, 2) \
    FIELD(double, range, (D, "range", "Range"), (decimal, "range", "Range:", 100, 0, 100, " %"), percent, kKeyInputRange, 3)
#define BW_BEVEL_TEXTURE_FIELDS(FIELD, PAIR, SWITCH) \
    SWITCH("useTexture", (B, "enabled", "Enabled")) \
    FIELD(std::string, pattern, (S, "pattern", "Pattern"), (pattern, "pattern", "Pattern:"), pattern, kKeyPattern, 1) \
    PAIR(PhasePair, "phase", offsetX, offsetY, 2, 3, (D, "shift_x", "X Offset"), (D, "shift_y", "Y Offset"), (offset, "shift_x", "X Offset:"), (offset, "shift_y", "Y Offset:")) \
    FIELD(double, scale, (D, "scale", "Scale"), (decimal, "scale", "Scale:", 100, 1, 1000, " %"), percent, kKeyScale, 4, 1.0, 1000.0) \
    FIELD(double, depth, (D, "depth", "Depth"), (decimal, "depth", "Depth:", 100, -1000, 1000, " %"), percent, "textureDepth", 5, -1000.0, 1000.0) \
    FIELD(bool, invert, (B, "invert", "Invert"), (boolean, "invert", "Invert:", false), boolean, kKeyInvertTexture, 6) \
    FIELD(bool, linkWithLayer, (B, "link_with_layer", "Link with Layer"), (boolean, "link_with_layer", "Link with Layer:", true), boolean, kKeyAlignWithLayer, 7)
// The glows: filled with a colour or a gradient; a present colour wins and
// erases the gradient, a gradient erases the colour. Inner Glow adds the
// source and calls 'Ckmt' its choke, Outer Glow its spread. Technique 0
// softer, 1 precise; source 0 center, 1 edge.
#define BW_GLOW_HEAD_FIELDS(FIELD) \
    FIELD(std::int32_t, blendMode, (I, "blend_mode", "Blend Mode"), (blendMode, "blend_mode", "Blend Mode:", 8), blendMode, kKeyMode, 0) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 35, 0, 100, " %"), percent, kKeyOpacity, 1) \
    FIELD(double, noise, (D, "noise", "Noise"), (decimal, "noise", "Noise:", 0, 0, 100, " %"), percent, kKeyNoise, 2) \
    FIELD(Color, color, (C, "color", "Color"), (colour, "color", "Color:", kWhite), glowColour, kKeyColor, 3) \
    FIELD(GradientData, gradient, (G, "gradient", "Gradient"), (gradient, "gradient", "Gradient:"), glowGradient, kKeyGradient, 4) \
    FIELD(std::int32_t, technique, (I, "technique", "Technique"), (list, "technique", "Technique:", {"Softer", "Precise"}, 0), enumeration, kKeyGlowTechnique, 5, kGlowTechniques)
#define BW_GLOW_TAIL_FIELDS(FIELD, chokeOrSpread, chokeKey, chokeCaption, first) \
    FIELD(double, chokeOrSpread, (D, chokeKey, chokeCaption), (decimal, chokeKey, chokeCaption ":", 0, 0, 100, " %"), pixels, kKeyChoke, first, 0.0, 100.0) \
    FIELD(double, size, (D, "size", "Size"), (decimal, "size", "Size:", 3, 0, 250, " px"), pixels, kKeyBlur, first + 1, 0.0, 250.0) \
    FIELD(std::string, contour, (S, "contour", "Contour"), (contour, "contour", "Contour:"), contour, kKeyContour, first + 2, false) \
    FIELD(bool, antiAliased, (B, "antialiased", "Anti-aliased"), (boolean, "antialiased", "Anti-aliased:", false), boolean, kKeyAntiAlias, first + 3) \
    FIELD(double, range, (D, "range", "Range"), (decimal, "range", "Range:", 50, 1, 100, " %"), percent, kKeyInputRange, first + 4, 1.0, 100.0) \
    FIELD(double, jitter, (D, "jitter", "Jitter"), (decimal, "jitter", "Jitter:", 0, 0, 100, " %"), percent, kKeyShadingNoise, first + 5)
#define BW_INNER_GLOW_FIELDS(FIELD, PAIR, SWITCH) \
    BW_GLOW_HEAD_FIELDS(FIELD) \
    FIELD(std::int32_t, source, (I, "source", "Source"), (list, "source", "Source:", {"Center", "Edge"}, 1), enumeration, kKeyGlowSource, 6, kGlowSources) \
    BW_GLOW_TAIL_FIELDS(FIELD, choke, "choke", "Choke", 7)
#define BW_OUTER_GLOW_FIELDS(FIELD, PAIR, SWITCH) \
    BW_GLOW_HEAD_FIELDS(FIELD) \
    BW_GLOW_TAIL_FIELDS(FIELD, spread, "spread", "Spread", 6)
// Written in this order; read by the index of each row.
#define BW_PATTERN_OVERLAY_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(std::int32_t, blendMode, (I, "mode", "Blend Mode"), (blendMode, "mode", "Blend Mode:", 0), blendMode, kKeyMode, 0) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 100, 0, 100, " %"), percent, kKeyOpacity, 1) \
    FIELD(std::string, pattern, (S, "pattern", "Pattern"), (pattern, "pattern", "Pattern:"), pattern, kKeyPattern, 2) \
    FIELD(double, angle, (D, "angle", "Angle"), (decimal, "angle", "Angle:", 0, -360, 360, " °"), angle, kKeyAngle, 5) \
    FIELD(double, scale, (D, "scale", "Scale"), (decimal, "scale", "Scale:", 100, 1, 1000, " %"), percent, kKeyScale, 6, 1.0, 1000.0) \
    FIELD(bool, linkWithLayer, (B, "link_with_layer", "Link with Layer"), (boolean, "link_with_layer", "Link with Layer:", true), boolean, kKeyAlignWithLayer, 7) \
    PAIR(OffsetPair, "phase", offsetX, offsetY, 3, 4, (D, "offset_x", "Offset X"), (D, "offset_y", "Offset Y"), (offset, "offset_x", "Offset X:"), (offset, "offset_y", "Offset Y:"))
#define BW_SATIN_FIELDS(FIELD, PAIR, SWITCH) \
    FIELD(std::int32_t, blendMode, (I, "blend_mode", "Blend Mode"), (blendMode, "blend_mode", "Blend Mode:", 3), blendMode, kKeyMode, 0) \
    FIELD(Color, color, (C, "blend_color", "Blend Mode Color"), (colour, "blend_color", "Blend Mode Color:", kBlack), colour, kKeyColor, 1) \
    FIELD(double, opacity, (D, "opacity", "Opacity"), (decimal, "opacity", "Opacity:", 50, 0, 100, " %"), percent, kKeyOpacity, 2) \
    FIELD(double, angle, (D, "angle", "Angle"), (decimal, "angle", "Angle:", 90, -360, 360, " °"), angle, kKeyLightAngle, 3) \
    FIELD(double, distance, (D, "distance", "Distance"), (decimal, "distance", "Distance:", 21, 1, 250, " px"), pixels, kKeyDistance, 4, 1.0, 250.0) \
    FIELD(double, size, (D, "size", "Size"), (decimal, "size", "Size:", 34, 0, 250, " px"), pixels, kKeyBlur, 5, 0.0, 250.0) \
    FIELD(std::string, contour, (S, "contour", "Contour"), (contour, "contour", "Contour:"), contour, kKeyContour, 6, false) \
    FIELD(bool, antiAliased, (B, "antialiased", "Anti-aliased"), (boolean, "antialiased", "Anti-aliased:", true), boolean, kKeyAntiAlias, 7) \
    FIELD(bool, invert, (B, "invert", "Invert"), (boolean, "invert", "Invert:", true), boolean, kKeyInvert, 8)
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
#define BW_EFFECT_SWITCH(key, output)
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
