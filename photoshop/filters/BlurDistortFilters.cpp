/*
 * Defines the option tables and the play functions of the Blur and Distort filters. Each table()
 * pairs a node input with a descriptor key and a start value, and the Field enum gives the index
 * under which the matching PsApply function reads the value back from OptionValues. Fields whose
 * record has a key go out through putField or putFields; those marked kWrittenByHand become unit
 * floats, enumerations or aliases in code. Records must therefore stay in Field order, and the
 * order of the write calls sets the order of the keys. Box and Gaussian Blur skip the lambda and
 * share PlayPixelRadius.
 */
#include "photoshop/filters/BlurDistortFilters.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using I = std::int32_t;

// Displace and Wave: what the image editor does where the image has no pixels.
DescriptorKey undefinedAreasOf(std::int32_t undefinedAreas)
{
    // The table holds one code, so 0 gives 'WrpA' and anything else, 1 as well as 7, falls through
    // to 'RptE'. The fallback thus doubles as the code of the second list item.
    return enumerationAt(undefinedAreas, {"WrpA"_code}, "RptE"_code);
}

// 2^31 - 1, the top of std::int32_t, so the seed input can offer all non-negative values of that
// type.
constexpr I kLargestSeed = 2147483647;

// Shared by Displace and Wave, which differ in the index they pass. The item order has to match
// undefinedAreasOf, and default 1 agrees with the start value I(1) in both tables.
ListInput undefinedAreasInput(int index)
{
    return listInput(index, "Undefined Areas:", "undef_area")
        .options({"Wrap Around", "Repeat Edge Filters"})
        .byDefault(1);
}

} // namespace

// Several start values differ from the inputs' defaults (Box and Gaussian
// radius 0, Lens Blur's shape, radius, brightness and threshold, Surface
// Blur's radius), as saved actions expect.

const OptionTable& BoxBlurFilter::table()
{
    // A function-local static is built on the first call and kept until the program ends, so the
    // returned reference stays valid; the other tables work the same way. A record holds the
    // input, its descriptor key and the start value: here the input offers 10.0 while the start
    // value is 0.0.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(1.0, 2000.0).step(1.0).units(" px"),
         kWrittenByHand, 0.0},
    };
    return fields;
}

OSErr PsApplyBoxBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    // One pixel radius needs no lambda, just the event and the value. The value goes on as read:
    // the limits of 1 to 2000 belong to the input and are not tested again here.
    return PlayPixelRadius(kIdBoxBlur, dialog, values.decimal(BoxBlurFilter::Radius), node);
}

const OptionTable& GaussianBlurFilter::table()
{
    // Same form as Box Blur with finer limits: steps of 0.1 between 0.1 and 1000.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(0.1, 1000.0).step(0.1).units(" px"),
         kWrittenByHand, 0.0},
    };
    return fields;
}

OSErr PsApplyGaussianBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayPixelRadius(kEventGaussianBlur, dialog, values.decimal(GaussianBlurFilter::Radius), node);
}

const OptionTable& LensBlurFilter::table()
{
    // The records follow the node's inputs, not the descriptor: the radius stands fifth here but
    // is the first key PsApplyLensBlur writes. Input default and start value differ for the shape
    // (Hexagon at 3 against Triangle at 0), the radius (15 against 10), the brightness (0 against
    // 20) and the threshold (255 against 10).
    static const OptionTable fields = {
        {listInput(Source, "Source:", "source").options({"None", "Transparency", "Layer Mask"}),
         kWrittenByHand, I(0)},
        {integerInput(Distance, "Blur Focal Distance:", "distance").range(0, 255), "BkDp"_code, I(0)},
        {booleanInput(Invert, "Invert", "invert"), "BkDs"_code, false},
        {listInput(Shape, "Shape:", "shape")
             .options(
                 {"Triangle (3)", "Square (4)", "Pentagon (5)", "Hexagon (6)", "Heptagon (7)", "Octagon (8)"})
             .byDefault(3),
         kWrittenByHand, I(0)},
        {decimalInput(Radius, "Radius:", "radius").byDefault(15.0).range(0.0, 100.0).step(1.0),
         kWrittenByHand, 10.0},
        {integerInput(Curvature, "Blade Curvature:", "curvature").range(0, 100), "BkIc"_code, I(0)},
        {integerInput(Rotation, "Rotation:", "rotation").range(0, 360), "BkIr"_code, I(0)},
        {decimalInput(Brightness, "Brightness:", "brightness").byDefault(0.0).range(0.0, 100.0).step(1.0),
         "BkSb"_code, 20.0},
        {integerInput(Threshold, "Threshold:", "threshold").byDefault(255).range(0, 255), "BkSt"_code, I(10)},
        {integerInput(Amount, "Amount:", "amount").range(0, 100), "BkNa"_code, I(0)},
        {listInput(Distribution, "Distribution:", "distribution").options({"Uniform", "Gaussian"}),
         kWrittenByHand, I(0)},
        {booleanInput(Mono, "Monochromatic", "mono"), "BkNm"_code, false},
    };
    return fields;
}

