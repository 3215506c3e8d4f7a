/*
 * Declares the inputs of the sharpening, stylizing and remaining filters and turns a node's values
 * into the descriptor each filter is played with. A table gives an input its descriptor key and
 * starting value; the builder reads the values by field number and writes them in a callback run
 * under PlayFilter. Tables whose records all have keys are written whole by putAll, while the
 * others mix keyed puts with explicit ones, placed so that the settings keep their order. List
 * positions become codes through enumerationAt or a single comparison, and either way an
 * unexpected position still yields a valid choice.
 */
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The shadows' or the highlights' tonal correction of Smart Sharpen, from
// its three fields.
void putTones(DescriptorWriter& w, DescriptorKey key, const OptionValues& values, int fade, int width,
              int radius)
{
    // The fade, width and radius arguments are field numbers, which lets one function serve both
    // tonal ranges. The fade and the width carry a percent unit, whereas the radius goes in as a
    // bare integer although its input shows pixels.
    w.putObject(key, "adaptCorrectTones", [&](DescriptorWriter& tones) {
        tones.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(fade));
        tones.putUnitFloat(kKeyWidth, kUnitPercent, values.decimal(width));
        tones.putInteger("Rds "_code, values.integer(radius));
    });
}

IntegerInput toneRadiusInput(int index, const char* caption, const char* key)
{
    // The shadows and the highlights share this declaration, so a changed limit or default applies
    // to both; the default must agree with the I(1) in their table records.
    return integerInput(index, caption, key).byDefault(1).range(1, 100).units(" px");
}

// Maximum and Minimum differ in their event alone.
OSErr playMaximumOrMinimum(DescriptorEventID event, int dialog, const OptionValues& values,
                           NodeInterface* node)
{
    using F = MaximumMinimumFilter;
    return PlayFilter(event, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(F::Radius));
        // Only position 1 means roundness, and anything else keeps squareness. One choice is a
        // numeric code and the other a text id, two types with no common one, so the first is
        // wrapped in DescriptorKey to let the conditional compile.
        w.putEnumerated("preserveShape", "preserveShape",
                        values.integer(F::Preserve) == 1 ? DescriptorKey("Rndn"_code) : "squareness");
    });
}

using I = std::int32_t;

} // namespace

const OptionTable& SmartSharpenFilter::table()
{
    // Angle is the one record with a key. It still cannot simply be put with the rest, because the
    // builder writes it for motion blur alone; the other fields need a unit, an enumeration or a
    // nested object.
    static const OptionTable fields = {
        {decimalInput(Amount, "Amount:", "amount").byDefault(200.0).range(0.0, 500.0).step(1.0).units(" %"),
         kWrittenByHand, 200.0},
        {decimalInput(Radius, "Radius:", "radius").byDefault(1.0).range(0.0, 64.0).step(1.0).units(" px"),
         kWrittenByHand, 1.0},
        {percentInput(ReduceNoise, "Reduce Noise:", "reduce_noise", 10.0), kWrittenByHand, 10.0},
        {listInput(Remove, "Remove:", "remove")
             .options({"Gaussian Blur", "Lens Blur", "Motion Blur"})
             .byDefault(1),
         kWrittenByHand, I(1)},
        {integerInput(Angle, "Angle:", "angle").range(-360, 360).units(" °"), kKeyAngle, I(0)},
        {percentInput(ShadowFade, "[Shadows] Fade Amount:", "sh_fade_amount", 0.0), kWrittenByHand, 0.0},
        {percentInput(ShadowWidth, "[Shadows] Total Width:", "sh_width", 50.0), kWrittenByHand, 50.0},
        {toneRadiusInput(ShadowRadius, "[Shadows] Radius:", "sh_radius"), kWrittenByHand, I(1)},
        {percentInput(HighlightFade, "[Highlights] Fade Amount:", "high_fade_amount", 0.0), kWrittenByHand,
         0.0},
        {percentInput(HighlightWidth, "[Highlights] Total Width:", "high_width", 50.0), kWrittenByHand, 50.0},
        {toneRadiusInput(HighlightRadius, "[Highlights] Radius:", "high_radius"), kWrittenByHand, I(1)},
    };
    return fields;
}

