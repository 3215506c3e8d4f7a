// The twelve options classes as tables of their effect's keys, in each
// effect's write order, with the index by which a getter reads each field.
#include "photoshop/layerstyle/LayerEffectOptions.h"

#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/EffectFieldTables.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

const EffectEnumeration kGradientStyles{
    kEnumTypeGradientType,
    {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle, kEnumGradientReflected, kEnumGradientDiamond},
    4};
// A stroke's gradient also has the shape burst, which any other value writes.
const EffectEnumeration kStrokeGradientStyles{kEnumTypeGradientType,
                                              {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle,
                                               kEnumGradientReflected, kEnumGradientDiamond, "shapeburst"},
                                              5};
const EffectEnumeration kStrokePositions{kEnumTypeFrameStyle,
                                         {kEnumStrokeOutside, kEnumStrokeInside, kEnumStrokeCenter}, 2};
const EffectEnumeration kStrokeFills{kEnumTypeFrameFill,
                                     {kEnumFillSolidColor, kEnumFillGradient, kEnumFillPattern}, 0};
const EffectEnumeration kBevelStyles{kEnumTypeBevelStyle,
                                     {kEnumBevelOuter, kEnumBevelInner, kEnumBevelEmboss, kEnumBevelPillowEmboss,
                                      "strokeEmboss"},
                                     0};
const EffectEnumeration kBevelTechniques{kEnumTypeBevelTechnique,
                                         {kEnumTechniqueSoft, kEnumTechniquePrecise, kEnumTechniqueSlumped}, 0};
const EffectEnumeration kBevelDirections{kEnumTypeBevelDirection, {kEnumDirectionIn, kEnumDirectionOut}, 1};
const EffectEnumeration kGlowTechniques{kEnumTypeGlowTechnique, {kEnumTechniqueSoft, kEnumTechniquePrecise}, 1};
const EffectEnumeration kGlowSources{kEnumTypeGlowSource, {kEnumGlowCenter, kEnumGlowEdge}, 1};

constexpr double kAngleLimit = 360.0;

template<class O> EffectField<O> boolean(DescriptorKey key, std::int32_t index, bool O::*member, bool O::*present)
{
    return fieldOf<O, bool>(EffectValue::Boolean, key, index, member, present);
}
template<class O>
EffectField<O> blendMode(std::int32_t index, std::int32_t O::*member, bool O::*present, DescriptorKey key = kKeyMode)
{
    return fieldOf<O, std::int32_t>(EffectValue::BlendMode, key, index, member, present);
}
template<class O>
EffectField<O> colour(std::int32_t index, Color O::*member, bool O::*present, DescriptorKey key = kKeyColor)
{
    return fieldOf<O, Color>(EffectValue::Colour, key, index, member, present);
}
template<class O> EffectField<O> percent(DescriptorKey key, std::int32_t index, double O::*member, bool O::*present,
                                        double minimum = 0.0, double maximum = 100.0)
{
    return unitField<O>(key, index, member, present, kUnitPercent, minimum, maximum);
}
template<class O> EffectField<O> pixels(DescriptorKey key, std::int32_t index, double O::*member, bool O::*present,
                                       double minimum, double maximum)
{
    return unitField<O>(key, index, member, present, kUnitPixels, minimum, maximum);
}
template<class O> EffectField<O> angle(DescriptorKey key, std::int32_t index, double O::*member, bool O::*present,
                                      double minimum = -kAngleLimit, double maximum = kAngleLimit)
{
    return unitField<O>(key, index, member, present, kUnitAngle, minimum, maximum);
}
template<class O>
EffectField<O> contour(DescriptorKey key, std::int32_t index, std::string O::*member, bool O::*present, bool skipEmpty)
{
    EffectField<O> f = fieldOf<O, std::string>(EffectValue::Contour, key, index, member, present);
    f.skipEmpty = skipEmpty;
    return f;
}
template<class O> EffectField<O> pattern(std::int32_t index, std::string O::*member, bool O::*present)
{
    return fieldOf<O, std::string>(EffectValue::Pattern, kKeyPattern, index, member, present);
}
template<class O> EffectField<O> gradient(std::int32_t index, GradientData O::*member, bool O::*present)
{
    return fieldOf<O, GradientData>(EffectValue::Gradient, kKeyGradient, index, member, present);
}

