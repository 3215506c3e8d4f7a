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
    w.putObject(key, "adaptCorrectTones", [&](DescriptorWriter& tones) {
        tones.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(fade));
        tones.putUnitFloat(kKeyWidth, kUnitPercent, values.decimal(width));
        tones.putInteger("Rds "_code, values.integer(radius));
    });
}

IntegerInput toneRadiusInput(int index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).byDefault(1).range(1, 100).units(" px");
}

// Maximum and Minimum differ in their event alone.
OSErr playMaximumOrMinimum(DescriptorEventID event, int dialog, double radius, std::int32_t preserve,
                           NodeInterface* node)
{
    return PlayFilter(event, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("Rds "_code, kUnitPixels, radius);
        w.putEnumerated("preserveShape", "preserveShape",
                        preserve == 1 ? DescriptorKey("Rndn"_code) : "squareness");
    });
}

using I = std::int32_t;

} // namespace

const OptionTable& SmartSharpenFilter::table()
{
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
        w.putEnumerated("presetKind", "presetKindType", "presetKindCustom");
        w.putBoolean("useLegacy", false);
        w.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(F::Amount));
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(F::Radius));
        w.putUnitFloat("noiseReduction", kUnitPercent, values.decimal(F::ReduceNoise));
        const std::int32_t remove = values.integer(F::Remove);
        if (remove == 2) {
            w.putEnumerated("blur"_code, "blurType", "MtnB"_code);
            values.putField(w, F::Angle);
        } else {
            w.putEnumerated("blur"_code, "blurType", remove == 0 ? DescriptorKey("GsnB"_code) : "lensBlur");
        }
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
        w.putUnitFloat("Amnt"_code, kUnitPercent, values.decimal(F::Amount));
        w.putUnitFloat("Rds "_code, kUnitPixels, values.decimal(F::Radius));
        values.putField(w, F::Threshold);
    });
}

OSErr PsApplyDiffuse(int dialog, std::int32_t mode, std::int32_t randomSeed, NodeInterface* node)
{
    return PlayFilter(kEventDiffuse, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated(
            kKeyMode, "DfsM"_code,
            enumerationAt(mode, {"Nrml"_code, "DrkO"_code, "LghO"_code, "anisotropic"}, "Nrml"_code));
        w.putInteger("FlRs"_code, randomSeed);
    });
}

OSErr PsApplyEmboss(int dialog, std::int32_t angle, std::int32_t height, std::int32_t amount,
                    NodeInterface* node)
{
    return PlayFilter(kEventEmboss, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyAngle, angle);
        w.putInteger(kKeyHeight, height);
        w.putInteger("Amnt"_code, amount);
    });
}

OSErr PsApplyExtrude(int dialog, std::int32_t type, std::int32_t size, std::int32_t depth,
                     std::int32_t depthType, bool solidFrontFaces, bool maskIncompleteBlocks,
                     NodeInterface* node)
{
    return PlayFilter(kEventExtrude, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("ExtT"_code, "ExtT"_code, type == 1 ? "Pyrm"_code : "Blks"_code);
        w.putInteger("ExtS"_code, size);
        w.putInteger("ExtD"_code, depth);
        w.putEnumerated("ExtR"_code, "ExtR"_code, depthType == 1 ? "LvlB"_code : "Rndm"_code);
        w.putBoolean("ExtF"_code, solidFrontFaces);
        w.putBoolean("ExtM"_code, maskIncompleteBlocks);
    });
}

OSErr PsApplyOilPaint(int dialog, double stylization, double cleanliness, double scale, double bristleDetail,
                      bool lighting, std::int32_t angle, double shine, NodeInterface* node)
{
    return PlayFilter(kIdOilPaint, dialog, node, [&](DescriptorWriter& w) {
        w.putFloat("stylization", stylization);
        w.putFloat("cleanliness", cleanliness);
        w.putFloat("brushScale", scale);
        w.putFloat("microBrush", bristleDetail);
        w.putBoolean("lightingOn", lighting);
        w.putInteger("LghD"_code, angle);
        w.putFloat("specularity", shine);
    });
}

OSErr PsApplyTiles(int dialog, std::int32_t tiles, std::int32_t maximumOffset, std::int32_t fill,
                   NodeInterface* node)
{
    return PlayFilter(kEventTiles, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("TlNm"_code, tiles);
        w.putInteger("TlOf"_code, maximumOffset);
        w.putEnumerated(
            "FlCl"_code, "FlCl"_code,
            enumerationAt(fill, {"FlBc"_code, "FlFr"_code, "FlIn"_code, "FlSm"_code}, "FlBc"_code));
    });
}

OSErr PsApplyTraceContour(int dialog, std::int32_t level, std::int32_t edge, NodeInterface* node)
{
    return PlayFilter(kEventTraceContour, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Lvl "_code, level);
        w.putEnumerated("Edg "_code, "CntE"_code, edge == 0 ? "Lwr "_code : "Upr "_code);
    });
}

OSErr PsApplyWind(int dialog, std::int32_t method, std::int32_t direction, NodeInterface* node)
{
    return PlayFilter(kEventWind, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("WndM"_code, "WndM"_code,
                        enumerationAt(method, {"Wnd "_code, "Blst"_code, "Stgr"_code}, "Wnd "_code));
        w.putEnumerated("Drct"_code, "Drct"_code, direction == 1 ? kEnumRight : kEnumLeft);
    });
}

OSErr PsApplyDeInterlace(int dialog, std::int32_t eliminate, std::int32_t newFields, NodeInterface* node)
{
    return PlayFilter(kEventDeInterlace, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("IntE"_code, "IntE"_code, eliminate == 1 ? "ElmE"_code : "ElmO"_code);
        w.putEnumerated("IntC"_code, "IntC"_code, newFields == 0 ? "CrtD"_code : "CrtI"_code);
    });
}

OSErr PsApplyHighPass(int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(kEventHighPass, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

OSErr PsApplyHsbHsl(int dialog, std::int32_t inputMode, std::int32_t rowOrder, NodeInterface* node)
{
    const auto colorSpace = [](std::int32_t mode) {
        return enumerationAt(mode, {"RGBC"_code, "HSBl"_code, "HSLC"_code}, "RGBC"_code);
    };
    return PlayFilter(kEventHsbHsl, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("Inpt"_code, "ClrS"_code, colorSpace(inputMode));
        w.putEnumerated("Otpt"_code, "ClrS"_code, colorSpace(rowOrder));
    });
}

OSErr PsApplyMaximum(int dialog, double radius, std::int32_t preserve, NodeInterface* node)
{
    return playMaximumOrMinimum(kEventMaximum, dialog, radius, preserve, node);
}

OSErr PsApplyMinimum(int dialog, double radius, std::int32_t preserve, NodeInterface* node)
{
    return playMaximumOrMinimum(kEventMinimum, dialog, radius, preserve, node);
}

OSErr PsApplyOffset(int dialog, std::int32_t horizontal, std::int32_t vertical, std::int32_t undefinedAreas,
                    NodeInterface* node)
{
    return PlayFilter(kEventOffset, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyHorizontal, horizontal);
        w.putInteger(kKeyVertical, vertical);
        w.putEnumerated(kKeyFill, "FlMd"_code,
                        enumerationAt(undefinedAreas, {"Bckg"_code, "Rpt "_code}, "Wrp "_code));
    });
}
