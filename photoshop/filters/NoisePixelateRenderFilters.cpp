/*
 * Declares the node inputs of the Noise, Pixelate and Render filters and plays each filter with
 * the values a node supplies. A filter joins a static table, whose records tie an input to a
 * descriptor key and a starting value, to a builder that reads the values by the same Field
 * numbers. The builder fills the descriptor in a callback for PlayFilter, or leaves that to
 * PlayPixelRadius. Records with a key go through putAll, putField or putFields; those marked
 * kWrittenByHand need an explicit put that adds a unit, an enumeration type or a nested object.
 */
#include "photoshop/filters/NoisePixelateRenderFilters.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// One channel's settings of Reduce Noise, appended to the list as an object
// of class "channelDenoiseParams".
OSErr appendChannelDenoise(Auto_PIActionList& list, DescriptorEnumID channel, std::int32_t strength,
                           std::int32_t preserveDetails)
{
    // Each call fills a descriptor of its own, so no setting of one channel can carry over into
    // the next.
    Auto_PIActionDescriptor settings;
    DescriptorWriter w(settings);
    // The object names its channel through a reference, not through its place in the list:
    // kClassChannel serves as both the class and the enumeration type, and the value is a code
    // such as "Rd  ".
    w.putReference(kClassChannel, [&](Auto_PIActionReference& r) {
        return r.putEnumerated(kClassChannel, kClassChannel, channel);
    });
    w.putInteger("Amnt"_code, strength);
    w.putInteger("EdgF"_code, preserveDetails);
    // The outcome of the puts above is read once from the writer. Returning here keeps a partly
    // filled object out of the list.
    if (w.status() != noErr)
        return w.status();
    DescriptorClassID type = 0;
    // The class is given as a text id while PutObject takes a numeric one, so it is resolved
    // first; if that fails, nothing is appended.
    if (OSErr e = DescriptorKey("channelDenoiseParams").resolve(type))
        return e;
    return GetActionListSuite()->PutObject(list.get(), type, settings.get());
}

using I = std::int32_t;

// Reduce Noise's inputs: a strength 0..10 and a preserve-details
// percentage.
IntegerInput strengthInput(int index, const char* caption, const char* key, I value)
{
    return integerInput(index, caption, key).byDefault(value).range(0, 10);
}

// Both helpers serve the composite fields, which start at 6 and 60, and the colour fields, which
// start at 0, so the four channels keep the same limits.
IntegerInput preserveInput(int index, const char* caption, const char* key, I value)
{
    return integerInput(index, caption, key).byDefault(value).range(0, 100).units(" %");
}

} // namespace

const OptionTable& AddNoiseFilter::table()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // type of a starting value matches the way the builder reads the field: 12.5 for decimal(),
    // I(0) for integer().
    static const OptionTable fields = {
        {decimalInput(Amount, "Amount:", "amount").byDefault(12.5).range(0.1, 400.0).step(0.1).units(" %"),
         kWrittenByHand, 12.5},
        {listInput(Distribution, "Distribution:", "distribution").options({"Uniform", "Gaussian"}),
         kWrittenByHand, I(0)},
        {booleanInput(Mono, "Monochromatic", "mono"), "Mnch"_code, false},
        {integerInput(Seed, "Random Seed:", "seed").range(0, 2147483647), "FlRs"_code, I(0)},
    };
    return fields;
}

OSErr PsApplyAddNoise(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = AddNoiseFilter;
    return PlayFilter(kEventAddNoise, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat(kKeyNoise, kUnitPercent, values.decimal(F::Amount));
        // Only position 1 selects Gaussian; 0 and any other number, such as 7, give uniform. The
        // code "Dstr" is both the key and the enumeration type.
        w.putEnumerated("Dstr"_code, "Dstr"_code,
                        values.integer(F::Distribution) == 1 ? "Gsn "_code : "Unfr"_code);
        // Mono and Seed are plain values with keys in their records, so they need no put of their
        // own, and they follow the amount and the distribution.
        values.putFields(w, {F::Mono, F::Seed});
    });
}

const OptionTable& DustAndScratchesFilter::table()
{
    // Both settings are flat integers. The radius shares the key "Rds " with Median, but there it
    // is a decimal written with a pixel unit.
    static const OptionTable fields = {
        {integerInput(Radius, "Radius:", "radius").byDefault(1).range(1, 500).units(" px"), "Rds "_code,
         I(1)},
        {integerInput(Threshold, "Threshold:", "threshold").range(0, 255).units(" levels"), "Thsh"_code,
         I(0)},
    };
    return fields;
}

OSErr PsApplyDustAndScratches(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventDustAndScratches, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {DustAndScratchesFilter::Radius, DustAndScratchesFilter::Threshold});
    });
}

const OptionTable& MedianFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(1.0).range(1.0, 500.0).step(1.0).units(" px"),
         kWrittenByHand, 1.0},
    };
    return fields;
}