// The shadows: Drop Shadow's spread and Inner Shadow's choke share 'Ckmt'.
template<class O> std::vector<EffectField<O>> shadowFields(double O::*chokeOrSpread, bool O::*chokeOrSpreadPresent)
{
    return {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        colour<O>(1, &O::color, &O::colorPresent),
        percent<O>(kKeyOpacity, 2, &O::opacity, &O::opacityPresent),
        angle<O>(kKeyLightAngle, 3, &O::angle, &O::anglePresent),
        boolean<O>(kKeyUseGlobalLight, 4, &O::useGlobalLight, &O::useGlobalLightPresent),
        pixels<O>(kKeyDistance, 5, &O::distance, &O::distancePresent, 0.0, 30000.0),
        pixels<O>(kKeyChoke, 6, chokeOrSpread, chokeOrSpreadPresent, 0.0, 100.0),
        pixels<O>(kKeyBlur, 7, &O::size, &O::sizePresent, 0.0, 250.0),
        contour<O>(kKeyContour, 8, &O::contour, &O::contourPresent, true),
        boolean<O>(kKeyAntiAlias, 9, &O::antiAliased, &O::antiAliasedPresent),
        percent<O>(kKeyNoise, 10, &O::noise, &O::noisePresent),
    };
}

// The glows: filled with a colour or a gradient; a present colour wins and
// erases the gradient, a gradient erases the colour. Inner Glow adds the
// source and calls 'Ckmt' its choke, Outer Glow its spread.
template<class O> std::vector<EffectField<O>> glowHead()
{
    EffectField<O> fill = colour<O>(3, &O::color, &O::colorPresent);
    fill.erases = kKeyGradient;
    EffectField<O> ramp = gradient<O>(4, &O::gradient, &O::gradientPresent);
    ramp.erases = kKeyColor;
    ramp.blockedBy = &O::colorPresent;
    return {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        percent<O>(kKeyOpacity, 1, &O::opacity, &O::opacityPresent),
        percent<O>(kKeyNoise, 2, &O::noise, &O::noisePresent),
        fill,
        ramp,
        enumField<O>(kKeyGlowTechnique, 5, &O::technique, &O::techniquePresent, kGlowTechniques),
    };
}
template<class O> void addGlowTail(std::vector<EffectField<O>>& f, std::int32_t first, double O::*chokeOrSpread,
                                   bool O::*chokeOrSpreadPresent)
{
    f.push_back(pixels<O>(kKeyChoke, first, chokeOrSpread, chokeOrSpreadPresent, 0.0, 100.0));
    f.push_back(pixels<O>(kKeyBlur, first + 1, &O::size, &O::sizePresent, 0.0, 250.0));
    f.push_back(contour<O>(kKeyContour, first + 2, &O::contour, &O::contourPresent, false));
    f.push_back(boolean<O>(kKeyAntiAlias, first + 3, &O::antiAliased, &O::antiAliasedPresent));
    f.push_back(percent<O>(kKeyInputRange, first + 4, &O::range, &O::rangePresent, 1.0, 100.0));
    f.push_back(percent<O>(kKeyShadingNoise, first + 5, &O::jitter, &O::jitterPresent));
}

} // namespace

