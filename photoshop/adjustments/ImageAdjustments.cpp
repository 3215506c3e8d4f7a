#include "photoshop/adjustments/ImageAdjustments.h"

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

OSErr PsApplyBrightnessContrast(std::int32_t dialog, std::int32_t brightness, std::int32_t contrast,
                                bool useLegacy, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventBrightnessContrast, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) {
        w.putInteger(kKeyBrightness, brightness);
        w.putInteger(kKeyContrast, contrast);
        w.putBoolean("useLegacy", useLegacy);
    });
}

OSErr PsApplyPosterize(std::int32_t dialog, std::int32_t levels, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPosterize, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) { w.putInteger(kKeyLevels, levels); });
}

OSErr PsApplyThreshold(std::int32_t dialog, std::int32_t level, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventThreshold, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) { w.putInteger(kKeyLevel, level); });
}

OSErr PsApplyShadowsHighlights(std::int32_t dialog, double shadowsAmount, double shadowsTone,
                               std::int32_t shadowsRadius, double highlightsAmount, double highlightsTone,
                               std::int32_t highlightsRadius, std::int32_t colorCorrection,
                               std::int32_t midtoneContrast, double blackClip, double whiteClip,
                               NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAdaptCorrect, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putObject(kKeyShadowsMode, "adaptCorrectTones", [&](DescriptorWriter& tones) {
            tones.putUnitFloat(kKeyAmount, kUnitPercent, shadowsAmount);
            tones.putUnitFloat(kKeyWidth, kUnitPercent, shadowsTone);
            tones.putInteger(kKeyRadius, shadowsRadius);
        });
        w.putObject(kKeyHighlightsMode, "adaptCorrectTones", [&](DescriptorWriter& tones) {
            tones.putUnitFloat(kKeyAmount, kUnitPercent, highlightsAmount);
            tones.putUnitFloat(kKeyWidth, kUnitPercent, highlightsTone);
            tones.putInteger(kKeyRadius, highlightsRadius);
        });
        w.putInteger(kKeyColorCorrection, colorCorrection);
        w.putInteger(kKeyContrast, midtoneContrast);
        w.putFloat(kKeyBlackClip, blackClip);
        w.putFloat(kKeyWhiteClip, whiteClip);
    });
}

OSErr PsApplyMatchColor(std::int32_t dialog, bool ignoreSelection, std::int32_t luminance,
                        std::int32_t colorIntensity, std::int32_t fade, bool neutralize,
                        bool useSelectionInSource, bool useSelectionInTarget, std::int32_t sourceDocumentId,
                        std::int32_t sourceLayerId, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdMatchColor, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        if (!ignoreSelection)
            w.putBoolean(kKeySelection, true);
        w.putInteger(kKeyLightness, luminance);
        w.putInteger(kKeyColorIntensity, colorIntensity);
        w.putInteger(kKeyFade, fade);
        w.putBoolean("neutralizeColor", neutralize);
        w.putBoolean("selectedSourceAreas", useSelectionInSource);
        w.putBoolean(kKeySelectedArea, useSelectionInTarget);
        if (sourceDocumentId == -1 || sourceLayerId == -1) {
            w.putBoolean("noReference", true);
        } else {
            w.putReference(kKeySource, [&](Auto_PIActionReference& r) {
                if (OSErr e = r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(sourceLayerId)))
                    return e;
                return r.putIdentifier(kClassDocument, static_cast<std::uint32_t>(sourceDocumentId));
            });
        }
    });
}

OSErr PsApplyReplaceColor(std::int32_t dialog, const Color& color, std::int32_t fuzziness, std::int32_t hue,
                          std::int32_t saturation, std::int32_t lightness, NodeInterface* node)
{
    const std::int32_t red = color.red(), green = color.green(), blue = color.blue();
    const auto putColor = [&](DescriptorWriter& rgb) {
        rgb.putInteger(kKeyRed, red).putInteger(kKeyGreen, green).putInteger(kKeyBlue, blue);
    };
    return PlayWritten<BuilderGuard::Whole>(kEventReplaceColor, dialogOption(dialog), node,
                                            [&](DescriptorWriter& w) {
        w.putObject(kKeyMinimum, kClassRgbColor, putColor);
        w.putObject(kKeyMaximum, kClassRgbColor, putColor);
        w.putInteger(kKeyFuzziness, fuzziness);
        w.putInteger(kKeyHue, hue);
        w.putInteger(kKeySaturation, saturation);
        w.putInteger(kKeyLightness, lightness);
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