OSErr PsApplyLensBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = LensBlurFilter;
    // The lambda captures by reference, as in the other builders, so it may be run only while this
    // call is active.
    return PlayFilter(kEventLensBlur, dialog, node, [&](DescriptorWriter& w) {
        const double radius = values.decimal(F::Radius);
        const std::int32_t source = values.integer(F::Source);
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        // A depth source takes two keys, 'BkDi' and 'BkDc'. Source 2, for example, writes 'BeIt'
        // and then 'BeCm'.
        if (source == 1 || source == 2) {
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIt"_code);
            w.putEnumerated("BkDc"_code, "BtDc"_code, source == 1 ? "BeCt"_code : "BeCm"_code);
        } else {
            // Source 0 and positions outside the list end here, and 'BkDc' is left out. Distance
            // and invert are still written below, whatever the source.
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIn"_code);
        }
        values.putFields(w, {F::Distance, F::Invert});
        // Position n stands for the shape with n + 3 sides, so 3 becomes 'BeS6', the hexagon. A
        // position outside 0 to 5 becomes the triangle.
        w.putEnumerated(
            "BkIs"_code, "BtIs"_code,
            enumerationAt(values.integer(F::Shape),
                          {"BeS3"_code, "BeS4"_code, "BeS5"_code, "BeS6"_code, "BeS7"_code, "BeS8"_code},
                          "BeS3"_code));
        // Uses the same local as 'Rds ', so the two keys cannot drift apart. It sits between shape
        // and curvature, which is one reason why the keyed fields are put in separate groups.
        w.putFloat("BkIb"_code, radius);
        values.putFields(w, {F::Curvature, F::Rotation, F::Brightness, F::Threshold, F::Amount});
        w.putEnumerated("BkNt"_code, "BtNt"_code,
                        values.integer(F::Distribution) == 1 ? "BeNg"_code : "BeNu"_code);
        values.putField(w, F::Mono);
    });
}

const OptionTable& MotionBlurFilter::table()
{
    // The angle can go out by the key in its record; the distance is left to the builder because
    // it has to carry the pixel unit.
    static const OptionTable fields = {
        {integerInput(Angle, "Angle:", "angle").range(-360, 360).units(" °"), kKeyAngle, I(0)},
        {decimalInput(Distance, "Distance:", "distance")
             .byDefault(10.0)
             .range(1.0, 2000.0)
             .step(1.0)
             .units(" px"),
         kWrittenByHand, 10.0},
    };
    return fields;
}

OSErr PsApplyMotionBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventMotionBlur, dialog, node, [&](DescriptorWriter& w) {
        // Angle before distance: these calls decide the order of the keys, so swapping them
        // changes the descriptor.
        values.putField(w, MotionBlurFilter::Angle);
        w.putUnitFloat("Dstn"_code, kUnitPixels, values.decimal(MotionBlurFilter::Distance));
    });
}

const OptionTable& RadialBlurFilter::table()
{
    // The centre is a pair of fractions with 0.5 as the middle. Both records have keys, but these
    // belong in a nested object, so the table cannot be written out in one go at the top level.
    static const OptionTable fields = {
        {integerInput(Amount, "Amount:", "amount").byDefault(10).range(1, 100), "Amnt"_code, I(10)},
        {listInput(Method, "Blur Method:", "blur_method").options({"Spin", "Zoom"}), kWrittenByHand, I(0)},
        {listInput(Quality, "Quality:", "quality").options({"Draft", "Good", "Best"}).byDefault(1),
         kWrittenByHand, I(1)},
        {decimalInput(CenterX, "Blur Center X:", "x").byDefault(0.5).range(0.0, 1.0).step(0.01),
         kKeyHorizontal, 0.5},
        {decimalInput(CenterY, "Blur Center Y:", "y").byDefault(0.5).range(0.0, 1.0).step(0.01), kKeyVertical,
         0.5},
    };
    return fields;
}

