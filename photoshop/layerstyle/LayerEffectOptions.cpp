// The twelve options classes as tables of their effects' field records, in
// each class's field order, with the write order where the effect's key
// order differs.
#include "photoshop/layerstyle/LayerEffectOptions.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Builds the field tables of the layer effect options and moves values between an options object
// and an effect descriptor. Each class keeps one table, built when it is first asked for and only
// read afterwards, and hands it to its base class. The shared write puts the enabled flag and then
// the fields in the table's write order, over whatever the effect already holds. The shared read
// takes one field at a time and leaves a reason when the effect lacks it. The contour and texture
// parts of the bevel write in their own way, because they share one effect object with the bevel
// itself.
const EffectEnumeration kGradientStyles{kEnumTypeGradientType,
                                        {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle,
                                         kEnumGradientReflected, kEnumGradientDiamond},
                                        4};
// A stroke's gradient also has the shape burst, which any other value writes.
const EffectEnumeration kStrokeGradientStyles{kEnumTypeGradientType,
                                              {kEnumGradientLinear, kEnumGradientRadial, kEnumGradientAngle,
                                               kEnumGradientReflected, kEnumGradientDiamond, "shapeburst"},
                                              5};
// The place in the list is the option's number, so the values must stand in the order of the
// captions given to the input. "Inside" is option 1 and writes kEnumStrokeInside; a 7 lies outside
// the three and writes the value at 2, kEnumStrokeCenter.
const EffectEnumeration kStrokePositions{
    kEnumTypeFrameStyle, {kEnumStrokeOutside, kEnumStrokeInside, kEnumStrokeCenter}, 2};
const EffectEnumeration kStrokeFills{
    kEnumTypeFrameFill, {kEnumFillSolidColor, kEnumFillGradient, kEnumFillPattern}, 0};
// The fallback is not the input's default: the input starts at 1, the inner bevel, while a number
// outside the list, such as 9, writes the outer bevel at 0.
const EffectEnumeration kBevelStyles{
    kEnumTypeBevelStyle,
    {kEnumBevelOuter, kEnumBevelInner, kEnumBevelEmboss, kEnumBevelPillowEmboss, "strokeEmboss"},
    0};
// The captions are matched by place, not by name: "Smooth" writes kEnumTechniqueSoft, "Chisel
// Hard" kEnumTechniquePrecise and "Chisel Soft" kEnumTechniqueSlumped. Sorting either list alone
// would change what a choice writes.
const EffectEnumeration kBevelTechniques{
    kEnumTypeBevelTechnique, {kEnumTechniqueSoft, kEnumTechniquePrecise, kEnumTechniqueSlumped}, 0};
// "Up" is option 0 and writes kEnumDirectionIn. With the fallback at 1, every number but 0 writes
// kEnumDirectionOut.
const EffectEnumeration kBevelDirections{kEnumTypeBevelDirection, {kEnumDirectionIn, kEnumDirectionOut}, 1};
const EffectEnumeration kGlowTechniques{
    kEnumTypeGlowTechnique, {kEnumTechniqueSoft, kEnumTechniquePrecise}, 1};
const EffectEnumeration kGlowSources{kEnumTypeGlowSource, {kEnumGlowCenter, kEnumGlowEdge}, 1};

const Color kWhite(255, 255, 255);
const Color kBlack(0, 0, 0);