namespace effectFieldTables {

const std::vector<EffectField<DropShadowOptions>>& dropShadowFields()
{
    static const std::vector<EffectField<DropShadowOptions>> fields = [] {
        auto f = shadowFields<DropShadowOptions>(&DropShadowOptions::spread, &DropShadowOptions::spreadPresent);
        f.push_back(boolean<DropShadowOptions>("layerConceals", 11, &DropShadowOptions::layerKnocksOut,
                                               &DropShadowOptions::layerKnocksOutPresent));
        return f;
    }();
    return fields;
}

const std::vector<EffectField<InnerShadowOptions>>& innerShadowFields()
{
    static const std::vector<EffectField<InnerShadowOptions>> fields =
        shadowFields<InnerShadowOptions>(&InnerShadowOptions::choke, &InnerShadowOptions::chokePresent);
    return fields;
}

const std::vector<EffectField<ColorOverlayOptions>>& colorOverlayFields()
{
    using O = ColorOverlayOptions;
    static const std::vector<EffectField<O>> fields = {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        colour<O>(1, &O::color, &O::colorPresent),
        percent<O>(kKeyOpacity, 2, &O::opacity, &O::opacityPresent),
    };
    return fields;
}

const std::vector<EffectField<GradientOverlayOptions>>& gradientOverlayFields()
{
    using O = GradientOverlayOptions;
    static const std::vector<EffectField<O>> fields = {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        boolean<O>(kKeyDither, 1, &O::dither, &O::ditherPresent),
        percent<O>(kKeyOpacity, 2, &O::opacity, &O::opacityPresent),
        gradient<O>(3, &O::gradient, &O::gradientPresent),
        boolean<O>(kKeyReverse, 4, &O::reverse, &O::reversePresent),
        enumField<O>(kKeyType, 5, &O::style, &O::stylePresent, kGradientStyles),
        boolean<O>(kKeyAlignWithLayer, 6, &O::alignWithLayer, &O::alignWithLayerPresent),
        angle<O>(kKeyAngle, 7, &O::angle, &O::anglePresent),
        percent<O>(kKeyScale, 8, &O::scale, &O::scalePresent, 10.0, 150.0),
        pairField<O>(EffectValue::OffsetPair, kKeyOffset, 9, 10, &O::offsetX, &O::offsetXPresent, &O::offsetY,
                     &O::offsetYPresent),
    };
    return fields;
}

// Every fill kind's fields, each written when present: indexes 0 to 7, the
// gradient offset, 10 to 16, then the pattern's scale, link, angle and offset.
// The gradient and the pattern share 'Angl' and 'Scl ': the pattern's go last.
const std::vector<EffectField<StrokeOptions>>& strokeFields()
{
    using O = StrokeOptions;
    static const std::vector<EffectField<O>> fields = {
        pixels<O>(kKeySize, 0, &O::size, &O::sizePresent, 1.0, 250.0),
        enumField<O>(kKeyStyle, 1, &O::position, &O::positionPresent, kStrokePositions),
        blendMode<O>(2, &O::blendMode, &O::blendModePresent),
        percent<O>(kKeyOpacity, 3, &O::opacity, &O::opacityPresent),
        boolean<O>("overprint", 4, &O::overprint, &O::overprintPresent),
        enumField<O>(kKeyPaintType, 5, &O::fillType, &O::fillTypePresent, kStrokeFills),
        colour<O>(6, &O::color, &O::colorPresent),
        gradient<O>(7, &O::gradient, &O::gradientPresent),
        pairField<O>(EffectValue::OffsetPair, kKeyOffset, 8, 9, &O::gradientOffsetX, &O::gradientOffsetXPresent,
                     &O::gradientOffsetY, &O::gradientOffsetYPresent),
        boolean<O>(kKeyReverse, 10, &O::gradientReverse, &O::gradientReversePresent),
        enumField<O>(kKeyType, 11, &O::gradientStyle, &O::gradientStylePresent, kStrokeGradientStyles),
        boolean<O>(kKeyAlignWithLayer, 12, &O::gradientAlignWithLayer, &O::gradientAlignWithLayerPresent),
        angle<O>(kKeyAngle, 13, &O::gradientAngle, &O::gradientAnglePresent),
        boolean<O>(kKeyDither, 14, &O::gradientDither, &O::gradientDitherPresent),
        percent<O>(kKeyScale, 15, &O::gradientScale, &O::gradientScalePresent, 10.0, 150.0),
        pattern<O>(16, &O::pattern, &O::patternPresent),
        percent<O>(kKeyScale, 20, &O::patternScale, &O::patternScalePresent, 1.0, 1000.0),
        boolean<O>(kKeyLinked, 21, &O::patternLinkWithLayer, &O::patternLinkWithLayerPresent),
        angle<O>(kKeyAngle, 19, &O::patternAngle, &O::patternAnglePresent),
        pairField<O>(EffectValue::OffsetPair, "phase", 17, 18, &O::patternOffsetX, &O::patternOffsetXPresent,
                     &O::patternOffsetY, &O::patternOffsetYPresent),
    };
    return fields;
}

const std::vector<EffectField<BevelOptions>>& bevelFields()
{
    using O = BevelOptions;
    static const std::vector<EffectField<O>> fields = {
        enumField<O>(kKeyBevelStyle, 0, &O::style, &O::stylePresent, kBevelStyles),
        enumField<O>(kKeyBevelTechnique, 1, &O::technique, &O::techniquePresent, kBevelTechniques),
        percent<O>(kKeyStrength, 2, &O::depth, &O::depthPresent, 1.0, 1000.0),
        enumField<O>(kKeyBevelDirection, 3, &O::direction, &O::directionPresent, kBevelDirections),
        pixels<O>(kKeyBlur, 4, &O::size, &O::sizePresent, 0.0, 250.0),
        pixels<O>(kKeySoften, 5, &O::soften, &O::softenPresent, 0.0, 16.0),
        angle<O>(kKeyLightAngle, 6, &O::angle, &O::anglePresent),
        angle<O>(kKeyLightAltitude, 7, &O::altitude, &O::altitudePresent, 0.0, 90.0),
        boolean<O>(kKeyUseGlobalLight, 8, &O::useGlobalLight, &O::useGlobalLightPresent),
        contour<O>(kKeyContour, 9, &O::glossContour, &O::glossContourPresent, false),
        boolean<O>("antialiasGloss", 10, &O::antiAliased, &O::antiAliasedPresent),
        blendMode<O>(11, &O::highlightMode, &O::highlightModePresent, kKeyHighlightMode),
        colour<O>(12, &O::highlightColor, &O::highlightColorPresent, kKeyHighlightColor),
        percent<O>(kKeyHighlightOpacity, 13, &O::highlightOpacity, &O::highlightOpacityPresent),
        blendMode<O>(14, &O::shadowMode, &O::shadowModePresent, kKeyShadowMode),
        colour<O>(15, &O::shadowColor, &O::shadowColorPresent, kKeyShadowColor),
        percent<O>(kKeyShadowOpacity, 16, &O::shadowOpacity, &O::shadowOpacityPresent),
    };
    return fields;
}

// Contour and texture: index 0 is the sub-setting's switch, which has no
// present flag and is written by the classes' own write.
const std::vector<EffectField<BevelContourOptions>>& bevelContourFields()
{
    using O = BevelContourOptions;
    static const std::vector<EffectField<O>> fields = {
        fieldOf<O, bool>(EffectValue::Boolean, "useShape", 0, &O::enabled, nullptr),
        contour<O>(kKeyMappingShape, 1, &O::contour, &O::contourPresent, true),
        boolean<O>(kKeyAntiAlias, 2, &O::antiAliased, &O::antiAliasedPresent),
        percent<O>(kKeyInputRange, 3, &O::range, &O::rangePresent),
    };
    return fields;
}

const std::vector<EffectField<BevelTextureOptions>>& bevelTextureFields()
{
    using O = BevelTextureOptions;
    static const std::vector<EffectField<O>> fields = {
        fieldOf<O, bool>(EffectValue::Boolean, "useTexture", 0, &O::enabled, nullptr),
        pattern<O>(1, &O::pattern, &O::patternPresent),
        pairField<O>(EffectValue::PhasePair, "phase", 2, 3, &O::offsetX, &O::offsetXPresent, &O::offsetY,
                     &O::offsetYPresent),
        percent<O>(kKeyScale, 4, &O::scale, &O::scalePresent, 1.0, 1000.0),
        percent<O>("textureDepth", 5, &O::depth, &O::depthPresent, -1000.0, 1000.0),
        boolean<O>(kKeyInvertTexture, 6, &O::invert, &O::invertPresent),
        boolean<O>(kKeyAlignWithLayer, 7, &O::linkWithLayer, &O::linkWithLayerPresent),
    };
    return fields;
}

const std::vector<EffectField<InnerGlowOptions>>& innerGlowFields()
{
    using O = InnerGlowOptions;
    static const std::vector<EffectField<O>> fields = [] {
        auto f = glowHead<O>();
        f.push_back(enumField<O>(kKeyGlowSource, 6, &O::source, &O::sourcePresent, kGlowSources));
        addGlowTail<O>(f, 7, &O::choke, &O::chokePresent);
        return f;
    }();
    return fields;
}

const std::vector<EffectField<OuterGlowOptions>>& outerGlowFields()
{
    using O = OuterGlowOptions;
    static const std::vector<EffectField<O>> fields = [] {
        auto f = glowHead<O>();
        addGlowTail<O>(f, 6, &O::spread, &O::spreadPresent);
        return f;
    }();
    return fields;
}

// Written in this order; read by the index of each row.
const std::vector<EffectField<PatternOverlayOptions>>& patternOverlayFields()
{
    using O = PatternOverlayOptions;
    static const std::vector<EffectField<O>> fields = {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        percent<O>(kKeyOpacity, 1, &O::opacity, &O::opacityPresent),
        pattern<O>(2, &O::pattern, &O::patternPresent),
        angle<O>(kKeyAngle, 5, &O::angle, &O::anglePresent),
        percent<O>(kKeyScale, 6, &O::scale, &O::scalePresent, 1.0, 1000.0),
        boolean<O>(kKeyAlignWithLayer, 7, &O::linkWithLayer, &O::linkWithLayerPresent),
        pairField<O>(EffectValue::OffsetPair, "phase", 3, 4, &O::offsetX, &O::offsetXPresent, &O::offsetY,
                     &O::offsetYPresent),
    };
    return fields;
}

const std::vector<EffectField<SatinOptions>>& satinFields()
{
    using O = SatinOptions;
    static const std::vector<EffectField<O>> fields = {
        blendMode<O>(0, &O::blendMode, &O::blendModePresent),
        colour<O>(1, &O::color, &O::colorPresent),
        percent<O>(kKeyOpacity, 2, &O::opacity, &O::opacityPresent),
        angle<O>(kKeyLightAngle, 3, &O::angle, &O::anglePresent),
        pixels<O>(kKeyDistance, 4, &O::distance, &O::distancePresent, 1.0, 250.0),
        pixels<O>(kKeyBlur, 5, &O::size, &O::sizePresent, 0.0, 250.0),
        contour<O>(kKeyContour, 6, &O::contour, &O::contourPresent, false),
        boolean<O>(kKeyAntiAlias, 7, &O::antiAliased, &O::antiAliasedPresent),
        boolean<O>(kKeyInvert, 8, &O::invert, &O::invertPresent),
    };
    return fields;
}

} // namespace effectFieldTables

