// The twelve options classes as tables of their effect's keys, in each
// effect's write order, with the index by which a getter reads each field.
#include "photoshop/layerstyle/LayerEffectOptions.h"

#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/EffectFieldTables.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

const EffectEnumeration kGradientStyles{kEnumTypeGradientType,
                                        {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle,
                                         kEnumGradientReflected, kEnumGradientDiamond},
                                        4};
// A stroke's gradient also has the shape burst, which any other value writes.
const EffectEnumeration kStrokeGradientStyles{kEnumTypeGradientType,
                                              {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle,
                                               kEnumGradientReflected, kEnumGradientDiamond, "shapeburst"},
                                              5};
const EffectEnumeration kStrokePositions{
    kEnumTypeFrameStyle, {kEnumStrokeOutside, kEnumStrokeInside, kEnumStrokeCenter}, 2};
const EffectEnumeration kStrokeFills{
    kEnumTypeFrameFill, {kEnumFillSolidColor, kEnumFillGradient, kEnumFillPattern}, 0};
const EffectEnumeration kBevelStyles{
    kEnumTypeBevelStyle,
    {kEnumBevelOuter, kEnumBevelInner, kEnumBevelEmboss, kEnumBevelPillowEmboss, "strokeEmboss"},
    0};
const EffectEnumeration kBevelTechniques{
    kEnumTypeBevelTechnique, {kEnumTechniqueSoft, kEnumTechniquePrecise, kEnumTechniqueSlumped}, 0};
const EffectEnumeration kBevelDirections{kEnumTypeBevelDirection, {kEnumDirectionIn, kEnumDirectionOut}, 1};
const EffectEnumeration kGlowTechniques{
    kEnumTypeGlowTechnique, {kEnumTechniqueSoft, kEnumTechniquePrecise}, 1};
const EffectEnumeration kGlowSources{kEnumTypeGlowSource, {kEnumGlowCenter, kEnumGlowEdge}, 1};

constexpr double kAngleLimit = 360.0;

// The row makers the records name, each taking the field, its present flag,
// the key and the getter's index first.
template<class O>
EffectField<O> booleanRow(bool O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    return fieldOf<O, bool>(EffectValue::Boolean, key, index, member, present);
}
template<class O>
EffectField<O> blendModeRow(std::int32_t O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    return fieldOf<O, std::int32_t>(EffectValue::BlendMode, key, index, member, present);
}
template<class O>
EffectField<O> colourRow(Color O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    return fieldOf<O, Color>(EffectValue::Colour, key, index, member, present);
}
template<class O>
EffectField<O> percentRow(double O::*member, bool O::*present, DescriptorKey key, std::int32_t index,
                          double minimum = 0.0, double maximum = 100.0)
{
    return unitField<O>(key, index, member, present, kUnitPercent, minimum, maximum);
}
template<class O>
EffectField<O> pixelsRow(double O::*member, bool O::*present, DescriptorKey key, std::int32_t index,
                         double minimum, double maximum)
{
    return unitField<O>(key, index, member, present, kUnitPixels, minimum, maximum);
}
template<class O>
EffectField<O> angleRow(double O::*member, bool O::*present, DescriptorKey key, std::int32_t index,
                        double minimum = -kAngleLimit, double maximum = kAngleLimit)
{
    return unitField<O>(key, index, member, present, kUnitAngle, minimum, maximum);
}
template<class O>
EffectField<O> contourRow(std::string O::*member, bool O::*present, DescriptorKey key, std::int32_t index,
                          bool skipEmpty)
{
    EffectField<O> f = fieldOf<O, std::string>(EffectValue::Contour, key, index, member, present);
    f.skipEmpty = skipEmpty;
    return f;
}
template<class O>
EffectField<O> patternRow(std::string O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    return fieldOf<O, std::string>(EffectValue::Pattern, key, index, member, present);
}
template<class O>
EffectField<O> gradientRow(GradientData O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    return fieldOf<O, GradientData>(EffectValue::Gradient, key, index, member, present);
}
template<class O>
EffectField<O> enumerationRow(std::int32_t O::*member, bool O::*present, DescriptorKey key,
                              std::int32_t index, const EffectEnumeration& enumeration)
{
    return enumField<O>(key, index, member, present, enumeration);
}
// A glow's colour erases its gradient; its gradient erases the colour and is
// not put while the colour is present.
template<class O>
EffectField<O> glowColourRow(Color O::*member, bool O::*present, DescriptorKey key, std::int32_t index)
{
    EffectField<O> f = colourRow<O>(member, present, key, index);
    f.erases = kKeyGradient;
    return f;
}
template<class O>
EffectField<O> glowGradientRow(GradientData O::*member, bool O::*present, DescriptorKey key,
                               std::int32_t index)
{
    EffectField<O> f = gradientRow<O>(member, present, key, index);
    f.erases = kKeyColor;
    f.blockedBy = &O::colorPresent;
    return f;
}

} // namespace

