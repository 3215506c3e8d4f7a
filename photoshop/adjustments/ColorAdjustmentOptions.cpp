#include "photoshop/adjustments/ColorAdjustmentOptions.h"

#include <algorithm>
#include <iterator>

#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/ListWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

void clampEach(std::initializer_list<std::int32_t*> values, std::int32_t lowest, std::int32_t highest)
{
    for (std::int32_t* v : values)
        *v = std::clamp(*v, lowest, highest);
}

// The 'Hst2' entry of the 'Adjs' list, with the values the flags ask for.
void putHueSaturationEntry(DescriptorWriter& w, const HueSaturationAdjustmentOptions& o, bool flaggedOnly)
{
    putWrittenList(w, kKeyAdjustments, [&](ListWriter& list) {
        list.putObject(kClassHueSaturationEntry, [&](DescriptorWriter& entry) {
            if (writesValue(flaggedOnly, o.hueSet))
                entry.putInteger(kKeyHue, o.hue);
            if (writesValue(flaggedOnly, o.saturationSet))
                entry.putInteger(kKeySaturation, o.saturation);
            if (writesValue(flaggedOnly, o.lightnessSet))
                entry.putInteger(kKeyLightness, o.lightness);
        });
    });
}

void putRange(DescriptorWriter& w, DescriptorKeyID key, const ColorBalanceRange& range)
{
    putWrittenList(w, key, [&](ListWriter& list) {
        list.putInteger(range.cyanRed).putInteger(range.magentaGreen).putInteger(range.yellowBlue);
    });
}

void putRanges(DescriptorWriter& w, const ColorBalanceAdjustmentOptions& o)
{
    putRange(w, kKeyShadows, o.shadows);
    putRange(w, kKeyMidtones, o.midtones);
    putRange(w, kKeyHighlights, o.highlights);
    w.putBoolean(kKeyPreserveLuminosity, o.preserveLuminosity);
}

struct FilterColor
{
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
};

// The preset filters 1..20, in the order of the nodes' "Filter:" list.
const FilterColor kFilterColors[] = {
    {236, 138, 0},  {250, 150, 0},  {235, 177, 19}, {0, 109, 255},  {0, 93, 255},
    {0, 181, 255},  {234, 26, 26},  {243, 132, 23}, {249, 227, 28}, {25, 201, 25},
    {29, 203, 234}, {29, 53, 234},  {155, 29, 234}, {227, 24, 227}, {172, 122, 51},
    {255, 0, 0},    {0, 34, 205},   {0, 141, 0},    {255, 213, 0},  {0, 194, 177},
};

void putMixer(DescriptorWriter& w, DescriptorKeyID key, const MixerChannel& c, const MixerChannelFlags* flags)
{
    w.putObject(key, kClassChannelMix, [&](DescriptorWriter& mix) {
        if (!flags || flags->redSet)
            mix.putUnitFloat(kKeyRed, kUnitPercent, c.red);
        if (!flags || flags->greenSet)
            mix.putUnitFloat(kKeyGreen, kUnitPercent, c.green);
        if (!flags || flags->blueSet)
            mix.putUnitFloat(kKeyBlue, kUnitPercent, c.blue);
        if (!flags || flags->constantSet)
            mix.putUnitFloat(kKeyConstant, kUnitPercent, c.constant);
    });
}

void putMixers(DescriptorWriter& w, const ChannelMixerAdjustmentOptions& o)
{
    w.putBoolean(kKeyMonochrome, o.monochrome);
    if (o.monochrome) {
        putMixer(w, kKeyGray, o.gray, nullptr);
        return;
    }
    putMixer(w, kKeyRed, o.red, nullptr);
    putMixer(w, kKeyGreen, o.green, nullptr);
    putMixer(w, kKeyBlue, o.blue, nullptr);
}

DescriptorEnumID interpolationOf(std::int32_t method)
{
    if (method == 1)
        return kEnumLinearInterpolation;
    if (method == 2)
        return kEnumClassicInterpolation;
    return kEnumPerceptualInterpolation;
}

} // namespace

void HueSaturationAdjustmentOptions::normalize()
{
    if (colorize) {
        hue = std::clamp(hue, 0, 360);
        saturation = std::clamp(saturation, 0, 100);
    } else {
        hue = std::clamp(hue, -180, 180);
        saturation = std::clamp(saturation, -100, 100);
    }
    lightness = std::clamp(lightness, -100, 100);
}

void HueSaturationAdjustmentOptions::writeAll(DescriptorWriter& w) const
{
    putCustomPresetKind(w);
    w.putBoolean(kKeyColorize, colorize);
    putHueSaturationEntry(w, *this, false);
}

void HueSaturationAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    writeAll(event);
}

void HueSaturationAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassHueSaturation, [&](DescriptorWriter& w) { writeAll(w); });
}

void HueSaturationAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassHueSaturation, [&](DescriptorWriter& w) {
        if (colorizeSet)
            w.putBoolean(kKeyColorize, colorize);
        putHueSaturationEntry(w, *this, true);
    });
}

void ColorBalanceAdjustmentOptions::normalize()
{
    for (ColorBalanceRange* r : {&shadows, &midtones, &highlights})
        clampEach({&r->cyanRed, &r->magentaGreen, &r->yellowBlue}, -100, 100);
}

void ColorBalanceAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    putRanges(event, *this);
}

void ColorBalanceAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassColorBalance, [&](DescriptorWriter& w) { putRanges(w, *this); });
}

void ColorBalanceAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassColorBalance, [&](DescriptorWriter& w) {
        if (shadowsSet.any())
            putRange(w, kKeyShadows, shadows);
        if (midtonesSet.any())
            putRange(w, kKeyMidtones, midtones);
        if (highlightsSet.any())
            putRange(w, kKeyHighlights, highlights);
        if (preserveLuminositySet)
            w.putBoolean(kKeyPreserveLuminosity, preserveLuminosity);
    });
}

void BlackAndWhiteAdjustmentOptions::normalize()
{
    clampEach({&reds, &yellows, &greens, &cyans, &blues, &magentas}, -200, 300);
}

void BlackAndWhiteAdjustmentOptions::writeValues(DescriptorWriter& w, bool flaggedOnly) const
{
    if (writesValue(flaggedOnly, redsSet))
        w.putInteger(kKeyRed, reds);
    if (writesValue(flaggedOnly, yellowsSet))
        w.putInteger(kKeyYellows, yellows);
    if (writesValue(flaggedOnly, greensSet))
        w.putInteger(kKeyGreen, greens);
    if (writesValue(flaggedOnly, cyansSet))
        w.putInteger(kKeyCyan, cyans);
    if (writesValue(flaggedOnly, bluesSet))
        w.putInteger(kKeyBlue, blues);
    if (writesValue(flaggedOnly, magentasSet))
        w.putInteger(kKeyMagenta, magentas);
    if (writesValue(flaggedOnly, useTintSet))
        w.putBoolean("useTint", useTint);
    if (writesValue(flaggedOnly, tintColorSet))
        w.putRgbColor("tintColor", tintColor);
}

void BlackAndWhiteAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    putCustomPresetKind(event);
    writeValues(event, false);
}

void BlackAndWhiteAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassBlackAndWhite, [&](DescriptorWriter& w) { writeValues(w, false); });
}

void BlackAndWhiteAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassBlackAndWhite, [&](DescriptorWriter& w) { writeValues(w, true); });
}

Color PhotoFilterAdjustmentOptions::filterColor() const
{
    if (filterType == 0)
        return Color(customColor.red(), customColor.green(), customColor.blue());
    const std::int32_t count = static_cast<std::int32_t>(std::size(kFilterColors));
    const FilterColor& c = kFilterColors[filterType >= 1 && filterType <= count ? filterType - 1 : 0];
    return Color(c.red, c.green, c.blue);
}

void PhotoFilterAdjustmentOptions::normalize()
{
    density = std::clamp(density, 1, 100);
}

void PhotoFilterAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    event.putRgbColor(kKeyColor, filterColor());
    event.putInteger(kKeyDensity, density);
    event.putBoolean(kKeyPreserveLuminosity, preserveLuminosity);
}

void PhotoFilterAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kIdPhotoFilter, [&](DescriptorWriter& w) { writeAdjustment(w); });
}

void PhotoFilterAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kIdPhotoFilter, [&](DescriptorWriter& w) {
        if (filterTypeSet && filterType != 0)
            w.putRgbColor(kKeyColor, filterColor());
        else if (customColorSet)
            w.putRgbColor(kKeyColor, customColor);
        if (densitySet)
            w.putInteger(kKeyDensity, density);
        if (preserveLuminositySet)
            w.putBoolean(kKeyPreserveLuminosity, preserveLuminosity);
    });
}

void ChannelMixerAdjustmentOptions::normalize()
{
    for (MixerChannel* c : {&gray, &red, &green, &blue})
        clampEach({&c->red, &c->green, &c->blue, &c->constant}, -200, 200);
}

void ChannelMixerAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    putMixers(event, *this);
}

void ChannelMixerAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassChannelMixer, [&](DescriptorWriter& w) { putMixers(w, *this); });
}

void ChannelMixerAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassChannelMixer, [&](DescriptorWriter& w) {
        if (monochromeSet)
            w.putBoolean(kKeyMonochrome, monochrome);
        const struct
        {
            DescriptorKeyID key;
            const MixerChannel& channel;
            const MixerChannelFlags& flags;
        } outputs[] = {{kKeyGray, gray, graySet}, {kKeyRed, red, redSet}, {kKeyGreen, green, greenSet},
                       {kKeyBlue, blue, blueSet}};
        for (const auto& o : outputs)
            if (o.flags.any())
                putMixer(w, o.key, o.channel, &o.flags);
    });
}

void GradientMapAdjustmentOptions::writeValues(DescriptorWriter& w, bool flaggedOnly) const
{
    if (writesValue(flaggedOnly, interpolationMethodSet))
        w.putEnumerated("gradientsInterpolationMethod", "gradientInterpolationMethodType",
                        interpolationOf(interpolationMethod));
    if (writesValue(flaggedOnly, ditherSet))
        w.putBoolean(kKeyDither, dither);
    if (writesValue(flaggedOnly, reverseSet))
        w.putBoolean(kKeyReverse, reverse);
    if (writesValue(flaggedOnly, gradientSet) && w.status() == noErr) {
        Auto_PIActionDescriptor object;
        w.step([&] { return GradientDescriptor::toActionDescriptor(gradient, object, "Custom"); });
        w.putObject(kKeyGradient, kClassGradientPreset, object);
    }
}

void GradientMapAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    writeValues(event, false);
}

void GradientMapAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassGradientMap, [&](DescriptorWriter& w) { writeValues(w, false); });
}

void GradientMapAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassGradientMap, [&](DescriptorWriter& w) { writeValues(w, true); });
}