namespace {

bool effectHasKey(const Auto_PIActionDescriptor& effect, DescriptorKey key)
{
    DescriptorKeyID id = 0;
    bool has = false;
    return key.resolve(id) == noErr && GetActionDescriptorSuite()->HasKey(effect.get(), id, &has) == noErr && has;
}

// Writes the rows from first on, in table order.
template<class O>
OSErr writeRowsFrom(O& options, const std::vector<EffectField<O>>& fields, std::size_t first,
                    Auto_PIActionDescriptor& effect, bool fresh)
{
    for (std::size_t i = first; i < fields.size(); ++i)
        if (OSErr e = writeEffectField(effect, accessOf(options, fields[i]), fresh))
            return e;
    return noErr;
}

} // namespace

using namespace effectFieldTables;

DescriptorKey DropShadowOptions::effectKey() const { return kEffectDropShadow; }
DescriptorKey DropShadowOptions::listKey() const { return kIdDropShadowMulti; }
OSErr DropShadowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, dropShadowFields(), effect, fresh);
}
OSErr DropShadowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, dropShadowFields(), effect, field);
}

DescriptorKey InnerShadowOptions::effectKey() const { return kEffectInnerShadow; }
DescriptorKey InnerShadowOptions::listKey() const { return kIdInnerShadowMulti; }
OSErr InnerShadowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, innerShadowFields(), effect, fresh);
}
OSErr InnerShadowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, innerShadowFields(), effect, field);
}