// The shadows' fields; Drop Shadow's spread and Inner Shadow's choke share
// 'Ckmt', and each names its global light's input its own way.
std::vector<EffectRecord> shadowRecords(const char* chokeCaption, const char* chokeKey, const char* lightKey)
{
    using F = ShadowFields;
    // EffectTable finds a record by its position, so the records must stand in the order of the
    // field numbers, without gaps. Moving a line here without moving its number would make one
    // field write under another's key. The ranges are limits on writing as well as on input: an
    // opacity of 150 goes out as 100. The choke or spread is a pixel value in the descriptor
    // although its input shows a percent sign.
    return {
        blendModeField(blendModeInput(F::BlendMode, "Blend Mode:", "blend_mode").byDefault(3),
                       kKeyMode),
        colourField(colorInput(F::Colour, "Blend Mode Color:", "blend_color").byDefault(kBlack), kKeyColor),
        percentField(decimalInput(F::Opacity, "Opacity:", "opacity").byDefault(35).range(0, 100).units(" %"),
                     kKeyOpacity),
        angleField(decimalInput(F::Angle, "Angle:", "angle").byDefault(30).range(-360, 360).units(" °"),
                   kKeyLightAngle),
        booleanField(booleanInput(F::UseGlobalLight, "Use Global Light:", lightKey).byDefault(true),
                     kKeyUseGlobalLight),
        pixelsField(
            decimalInput(F::Distance, "Distance:", "distance").byDefault(1).range(0, 30000).units(" px"),
            kKeyDistance),
        pixelsField(
            decimalInput(F::ChokeOrSpread, chokeCaption, chokeKey).byDefault(0).range(0, 100).units(" %"),
            kKeyChoke),
        pixelsField(decimalInput(F::Size, "Size:", "size").byDefault(3).range(0, 250).units(" px"), kKeyBlur),
        contourField(listInput(F::Contour, "Contour:", "contour"), kKeyContour, true),
        booleanField(booleanInput(F::AntiAliased, "Anti-aliased:", "antialiased"), kKeyAntiAlias),
        percentField(decimalInput(F::Noise, "Noise:", "noise").byDefault(0).range(0, 100).units(" %"),
                     kKeyNoise),
    };
}

// The glows' fields up to the technique, and from the choke or spread on
// (from field first).
std::vector<EffectRecord> glowHeadRecords()
{
    using F = GlowFields;
    // With only the gradient set, it is put and the colour's key is erased. With both set, the
    // colour is put and erases the gradient's key, and blockedBy then keeps the gradient from
    // being put. Without that block the gradient, coming later in the order, would erase the
    // colour just written, so the colour wins on purpose of these three settings together.
    EffectRecord colour = colourField(colorInput(F::Colour, "Color:", "color").byDefault(kWhite), kKeyColor);
    colour.erases = kKeyGradient;
    EffectRecord gradient = gradientField(gradientInput(F::Gradient, "Gradient:", "gradient"), kKeyGradient);
    gradient.erases = kKeyColor;
    gradient.blockedBy = F::Colour;
    return {
        blendModeField(blendModeInput(F::BlendMode, "Blend Mode:", "blend_mode").byDefault(8),
                       kKeyMode),
        percentField(decimalInput(F::Opacity, "Opacity:", "opacity").byDefault(35).range(0, 100).units(" %"),
                     kKeyOpacity),
        percentField(decimalInput(F::Noise, "Noise:", "noise").byDefault(0).range(0, 100).units(" %"),
                     kKeyNoise),
        colour,
        gradient,
        enumerationField(listInput(F::Technique, "Technique:", "technique").options({"Softer", "Precise"}),
                         kKeyGlowTechnique, kGlowTechniques),
    };
}
std::vector<EffectRecord> glowTailRecords(const char* chokeCaption, const char* chokeKey, int first)
{
    // first must equal the position the tail gets in the joined table. The head has six records, 0
    // to 5, so Outer Glow's tail starts at 6; Inner Glow puts its source at 6 and its tail starts
    // at 7. Unlike the shadows, the contour here does not skip an empty name.
    return {
        pixelsField(decimalInput(first, chokeCaption, chokeKey).byDefault(0).range(0, 100).units(" %"),
                    kKeyChoke),
        pixelsField(decimalInput(first + 1, "Size:", "size").byDefault(3).range(0, 250).units(" px"),
                    kKeyBlur),
        contourField(listInput(first + 2, "Contour:", "contour"), kKeyContour, false),
        booleanField(booleanInput(first + 3, "Anti-aliased:", "antialiased"), kKeyAntiAlias),
        percentField(decimalInput(first + 4, "Range:", "range").byDefault(50).range(1, 100).units(" %"),
                     kKeyInputRange),
        percentField(decimalInput(first + 5, "Jitter:", "jitter").byDefault(0).range(0, 100).units(" %"),
                     kKeyShadingNoise),
    };
}

// A write order: the fields up to last in field order, then the others.
std::vector<int> fieldsThrough(int last, std::initializer_list<int> then)
{
    // last is included. fieldsThrough(2, {5, 6, 7, 3}) gives 0, 1, 2, 5, 6, 7, 3. Nothing is
    // checked or added for a field left out of both parts: it is simply not in the order, which is
    // how the Y of a pair is omitted where its X writes the object for both.
    std::vector<int> order;
    for (int field = 0; field <= last; ++field)
        order.push_back(field);
    order.insert(order.end(), then);
    return order;
}

