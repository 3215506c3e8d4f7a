#include "photoshop/selection/ColorRangeBuilders.h"

#include <algorithm>

#include "base/catalogue/InputDeclaration.h"

#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

std::int32_t clamped(std::int32_t value, std::int32_t lower, std::int32_t upper)
{
    return std::clamp(value, lower, upper);
}

// One Color Range variant: what fill writes, then "colorModel" 0.
OSErr playColorRange(bool dialog, NodeInterface* node, const std::function<void(DescriptorWriter&)>& fill)
{
    return PlayWritten<BuilderGuard::Whole>(kEventColorRange, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        fill(w);
        w.putInteger("colorModel", 0);
    });
}

DescriptorEnumID colorFamilyOf(std::int32_t family)
{
    constexpr DescriptorEnumID kFamilies[] = {fourCharCode("Rds "), fourCharCode("Ylws"), fourCharCode("Grns"),
                                              fourCharCode("Cyns"), fourCharCode("Bls "), fourCharCode("Mgnt")};
    return kFamilies[family >= 0 && family <= 5 ? family : 0];
}

const char* focusOutputOf(std::int32_t output)
{
    switch (output) {
    case 1:
        return "selectionOutputToUserMask";
    case 2:
        return "selectionOutputToNewSheet";
    case 3:
        return "selectionOutputToNewSheetAndMask";
    case 4:
        return "selectionOutputToNewDocument";
    case 5:
        return "selectionOutputToNewDocumentAndMask";
    default:
        return kIdSelectionOutputToSelection;
    }
}

} // namespace

const OptionTable& ColorRangeSampledOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Fuzziness, "Fuzziness:", "fuzz").byDefault(0).range(0, 200), kKeyFuzziness},
        {colorInput(Minimum, "Minimum Color:", "min_color").byDefault(Color(0, 0, 0)), kKeyMinimum},
        {colorInput(Maximum, "Maximum Color:", "max_color").byDefault(Color(255, 255, 255)), kKeyMaximum},
    };
    return fields;
}

OSErr PsSelectColorRangeSampled(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ColorRangeSampledOptions;
    const std::int32_t fuzziness = values.integer(F::Fuzziness);
    return playColorRange(dialog, node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyFuzziness, clamped(fuzziness, 0, 200));
        values.putFields(w, {F::Minimum, F::Maximum});
    });
}

OSErr PsSelectColorRangeColors(bool dialog, std::int32_t family, NodeInterface* node)
{
    return playColorRange(dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyColors, kEnumTypeColors, colorFamilyOf(family));
    });
}

const OptionTable& ColorRangeTonesOptions::table()
{
    const auto limitInput = [](int index, const char* caption, const char* key, std::int32_t value) {
        return integerInput(index, caption, key).byDefault(value).range(0, 255);
    };
    static const OptionTable fields = {
        {listInput(Range, "Select:", "select").options({"Highlights", "Midtones", "Shadows"})},
        {integerInput(Fuzziness, "Fuzziness:", "fuzz").byDefault(20).range(0, 100).units(" %")},
        {limitInput(HighlightsLimit, "Range (Highlight):", "high_range", 190)},
        {limitInput(MidtonesLimitA, "Range (Mid Up):", "mid_up_range", 150)},
        {limitInput(MidtonesLimitB, "Range (Mid Low):", "mid_low_range", 105)},
        {limitInput(ShadowsLimit, "Range (Shadow):", "shadow_range", 65)},
    };
    return fields;
}