OSErr PsApplySmartSharpen(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SmartSharpenFilter;
    return PlayFilter(kIdSmartSharpen, dialog, node, [&](DescriptorWriter& w) {
        // These two entries are constants with no input behind them: the settings are always sent
        // as a custom preset with the legacy mode off.
        w.putEnumerated("presetKind", "presetKindType", "presetKindCustom");
        w.putBoolean("useLegacy", false);
        w.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(F::Amount));
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(F::Radius));
        w.putUnitFloat("noiseReduction", kUnitPercent, values.decimal(F::ReduceNoise));
        // Read once, since the value decides both the blur kind and whether an angle follows.
        const std::int32_t remove = values.integer(F::Remove);
        // Position 2, Motion Blur, is the only choice that has a direction. For the others the
        // angle stays out of the descriptor, even if the node holds one.
        if (remove == 2) {
            w.putEnumerated("blur"_code, "blurType", "MtnB"_code);
            values.putField(w, F::Angle);
        } else {
            // Position 0 gives Gaussian blur; 1 and any number outside the list, such as 5, give
            // lens blur, which is also the table's starting value.
            w.putEnumerated("blur"_code, "blurType", remove == 0 ? DescriptorKey("GsnB"_code) : "lensBlur");
        }
        // The two calls differ in their key and field numbers only. Each writes a nested object of
        // its own, so equal inner keys such as "Amnt" do not collide with each other or with the
        // filter's own amount.
        putTones(w, "sdwM"_code, values, F::ShadowFade, F::ShadowWidth, F::ShadowRadius);
        putTones(w, "hglM"_code, values, F::HighlightFade, F::HighlightWidth, F::HighlightRadius);
    });
}

const OptionTable& UnsharpMaskFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(Amount, "Amount:", "amount").byDefault(50.0).range(1.0, 500.0).step(1.0).units(" %"),
         kWrittenByHand, 50.0},
        {decimalInput(Radius, "Radius:", "radius").byDefault(1.0).range(0.1, 1000.0).step(1.0).units(" px"),
         kWrittenByHand, 1.0},
        {integerInput(Threshold, "Threshold:", "threshold").range(0, 255).units(" levels"), "Thsh"_code,
         I(0)},
    };
    return fields;
}

OSErr PsApplyUnsharpMask(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = UnsharpMaskFilter;
    return PlayFilter(kEventUnsharpMask, dialog, node, [&](DescriptorWriter& w) {
        // The amount and the radius need a unit, which a table record has no place for; the
        // threshold is a bare integer and takes its key from the table.
        w.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(F::Amount));
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(F::Radius));
        values.putField(w, F::Threshold);
    });
}

// Diffuse's mode starts from Normal where a new node shows Darken Only, as
// saved actions expect.
const OptionTable& DiffuseFilter::table()
{
    static const OptionTable fields = {
        {listInput(Mode, "Mode:", "mode")
             .options({"Normal", "Darken Only", "Lighten Only", "Anisotropic"})
             .byDefault(1),
         kWrittenByHand, I(0)},
        {integerInput(Seed, "Random Seed:", "seed").range(0, 2147483647), "FlRs"_code, I(0)},
    };
    return fields;
}

OSErr PsApplyDiffuse(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventDiffuse, dialog, node, [&](DescriptorWriter& w) {
        // The table mixes numeric codes with a text id, since DescriptorKey accepts both. Position
        // 3 gives "anisotropic"; 4 or -1 gives "Nrml".
        w.putEnumerated(kKeyMode, "DfsM"_code,
                        enumerationAt(values.integer(DiffuseFilter::Mode),
                                      {"Nrml"_code, "DrkO"_code, "LghO"_code, "anisotropic"}, "Nrml"_code));
        values.putField(w, DiffuseFilter::Seed);
    });
}

