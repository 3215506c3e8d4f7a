#pragma once
// The option classes of the colour adjustments: Hue/Saturation, Color
// Balance, Black & White, Photo Filter, Channel Mixer and Gradient Map. Each
// writes its Image > Adjustments keys, its new-layer 'Type' object and its
// flagged 'T   ' object.
#include <cstdint>

#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "photoshop/adjustments/AdjustmentOptions.h"

class HueSaturationAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t hue = 0;        // -180..180, or 0..360 when colorizing
    std::int32_t saturation = 0; // -100..100, or 0..100 when colorizing
    std::int32_t lightness = 0;  // -100..100
    bool colorize = false;
    bool hueSet = false;
    bool saturationSet = false;
    bool lightnessSet = false;
    bool colorizeSet = false;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeAll(DescriptorWriter& w) const;
};

// One tonal range of Color Balance: cyan-red, magenta-green, yellow-blue.
struct ColorBalanceRange
{
    std::int32_t cyanRed = 0;
    std::int32_t magentaGreen = 0;
    std::int32_t yellowBlue = 0;
};

struct ColorBalanceRangeFlags
{
    bool cyanRedSet = false;
    bool magentaGreenSet = false;
    bool yellowBlueSet = false;

    bool any() const { return cyanRedSet || magentaGreenSet || yellowBlueSet; }
};

class ColorBalanceAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    ColorBalanceRange shadows;
    ColorBalanceRange midtones;
    ColorBalanceRange highlights;
    bool preserveLuminosity = false;
    ColorBalanceRangeFlags shadowsSet;
    ColorBalanceRangeFlags midtonesSet;
    ColorBalanceRangeFlags highlightsSet;
    bool preserveLuminositySet = false;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class BlackAndWhiteAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t reds = 40; // each -200..300
    std::int32_t yellows = 60;
    std::int32_t greens = 40;
    std::int32_t cyans = 60;
    std::int32_t blues = 20;
    std::int32_t magentas = 80;
    bool useTint = false;
    Color tintColor{255, 255, 255};
    bool redsSet = false;
    bool yellowsSet = false;
    bool greensSet = false;
    bool cyansSet = false;
    bool bluesSet = false;
    bool magentasSet = false;
    bool useTintSet = false;
    bool tintColorSet = false;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeValues(DescriptorWriter& w, bool flaggedOnly) const;
};

class PhotoFilterAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // 0 the custom colour, 1..20 the preset filters (any other value: 1).
    std::int32_t filterType = 1;
    Color customColor{255, 255, 255};
    std::int32_t density = 40; // 1..100 percent
    bool preserveLuminosity = false;
    bool filterTypeSet = false;
    bool customColorSet = false;
    bool densitySet = false;
    bool preserveLuminositySet = false;

    // The colour the filter type stands for.
    Color filterColor() const;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    // A custom filter type flagged without a flagged custom colour sends no
    // colour; the other flagged values go all the same.
    void writeUpdate(DescriptorWriter& event) const override;
};

// One output channel of Channel Mixer, in percent of each source.
struct MixerChannel
{
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t constant = 0;
};

struct MixerChannelFlags
{
    bool redSet = false;
    bool greenSet = false;
    bool blueSet = false;
    bool constantSet = false;

    bool any() const { return redSet || greenSet || blueSet || constantSet; }
};

class ChannelMixerAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    bool monochrome = false;
    MixerChannel gray{40, 40, 20, 0};
    MixerChannel red{100, 0, 0, 0};
    MixerChannel green{0, 100, 0, 0};
    MixerChannel blue{0, 0, 100, 0};
    bool monochromeSet = false;
    MixerChannelFlags graySet;
    MixerChannelFlags redSet;
    MixerChannelFlags greenSet;
    MixerChannelFlags blueSet;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class GradientMapAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    GradientData gradient = GradientData::makeDefault();
    bool dither = false;
    bool reverse = false;
    // 0 Perceptual, 1 Linear, 2 Classic (any other: Perceptual).
    std::int32_t interpolationMethod = 0;
    bool gradientSet = false;
    bool ditherSet = false;
    bool reverseSet = false;
    bool interpolationMethodSet = false;

    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeValues(DescriptorWriter& w, bool flaggedOnly) const;
};
