#include "photoshop/adjustments/ImageAdjustments.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

PIDialogPlayOptions dialogOption(std::int32_t dialog)
{
    return dialog != 0 ? kDialogDisplay : kDialogSilent;
}

// The one body of the option builders: the options' clamps, then their keys.
OSErr applyOptions(DescriptorKey event, BaseAdjustmentOptions& options, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, adjustmentDialogOption(options.showDialog), node,
                                            [&](DescriptorWriter& w) {
        options.normalize();
        options.writeAdjustment(w);
    });
}

// The one body of the preset builders. The alias is made first and checked:
// a path that gives none is reported, and no command goes with a null alias.
OSErr applyPreset(DescriptorEventID event, std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putEnumerated("presetKind", "presetKindType", "presetKindUserDefined");
        w.putCheckedAlias(kKeyUsing, path);
    });
}

} // namespace

OSErr PsApplyLevels(LevelsAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventLevels, options, node);
}

OSErr PsApplyHueSaturation(HueSaturationAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventHueSaturation, options, node);
}

OSErr PsApplyColorBalance(ColorBalanceAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventColorBalance, options, node);
}

OSErr PsApplyBlackAndWhite(BlackAndWhiteAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventBlackAndWhite, options, node);
}

OSErr PsApplyPhotoFilter(PhotoFilterAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kIdPhotoFilter, options, node);
}

OSErr PsApplyChannelMixer(ChannelMixerAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventChannelMixer, options, node);
}

OSErr PsApplyGradientMap(GradientMapAdjustmentOptions& options, NodeInterface* node)
{
    return applyOptions(kEventGradientMap, options, node);
}

OSErr PsApplyLevelsPreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventLevels, dialog, path, node);
}

OSErr PsApplyCurvesPreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventCurves, dialog, path, node);
}

OSErr PsApplyHueSaturationPreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventHueSaturation, dialog, path, node);
}

OSErr PsApplyBlackAndWhitePreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventBlackAndWhite, dialog, path, node);
}

OSErr PsApplyChannelMixerPreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventChannelMixer, dialog, path, node);
}

OSErr PsApplySelectiveColorPreset(std::int32_t dialog, const std::string& path, NodeInterface* node)
{
    return applyPreset(kEventSelectiveColor, dialog, path, node);
}

OSErr PsApplyBrightnessContrast(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventBrightnessContrast, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) { values.putAll(w); });
}

OSErr PsApplyPosterize(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPosterize, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) { values.putAll(w); });
}

OSErr PsApplyThreshold(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventThreshold, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) { values.putAll(w); });
}

namespace {

DecimalInput tonePercentInput(int index, const char* caption, const char* key, double value, double maximum,
                          double step)
{
    return decimalInput(index, caption, key).byDefault(value).range(0.0, maximum).step(step).units(" %");
}

IntegerInput shadowsRadiusInput(int index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).byDefault(30).range(0, 2500).units(" px");
}

} // namespace

const OptionTable& ShadowsHighlightsAdjustment::table()
{
    static const OptionTable fields = {
        {tonePercentInput(ShadowsAmount, "[Shadows] Amount:", "sh_amount", 35.0, 100.0, 1.0)},
        {tonePercentInput(ShadowsTone, "[Shadows] Tone:", "sh_tone", 50.0, 100.0, 1.0)},
        {shadowsRadiusInput(ShadowsRadius, "[Shadows] Radius:", "sh_radius"), kKeyRadius},
        {tonePercentInput(HighlightsAmount, "[Highlights] Amount:", "high_amount", 0.0, 100.0, 1.0)},
        {tonePercentInput(HighlightsTone, "[Highlights] Tone:", "high_tone", 50.0, 100.0, 1.0)},
        {shadowsRadiusInput(HighlightsRadius, "[Highlights] Radius:", "high_radius"), kKeyRadius},
        {integerInput(ColorCorrection, "[Adjustments] Color:", "color").byDefault(20).range(-100, 100),
         kKeyColorCorrection},
        {integerInput(MidtoneContrast, "[Adjustments] Midtone:", "midtone").range(-100, 100), kKeyContrast},
        {tonePercentInput(BlackClip, "[Adjustments] Black Clip:", "black_clip", 0.01, 50.0, 0.1), kKeyBlackClip},
        {tonePercentInput(WhiteClip, "[Adjustments] White Clip:", "white_clip", 0.01, 50.0, 0.1), kKeyWhiteClip},
    };
    return fields;
}

