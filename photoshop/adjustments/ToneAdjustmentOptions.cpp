#include "photoshop/adjustments/ToneAdjustmentOptions.h"

#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/ListWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Levels = LevelsAdjustmentOptions;

const DescriptorEnumID kLevelsChannelCodes[Levels::kChannels] = {kEnumCompositeChannel, kEnumRedChannel,
                                                                 kEnumGreenChannel, kEnumBlueChannel};

// One 'LvlA' entry of the 'Adjs' list: the channel, then its input range,
// gamma and output range, each where the flags ask for it.
void putLevelsEntry(ListWriter& list, const Levels& o, int channel, bool inputs, bool gamma, bool outputs)
{
    list.putObject(kClassLevelsChannel, [&](DescriptorWriter& entry) {
        entry.putReference(kKeyChannel, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kClassChannel, kEnumTypeChannel, kLevelsChannelCodes[channel]);
        });
        const auto level = [&](Levels::ChannelField f) { return o.integer(Levels::field(channel, f)); };
        if (inputs)
            putWrittenList(entry, kKeyInput, [&](ListWriter& range) {
                range.putInteger(level(Levels::InputBlack)).putInteger(level(Levels::InputWhite));
            });
        if (gamma)
            entry.putFloat(kKeyGamma, o.decimal(Levels::field(channel, Levels::Gamma)));
        if (outputs)
            putWrittenList(entry, kKeyOutput, [&](ListWriter& range) {
                range.putInteger(level(Levels::OutputBlack)).putInteger(level(Levels::OutputWhite));
            });
    });
}

} // namespace

const OptionTable& BrightnessContrastAdjustmentOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Brightness, "Brightness:", "brightness").range(-100, 100), kKeyBrightness},
        {integerInput(Contrast, "Contrast:", "contrast").range(-100, 100), kKeyContrast},
        {booleanInput(UseLegacy, "Use Legacy:", "use_legacy"), "useLegacy"},
    };
    return fields;
}

// RGB (the composite), Red, Green and Blue, five fields each.
const OptionTable& LevelsAdjustmentOptions::table()
{
    static const OptionTable fields = [] {
        const char* channels[][2] = {{"rgb_", "[RGB] "}, {"r_", "[Red] "}, {"g_", "[Green] "}, {"b_", "[Blue] "}};
        OptionTable t;
        for (int c = 0; c < kChannels; ++c) {
            const std::string key = channels[c][0];
            const std::string word = channels[c][1];
            t.emplace_back(integerInput(field(c, InputBlack), word + "Shadow Input:", key + "sh_in").range(0, 255));
            t.emplace_back(decimalInput(field(c, Gamma), word + "Midtone Input:", key + "mid_in")
                            .byDefault(1.0)
                            .range(0.01, 9.99)
                            .step(1.0));
            t.emplace_back(integerInput(field(c, InputWhite), word + "Highlight Input:", key + "high_in")
                            .byDefault(255)
                            .range(0, 255));
            t.emplace_back(integerInput(field(c, OutputBlack), word + "Shadow Output:", key + "sh_out").range(0, 255));
            t.emplace_back(integerInput(field(c, OutputWhite), word + "Highlight Output:", key + "high_out")
                            .byDefault(255)
                            .range(0, 255));
        }
        return t;
    }();
    return fields;
}

const OptionTable& ExposureAdjustmentOptions::table()
{
    static const OptionTable fields = {
        {decimalInput(Exposure, "Exposure:", "exposure").range(-20.0, 20.0).step(0.01), kKeyExposure},
        {decimalInput(Offset, "Offset:", "offset").range(-0.5, 0.5).step(0.01), kKeyOffset},
        {decimalInput(GammaCorrection, "Gamma Correction:", "gamma").byDefault(1.0).range(0.01, 9.99).step(0.01),
         "gammaCorrection"},
    };
    return fields;
}

const OptionTable& VibranceAdjustmentOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Vibrance, "Vibrance:", "vibrance").range(-100, 100), "vibrance"},
        {integerInput(Saturation, "Saturation:", "saturation").range(-100, 100), kKeySaturation},
    };
    return fields;
}

const OptionTable& PosterizeAdjustmentOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Levels, "Levels:", "levels").byDefault(4).range(2, 255), kKeyLevels},
    };
    return fields;
}

const OptionTable& ThresholdAdjustmentOptions::table()
{
    static const OptionTable fields = {
        {integerInput(Level, "Level:", "level").byDefault(128).range(1, 255), kKeyLevel},
    };
    return fields;
}

const OptionTable& InvertAdjustmentOptions::table()
{
    static const OptionTable fields;
    return fields;
}

void BrightnessContrastAdjustmentOptions::normalize()
{
    clampToRanges();
}

void BrightnessContrastAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassBrightnessContrast,
                   [&](DescriptorWriter& w) { putFields(w, {UseLegacy, Brightness, Contrast}); });
}

void BrightnessContrastAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassBrightnessContrast, [&](DescriptorWriter& w) { putAll(w, true); });
}

void LevelsAdjustmentOptions::normalize()
{
    for (int c = 0; c < kChannels; ++c) {
        if (integer(field(c, InputBlack)) > integer(field(c, InputWhite)))
            swapFields(field(c, InputBlack), field(c, InputWhite));
        if (integer(field(c, OutputBlack)) > integer(field(c, OutputWhite)))
            swapFields(field(c, OutputBlack), field(c, OutputWhite));
    }
    clampToRanges();
}

void LevelsAdjustmentOptions::writeFlagged(DescriptorWriter& w) const
{
    putCustomPresetKind(w);
    putWrittenList(w, kKeyAdjustments, [&](ListWriter& list) {
        for (int c = 0; c < kChannels; ++c) {
            const auto set = [&](ChannelField f) { return isSet(field(c, f)); };
            if (anySet(field(c, InputBlack), kChannelFields))
                putLevelsEntry(list, *this, c, set(InputBlack) || set(InputWhite), set(Gamma),
                               set(OutputBlack) || set(OutputWhite));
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
            for (int c = 0; c < kChannels; ++c)
                putLevelsEntry(list, *this, c, true, true, true);
        });
    });
}

void LevelsAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassLevels, [&](DescriptorWriter& w) { writeFlagged(w); });
}

void ExposureAdjustmentOptions::normalize()
{
    clampToRanges();
}

void ExposureAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassExposure, [&](DescriptorWriter& w) { putAll(w); });
}

void ExposureAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassExposure, [&](DescriptorWriter& w) { putAll(w, true); });
}

void VibranceAdjustmentOptions::normalize()
{
    clampToRanges();
}

void VibranceAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, "vibrance", [&](DescriptorWriter& w) { putAll(w); });
}

void VibranceAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, "vibrance", [&](DescriptorWriter& w) { putAll(w, true); });
}

void PosterizeAdjustmentOptions::normalize()
{
    clampToRanges();
}

void PosterizeAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassPosterize, [&](DescriptorWriter& w) { putAll(w); });
}

void PosterizeAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassPosterize, [&](DescriptorWriter& w) { putAll(w, true); });
}

void ThresholdAdjustmentOptions::normalize()
{
    clampToRanges();
}

void ThresholdAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassThreshold, [&](DescriptorWriter& w) { putAll(w); });
}

void ThresholdAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassThreshold, [&](DescriptorWriter& w) { putAll(w, true); });
}

void InvertAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putClass(kKeyType, kClassInvert);
}