const OptionTable& EmbossFilter::table()
{
    // All three settings are integers with keys, so the percent and pixel signs belong to the
    // inputs alone and no unit reaches the descriptor.
    static const OptionTable fields = {
        {integerInput(Angle, "Angle:", "angle").byDefault(135).range(-360, 360).units(" °"), kKeyAngle,
         I(135)},
        {integerInput(Height, "Height:", "height").byDefault(3).range(1, 100).units(" px"), kKeyHeight, I(3)},
        {integerInput(Amount, "Amount:", "amount").byDefault(100).range(1, 500).units(" %"), "Amnt"_code,
         I(100)},
    };
    return fields;
}

OSErr PsApplyEmboss(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventEmboss, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& ExtrudeFilter::table()
{
    static const OptionTable fields = {
        {listInput(Type, "Type:", "type").options({"Blocks", "Pyramids"}), kWrittenByHand, I(0)},
        {integerInput(Size, "Size:", "size").byDefault(30).range(2, 255).units(" px"), "ExtS"_code, I(30)},
        {integerInput(Depth, "Depth:", "depth").byDefault(30).range(1, 255), "ExtD"_code, I(30)},
        {listInput(DepthType, "Depth Type:", "depth_type").options({"Random", "Level-based"}), kWrittenByHand,
         I(0)},
        {booleanInput(Solid, "Solid Front Faces", "solid"), "ExtF"_code, false},
        {booleanInput(Mask, "Mask Incomplete Blocks", "mask"), "ExtM"_code, false},
    };
    return fields;
}

OSErr PsApplyExtrude(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ExtrudeFilter;
    // The two enumerations are written by hand between the keyed fields, so the keyed ones go in
    // two groups. That keeps the order type, size, depth, depth type, then the two switches; one
    // putFields call for all four would move the depth type.
    return PlayFilter(kEventExtrude, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("ExtT"_code, "ExtT"_code, values.integer(F::Type) == 1 ? "Pyrm"_code : "Blks"_code);
        values.putFields(w, {F::Size, F::Depth});
        // Position 1 gives level-based depth and every other number gives random, the table's
        // starting choice.
        w.putEnumerated("ExtR"_code, "ExtR"_code,
                        values.integer(F::DepthType) == 1 ? "LvlB"_code : "Rndm"_code);
        values.putFields(w, {F::Solid, F::Mask});
    });
}

namespace {

DecimalInput tenthsInput(int index, const char* caption, const char* key, double value, double minimum)
{
    // The upper limit and the step are fixed, and the minimum is left to the caller: stylization
    // and scale start at 0.1 and so cannot be zero, while cleanliness, detail and shine may be.
    return decimalInput(index, caption, key).byDefault(value).range(minimum, 10.0).step(0.1);
}

} // namespace

const OptionTable& OilPaintFilter::table()
{
    // Most keys are text ids and differ from the input names in places: "scale" is written as
    // "brushScale" and "detail" as "microBrush". The input name and the descriptor key are
    // separate, so renaming one must leave the other alone.
    static const OptionTable fields = {
        {tenthsInput(Stylization, "Stylization:", "stylization", 4.0, 0.1), "stylization", 4.0},
        {tenthsInput(Cleanliness, "Cleanliness:", "cleanliness", 2.3, 0.0), "cleanliness", 2.3},
        {tenthsInput(Scale, "Scale:", "scale", 0.8, 0.1), "brushScale", 0.8},
        {tenthsInput(Detail, "Bristle Detail:", "detail", 10.0, 0.0), "microBrush", 10.0},
        {booleanInput(Lighting, "Lighting", "lighting").byDefault(true), "lightingOn", true},
        {integerInput(Angle, "Angle:", "angle").byDefault(-60).range(-360, 360).units(" °"), "LghD"_code,
         I(-60)},
        {tenthsInput(Shine, "Shine:", "shine", 1.3, 0.0), "specularity", 1.3},
    };
    return fields;
}