DescriptorKey ColorOverlayOptions::effectKey() const { return kEffectColorOverlay; }
DescriptorKey ColorOverlayOptions::listKey() const { return kIdSolidFillMulti; }
OSErr ColorOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, colorOverlayFields(), effect, fresh);
}
OSErr ColorOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, colorOverlayFields(), effect, field);
}

DescriptorKey GradientOverlayOptions::effectKey() const { return kEffectGradientOverlay; }
DescriptorKey GradientOverlayOptions::listKey() const { return kIdGradientFillMulti; }
OSErr GradientOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, gradientOverlayFields(), effect, fresh);
}
OSErr GradientOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, gradientOverlayFields(), effect, field);
}

DescriptorKey StrokeOptions::effectKey() const { return kEffectStroke; }
DescriptorKey StrokeOptions::listKey() const { return kIdFrameFXMulti; }
OSErr StrokeOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, strokeFields(), effect, fresh);
}
OSErr StrokeOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, strokeFields(), effect, field);
}

DescriptorKey BevelOptions::effectKey() const { return kEffectBevelEmboss; }
OSErr BevelOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, bevelFields(), effect, fresh);
}
OSErr BevelOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, bevelFields(), effect, field);
}

DescriptorKey BevelContourOptions::effectKey() const { return kEffectBevelEmboss; }
// Setting the contour switches the whole Bevel & Emboss on; a contour name is
// always supplied to an effect that has none.
OSErr BevelContourOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    DescriptorWriter w(effect);
    w.putBoolean(kKeyEnabled, true).putBoolean("useShape", enabled);
    if (w.status() != noErr)
        return w.status();
    const bool hasContour = !fresh && effectHasKey(effect, kKeyMappingShape);
    if (!contour.empty() && (contourPresent || fresh || !hasContour))
        w.putObject(kKeyMappingShape, kClassContour,
                    [&](DescriptorWriter& shape) { shape.putString(kKeyName, contour); });
    if (w.status() != noErr)
        return w.status();
    return writeRowsFrom(*this, bevelContourFields(), 2, effect, fresh);
}
OSErr BevelContourOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, bevelContourFields(), effect, field);
}