// A class's field table from its records.
#define BW_FIELD_ROW(type, name, output, input, row, ...) row##Row<O>(&O::name, &O::name##Present, __VA_ARGS__),
#define BW_PAIR_ROW(kind, key, x, y, indexX, indexY, ...)                                                         \
    pairField<O>(EffectValue::kind, key, indexX, indexY, &O::x, &O::x##Present, &O::y, &O::y##Present),
#define BW_SWITCH_ROW(key, output) fieldOf<O, bool>(EffectValue::Boolean, key, 0, &O::enabled, nullptr),
#define BW_FIELD_TABLE(table, Options, FIELDS)                                                               \
    const std::vector<EffectField<Options>>& table()                                                         \
    {                                                                                                        \
        using O = Options;                                                                                   \
        static const std::vector<EffectField<O>> fields = {                                                  \
            FIELDS(BW_FIELD_ROW, BW_PAIR_ROW, BW_SWITCH_ROW)};                                               \
        return fields;                                                                                       \
    }

namespace effectFieldTables {

BW_FIELD_TABLE(dropShadowFields, DropShadowOptions, BW_DROP_SHADOW_FIELDS)
BW_FIELD_TABLE(innerShadowFields, InnerShadowOptions, BW_INNER_SHADOW_FIELDS)
BW_FIELD_TABLE(colorOverlayFields, ColorOverlayOptions, BW_COLOR_OVERLAY_FIELDS)
BW_FIELD_TABLE(gradientOverlayFields, GradientOverlayOptions, BW_GRADIENT_OVERLAY_FIELDS)
BW_FIELD_TABLE(strokeFields, StrokeOptions, BW_STROKE_FIELDS)
BW_FIELD_TABLE(bevelFields, BevelOptions, BW_BEVEL_FIELDS)
BW_FIELD_TABLE(bevelContourFields, BevelContourOptions, BW_BEVEL_CONTOUR_FIELDS)
BW_FIELD_TABLE(bevelTextureFields, BevelTextureOptions, BW_BEVEL_TEXTURE_FIELDS)
BW_FIELD_TABLE(innerGlowFields, InnerGlowOptions, BW_INNER_GLOW_FIELDS)
BW_FIELD_TABLE(outerGlowFields, OuterGlowOptions, BW_OUTER_GLOW_FIELDS)
BW_FIELD_TABLE(patternOverlayFields, PatternOverlayOptions, BW_PATTERN_OVERLAY_FIELDS)
BW_FIELD_TABLE(satinFields, SatinOptions, BW_SATIN_FIELDS)

} // namespace effectFieldTables

#undef BW_FIELD_TABLE
#undef BW_FIELD_ROW
#undef BW_PAIR_ROW
#undef BW_SWITCH_ROW

namespace {

bool effectHasKey(const Auto_PIActionDescriptor& effect, DescriptorKey key)
{
    DescriptorKeyID id = 0;
    bool has = false;
    return key.resolve(id) == noErr && GetActionDescriptorSuite()->HasKey(effect.get(), id, &has) == noErr &&
           has;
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

DescriptorKey DropShadowOptions::effectKey() const
{
    return kEffectDropShadow;
}
DescriptorKey DropShadowOptions::listKey() const
{
    return kIdDropShadowMulti;
}
OSErr DropShadowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, dropShadowFields(), effect, fresh);
}
OSErr DropShadowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, dropShadowFields(), effect, field);
}

DescriptorKey InnerShadowOptions::effectKey() const
{
    return kEffectInnerShadow;
}
DescriptorKey InnerShadowOptions::listKey() const
{
    return kIdInnerShadowMulti;
}
OSErr InnerShadowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, innerShadowFields(), effect, fresh);
}
OSErr InnerShadowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, innerShadowFields(), effect, field);
}

DescriptorKey ColorOverlayOptions::effectKey() const
{
    return kEffectColorOverlay;
}
DescriptorKey ColorOverlayOptions::listKey() const
{
    return kIdSolidFillMulti;
}
OSErr ColorOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, colorOverlayFields(), effect, fresh);
}
OSErr ColorOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, colorOverlayFields(), effect, field);
}

DescriptorKey GradientOverlayOptions::effectKey() const
{
    return kEffectGradientOverlay;
}
DescriptorKey GradientOverlayOptions::listKey() const
{
    return kIdGradientFillMulti;
}
OSErr GradientOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, gradientOverlayFields(), effect, fresh);
}
OSErr GradientOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, gradientOverlayFields(), effect, field);
}

DescriptorKey StrokeOptions::effectKey() const
{
    return kEffectStroke;
}
DescriptorKey StrokeOptions::listKey() const
{
    return kIdFrameFXMulti;
}
OSErr StrokeOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, strokeFields(), effect, fresh);
}
OSErr StrokeOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, strokeFields(), effect, field);
}

DescriptorKey BevelOptions::effectKey() const
{
    return kEffectBevelEmboss;
}
OSErr BevelOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, bevelFields(), effect, fresh);
}
OSErr BevelOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, bevelFields(), effect, field);
}

DescriptorKey BevelContourOptions::effectKey() const
{
    return kEffectBevelEmboss;
}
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

DescriptorKey BevelTextureOptions::effectKey() const
{
    return kEffectBevelEmboss;
}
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
        value = readEffectField(effect, phase, other) == noErr
                    ? (other == 1 ? existing.offsetY : existing.offsetX)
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

DescriptorKey InnerGlowOptions::effectKey() const
{
    return kEffectInnerGlow;
}
OSErr InnerGlowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, innerGlowFields(), effect, fresh);
}
OSErr InnerGlowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, innerGlowFields(), effect, field);
}

DescriptorKey OuterGlowOptions::effectKey() const
{
    return kEffectOuterGlow;
}
OSErr OuterGlowOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, outerGlowFields(), effect, fresh);
}
OSErr OuterGlowOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, outerGlowFields(), effect, field);
}

DescriptorKey PatternOverlayOptions::effectKey() const
{
    return kIdPatternFill;
}
OSErr PatternOverlayOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, patternOverlayFields(), effect, fresh);
}
OSErr PatternOverlayOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, patternOverlayFields(), effect, field);
}

DescriptorKey SatinOptions::effectKey() const
{
    return kEffectSatin;
}
OSErr SatinOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    return writeEffectFields(*this, satinFields(), effect, fresh);
}
OSErr SatinOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    return readEffectFields(*this, satinFields(), effect, field);
}