// The head is taken by value and extended, so the caller's list stays as it was. The tail's
// records get the positions after the head's, and these have to agree with their field numbers.
std::vector<EffectRecord> joined(std::vector<EffectRecord> head, const std::vector<EffectRecord>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// True only when the key resolves, the query succeeds and the key is there. Any failure counts as
// absent, so the callers then treat the effect as having no contour or pattern yet and supply one
// if they have a name for it.
bool effectHasKey(const Auto_PIActionDescriptor& effect, DescriptorKey key)
{
    DescriptorKeyID id = 0;
    bool has = false;
    return key.resolve(id) == noErr && GetActionDescriptorSuite()->HasKey(effect.get(), id, &has) == noErr &&
           has;
}

// Writes the fields from first on, in field order.
OSErr writeFieldsFrom(const BaseLayerEffectOptions& options, int first, Auto_PIActionDescriptor& effect,
                      bool fresh)
{
    // Goes by field number and not by the table's write order, so it suits tables whose two orders
    // agree. The records before first are left to the caller. The first failing put ends the loop;
    // what was put before it stays in the effect.
    for (int field = first; field < options.effectTable().size(); ++field)
        if (OSErr e = writeEffectField(effect, options.effectTable(), options, field, fresh))
            return e;
    return noErr;
}

} // namespace

// Only the table's address is kept, so the table has to outlive the options. The classes below
// pass a function's static table; their table() needs no object, which is why it can be called
// while the base is still being built.
BaseLayerEffectOptions::BaseLayerEffectOptions(const EffectTable& table)
    : OptionValues(table.fields())
    , m_table(&table)
{}

OSErr BaseLayerEffectOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    FirstError puts;
    // The flag is written on every call, whether or not any field is set. Applying a single
    // changed field therefore also switches the effect on or off according to enabled.
    puts.step([&] { return putEnabled(effect, enabled); });
    // The effect may be the layer's current one, so a field that is not set is left as the layer
    // has it. fresh tells the puts that the object started empty, in which case a pair needs both
    // its coordinates.
    for (int field : m_table->writeOrder())
        puts.step([&] { return writeEffectField(effect, *m_table, *this, field, fresh); });
    return puts.status();
}

OSErr BaseLayerEffectOptions::read(const Auto_PIActionDescriptor& effect, std::int32_t field)
{
    // A field number outside the table succeeds without reading anything, and the values stay as
    // they were. For a table of three fields that goes for -1 and 3 alike.
    if (field < 0 || field >= m_table->size())
        return noErr;
    const OSErr read = readEffectField(effect, *m_table, *this, field);
    // A field the effect lacks is named by its record, as its getter output
    // is: "the layer's stroke has no Position".
    DescriptorTypeID key = 0;
    DescriptorTypeID effectId = 0;
    const OptionField& record = m_table->record(field).field;
    // A reason is kept only if the read failed because the key is absent. A key that is present
    // but could not be read, for instance because it holds another kind of value, gives the error
    // alone. The checks on the ids come first because the message needs the effect's id for its
    // words. The returned error is that of the read in either case.
    if (read != noErr && record.key.resolve(key) == noErr && key && !descriptorHasKey(effect.get(), key) &&
        effectKey().resolve(effectId) == noErr)
        KeepRefusedGetReason("the layer's " + EffectWordsOf(effectId) + " has no " +
                             optionOutputCaption(record));
    return read;
}

const EffectTable& DropShadowOptions::table()
{
    // The static is filled by a function called on the spot, since one record needs a change
    // before it goes in: a finished table hands out its records as const. The initialisation runs
    // once, even when several threads ask first.
    static const EffectTable records = [] {
        EffectRecord knocksOut = booleanField(
            booleanInput(LayerKnocksOut, "Layer Knocks Out Drop Shadow:", "knocks_out").byDefault(true),
            "layerConceals");
        // Only the output's caption is shortened; the input keeps its full one. The record follows
        // the eleven shared shadow records, so its field number has to be 11.
        knocksOut.field.outputCaption = "Layer Knocks Out";
        return EffectTable(joined(shadowRecords("Spread:", "spread", "use_glob_light"), {knocksOut}));
    }();
    return records;
}
DropShadowOptions::DropShadowOptions()
    : BaseListLayerOptions(table())
{}
DescriptorKey DropShadowOptions::effectKey() const
{
    // The key does double duty: applying and reading also compare it with the class of the effect
    // object. An object of another class under this key is not taken as the effect.
    return kEffectDropShadow;
}
DescriptorKey DropShadowOptions::listKey() const
{
    // When the style has this list, reading takes the requested copy from it and looks past the
    // single key. Applying always writes the list, and a single effect found without one can
    // become its first copy.
    return kIdDropShadowMulti;
}