OSErr PsApplyOilPaint(int dialog, const OptionValues& values, NodeInterface* node)
{
    // Decimals, the switch and the angle all go in as plain values, so this filter needs no put by
    // hand.
    return PlayFilter(kIdOilPaint, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& TilesFilter::table()
{
    static const OptionTable fields = {
        {integerInput(Number, "Number of Tiles:", "number").byDefault(10).range(1, 99), "TlNm"_code, I(10)},
        {integerInput(MaxOffset, "Maximum Offset:", "max_offset").byDefault(10).range(1, 99).units(" %"),
         "TlOf"_code, I(10)},
        {listInput(Fill, "Fill Empty Area With:", "fill")
             .options({"Background Color", "Foreground Color", "Inverse Image", "Unaltered Image"}),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyTiles(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventTiles, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {TilesFilter::Number, TilesFilter::MaxOffset});
        // The codes follow the order of the options: 3, Unaltered Image, gives "FlSm", while 4 or
        // -1 gives "FlBc", the background colour.
        w.putEnumerated("FlCl"_code, "FlCl"_code,
                        enumerationAt(values.integer(TilesFilter::Fill),
                                      {"FlBc"_code, "FlFr"_code, "FlIn"_code, "FlSm"_code}, "FlBc"_code));
    });
}

const OptionTable& TraceContourFilter::table()
{
    static const OptionTable fields = {
        {integerInput(Level, "Level:", "level").byDefault(128).range(0, 255), "Lvl "_code, I(128)},
        {listInput(Edge, "Edge:", "edge").options({"Lower", "Upper"}).byDefault(1), kWrittenByHand, I(1)},
    };
    return fields;
}

OSErr PsApplyTraceContour(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventTraceContour, dialog, node, [&](DescriptorWriter& w) {
        values.putField(w, TraceContourFilter::Level);
        // The test is for 0, so any number other than 0 gives the upper edge, in line with the
        // starting value 1. The key "Edg " and the enumeration type "CntE" differ here, unlike in
        // most of the other enumerations.
        w.putEnumerated("Edg "_code, "CntE"_code,
                        values.integer(TraceContourFilter::Edge) == 0 ? "Lwr "_code : "Upr "_code);
    });
}

const OptionTable& WindFilter::table()
{
    static const OptionTable fields = {
        {listInput(Method, "Method:", "method").options({"Wind", "Blast", "Stagger"}), kWrittenByHand, I(0)},
        {listInput(Direction, "Direction:", "dir").options({"Left", "Right"}), kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyWind(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventWind, dialog, node, [&](DescriptorWriter& w) {
        // Position 2 gives "Stgr"; 3 or -1 falls back to "Wnd ".
        w.putEnumerated("WndM"_code, "WndM"_code,
                        enumerationAt(values.integer(WindFilter::Method),
                                      {"Wnd "_code, "Blst"_code, "Stgr"_code}, "Wnd "_code));
        // With two choices a comparison is enough: 1 is right, and anything else is left.
        w.putEnumerated("Drct"_code, "Drct"_code,
                        values.integer(WindFilter::Direction) == 1 ? kEnumRight : kEnumLeft);
    });
}

const OptionTable& DeInterlaceFilter::table()
{
    static const OptionTable fields = {
        {listInput(Eliminate, "Eliminate:", "eliminate").options({"Odd Lines", "Even Lines"}), kWrittenByHand,
         I(0)},
        {listInput(NewFields, "Create New Fields by:", "new_fields")
             .options({"Duplication", "Interpolation"})
             .byDefault(1),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyDeInterlace(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventDeInterlace, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("IntE"_code, "IntE"_code,
                        values.integer(DeInterlaceFilter::Eliminate) == 1 ? "ElmE"_code : "ElmO"_code);
        // The two tests fall back to opposite ends of their lists: an unexpected 5 eliminates the
        // odd lines above, as position 0 does, but here it creates the fields by interpolation, as
        // position 1 does.
        w.putEnumerated("IntC"_code, "IntC"_code,
                        values.integer(DeInterlaceFilter::NewFields) == 0 ? "CrtD"_code : "CrtI"_code);
    });
}

const OptionTable& HighPassFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(0.1, 1000.0).step(0.1).units(" px"),
         kWrittenByHand, 10.0},
    };
    return fields;
}

OSErr PsApplyHighPass(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventHighPass, dialog, node, [&](DescriptorWriter& w) {
        // The radius is marked kWrittenByHand because it must carry its pixel unit, which a keyed
        // put from the table would leave out.
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(HighPassFilter::Radius));
    });
}