OSErr PsApplyRadialBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = RadialBlurFilter;
    return PlayFilter(kEventRadialBlur, dialog, node, [&](DescriptorWriter& w) {
        values.putField(w, F::Amount);
        w.putEnumerated("BlrM"_code, "BlrM"_code, values.integer(F::Method) == 1 ? "Zm  "_code : "Spn "_code);
        // The fallback is the middle entry, in line with start value 1: 0 gives 'Drft', 2 gives
        // 'Bst ' and 9 gives 'Gd  '. The trailing spaces are part of the four-character codes.
        w.putEnumerated(
            "BlrQ"_code, "BlrQ"_code,
            enumerationAt(values.integer(F::Quality), {"Drft"_code, "Gd  "_code, "Bst "_code}, "Gd  "_code));
        // The fields go through the inner writer; putting them on w would place the two
        // coordinates beside 'Cntr' instead of inside it.
        w.putObject("Cntr"_code, "Pnt "_code, [&](DescriptorWriter& center) {
            values.putFields(center, {F::CenterX, F::CenterY});
        });
    });
}

const OptionTable& ShapeBlurFilter::table()
{
    // The radius needs its pixel unit and is written by hand. The name has a key, but that key is
    // used inside an object and not on the filter's own level.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(1.0, 2000.0).step(1.0).units(" px"),
         kWrittenByHand, 10.0},
        {stringInput(ShapeName, "Shape Name:", "shape_name"), kKeyName, std::string()},
    };
    return fields;
}

OSErr PsApplyShapeBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kIdShapeBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(ShapeBlurFilter::Radius));
        // One string serves as both key and class of the object, and the name is its single entry.
        // putField therefore gets the inner writer.
        w.putObject("customShape", "customShape",
                    [&](DescriptorWriter& shape) { values.putField(shape, ShapeBlurFilter::ShapeName); });
        // A constant that does not depend on the settings, written after them.
        w.putInteger("keyOriginType", 9);
    });
}

const OptionTable& SmartBlurFilter::table()
{
    // Unlike the radius of the other blurs here, this one has a key in its record and is written
    // without a unit, so putFields can handle it together with the threshold.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(3.0).range(0.1, 100.0).step(0.1), "Rds "_code,
         3.0},
        {decimalInput(Threshold, "Threshold:", "threshold").byDefault(25.0).range(0.1, 100.0).step(0.1),
         "Thsh"_code, 25.0},
        {listInput(Quality, "Quality:", "quality").options({"Low", "Medium", "High"}), kWrittenByHand, I(0)},
        {listInput(Mode, "Mode:", "mode").options({"Normal", "Edge Only", "Overlay Edge"}), kWrittenByHand,
         I(0)},
    };
    return fields;
}

OSErr PsApplySmartBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SmartBlurFilter;
    return PlayFilter(kEventSmartBlur, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Radius, F::Threshold});
        // The low entry is both the first code and the fallback: 1 gives 'SBQM', 2 gives 'SBQH',
        // and 3 or more gives 'SBQL' again.
        w.putEnumerated(
            "SmBQ"_code, "SmBQ"_code,
            enumerationAt(values.integer(F::Quality), {"SBQL"_code, "SBQM"_code, "SBQH"_code}, "SBQL"_code));
        w.putEnumerated(
            "SmBM"_code, "SmBM"_code,
            enumerationAt(values.integer(F::Mode), {"SBMN"_code, "SBME"_code, "SBMO"_code}, "SBMN"_code));
    });
}

const OptionTable& SurfaceBlurFilter::table()
{
    // The radius input offers 5 while the start value is 10; for the threshold both are 15.
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(5.0).range(1.0, 100.0).step(1.0).units(" px"),
         kWrittenByHand, 10.0},
        {integerInput(Threshold, "Threshold:", "threshold").byDefault(15).range(2, 255).units(" levels"),
         "Thsh"_code, I(15)},
    };
    return fields;
}

OSErr PsApplySurfaceBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kIdSurfaceBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(SurfaceBlurFilter::Radius));
        values.putField(w, SurfaceBlurFilter::Threshold);
    });
}

