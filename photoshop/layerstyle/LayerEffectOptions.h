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

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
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

class DropShadowOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    Color color;
    double opacity = 0.0;
    double angle = 0.0;
    bool useGlobalLight = false;
    double distance = 0.0;
    double spread = 0.0;
    double size = 0.0;
    std::string contour;
    bool antiAliased = false;
    double noise = 0.0;
    bool layerKnocksOut = false;

    bool blendModePresent = false;
    bool colorPresent = false;
    bool opacityPresent = false;
    bool anglePresent = false;
    bool useGlobalLightPresent = false;
    bool distancePresent = false;
    bool spreadPresent = false;
    bool sizePresent = false;
    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool noisePresent = false;
    bool layerKnocksOutPresent = false;
};

class InnerShadowOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    Color color;
    double opacity = 0.0;
    double angle = 0.0;
    bool useGlobalLight = false;
    double distance = 0.0;
    double choke = 0.0;
    double size = 0.0;
    std::string contour;
    bool antiAliased = false;
    double noise = 0.0;

    bool blendModePresent = false;
    bool colorPresent = false;
    bool opacityPresent = false;
    bool anglePresent = false;
    bool useGlobalLightPresent = false;
    bool distancePresent = false;
    bool chokePresent = false;
    bool sizePresent = false;
    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool noisePresent = false;
};

class ColorOverlayOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    Color color;
    double opacity = 0.0;

    bool blendModePresent = false;
    bool colorPresent = false;
    bool opacityPresent = false;
};

class GradientOverlayOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    bool dither = false;
    double opacity = 0.0;
    GradientData gradient;
    bool reverse = false;
    std::int32_t style = 0; // 0 linear, 1 radial, 2 angle, 3 reflected, 4 diamond
    bool alignWithLayer = false;
    double angle = 0.0;
    double scale = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    bool blendModePresent = false;
    bool ditherPresent = false;
    bool opacityPresent = false;
    bool gradientPresent = false;
    bool reversePresent = false;
    bool stylePresent = false;
    bool alignWithLayerPresent = false;
    bool anglePresent = false;
    bool scalePresent = false;
    bool offsetXPresent = false;
    bool offsetYPresent = false;
};

class StrokeOptions : public BaseListLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    DescriptorKey listKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    double size = 0.0;
    std::int32_t position = 0; // 0 outside, 1 inside, 2 center
    std::int32_t blendMode = 0;
    double opacity = 0.0;
    bool overprint = false;
    std::int32_t fillType = 0; // 0 colour, 1 gradient, 2 pattern
    Color color;
    GradientData gradient;
    double gradientOffsetX = 0.0;
    double gradientOffsetY = 0.0;
    bool gradientReverse = false;
    std::int32_t gradientStyle = 0; // as GradientOverlayOptions, 5 shape burst
    bool gradientAlignWithLayer = false;
    double gradientAngle = 0.0;
    bool gradientDither = false;
    double gradientScale = 0.0;
    std::string pattern;
    double patternOffsetX = 0.0;
    double patternOffsetY = 0.0;
    double patternAngle = 0.0;
    double patternScale = 0.0;
    bool patternLinkWithLayer = false;

    bool sizePresent = false;
    bool positionPresent = false;
    bool blendModePresent = false;
    bool opacityPresent = false;
    bool overprintPresent = false;
    bool fillTypePresent = false;
    bool colorPresent = false;
    bool gradientPresent = false;
    bool gradientOffsetXPresent = false;
    bool gradientOffsetYPresent = false;
    bool gradientReversePresent = false;
    bool gradientStylePresent = false;
    bool gradientAlignWithLayerPresent = false;
    bool gradientAnglePresent = false;
    bool gradientDitherPresent = false;
    bool gradientScalePresent = false;
    bool patternPresent = false;
    bool patternOffsetXPresent = false;
    bool patternOffsetYPresent = false;
    bool patternAnglePresent = false;
    bool patternScalePresent = false;
    bool patternLinkWithLayerPresent = false;
};

class BevelOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t style = 0;     // 0 outer bevel, 1 inner bevel, 2 emboss, 3 pillow emboss, 4 stroke emboss
    std::int32_t technique = 0; // 0 smooth, 1 chisel hard, 2 chisel soft
    double depth = 0.0;
    std::int32_t direction = 0; // 0 up, 1 down
    double size = 0.0;
    double soften = 0.0;
    double angle = 0.0;
    double altitude = 0.0;
    bool useGlobalLight = false;
    std::string glossContour;
    bool antiAliased = false;
    std::int32_t highlightMode = 0;
    Color highlightColor;
    double highlightOpacity = 0.0;
    std::int32_t shadowMode = 0;
    Color shadowColor;
    double shadowOpacity = 0.0;

    bool stylePresent = false;
    bool techniquePresent = false;
    bool depthPresent = false;
    bool directionPresent = false;
    bool sizePresent = false;
    bool softenPresent = false;
    bool anglePresent = false;
    bool altitudePresent = false;
    bool useGlobalLightPresent = false;
    bool glossContourPresent = false;
    bool antiAliasedPresent = false;
    bool highlightModePresent = false;
    bool highlightColorPresent = false;
    bool highlightOpacityPresent = false;
    bool shadowModePresent = false;
    bool shadowColorPresent = false;
    bool shadowOpacityPresent = false;
};

// The Contour settings of Bevel & Emboss; enabled is its "useShape" switch.
class BevelContourOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::string contour;
    bool antiAliased = false;
    double range = 0.0;

    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool rangePresent = false;
};

// The Texture settings of Bevel & Emboss; enabled is its "useTexture" switch.
class BevelTextureOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::string pattern;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double scale = 0.0;
    double depth = 0.0;
    bool invert = false;
    bool linkWithLayer = false;

    bool patternPresent = false;
    bool offsetXPresent = false;
    bool offsetYPresent = false;
    bool scalePresent = false;
    bool depthPresent = false;
    bool invertPresent = false;
    bool linkWithLayerPresent = false;
};

class InnerGlowOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    double opacity = 0.0;
    double noise = 0.0;
    Color color;
    GradientData gradient;
    std::int32_t technique = 0; // 0 softer, 1 precise
    std::int32_t source = 0;    // 0 center, 1 edge
    double choke = 0.0;
    double size = 0.0;
    std::string contour;
    bool antiAliased = false;
    double range = 0.0;
    double jitter = 0.0;

    bool blendModePresent = false;
    bool opacityPresent = false;
    bool noisePresent = false;
    bool colorPresent = false;
    bool gradientPresent = false;
    bool techniquePresent = false;
    bool sourcePresent = false;
    bool chokePresent = false;
    bool sizePresent = false;
    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool rangePresent = false;
    bool jitterPresent = false;
};

class OuterGlowOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    double opacity = 0.0;
    double noise = 0.0;
    Color color;
    GradientData gradient;
    std::int32_t technique = 0;
    double spread = 0.0;
    double size = 0.0;
    std::string contour;
    bool antiAliased = false;
    double range = 0.0;
    double jitter = 0.0;

    bool blendModePresent = false;
    bool opacityPresent = false;
    bool noisePresent = false;
    bool colorPresent = false;
    bool gradientPresent = false;
    bool techniquePresent = false;
    bool spreadPresent = false;
    bool sizePresent = false;
    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool rangePresent = false;
    bool jitterPresent = false;
};

class PatternOverlayOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    double opacity = 0.0;
    std::string pattern;
    double angle = 0.0;
    double scale = 0.0;
    bool linkWithLayer = false;
    double offsetX = 0.0;
    double offsetY = 0.0;

    bool blendModePresent = false;
    bool opacityPresent = false;
    bool patternPresent = false;
    bool anglePresent = false;
    bool scalePresent = false;
    bool linkWithLayerPresent = false;
    bool offsetXPresent = false;
    bool offsetYPresent = false;
};

class SatinOptions : public BaseSingleLayerOptions
{
public:
    DescriptorKey effectKey() const override;
    OSErr write(Auto_PIActionDescriptor& effect, bool fresh) override;
    OSErr read(const Auto_PIActionDescriptor& effect, std::int32_t field) override;

    std::int32_t blendMode = 0;
    Color color;
    double opacity = 0.0;
    double angle = 0.0;
    double distance = 0.0;
    double size = 0.0;
    std::string contour;
    bool antiAliased = false;
    bool invert = false;

    bool blendModePresent = false;
    bool colorPresent = false;
    bool opacityPresent = false;
    bool anglePresent = false;
    bool distancePresent = false;
    bool sizePresent = false;
    bool contourPresent = false;
    bool antiAliasedPresent = false;
    bool invertPresent = false;
};
