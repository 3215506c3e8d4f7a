#pragma once
// The option classes of the tonal adjustments: Brightness/Contrast, Levels,
// Exposure, Vibrance, Posterize, Threshold and Invert. Each class's Field
// enum numbers its table of fields; only applyToLayer (and the Image >
// Adjustments Levels command) reads which fields are set.
#include <cstdint>

#include "photoshop/adjustments/AdjustmentOptions.h"

class BrightnessContrastAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Brightness, Contrast, UseLegacy };
    // Brightness and contrast -100..100.
    static const OptionTable& table();
    BrightnessContrastAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class LevelsAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // composite, red, green, blue
    static constexpr int kChannels = 4;
    // The fields of one channel, in input order; channel c's field f is
    // field(c, f).
    enum ChannelField { InputBlack, Gamma, InputWhite, OutputBlack, OutputWhite, kChannelFields };
    static constexpr int field(int channel, ChannelField f) { return channel * kChannelFields + f; }
    // Levels 0..255, gamma 0.01..9.99.
    static const OptionTable& table();
    LevelsAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    // A black above its white swaps with it, flags included; then every
    // level is clamped to 0..255 and every gamma to 0.01..9.99.
    void normalize() override;
    // The custom preset kind and 'Adjs' holding an entry for each channel
    // with a field set, with only its set keys (the list goes also empty).
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeFlagged(DescriptorWriter& w) const;
};

class ExposureAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Exposure, Offset, GammaCorrection };
    // Exposure -20..20, offset -0.5..0.5, gamma 0.01..9.99.
    static const OptionTable& table();
    ExposureAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class VibranceAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Vibrance, Saturation };
    // Both -100..100.
    static const OptionTable& table();
    VibranceAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class PosterizeAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Levels };
    // 2..255, 4 by default.
    static const OptionTable& table();
    PosterizeAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class ThresholdAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    enum Field { Level };
    // 1..255, 128 by default.
    static const OptionTable& table();
    ThresholdAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

// No values: a new Invert layer carries 'Type' as the class 'Invr'.
class InvertAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    static const OptionTable& table();
    InvertAdjustmentOptions()
        : BaseAdjustmentOptions(table())
    {}

    void writeCreate(DescriptorWriter& with) const override;
};