OSErr PsApplyShadowsHighlights(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ShadowsHighlightsAdjustment;
    const auto putTones = [&](DescriptorWriter& w, DescriptorKey key, int amount, int tone, int radius) {
        w.putObject(key, "adaptCorrectTones", [&](DescriptorWriter& tones) {
            tones.putUnitFloat(kKeyAmount, kUnitPercent, values.decimal(amount));
            tones.putUnitFloat(kKeyWidth, kUnitPercent, values.decimal(tone));
            values.putField(tones, radius);
        });
    };
    return PlayWritten<BuilderGuard::Whole>(kIdAdaptCorrect, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putTones(w, kKeyShadowsMode, F::ShadowsAmount, F::ShadowsTone, F::ShadowsRadius);
        putTones(w, kKeyHighlightsMode, F::HighlightsAmount, F::HighlightsTone, F::HighlightsRadius);
        values.putFields(w, {F::ColorCorrection, F::MidtoneContrast, F::BlackClip, F::WhiteClip});
    });
}

const OptionTable& MatchColorAdjustment::table()
{
    const auto idInput = [](int index, const char* caption, const char* key) {
        return integerInput(index, caption, key).byDefault(-1).range(-1, 2147483647);
    };
    static const OptionTable fields = {
        {booleanInput(IgnoreSelection, "Ignore Selection", "ignore_sel")},
        {integerInput(Luminance, "Luminance:", "lum").byDefault(100).range(1, 200), kKeyLightness},
        {integerInput(ColorIntensity, "Color Intensity:", "color_int").byDefault(100).range(1, 200),
         kKeyColorIntensity},
        {integerInput(Fade, "Fade:", "fade").range(0, 100), kKeyFade},
        {booleanInput(Neutralize, "Neutralize", "neutralize"), "neutralizeColor"},
        {booleanInput(SelectionInSource, "Use Selection in Source", "sel_in_source").byDefault(true),
         "selectedSourceAreas"},
        {booleanInput(SelectionInTarget, "Use Selection in Target", "sel_in_target").byDefault(true),
         kKeySelectedArea},
        {idInput(SourceDocument, "Source Docuemnt ID:", "doc_id")
             .specialValueText("Current Document")
             .tooltip("Source document's ID. -1 corresponds to the current document's ID.")},
        {idInput(SourceLayer, "Source Layer ID:", "layer_id")
             .specialValueText("Current Layer")
             .tooltip("Source layer's ID within source document. -1 corresponds to the currently "
                      "selected layer's ID.")},
    };
    return fields;
}

OSErr PsApplyMatchColor(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    using F = MatchColorAdjustment;
    const std::int32_t document = values.integer(F::SourceDocument);
    const std::int32_t layer = values.integer(F::SourceLayer);
    return PlayWritten<BuilderGuard::Whole>(kIdMatchColor, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        if (!values.boolean(F::IgnoreSelection))
            w.putBoolean(kKeySelection, true);
        values.putFields(w, {F::Luminance, F::ColorIntensity, F::Fade, F::Neutralize, F::SelectionInSource,
                             F::SelectionInTarget});
        if (document == -1 || layer == -1) {
            w.putBoolean("noReference", true);
        } else {
            w.putReference(kKeySource, [&](Auto_PIActionReference& r) {
                if (OSErr e = r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(layer)))
                    return e;
                return r.putIdentifier(kClassDocument, static_cast<std::uint32_t>(document));
            });
        }
    });
}

const OptionTable& ReplaceColorAdjustment::table()
{
    static const OptionTable fields = {
        {colorInput(RangeColor, "Color:", "color").byDefault(Color(255, 255, 255))},
        {integerInput(Fuzziness, "Fuzziness:", "fuzziness").range(0, 200), kKeyFuzziness},
        {integerInput(Hue, "Hue:", "hue").range(-180, 180), kKeyHue},
        {integerInput(Saturation, "Saturation:", "sat").range(-100, 100), kKeySaturation},
        {integerInput(Lightness, "Lightness:", "light").range(-100, 100), kKeyLightness},
    };
    return fields;
}

OSErr PsApplyReplaceColor(std::int32_t dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ReplaceColorAdjustment;
    const Color& color = values.color(F::RangeColor);
    const std::int32_t red = color.red(), green = color.green(), blue = color.blue();
    const auto putColor = [&](DescriptorWriter& rgb) {
        rgb.putInteger(kKeyRed, red).putInteger(kKeyGreen, green).putInteger(kKeyBlue, blue);
    };
    return PlayWritten<BuilderGuard::Whole>(kEventReplaceColor, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) {
        w.putObject(kKeyMinimum, kClassRgbColor, putColor);
        w.putObject(kKeyMaximum, kClassRgbColor, putColor);
        values.putFields(w, {F::Fuzziness, F::Hue, F::Saturation, F::Lightness});
        w.putInteger("colorModel", 0);
    });
}

OSErr PsApplyAutoTone(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventLevels, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putBoolean(kKeyAutoTone, true); });
}

OSErr PsApplyAutoContrast(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventLevels, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putBoolean(kKeyAutoContrast, true); });
}

OSErr PsApplyAutoColor(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventLevels, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putBoolean("autoBlackWhite", true);
        w.putBoolean("autoNeutrals", true);
    });
}
