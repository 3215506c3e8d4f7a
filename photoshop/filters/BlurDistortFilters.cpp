#include "photoshop/filters/BlurDistortFilters.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using I = std::int32_t;

// Displace and Wave: what the image editor does where the image has no pixels.
DescriptorKey undefinedAreasOf(std::int32_t undefinedAreas)
{
    return enumerationAt(undefinedAreas, {"WrpA"_code}, "RptE"_code);
}

// Box and Gaussian Blur: the radius in pixels alone.
OSErr playPixelRadius(DescriptorKey event, int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(event, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

} // namespace

// Several start values differ from the inputs' defaults (Box and Gaussian
// radius 0, Lens Blur's shape, radius, brightness and threshold, Surface
// Blur's radius), as saved actions expect.

const OptionTable& BoxBlurFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(1.0, 2000.0).step(1.0).units(" px"),
         kWrittenByHand, 0.0},
    };
    return fields;
}

OSErr PsApplyBoxBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playPixelRadius(kIdBoxBlur, dialog, values.decimal(BoxBlurFilter::Radius), node);
}

const OptionTable& GaussianBlurFilter::table()
{
    static const OptionTable fields = {
        {decimalInput(Radius, "Radius:", "radius").byDefault(10.0).range(0.1, 1000.0).step(0.1).units(" px"),
         kWrittenByHand, 0.0},
    };
    return fields;
}

OSErr PsApplyGaussianBlur(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playPixelRadius(kEventGaussianBlur, dialog, values.decimal(GaussianBlurFilter::Radius), node);
}

const OptionTable& LensBlurFilter::table()
{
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
    return PlayFilter(kEventLensBlur, dialog, node, [&](DescriptorWriter& w) {
        const double radius = values.decimal(F::Radius);
        const std::int32_t source = values.integer(F::Source);
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        if (source == 1 || source == 2) {
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIt"_code);
            w.putEnumerated("BkDc"_code, "BtDc"_code, source == 1 ? "BeCt"_code : "BeCm"_code);
        } else {
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIn"_code);
        }
        values.putFields(w, {F::Distance, F::Invert});
        w.putEnumerated(
            "BkIs"_code, "BtIs"_code,
            enumerationAt(values.integer(F::Shape),
                          {"BeS3"_code, "BeS4"_code, "BeS5"_code, "BeS6"_code, "BeS7"_code, "BeS8"_code},
                          "BeS3"_code));
        w.putFloat("BkIb"_code, radius);
        values.putFields(w, {F::Curvature, F::Rotation, F::Brightness, F::Threshold, F::Amount});
        w.putEnumerated("BkNt"_code, "BtNt"_code,
                        values.integer(F::Distribution) == 1 ? "BeNg"_code : "BeNu"_code);
        values.putField(w, F::Mono);
    });
}

const OptionTable& MotionBlurFilter::table()
{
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
        values.putField(w, MotionBlurFilter::Angle);
        w.putUnitFloat("Dstn"_code, kUnitPixels, values.decimal(MotionBlurFilter::Distance));
    });
}

const OptionTable& RadialBlurFilter::table()
{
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
        w.putEnumerated(
            "BlrQ"_code, "BlrQ"_code,
            enumerationAt(values.integer(F::Quality), {"Drft"_code, "Gd  "_code, "Bst "_code}, "Gd  "_code));
        w.putObject("Cntr"_code, "Pnt "_code, [&](DescriptorWriter& center) {
            values.putFields(center, {F::CenterX, F::CenterY});
        });
    });
}

const OptionTable& ShapeBlurFilter::table()
{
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
        w.putObject("customShape", "customShape",
                    [&](DescriptorWriter& shape) { values.putField(shape, ShapeBlurFilter::ShapeName); });
        w.putInteger("keyOriginType", 9);
    });
}