const OptionTable& HsbHslFilter::table()
{
    // Shared by both inputs, so their positions mean the same colour spaces. It has to come before
    // the table, whose initializer reads it.
    static const std::vector<std::string> colorSpaces = {"RGB", "HSB", "HSL"};
    static const OptionTable fields = {
        {listInput(InputMode, "Input Mode:", "input").options(colorSpaces), kWrittenByHand, I(0)},
        {listInput(RowOrder, "Row Order:", "order").options(colorSpaces).byDefault(1), kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyHsbHsl(int dialog, const OptionValues& values, NodeInterface* node)
{
    // One mapping serves both fields, so input and output cannot drift apart. Position 1 gives
    // "HSBl" and 2 gives "HSLC"; 0 and numbers outside the list give "RGBC".
    const auto colorSpace = [&](int field) {
        return enumerationAt(values.integer(field), {"RGBC"_code, "HSBl"_code, "HSLC"_code}, "RGBC"_code);
    };
    return PlayFilter(kEventHsbHsl, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("Inpt"_code, "ClrS"_code, colorSpace(HsbHslFilter::InputMode));
        w.putEnumerated("Otpt"_code, "ClrS"_code, colorSpace(HsbHslFilter::RowOrder));
    });
}

const OptionTable& MaximumMinimumFilter::table()
{
    // Maximum and Minimum both read their values by this table's fields, so any change to it
    // affects the two filters alike.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(1.0).range(0.2, 500.0).step(0.1).units(" px"),
         kWrittenByHand, 1.0},
        {listInput(Preserve, "Preserve:", "preserve").options({"Squareness", "Roundness"}), kWrittenByHand,
         I(0)},
    };
    return fields;
}

OSErr PsApplyMaximum(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playMaximumOrMinimum(kEventMaximum, dialog, values, node);
}

OSErr PsApplyMinimum(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playMaximumOrMinimum(kEventMinimum, dialog, values, node);
}

const OptionTable& OffsetFilter::table()
{
    const auto offsetInput = [](int index, const char* caption, const char* key) {
        // The inputs accept the full 32-bit range. The lower end is written as a subtraction
        // because 2147483648 does not fit an int, so the literal with a minus sign would have a
        // wider type.
        return integerInput(index, caption, key).range(-2147483647 - 1, 2147483647).units(" px");
    };
    static const OptionTable fields = {
        {offsetInput(Horizontal, "Horizontal:", "x"), kKeyHorizontal, I(0)},
        {offsetInput(Vertical, "Vertical:", "y"), kKeyVertical, I(0)},
        {listInput(UndefinedAreas, "Undefined Areas:", "undef_area")
             .options({"Set to Transparent", "Repeat Edge Pixels", "Wrap Around"})
             .byDefault(2),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyOffset(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventOffset, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {OffsetFilter::Horizontal, OffsetFilter::Vertical});
        // The table lists only the first two choices, and wrapping is the fallback. Position 0
        // gives "Bckg", 1 gives "Rpt ", and 2, the list's Wrap Around, is already past the end and
        // gives "Wrp ", as do 3 and -1. A fourth option would need its own code in the table, and
        // "Wrp " placed before it.
        w.putEnumerated(kKeyFill, "FlMd"_code,
                        enumerationAt(values.integer(OffsetFilter::UndefinedAreas),
                                      {"Bckg"_code, "Rpt "_code}, "Wrp "_code));
    });
}
