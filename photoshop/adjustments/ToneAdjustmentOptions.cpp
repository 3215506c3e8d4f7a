#include "photoshop/adjustments/ToneAdjustmentOptions.h"

#include <algorithm>
#include <utility>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/ListWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Whether a value goes into the write: every value, or the flagged ones.
// The two brightness/contrast-like integers of Brightness/Contrast and Vibrance.
void clampPercentPair(std::int32_t& a, std::int32_t& b)
{
    a = std::clamp(a, -100, 100);
    b = std::clamp(b, -100, 100);
}

const DescriptorEnumID kLevelsChannelCodes[LevelsAdjustmentOptions::kChannels] = {
    kEnumCompositeChannel, kEnumRedChannel, kEnumGreenChannel, kEnumBlueChannel};

// One 'LvlA' entry of the 'Adjs' list: the channel, then its input range,
// gamma and output range, each where the flags ask for it.
void putLevelsEntry(ListWriter& list, DescriptorEnumID channel, const LevelsChannel& c, bool inputs, bool gamma,
                    bool outputs)
{
    list.putObject(kClassLevelsChannel, [&](DescriptorWriter& entry) {
        entry.putReference(kKeyChannel, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kClassChannel, kEnumTypeChannel, channel);
        });
        if (inputs)
            putWrittenList(entry, kKeyInput,
                           [&](ListWriter& range) { range.putInteger(c.inputBlack).putInteger(c.inputWhite); });
        if (gamma)
            entry.putFloat(kKeyGamma, c.gamma);
        if (outputs)
            putWrittenList(entry, kKeyOutput,
                           [&](ListWriter& range) { range.putInteger(c.outputBlack).putInteger(c.outputWhite); });
    });
}

} // namespace

void BrightnessContrastAdjustmentOptions::normalize()
{
    clampPercentPair(brightness, contrast);
}

void BrightnessContrastAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassBrightnessContrast, [&](DescriptorWriter& w) {
        w.putBoolean("useLegacy", useLegacy);
        w.putInteger(kKeyBrightness, brightness);
        w.putInteger(kKeyContrast, contrast);
    });
}

void BrightnessContrastAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassBrightnessContrast, [&](DescriptorWriter& w) {
        if (brightnessSet)
            w.putInteger(kKeyBrightness, brightness);
        if (contrastSet)
            w.putInteger(kKeyContrast, contrast);
        if (useLegacySet)
            w.putBoolean("useLegacy", useLegacy);
    });
}

void LevelsAdjustmentOptions::normalize()
{
    for (int i = 0; i < kChannels; ++i) {
        LevelsChannel& c = channels[i];
        LevelsChannelFlags& f = flags[i];
        if (c.inputBlack > c.inputWhite) {
            std::swap(c.inputBlack, c.inputWhite);
            std::swap(f.inputBlackSet, f.inputWhiteSet);
        }
        if (c.outputBlack > c.outputWhite) {
            std::swap(c.outputBlack, c.outputWhite);
            std::swap(f.outputBlackSet, f.outputWhiteSet);
        }
        for (std::int32_t* level : {&c.inputBlack, &c.inputWhite, &c.outputBlack, &c.outputWhite})
            *level = std::clamp(*level, 0, 255);
        c.gamma = std::clamp(c.gamma, 0.01, 9.99);
    }
}

void LevelsAdjustmentOptions::writeFlagged(DescriptorWriter& w) const
{
    putCustomPresetKind(w);
    putWrittenList(w, kKeyAdjustments, [&](ListWriter& list) {
        for (int i = 0; i < kChannels; ++i) {
            const LevelsChannelFlags& f = flags[i];
            if (f.any())
                putLevelsEntry(list, kLevelsChannelCodes[i], channels[i], f.inputBlackSet || f.inputWhiteSet,
                               f.gammaSet, f.outputBlackSet || f.outputWhiteSet);
        }
    });
}

void LevelsAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    writeFlagged(event);
}

void LevelsAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassLevels, [&](DescriptorWriter& w) {
        putWrittenList(w, kKeyAdjustments, [&](ListWriter& list) {
            for (int i = 0; i < kChannels; ++i)
                putLevelsEntry(list, kLevelsChannelCodes[i], channels[i], true, true, true);
        });
    });
}

void LevelsAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassLevels, [&](DescriptorWriter& w) { writeFlagged(w); });
}

void ExposureAdjustmentOptions::normalize()
{
    exposure = std::clamp(exposure, -20.0, 20.0);
    offset = std::clamp(offset, -0.5, 0.5);
    gammaCorrection = std::clamp(gammaCorrection, 0.01, 9.99);
}

void ExposureAdjustmentOptions::writeValues(DescriptorWriter& w, bool flaggedOnly) const
{
    if (writesValue(flaggedOnly, exposureSet))
        w.putFloat(kKeyExposure, exposure);
    if (writesValue(flaggedOnly, offsetSet))
        w.putFloat(kKeyOffset, offset);
    if (writesValue(flaggedOnly, gammaCorrectionSet))
        w.putFloat("gammaCorrection", gammaCorrection);
}

void ExposureAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassExposure, [&](DescriptorWriter& w) { writeValues(w, false); });
}

void ExposureAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassExposure, [&](DescriptorWriter& w) { writeValues(w, true); });
}

void VibranceAdjustmentOptions::normalize()
{
    clampPercentPair(vibrance, saturation);
}

void VibranceAdjustmentOptions::writeValues(DescriptorWriter& w, bool flaggedOnly) const
{
    if (writesValue(flaggedOnly, vibranceSet))
        w.putInteger("vibrance", vibrance);
    if (writesValue(flaggedOnly, saturationSet))
        w.putInteger(kKeySaturation, saturation);
}

void VibranceAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, "vibrance", [&](DescriptorWriter& w) { writeValues(w, false); });
}

void VibranceAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, "vibrance", [&](DescriptorWriter& w) { writeValues(w, true); });
}

void PosterizeAdjustmentOptions::normalize()
{
    levels = std::clamp(levels, 2, 255);
}

void PosterizeAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassPosterize, [&](DescriptorWriter& w) { w.putInteger(kKeyLevels, levels); });
}

void PosterizeAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassPosterize, [&](DescriptorWriter& w) {
        if (levelsSet)
            w.putInteger(kKeyLevels, levels);
    });
}

void ThresholdAdjustmentOptions::normalize()
{
    level = std::clamp(level, 1, 255);
}

void ThresholdAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassThreshold, [&](DescriptorWriter& w) { w.putInteger(kKeyLevel, level); });
}

void ThresholdAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassThreshold, [&](DescriptorWriter& w) {
        if (levelSet)
            w.putInteger(kKeyLevel, level);
    });
}

void InvertAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putClass(kKeyType, kClassInvert);
}