const EffectTable& InnerShadowOptions::table()
{
    // No write order is given, so the fields go out in field order. Only the captions and input
    // names differ from the drop shadow's shared records.
    static const EffectTable records(shadowRecords("Choke:", "choke", "use_global_light"));
    return records;
}
InnerShadowOptions::InnerShadowOptions()
    : BaseListLayerOptions(table())
{}
DescriptorKey InnerShadowOptions::effectKey() const
{
    return kEffectInnerShadow;
}
DescriptorKey InnerShadowOptions::listKey() const
{
    return kIdInnerShadowMulti;
}

const EffectTable& ColorOverlayOptions::table()
{
    static const EffectTable records({
        blendModeField(blendModeInput(BlendMode, "Blend Mode:", "blend_mode").byDefault(0), kKeyMode),
        colourField(colorInput(Colour, "Blend Mode Color:", "blend_color").byDefault(kWhite), kKeyColor),
        percentField(decimalInput(Opacity, "Opacity:", "opacity").byDefault(100).range(0, 100).units(" %"),
                     kKeyOpacity),
    });
    return records;
}
ColorOverlayOptions::ColorOverlayOptions()
    : BaseListLayerOptions(table())
{}
DescriptorKey ColorOverlayOptions::effectKey() const
{
    return kEffectColorOverlay;
}
DescriptorKey ColorOverlayOptions::listKey() const
{
    return kIdSolidFillMulti;
}

const EffectTable& GradientOverlayOptions::table()
{
    // The two offset records share kKeyOffset and must stay next to each other, X first, because a
    // Y is taken to be the field after its X. The offsets have no range and are not clamped, while
    // a scale of 200 is written as 150.
    static const EffectTable records({
        blendModeField(blendModeInput(BlendMode, "Blend Mode:", "mode").byDefault(0), kKeyMode),
        booleanField(booleanInput(Dither, "Dither:", "dither"), kKeyDither),
        percentField(decimalInput(Opacity, "Opacity:", "opacity").byDefault(100).range(0, 100).units(" %"),
                     kKeyOpacity),
        gradientField(gradientInput(Gradient, "Gradient:", "gradient"), kKeyGradient),
        booleanField(booleanInput(Reverse, "Reverse:", "reverse"), kKeyReverse),
        enumerationField(listInput(Style, "Style:", "style")
                             .options({"Linear", "Radial", "Angle", "Reflected", "Diamond"}),
                         kKeyType, kGradientStyles),
        booleanField(booleanInput(AlignWithLayer, "Align With Layer:", "align_with_layer").byDefault(true),
                     kKeyAlignWithLayer),
        angleField(decimalInput(Angle, "Angle:", "angle").byDefault(90).range(-360, 360).units(" °"),
                   kKeyAngle),
        percentField(decimalInput(Scale, "Scale:", "scale").byDefault(100).range(10, 150).units(" %"),
                     kKeyScale),
        pairField(EffectValue::OffsetPair, decimalInput(OffsetX, "Offset X:", "offset_x"), kKeyOffset, 0),
        pairField(EffectValue::OffsetPair, decimalInput(OffsetY, "Offset Y:", "offset_y"), kKeyOffset, 1),
    });
    return records;
}
GradientOverlayOptions::GradientOverlayOptions()
    : BaseListLayerOptions(table())
{}
DescriptorKey GradientOverlayOptions::effectKey() const
{
    return kEffectGradientOverlay;
}
DescriptorKey GradientOverlayOptions::listKey() const
{
    return kIdGradientFillMulti;
}