DescriptorKey BevelTextureOptions::effectKey() const { return kEffectBevelEmboss; }
// On an existing effect a phase with one coordinate given keeps the other
// from the effect's "phase" (0 when it cannot be read); a pattern name is
// always supplied to an effect that has none.
OSErr BevelTextureOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    if (!fresh && offsetXPresent != offsetYPresent) {
        BevelTextureOptions existing;
        const FieldAccess phase = accessOf(existing, bevelTextureFields()[2]);
        const int other = offsetXPresent ? 1 : 0;
        double& value = other == 1 ? offsetY : offsetX;
        value = readEffectField(effect, phase, other) == noErr ? (other == 1 ? existing.offsetY : existing.offsetX)
                                                               : 0.0;
        offsetXPresent = offsetYPresent = true;
    }
    DescriptorWriter w(effect);
    w.putBoolean(kKeyEnabled, true).putBoolean("useTexture", enabled);
    if (w.status() != noErr)
        return w.status();
    const bool hasPattern = !fresh && effectHasKey(effect, kKeyPattern);
    if (patternPresent || (!pattern.empty() && (fresh || !hasPattern)))
        w.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& p) { p.putString(kKeyName, pattern); });
    if (w.status() != noErr)
        return w.status();
    return writeRowsFrom(*this, bevelTextureFields(), 2, effect, fresh);
}
OSErr BevelTextureOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, bevelTextureFields(), effect, field);
}

DescriptorKey InnerGlowOptions::effectKey() const { return kEffectInnerGlow; }
OSErr InnerGlowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, innerGlowFields(), effect, fresh);
}
OSErr InnerGlowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, innerGlowFields(), effect, field);
}

DescriptorKey OuterGlowOptions::effectKey() const { return kEffectOuterGlow; }
OSErr OuterGlowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, outerGlowFields(), effect, fresh);
}
OSErr OuterGlowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, outerGlowFields(), effect, field);
}

DescriptorKey PatternOverlayOptions::effectKey() const { return kIdPatternFill; }
OSErr PatternOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, patternOverlayFields(), effect, fresh);
}
OSErr PatternOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, patternOverlayFields(), effect, field);
}

DescriptorKey SatinOptions::effectKey() const { return kEffectSatin; }
OSErr SatinOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, satinFields(), effect, fresh);
}
OSErr SatinOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, satinFields(), effect, field);
}
