#pragma once
// The option classes of the colour adjustments: Hue/Saturation, Color
// Balance, Black & White, Photo Filter, Channel Mixer and Gradient Map. Each
// writes its Image > Adjustments keys, its new-layer 'Type' object and its
// flagged 'T   ' object, from its table of fields numbered by its Field enum.
#include <cstdint>

#include "base/values/Color.h"
#include "photoshop/adjustments/AdjustmentOptions.h"

class HueSaturationAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Hue, Saturation, Lightness, Colorize };
    // The hue's input range covers both ranges the command applies: -180..180,
    // or 0..360 when colorizing; saturation -100..100, or 0..100 when
    // colorizing; lightness -100..100.
    static const OptionTable& table();
    HueSaturationAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeAll(DescriptorWriter& w) const;
};

class ColorBalanceAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // Each tonal range (shadows, midtones, highlights) has three terms:
    // cyan-red, magenta-green, yellow-blue, each -100..100; range r's term t
    // is field(r, t).
    static constexpr int kRanges = 3;
    enum Term { CyanRed, MagentaGreen, YellowBlue, kTerms };
    static constexpr int field(int range, Term t) { return range * kTerms + t; }
    static constexpr int PreserveLuminosity = kRanges * kTerms;
    static const OptionTable& table();
    ColorBalanceAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void putRanges(DescriptorWriter& w) const;
    void putRange(DescriptorWriter& w, int range) const;
};

class BlackAndWhiteAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // The weights each -200..300, then the tint.
    enum Field { Reds, Yellows, Greens, Cyans, Blues, Magentas, UseTint, TintColor };
    static const OptionTable& table();
    BlackAndWhiteAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class PhotoFilterAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // The filter type: 0 the custom colour, 1..20 the preset filters (any
    // other value: 1); density 1..100 percent. The options start from
    // density 40 and preserve luminosity off, the inputs from 25 and on.
    enum Field { FilterType, CustomColor, Density, PreserveLuminosity };
    static const OptionTable& table();
    PhotoFilterAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    // The colour the filter type stands for.
    Color filterColor() const;

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    // A custom filter type set without a set custom colour sends no colour;
    // the other set values go all the same.
    void writeUpdate(DescriptorWriter& event) const override;
};

class ChannelMixerAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // Monochrome, then the gray, red, green and blue outputs, each in percent
    // of each source (-200..200): output o's term t is field(o, t).
    enum Output { GrayOutput, RedOutput, GreenOutput, BlueOutput, kOutputs };
    enum Term { Red, Green, Blue, Constant, kTerms };
    static constexpr int Monochrome = 0;
    static constexpr int field(int output, Term t) { return 1 + output * kTerms + t; }
    static const OptionTable& table();
    ChannelMixerAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void putMixers(DescriptorWriter& w) const;
    void putMixer(DescriptorWriter& w, int output, bool flaggedOnly) const;
};

class GradientMapAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // The method: 0 Perceptual, 1 Linear, 2 Classic (any other: Perceptual).
    enum Field { Gradient, Dither, Reverse, InterpolationMethod };
    static const OptionTable& table();
    GradientMapAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeValues(DescriptorWriter& w, bool flaggedOnly) const;
};