const EffectTable& StrokeOptions::table()
{
    // Gradient and pattern settings live in one stroke object and share keys: both angles use
    // kKeyAngle and both scales kKeyScale. A read of either angle thus looks at the same value,
    // and when both are set the pattern's, written later, is the one that remains. The alignment
    // flags do not clash, as the pattern's link has kKeyLinked.
    static const EffectTable records(
        {
            pixelsField(decimalInput(Size, "Size:", "size").byDefault(1).range(1, 250).units(" px"),
                        kKeySize),
            enumerationField(listInput(Position, "Position:", "position")
                                 .options({"Outside", "Inside", "Center"})
                                 .byDefault(1),
                             kKeyStyle, kStrokePositions),
            blendModeField(blendModeInput(BlendMode, "Blend Mode:", "mode").byDefault(0), kKeyMode),
            percentField(
                decimalInput(Opacity, "Opacity:", "opacity").byDefault(100).range(0, 100).units(" %"),
                kKeyOpacity),
            booleanField(booleanInput(Overprint, "Overprint:", "overprint"), "overprint"),
            enumerationField(
                listInput(FillType, "Fill Type:", "fill_type").options({"Color", "Gradient", "Pattern"}),
                kKeyPaintType, kStrokeFills),
            colourField(colorInput(Colour, "Color:", "color").byDefault(kBlack), kKeyColor),
            gradientField(gradientInput(Gradient, "Gradient:", "gradient"), kKeyGradient),
            pairField(EffectValue::OffsetPair,
                      decimalInput(GradientOffsetX, "Gradient Offset X:", "grad_offset_x"), kKeyOffset, 0),
            pairField(EffectValue::OffsetPair,
                      decimalInput(GradientOffsetY, "Gradient Offset Y:", "grad_offset_y"), kKeyOffset, 1),
            booleanField(booleanInput(GradientReverse, "Gradient Reverse:", "grad_reverse"), kKeyReverse),
            enumerationField(
                listInput(GradientStyle, "Gradient Style:", "grad_style")
                    .options({"Linear", "Radial", "Angle", "Reflected", "Diamond", "Shape Burst"}),
                kKeyType, kStrokeGradientStyles),
            booleanField(
                booleanInput(GradientAlignWithLayer, "Gradient Align With Layer:", "grad_align_with_layer")
                    .byDefault(true),
                kKeyAlignWithLayer),
            angleField(decimalInput(GradientAngle, "Gradient Angle:", "grad_angle")
                           .byDefault(90)
                           .range(-360, 360)
                           .units(" °"),
                       kKeyAngle),
            booleanField(booleanInput(GradientDither, "Gradient Dither:", "grad_dither"), kKeyDither),
            percentField(decimalInput(GradientScale, "Gradient Scale:", "grad_scale")
                             .byDefault(100)
                             .range(10, 150)
                             .units(" %"),
                         kKeyScale),
            patternField(listInput(Pattern, "Pattern:", "pattern"), kKeyPattern),
            pairField(EffectValue::OffsetPair,
                      decimalInput(PatternOffsetX, "Pattern Offset X:", "pat_offset_x"), "phase", 0),
            pairField(EffectValue::OffsetPair,
                      decimalInput(PatternOffsetY, "Pattern Offset Y:", "pat_offset_y"), "phase", 1),
            angleField(decimalInput(PatternAngle, "Pattern Angle:", "pat_angle")
                           .byDefault(0)
                           .range(-360, 360)
                           .units(" °"),
                       kKeyAngle),
            percentField(decimalInput(PatternScale, "Pattern Scale:", "pat_scale")
                             .byDefault(100)
                             .range(1, 1000)
                             .units(" %"),
                         kKeyScale),
            booleanField(booleanInput(PatternLinkWithLayer, "Pattern Link with Layer:", "pat_link_with_layer")
                             .byDefault(true),
                         kKeyLinked),
        },
        fieldsThrough(Pattern, {PatternScale, PatternLinkWithLayer, PatternAngle, PatternOffsetX}));
    return records;
}
StrokeOptions::StrokeOptions()
    : BaseListLayerOptions(table())
{}
DescriptorKey StrokeOptions::effectKey() const
{
    return kEffectStroke;
}
DescriptorKey StrokeOptions::listKey() const
{
    return kIdFrameFXMulti;
}

