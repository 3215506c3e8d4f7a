#include "photoshop/filters/BlurDistortFilters.h"

#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Displace and Wave: what the image editor does where the image has no pixels.
DescriptorKey undefinedAreasOf(std::int32_t undefinedAreas)
{
    return enumerationAt(undefinedAreas, {"WrpA"_code}, "RptE"_code);
}

} // namespace

OSErr PsApplyBoxBlur(int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(kIdBoxBlur, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

OSErr PsApplyGaussianBlur(int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(kEventGaussianBlur, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

OSErr PsApplyLensBlur(int dialog, std::int32_t source, std::int32_t distance, bool invert, std::int32_t shape,
                      double radius, std::int32_t curvature, std::int32_t rotation, double brightness,
                      std::int32_t threshold, std::int32_t amount, std::int32_t distribution, bool mono,
                      NodeInterface* node)
{
    return PlayFilter(kEventLensBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        if (source == 1 || source == 2) {
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIt"_code);
            w.putEnumerated("BkDc"_code, "BtDc"_code, source == 1 ? "BeCt"_code : "BeCm"_code);
        } else {
            w.putEnumerated("BkDi"_code, "BtDi"_code, "BeIn"_code);
        }
        w.putInteger("BkDp"_code, distance);
        w.putBoolean("BkDs"_code, invert);
        w.putEnumerated(
            "BkIs"_code, "BtIs"_code,
            enumerationAt(shape,
                          {"BeS3"_code, "BeS4"_code, "BeS5"_code, "BeS6"_code, "BeS7"_code, "BeS8"_code},
                          "BeS3"_code));
        w.putFloat("BkIb"_code, radius);
        w.putInteger("BkIc"_code, curvature);
        w.putInteger("BkIr"_code, rotation);
        w.putFloat("BkSb"_code, brightness);
        w.putInteger("BkSt"_code, threshold);
        w.putInteger("BkNa"_code, amount);
        w.putEnumerated("BkNt"_code, "BtNt"_code, distribution == 1 ? "BeNg"_code : "BeNu"_code);
        w.putBoolean("BkNm"_code, mono);
    });
}

OSErr PsApplyMotionBlur(int dialog, std::int32_t angle, double distance, NodeInterface* node)
{
    return PlayFilter(kEventMotionBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyAngle, angle);
        w.putUnitFloat("Dstn"_code, kUnitPixels, distance);
    });
}

OSErr PsApplyRadialBlur(int dialog, std::int32_t amount, std::int32_t method, std::int32_t quality,
                        double centerX, double centerY, NodeInterface* node)
{
    return PlayFilter(kEventRadialBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Amnt"_code, amount);
        w.putEnumerated("BlrM"_code, "BlrM"_code, method == 1 ? "Zm  "_code : "Spn "_code);
        w.putEnumerated("BlrQ"_code, "BlrQ"_code,
                        enumerationAt(quality, {"Drft"_code, "Gd  "_code, "Bst "_code}, "Gd  "_code));
        w.putObject("Cntr"_code, "Pnt "_code, [&](DescriptorWriter& center) {
            center.putFloat(kKeyHorizontal, centerX);
            center.putFloat(kKeyVertical, centerY);
        });
    });
}

OSErr PsApplyShapeBlur(int dialog, double radius, const std::string& shapeName, NodeInterface* node)
{
    return PlayFilter(kIdShapeBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        w.putObject("customShape", "customShape",
                    [&](DescriptorWriter& shape) { shape.putString(kKeyName, shapeName); });
        w.putInteger("keyOriginType", 9);
    });
}

OSErr PsApplySmartBlur(int dialog, double radius, double threshold, std::int32_t quality, std::int32_t mode,
                       NodeInterface* node)
{
    return PlayFilter(kEventSmartBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putFloat("Rds "_code, radius);
        w.putFloat("Thsh"_code, threshold);
        w.putEnumerated("SmBQ"_code, "SmBQ"_code,
                        enumerationAt(quality, {"SBQL"_code, "SBQM"_code, "SBQH"_code}, "SBQL"_code));
        w.putEnumerated("SmBM"_code, "SmBM"_code,
                        enumerationAt(mode, {"SBMN"_code, "SBME"_code, "SBMO"_code}, "SBMN"_code));
    });
}

OSErr PsApplySurfaceBlur(int dialog, double radius, std::int32_t threshold, NodeInterface* node)
{
    return PlayFilter(kIdSurfaceBlur, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        w.putInteger("Thsh"_code, threshold);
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