const OptionTable& SmartBlurFilter::table()
{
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

OSErr PsApplyDisplace(int dialog, std::int32_t horizontalScale, std::int32_t verticalScale, std::int32_t map,
                      std::int32_t undefinedAreas, const std::string& mapFile, NodeInterface* node)
{
    return PlayFilter(kEventDisplace, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("HrzS"_code, horizontalScale);
        w.putInteger("VrtS"_code, verticalScale);
        w.putEnumerated("DspM"_code, "DspM"_code, map == 1 ? "Tile"_code : "StrF"_code);
        w.putEnumerated("UndA"_code, "UndA"_code, undefinedAreasOf(undefinedAreas));
        w.putCheckedAlias("DspF"_code, mapFile);
    });
}

OSErr PsApplyPinch(int dialog, std::int32_t amount, NodeInterface* node)
{
    return PlayFilter(kEventPinch, dialog, node,
                      [&](DescriptorWriter& w) { w.putInteger("Amnt"_code, amount); });
}

OSErr PsApplyPolarCoordinates(int dialog, std::int32_t conversion, NodeInterface* node)
{
    return PlayFilter(kEventPolarCoordinates, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("Cnvr"_code, "Cnvr"_code, conversion == 1 ? "PlrR"_code : "RctP"_code);
    });
}

OSErr PsApplyRipple(int dialog, std::int32_t amount, std::int32_t size, NodeInterface* node)
{
    return PlayFilter(kEventRipple, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Amnt"_code, amount);
        w.putEnumerated("RplS"_code, "RplS"_code,
                        enumerationAt(size, {"Sml "_code, "Mdm "_code, "Lrg "_code}, "Mdm "_code));
    });
}

OSErr PsApplySpherize(int dialog, std::int32_t amount, std::int32_t mode, NodeInterface* node)
{
    return PlayFilter(kEventSpherize, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Amnt"_code, amount);
        w.putEnumerated("SphM"_code, "SphM"_code,
                        enumerationAt(mode, {"Nrml"_code, "HrzO"_code, "VrtO"_code}, "Nrml"_code));
    });
}

OSErr PsApplyTwirl(int dialog, std::int32_t angle, NodeInterface* node)
{
    return PlayFilter(kEventTwirl, dialog, node,
                      [&](DescriptorWriter& w) { w.putInteger(kKeyAngle, angle); });
}

OSErr PsApplyWave(int dialog, std::int32_t type, std::int32_t generators, std::int32_t wavelengthMin,
                  std::int32_t wavelengthMax, std::int32_t amplitudeMin, std::int32_t amplitudeMax,
                  std::int32_t horizontalScale, std::int32_t verticalScale, std::int32_t undefinedAreas,
                  std::int32_t randomSeed, NodeInterface* node)
{
    return PlayFilter(kEventWave, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("Wvtp"_code, "Wvtp"_code,
                        enumerationAt(type, {"WvSn"_code, "WvTr"_code, "WvSq"_code}, "WvSn"_code));
        w.putInteger("NmbG"_code, generators);
        w.putInteger("WLMn"_code, wavelengthMin);
        w.putInteger("WLMx"_code, wavelengthMax);
        w.putInteger("AmMn"_code, amplitudeMin);
        w.putInteger("AmMx"_code, amplitudeMax);
        w.putInteger("SclH"_code, horizontalScale);
        w.putInteger("SclV"_code, verticalScale);
        w.putEnumerated("UndA"_code, "UndA"_code, undefinedAreasOf(undefinedAreas));
        w.putInteger("RndS"_code, randomSeed);
    });
}

OSErr PsApplyZigZag(int dialog, std::int32_t amount, std::int32_t ridges, std::int32_t style,
                    NodeInterface* node)
{
    return PlayFilter(kEventZigZag, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Amnt"_code, amount);
        w.putInteger("NmbR"_code, ridges);
        w.putEnumerated("ZZTy"_code, "ZZTy"_code,
                        enumerationAt(style, {"ArnC"_code, "OtFr"_code, "PndR"_code}, "PndR"_code));
    });
}