const EffectTable& BevelOptions::table()
{
    // The contour and texture classes below write into this same effect object, so their keys must
    // stay apart from these. The gloss contour uses kKeyContour and "antialiasGloss", where the
    // contour part uses kKeyMappingShape and kKeyAntiAlias.
    static const EffectTable records({
        enumerationField(
            listInput(Style, "Style:", "style")
                .options({"Outer Bevel", "Inner Bevel", "Emboss", "Pillow Emboss", "Stroke Emboss"})
                .byDefault(1),
            kKeyBevelStyle, kBevelStyles),
        enumerationField(
            listInput(Technique, "Technique:", "technique").options({"Smooth", "Chisel Hard", "Chisel Soft"}),
            kKeyBevelTechnique, kBevelTechniques),
        percentField(decimalInput(Depth, "Depth:", "depth").byDefault(100).range(1, 1000).units(" %"),
                     kKeyStrength),
        enumerationField(listInput(Direction, "Direction:", "direction").options({"Up", "Down"}),
                         kKeyBevelDirection, kBevelDirections),
        pixelsField(decimalInput(Size, "Size:", "size").byDefault(3).range(0, 250).units(" px"), kKeyBlur),
        pixelsField(decimalInput(Soften, "Soften:", "soften").byDefault(0).range(0, 16).units(" px"),
                    kKeySoften),
        angleField(decimalInput(Angle, "Angle:", "angle").byDefault(30).range(-360, 360).units(" °"),
                   kKeyLightAngle),
        angleField(decimalInput(Altitude, "Altitude:", "altitude").byDefault(30).range(0, 90).units(" °"),
                   kKeyLightAltitude),
        booleanField(booleanInput(UseGlobalLight, "Use Global Light:", "use_glob_light").byDefault(true),
                     kKeyUseGlobalLight),
        contourField(listInput(GlossContour, "Gloss Contour:", "contour"), kKeyContour, false),
        booleanField(booleanInput(AntiAliased, "Anti-aliased:", "antialiased"), "antialiasGloss"),
        blendModeField(blendModeInput(HighlightMode, "Highlight Mode:", "high_mode").byDefault(8),
                       kKeyHighlightMode),
        colourField(colorInput(HighlightColour, "Highlight Color:", "high_color").byDefault(kWhite),
                    kKeyHighlightColor),
        percentField(decimalInput(HighlightOpacity, "Highlight Opacity:", "high_opacity")
                         .byDefault(50)
                         .range(0, 100)
                         .units(" %"),
                     kKeyHighlightOpacity),
        blendModeField(blendModeInput(ShadowMode, "Shadow Mode:", "sh_mode").byDefault(3),
                       kKeyShadowMode),
        colourField(colorInput(ShadowColour, "Shadow Color:", "sh_color").byDefault(kBlack), kKeyShadowColor),
        percentField(decimalInput(ShadowOpacity, "Shadow Opacity:", "sh_opacity")
                         .byDefault(50)
                         .range(0, 100)
                         .units(" %"),
                     kKeyShadowOpacity),
    });
    return records;
}
BevelOptions::BevelOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey BevelOptions::effectKey() const
{
    return kEffectBevelEmboss;
}

const EffectTable& BevelContourOptions::table()
{
    // The Enabled record serves reading. When writing, "useShape" comes from the enabled member
    // instead, and a value set in this field is not looked at.
    static const EffectTable records({
        booleanField(booleanInput(Enabled, "Enabled:", "enabled"), "useShape"),
        contourField(listInput(Contour, "Contour:", "contour"), kKeyMappingShape, true),
        booleanField(booleanInput(AntiAliased, "Anti-aliased:", "antialiased"), kKeyAntiAlias),
        percentField(decimalInput(Range, "Range:", "range").byDefault(100).range(0, 100).units(" %"),
                     kKeyInputRange),
    });
    return records;
}
BevelContourOptions::BevelContourOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey BevelContourOptions::effectKey() const
{
    return kEffectBevelEmboss;
}
// Setting the contour switches the whole Bevel & Emboss on; a contour name is
// always supplied to an effect that has none.
OSErr BevelContourOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    DescriptorWriter w(effect);
    // enabled decides only "useShape" here. With enabled false the bevel is still switched on and
    // just its contour part is off, unlike the shared write, where enabled goes to the effect's
    // own flag.
    w.putBoolean(kKeyEnabled, true).putBoolean("useShape", enabled);
    if (w.status() != noErr)
        return w.status();
    // Asked before the contour is put, since afterwards the key would be there in any case. A
    // fresh effect is empty and needs no query.
    const bool hasContour = !fresh && effectHasKey(effect, kKeyMappingShape);
    const std::string& contour = text(Contour);
    // An empty name puts nothing, even when it is set. Otherwise a set name replaces the effect's
    // contour, and one that is not set is used only where the effect has none, so a contour the
    // user chose earlier survives a change of the range alone.
    if (!contour.empty() && (isSet(Contour) || fresh || !hasContour))
        w.putObject(kKeyMappingShape, kClassContour,
                    [&](DescriptorWriter& shape) { shape.putString(kKeyName, contour); });
    if (w.status() != noErr)
        return w.status();
    // Enabled and Contour have been dealt with above; starting any earlier would put them a second
    // time by the general rules.
    return writeFieldsFrom(*this, AntiAliased, effect, fresh);
}