const OptionTable& DisplaceFilter::table()
{
    // The scales may be negative, down to -999. The file is marked as written by hand because it
    // goes out as an alias, not as the text of its path.
    static const OptionTable fields = {
        {integerInput(HorizontalScale, "Horizontal Scale:", "x_scale").byDefault(10).range(-999, 999),
         "HrzS"_code, I(10)},
        {integerInput(VerticalScale, "Vertical Scale:", "y_scale").byDefault(10).range(-999, 999),
         "VrtS"_code, I(10)},
        {listInput(Map, "Displacement Map:", "map").options({"Stretch To Fit", "Tile"}), kWrittenByHand,
         I(0)},
        {undefinedAreasInput(UndefinedAreas), kWrittenByHand, I(1)},
        {fileNameInput(File, "Displace File:", "file")
             .dialogTitle("Choose a displacement File")
             .filters("Displacement File (*.psd)"),
         kWrittenByHand, std::string()},
    };
    return fields;
}

OSErr PsApplyDisplace(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = DisplaceFilter;
    return PlayFilter(kEventDisplace, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::HorizontalScale, F::VerticalScale});
        w.putEnumerated("DspM"_code, "DspM"_code, values.integer(F::Map) == 1 ? "Tile"_code : "StrF"_code);
        w.putEnumerated("UndA"_code, "UndA"_code, undefinedAreasOf(values.integer(F::UndefinedAreas)));
        // The path may lead to no alias, and the filter must then not be played, which is why the
        // checked call is used here. It comes last, after the plain settings.
        w.putCheckedAlias("DspF"_code, values.text(F::File));
    });
}

const OptionTable& PinchFilter::table()
{
    // A single keyed value, so one putField is all the builder needs. Negative amounts down to
    // -100 are within the limits.
    static const OptionTable fields = {
        {integerInput(Amount, "Amount:", "amount").byDefault(50).range(-100, 100).units(" %"), "Amnt"_code,
         I(50)},
    };
    return fields;
}

OSErr PsApplyPinch(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventPinch, dialog, node,
                      [&](DescriptorWriter& w) { values.putField(w, PinchFilter::Amount); });
}

const OptionTable& PolarCoordinatesFilter::table()
{
    static const OptionTable fields = {
        {listInput(Conversion, "Convert:", "convert")
             .options({"Rectangular to Polar", "Polar To Rectangular"}),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplyPolarCoordinates(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventPolarCoordinates, dialog, node, [&](DescriptorWriter& w) {
        // The codes name the source first: item 0 is 'RctP', rectangular to polar, and item 1 is
        // 'PlrR', the way back.
        w.putEnumerated("Cnvr"_code, "Cnvr"_code,
                        values.integer(PolarCoordinatesFilter::Conversion) == 1 ? "PlrR"_code : "RctP"_code);
    });
}

const OptionTable& RippleFilter::table()
{
    static const OptionTable fields = {
        {integerInput(Amount, "Amount:", "amount").byDefault(100).range(-999, 999).units(" %"), "Amnt"_code,
         I(100)},
        {listInput(Size, "Size:", "size").options({"Small", "Medium", "Large"}).byDefault(1), kWrittenByHand,
         I(1)},
    };
    return fields;
}

OSErr PsApplyRipple(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventRipple, dialog, node, [&](DescriptorWriter& w) {
        values.putField(w, RippleFilter::Amount);
        // The fallback is the second entry, matching start value 1, so a position such as 5 gives
        // medium and not small.
        w.putEnumerated("RplS"_code, "RplS"_code,
                        enumerationAt(values.integer(RippleFilter::Size),
                                      {"Sml "_code, "Mdm "_code, "Lrg "_code}, "Mdm "_code));
    });
}

const OptionTable& SpherizeFilter::table()
{
    static const OptionTable fields = {
        {integerInput(Amount, "Amount:", "amount").byDefault(100).range(-100, 100).units(" %"), "Amnt"_code,
         I(100)},
        {listInput(Mode, "Size:", "size").options({"Normal", "Horizontal Only", "Vertical Only"}),
         kWrittenByHand, I(0)},
    };
    return fields;
}

OSErr PsApplySpherize(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventSpherize, dialog, node, [&](DescriptorWriter& w) {
        values.putField(w, SpherizeFilter::Amount);
        // The codes have to follow the option list in table(). Reordering one without the other
        // would make a stored position select a different mode.
        w.putEnumerated("SphM"_code, "SphM"_code,
                        enumerationAt(values.integer(SpherizeFilter::Mode),
                                      {"Nrml"_code, "HrzO"_code, "VrtO"_code}, "Nrml"_code));
    });
}