OSErr PsApplyMedian(int dialog, const OptionValues& values, NodeInterface* node)
{
    // The radius is read before the play starts, and PlayPixelRadius adds the key and the unit
    // that the table record leaves out.
    return PlayPixelRadius(kEventMedian, dialog, values.decimal(MedianFilter::Radius), node);
}

const OptionTable& ReduceNoiseFilter::table()
{
    // RemoveArtifact alone has a key here, a text id. The two percentages need a unit, and the
    // eight strength and preserve fields end up in the nested channel list. The records follow the
    // node's inputs, not the order in which the builder writes.
    static const OptionTable fields = {
        {strengthInput(Strength, "Strength:", "strength", 6), kWrittenByHand, I(6)},
        {preserveInput(Preserve, "Preserve Details:", "preserve", 60), kWrittenByHand, I(60)},
        {percentInput(ReduceColorNoise, "Reduce Color Noise:", "reduce_noise", 45.0), kWrittenByHand, 45.0},
        {percentInput(Sharpen, "Sharpen Details:", "sharpen", 25.0), kWrittenByHand, 25.0},
        {booleanInput(RemoveArtifact, "Remove JPEG Artifact", "rem_artifact"), "removeJPEGArtifact", false},
        {strengthInput(RedStrength, "Strength (Red):", "r_strength", 0), kWrittenByHand, I(0)},
        {preserveInput(RedPreserve, "Preserve Details (Red):", "r_preserve", 0), kWrittenByHand, I(0)},
        {strengthInput(GreenStrength, "Strength (Green):", "g_strength", 0), kWrittenByHand, I(0)},
        {preserveInput(GreenPreserve, "Preserve Details (Green):", "g_preserve", 0), kWrittenByHand, I(0)},
        {strengthInput(BlueStrength, "Strength (Blue):", "b_strength", 0), kWrittenByHand, I(0)},
        {preserveInput(BluePreserve, "Preserve Details (Blue):", "b_preserve", 0), kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyReduceNoise(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ReduceNoiseFilter;
    return PlayFilter(kIdDenoise, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("ClNs"_code, kUnitPercent, values.decimal(F::ReduceColorNoise));
        w.putUnitFloat("Shrp"_code, kUnitPercent, values.decimal(F::Sharpen));
        values.putField(w, F::RemoveArtifact);
        // Declared outside the step because putList still needs the list after the step has filled
        // it.
        Auto_PIActionList channels;
        // Filling the list reports by return code, so it runs as a step of the writer, which is
        // handed the first error met; the channels after a failing one are not tried.
        w.step([&] {
            // The rows hold field numbers, not settings; the loop looks the settings up. For "Rd
            // " these are fields 5 and 6, RedStrength and RedPreserve. Mixing up a number here
            // would send one channel's value to another without any error.
            const struct
            {
                DescriptorEnumID channel;
                int strength;
                int preserveDetails;
            } rows[] = {{"Cmps"_code, F::Strength, F::Preserve},
                        {"Rd  "_code, F::RedStrength, F::RedPreserve},
                        {"Grn "_code, F::GreenStrength, F::GreenPreserve},
                        {"Bl  "_code, F::BlueStrength, F::BluePreserve}};
            for (const auto& row : rows) {
                if (OSErr e = appendChannelDenoise(channels, row.channel, values.integer(row.strength),
                                                   values.integer(row.preserveDetails)))
                    return e;
            }
            return noErr;
        });
        // This must follow the step: put any earlier, the list would still be empty.
        w.putList("channelDenoise", channels);
    });
}

namespace {

IntegerInput angleInput(int index, const char* caption, const char* key, I angle)
{
    // The range covers a full turn either way, and the angle is passed on as given, so -90 is not
    // turned into 270.
    return integerInput(index, caption, key).byDefault(angle).range(-360, 360).units(" °");
}

} // namespace

const OptionTable& ColorHalftoneFilter::table()
{
    static const OptionTable fields = {
        {integerInput(MaxRadius, "Max. Radius:", "max_radius").byDefault(8).range(4, 127).units(" px"),
         "Rds "_code, I(8)},
        {angleInput(Angle1, "Channel 1 Angle:", "angle1", 108), "Ang1"_code, I(108)},
        {angleInput(Angle2, "Channel 2 Angle:", "angle2", 162), "Ang2"_code, I(162)},
        {angleInput(Angle3, "Channel 3 Angle:", "angle3", 90), "Ang3"_code, I(90)},
        {angleInput(Angle4, "Channel 4 Angle:", "angle4", 45), "Ang4"_code, I(45)},
    };
    return fields;
}

OSErr PsApplyColorHalftone(int dialog, const OptionValues& values, NodeInterface* node)
{
    // Every record of this table has its own key and needs no unit, so putAll can write the whole
    // table. A field added as kWrittenByHand would need an explicit put here.
    return PlayFilter(kEventColorHalftone, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& CrystallizeFilter::table()
{
    static const OptionTable fields = {
        {integerInput(CellSize, "Cell Size:", "cell_size").byDefault(10).range(3, 300), "ClSz"_code, I(10)},
    };
    return fields;
}

OSErr PsApplyCrystallize(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventCrystallize, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

// Two separators part the dots, the lines and the strokes; the values count
// the ten items alone.
const OptionTable& MezzotintFilter::table()
{
    static const OptionTable fields = {
        {listInput(Type, "Type:", "type")
             .options({"Fine Dots", "Medium Dots", "Grainy Dots", "Coarse Dots", "Short Lines",
                       "Medium Lines", "Long Lines", "Short Strokes", "Medium Strokes", "Long Strokes"})
             .separatorsAt({4, 8}),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyMezzotint(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventMezzotint, dialog, node, [&](DescriptorWriter& w) {
        // The codes stand in the order of the list's options, and separators take up no position:
        // 4 is Short Lines and gives "ShrL", 9 gives "LngS", while 10 or -1 falls back to "FnDt".
        // Reordering one list means reordering the other.
        w.putEnumerated("MztT"_code, "MztT"_code,
                        enumerationAt(values.integer(MezzotintFilter::Type),
                                      {"FnDt"_code, "MdmD"_code, "GrnD"_code, "CrsD"_code, "ShrL"_code,
                                       "MdmL"_code, "LngL"_code, "ShSt"_code, "MdmS"_code, "LngS"_code},
                                      "FnDt"_code));
    });
}

const OptionTable& MosaicFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(CellSize, "Cell Size:", "cell_size")
             .byDefault(8.0)
             .range(2.0, 200.0)
             .step(1.0)
             .units(" px"),
         kWrittenByHand, 8.0},
    };
    return fields;
}

OSErr PsApplyMosaic(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventMosaic, dialog, node, [&](DescriptorWriter& w) {
        // The same key "ClSz" takes a plain integer in Crystallize and Pointillize, but here the
        // size is a decimal with a pixel unit, hence the put by hand.
        w.putUnitFloat("ClSz"_code, kUnitPixels, values.decimal(MosaicFilter::CellSize));
    });
}

const OptionTable& PointillizeFilter::table()
{
    static const OptionTable fields = {
        {integerInput(CellSize, "Cell Size:", "cell_size").byDefault(5).range(3, 300), "ClSz"_code, I(5)},
    };
    return fields;
}

OSErr PsApplyPointillize(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventPointillize, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& FibersFilter::table()
{
    // The seed goes under "RndS" here and under "FlRs" in Add Noise, so the two seed records
    // cannot be swapped.
    static const OptionTable fields = {
        {integerInput(Variance, "Variance:", "variance").byDefault(16).range(1, 64), "Vrnc"_code, I(16)},
        {integerInput(Strength, "Strength:", "strength").byDefault(4).range(1, 64), "Strg"_code, I(4)},
        {integerInput(Seed, "Random Seed:", "seed").range(0, 2147483647), "RndS"_code, I(0)},
    };
    return fields;
}

OSErr PsApplyFibers(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventFibers, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& LensFlareFilter::table()
{
    static const OptionTable fields = {
        {integerInput(Brightness, "Brightness:", "brightness").byDefault(100).range(10, 300).units(" %"),
         "Brgh"_code, I(100)},
        {listInput(LensType, "Lens Type:", "type")
             .options({"50-300mm Zoom", "35mm Prime", "105mm Prime", "Movie Prime"}),
         kWrittenByHand, I(0)},
        {decimalInput(CenterX, "Flare Center X:", "x_center").byDefault(0.1).range(0.0, 1.0).step(0.01),
         kKeyHorizontal, 0.1},
        {decimalInput(CenterY, "Flare Center Y:", "y_center").byDefault(0.1).range(0.0, 1.0).step(0.01),
         kKeyVertical, 0.1},
    };
    return fields;
}

OSErr PsApplyLensFlare(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = LensFlareFilter;
    return PlayFilter(kEventLensFlare, dialog, node, [&](DescriptorWriter& w) {
        values.putField(w, F::Brightness);
        // Position 2 gives "Nkn1", the third code in the table; 4 or -1 gives "Zm  ", the same as
        // position 0.
        w.putEnumerated("Lns "_code, "Lns "_code,
                        enumerationAt(values.integer(F::LensType),
                                      {"Zm  "_code, "Nkn "_code, "Nkn1"_code, "PnVs"_code}, "Zm  "_code));
        // The centre's records have keys, yet they belong inside the nested point, so they are put
        // through center. Written through w, or by putAll on the whole table, they would land
        // beside the brightness instead.
        w.putObject("FlrC"_code, "Pnt "_code, [&](DescriptorWriter& center) {
            values.putFields(center, {F::CenterX, F::CenterY});
        });
    });
}