const EffectTable& BevelTextureOptions::table()
{
    // The phase is a pair of plain floats here, while Stroke and Pattern Overlay hold unit floats
    // under the same "phase" key, so the kinds are not interchangeable. The depth may be negative:
    // -1500 is written as -1000.
    static const EffectTable records({
        booleanField(booleanInput(Enabled, "Enabled:", "enabled"), "useTexture"),
        patternField(listInput(Pattern, "Pattern:", "pattern"), kKeyPattern),
        pairField(EffectValue::PhasePair, decimalInput(OffsetX, "X Offset:", "shift_x"), "phase", 0),
        pairField(EffectValue::PhasePair, decimalInput(OffsetY, "Y Offset:", "shift_y"), "phase", 1),
        percentField(decimalInput(Scale, "Scale:", "scale").byDefault(100).range(1, 1000).units(" %"),
                     kKeyScale),
        percentField(decimalInput(Depth, "Depth:", "depth").byDefault(100).range(-1000, 1000).units(" %"),
                     "textureDepth"),
        booleanField(booleanInput(Invert, "Invert:", "invert"), kKeyInvertTexture),
        booleanField(booleanInput(LinkWithLayer, "Link with Layer:", "link_with_layer").byDefault(true),
                     kKeyAlignWithLayer),
    });
    return records;
}
BevelTextureOptions::BevelTextureOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey BevelTextureOptions::effectKey() const
{
    return kEffectBevelEmboss;
}
// On an existing effect a phase with one coordinate given keeps the other
// from the effect's "phase" (0 when it cannot be read); a pattern name is
// always supplied to an effect that has none.
OSErr BevelTextureOptions::write(Auto_PIActionDescriptor& effect, bool fresh)
{
    // With X set to 5 and a phase of (2, 7) in the effect, Y is filled with 7 and (5, 7) is
    // written; if Y cannot be read, (5, 0). When both or neither are set there is nothing to fill,
    // and a fresh effect has no phase to take a value from.
    if (!fresh && isSet(OffsetX) != isSet(OffsetY)) {
        const int other = isSet(OffsetX) ? OffsetY : OffsetX;
        // The read goes into a separate object, so the values the caller has set are not touched
        // by it.
        BevelTextureOptions existing;
        decimal(other) =
            readEffectField(effect, table(), existing, other) == noErr ? existing.decimal(other) : 0.0;
        // Both coordinates have to count as set, or the one filled in would not be written. This
        // changes the options object itself: the pair stays set after the call, and a later write
        // of the same object uses both values without consulting the effect again.
        markSet(OffsetX);
        markSet(OffsetY);
    }
    DescriptorWriter w(effect);
    w.putBoolean(kKeyEnabled, true).putBoolean("useTexture", enabled);
    if (w.status() != noErr)
        return w.status();
    const bool hasPattern = !fresh && effectHasKey(effect, kKeyPattern);
    const std::string& pattern = text(Pattern);
    // A set pattern is put even with an empty name, which is where this differs from the contour.
    // A name that is not set is put only if it is not empty and the effect has no pattern.
    if (isSet(Pattern) || (!pattern.empty() && (fresh || !hasPattern)))
        w.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& p) { p.putString(kKeyName, pattern); });
    if (w.status() != noErr)
        return w.status();
    // Starts after Enabled and Pattern, which are written above. The phase must have been
    // completed by now, because its two coordinates are written here.
    return writeFieldsFrom(*this, OffsetX, effect, fresh);
}