OSErr PsSelectColorRangeTones(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ColorRangeTonesOptions;
    const std::int32_t range = values.integer(F::Range);
    const std::int32_t highlightsLimit = values.integer(F::HighlightsLimit);
    const std::int32_t midtonesLimitA = values.integer(F::MidtonesLimitA);
    const std::int32_t midtonesLimitB = values.integer(F::MidtonesLimitB);
    const std::int32_t shadowsLimit = values.integer(F::ShadowsLimit);
    const std::int32_t fuzziness = values.integer(F::Fuzziness);
    const std::int32_t fuzz = clamped(fuzziness, 0, 100);
    return playColorRange(dialog, node, [&](DescriptorWriter& w) {
        switch (range) {
        case 1: {
            const std::int32_t a = clamped(midtonesLimitA, 0, 255);
            const std::int32_t b = clamped(midtonesLimitB, 0, 255);
            w.putEnumerated(kKeyColors, kEnumTypeColors, fourCharCode("Mdtn"));
            w.putInteger("midtonesFuzziness", fuzz);
            w.putInteger("midtonesUpperLimit", std::max(a, b));
            w.putInteger("midtonesLowerLimit", std::min(a, b));
            break;
        }
        case 2:
            w.putEnumerated(kKeyColors, kEnumTypeColors, fourCharCode("Shdw"));
            w.putInteger("shadowsFuzziness", fuzz);
            w.putInteger("shadowsUpperLimit", clamped(shadowsLimit, 0, 255));
            break;
        default:
            w.putEnumerated(kKeyColors, kEnumTypeColors, fourCharCode("Hghl"));
            w.putInteger("highlightsFuzziness", fuzz);
            w.putInteger("highlightsLowerLimit", clamped(highlightsLimit, 0, 255));
            break;
        }
    });
}

const OptionTable& ColorRangeSkinTonesOptions::table()
{
    static const OptionTable fields = {
        {booleanInput(DetectFaces, "Detect Faces", "det_face").byDefault(false), "UseFacesKey"},
        {integerInput(Fuzziness, "Fuzziness:", "fuzz").byDefault(0).range(0, 200), kKeyFuzziness},
    };
    return fields;
}

OSErr PsSelectColorRangeSkinTones(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ColorRangeSkinTonesOptions;
    const std::int32_t fuzziness = values.integer(F::Fuzziness);
    return playColorRange(dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyColors, kEnumTypeColors, "skinTone");
        w.putInteger(kKeyFuzziness, clamped(fuzziness, 0, 200));
        values.putField(w, F::DetectFaces);
    });
}

OSErr PsSelectColorRangeOutOfGamut(bool dialog, NodeInterface* node)
{
    return playColorRange(dialog, node, [](DescriptorWriter& w) {
        w.putEnumerated(kKeyColors, kEnumTypeColors, fourCharCode("OtOf"));
    });
}

const OptionTable& FocusAreaOptions::table()
{
    static const OptionTable fields = {
        {decimalInput(InFocusRange, "In-Focus Range:", "range")
             .byDefault(0.0)
             .range(0.0, 7.5)
             .step(0.01)
             .specialValueText("Auto")},
        {decimalInput(NoiseLevel, "Image Noise Level:", "level")
             .byDefault(0.002)
             .range(0.002, 0.1)
             .step(0.001)
             .specialValueText("Auto")},
        {listInput(Output, "Output To:", "output")
             .options({"Selection", "Layer Mask", "New Layer", "New Layre with Layer Mask", "New Document",
                       "New Document with Layer Mask"})},
        {booleanInput(SoftenEdge, "Soften Edge", "soft_edge").byDefault(true), "focusMaskUseSoftMask"},
    };
    return fields;
}

OSErr PsSelectFocusArea(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = FocusAreaOptions;
    const double inFocusRange = values.decimal(F::InFocusRange);
    const double noiseLevel = values.decimal(F::NoiseLevel);
    return PlayWritten<BuilderGuard::Whole>(kIdFocusMask, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        if (inFocusRange <= 0.0)
            w.putBoolean("focusMaskUseAutoInFocusRadius", true);
        else
            w.putFloat("focusMaskInFocusRadius", std::min(inFocusRange, 7.5));
        if (noiseLevel <= 0.002)
            w.putBoolean("focusMaskUseAutoImageNoiseLevel", true);
        else
            w.putFloat("focusMaskImageNoiseLevel", std::clamp(noiseLevel, 0.002, 0.1));
        w.putFloat("focusMaskBinarySegLambda", 500.0);
        w.putBoolean("focusMaskUseAutoBinarySegSigma", true);
        w.putFloat("focusMaskPowerLaw", 1.0);
        values.putField(w, F::SoftenEdge);
        w.putEnumerated(kIdFocusMaskOutput, kIdFocusMaskOutput, focusOutputOf(values.integer(F::Output)));
    });
}