const OptionTable& TwirlFilter::table()
{
    // Default and start value agree at 50. The key is the same kKeyAngle that Motion Blur uses,
    // though the limits here reach -999 and 999.
    static const OptionTable fields = {
        {integerInput(Angle, "Angle:", "angle").byDefault(50).range(-999, 999).units(" °"), kKeyAngle, I(50)},
    };
    return fields;
}

OSErr PsApplyTwirl(int dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayFilter(kEventTwirl, dialog, node,
                      [&](DescriptorWriter& w) { values.putField(w, TwirlFilter::Angle); });
}

const OptionTable& WaveFilter::table()
{
    // Minimum inputs end at 998 and maximum inputs begin at 2, which leaves room for a proper
    // pair, but each input is limited on its own. Wavelengths of 500 and 100 are both within their
    // limits and are written just so.
    static const OptionTable fields = {
        {listInput(Type, "Type:", "type").options({"Sine", "Triangle", "Square"}), kWrittenByHand, I(0)},
        {integerInput(Generators, "Number of Generators:", "gen_num").byDefault(5).range(1, 999), "NmbG"_code,
         I(5)},
        {integerInput(WavelengthMin, "Wavelength (Min):", "len_min").byDefault(10).range(1, 998), "WLMn"_code,
         I(10)},
        {integerInput(WavelengthMax, "Wavelength (Max):", "len_max").byDefault(120).range(2, 999),
         "WLMx"_code, I(120)},
        {integerInput(AmplitudeMin, "Amplitude (Min):", "amp_min").byDefault(5).range(1, 998), "AmMn"_code,
         I(5)},
        {integerInput(AmplitudeMax, "Amplitude (Max):", "amp_max").byDefault(35).range(2, 999), "AmMx"_code,
         I(35)},
        {integerInput(HorizontalScale, "Horizontal Scale:", "x_scale")
             .byDefault(100)
             .range(1, 100)
             .units(" %"),
         "SclH"_code, I(100)},
        {integerInput(VerticalScale, "Vertical Scale:", "y_scale").byDefault(100).range(1, 100).units(" %"),
         "SclV"_code, I(100)},
        {undefinedAreasInput(UndefinedAreas), kWrittenByHand, I(1)},
        {integerInput(Seed, "Random Seed:", "seed").range(0, kLargestSeed), "RndS"_code, I(0)},
    };
    return fields;
}

OSErr PsApplyWave(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = WaveFilter;
    return PlayFilter(kEventWave, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated(
            "Wvtp"_code, "Wvtp"_code,
            enumerationAt(values.integer(F::Type), {"WvSn"_code, "WvTr"_code, "WvSq"_code}, "WvSn"_code));
        values.putFields(w, {F::Generators, F::WavelengthMin, F::WavelengthMax, F::AmplitudeMin,
                             F::AmplitudeMax, F::HorizontalScale, F::VerticalScale});
        // Undefined areas need an enumeration and stand between vertical scale and seed, so the
        // seed gets its own putField afterwards instead of joining the group above.
        w.putEnumerated("UndA"_code, "UndA"_code, undefinedAreasOf(values.integer(F::UndefinedAreas)));
        values.putField(w, F::Seed);
    });
}

const OptionTable& ZigZagFilter::table()
{
    // The style input shows item 2 while the start value is 5. As 5 lies past the three codes in
    // PsApplyZigZag, the fallback turns it into 'PndR', the same code item 2 gives.
    static const OptionTable fields = {
        {integerInput(Amount, "Amount:", "amount").byDefault(10).range(-100, 100), "Amnt"_code, I(10)},
        {integerInput(Ridges, "Ridges:", "ridges").byDefault(5).range(0, 20), "NmbR"_code, I(5)},
        {listInput(Style, "Style:", "style")
             .options({"Around Center", "Out From Center", "Pond Ripples"})
             .byDefault(2),
         kWrittenByHand, I(5)},
    };
    return fields;
}

OSErr PsApplyZigZag(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ZigZagFilter;
    return PlayFilter(kEventZigZag, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Amount, F::Ridges});
        // The fallback must stay 'PndR': the start value 5 reaches pond ripples through it and not
        // through the table.
        w.putEnumerated(
            "ZZTy"_code, "ZZTy"_code,
            enumerationAt(values.integer(F::Style), {"ArnC"_code, "OtFr"_code, "PndR"_code}, "PndR"_code));
    });
}