const EffectTable& InnerGlowOptions::table()
{
    // The source stands between the shared head and tail, so it takes position 6 and moves the
    // choke and all that follows one place on from Outer Glow's numbering.
    static const EffectTable records(joined(
        joined(
            glowHeadRecords(),
            {enumerationField(listInput(Source, "Source:", "source").options({"Center", "Edge"}).byDefault(1),
                              kKeyGlowSource, kGlowSources)}),
        glowTailRecords("Choke:", "choke", Choke)));
    return records;
}
InnerGlowOptions::InnerGlowOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey InnerGlowOptions::effectKey() const
{
    return kEffectInnerGlow;
}

const EffectTable& OuterGlowOptions::table()
{
    static const EffectTable records(joined(glowHeadRecords(), glowTailRecords("Spread:", "spread", Spread)));
    return records;
}
OuterGlowOptions::OuterGlowOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey OuterGlowOptions::effectKey() const
{
    return kEffectOuterGlow;
}

const EffectTable& PatternOverlayOptions::table()
{
    // Pattern is field 2, so the order is 0, 1, 2, then angle 5, scale 6, link 7 and last the
    // offset's X, 3. Field 4, the Y, goes out with its X.
    static const EffectTable records(
        {
            blendModeField(blendModeInput(BlendMode, "Blend Mode:", "mode").byDefault(0), kKeyMode),
            percentField(
                decimalInput(Opacity, "Opacity:", "opacity").byDefault(100).range(0, 100).units(" %"),
                kKeyOpacity),
            patternField(listInput(Pattern, "Pattern:", "pattern"), kKeyPattern),
            pairField(EffectValue::OffsetPair, decimalInput(OffsetX, "Offset X:", "offset_x"), "phase", 0),
            pairField(EffectValue::OffsetPair, decimalInput(OffsetY, "Offset Y:", "offset_y"), "phase", 1),
            angleField(decimalInput(Angle, "Angle:", "angle").byDefault(0).range(-360, 360).units(" °"),
                       kKeyAngle),
            percentField(decimalInput(Scale, "Scale:", "scale").byDefault(100).range(1, 1000).units(" %"),
                         kKeyScale),
            booleanField(booleanInput(LinkWithLayer, "Link with Layer:", "link_with_layer").byDefault(true),
                         kKeyAlignWithLayer),
        },
        fieldsThrough(Pattern, {Angle, Scale, LinkWithLayer, OffsetX}));
    return records;
}
PatternOverlayOptions::PatternOverlayOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey PatternOverlayOptions::effectKey() const
{
    return kIdPatternFill;
}

const EffectTable& SatinOptions::table()
{
    // The distance's range starts at 1, so a distance set to 0 is written as 1. The angle is
    // stored under kKeyLightAngle, as for the shadows, and not under the kKeyAngle of the
    // overlays.
    static const EffectTable records({
        blendModeField(blendModeInput(BlendMode, "Blend Mode:", "blend_mode").byDefault(3), kKeyMode),
        colourField(colorInput(Colour, "Blend Mode Color:", "blend_color").byDefault(kBlack), kKeyColor),
        percentField(decimalInput(Opacity, "Opacity:", "opacity").byDefault(50).range(0, 100).units(" %"),
                     kKeyOpacity),
        angleField(decimalInput(Angle, "Angle:", "angle").byDefault(90).range(-360, 360).units(" °"),
                   kKeyLightAngle),
        pixelsField(decimalInput(Distance, "Distance:", "distance").byDefault(21).range(1, 250).units(" px"),
                    kKeyDistance),
        pixelsField(decimalInput(Size, "Size:", "size").byDefault(34).range(0, 250).units(" px"), kKeyBlur),
        contourField(listInput(Contour, "Contour:", "contour"), kKeyContour, false),
        booleanField(booleanInput(AntiAliased, "Anti-aliased:", "antialiased").byDefault(true),
                     kKeyAntiAlias),
        booleanField(booleanInput(Invert, "Invert:", "invert").byDefault(true), kKeyInvert),
    });
    return records;
}
SatinOptions::SatinOptions()
    : BaseSingleLayerOptions(table())
{}
DescriptorKey SatinOptions::effectKey() const
{
    return kEffectSatin;
}
