#pragma once
// The option classes of the tonal adjustments: Brightness/Contrast, Levels,
// Exposure, Vibrance, Posterize, Threshold and Invert. Set-flags follow the
// values, one per value; only applyToLayer (and the Image > Adjustments
// Levels command) reads them.
#include <cstdint>

#include "photoshop/adjustments/AdjustmentOptions.h"

class BrightnessContrastAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t brightness = 0; // -100..100
    std::int32_t contrast = 0;   // -100..100
    bool useLegacy = false;
    bool brightnessSet = false;
    bool contrastSet = false;
    bool useLegacySet = false;

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

// One channel of Levels: input black and white, gamma, output black and white.
struct LevelsChannel
{
    std::int32_t inputBlack = 0;  // 0..255
    double gamma = 1.0;           // 0.01..9.99
    std::int32_t inputWhite = 255;
    std::int32_t outputBlack = 0;
    std::int32_t outputWhite = 255;
};

struct LevelsChannelFlags
{
    bool inputBlackSet = false;
    bool gammaSet = false;
    bool inputWhiteSet = false;
    bool outputBlackSet = false;
    bool outputWhiteSet = false;

    bool any() const { return inputBlackSet || gammaSet || inputWhiteSet || outputBlackSet || outputWhiteSet; }
};

class LevelsAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    // composite, red, green, blue
    static constexpr int kChannels = 4;
    LevelsChannel channels[kChannels];
    LevelsChannelFlags flags[kChannels];

    LevelsChannel& composite() { return channels[0]; }
    LevelsChannel& red() { return channels[1]; }
    LevelsChannel& green() { return channels[2]; }
    LevelsChannel& blue() { return channels[3]; }

    // A black above its white swaps with it, flags included; then every
    // level is clamped to 0..255 and every gamma to 0.01..9.99.
    void normalize() override;
    // The custom preset kind and 'Adjs' holding an entry for each channel
    // with a flag on, with only its flagged keys (the list goes also empty).
    void writeAdjustment(DescriptorWriter& event) const override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeFlagged(DescriptorWriter& w) const;
};

class ExposureAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    double exposure = 0.0;        // -20..20
    double offset = 0.0;          // -0.5..0.5
    double gammaCorrection = 1.0; // 0.01..9.99
    bool exposureSet = false;
    bool offsetSet = false;
    bool gammaCorrectionSet = false;

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeValues(DescriptorWriter& w, bool flaggedOnly) const;
};

class VibranceAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t vibrance = 0;   // -100..100
    std::int32_t saturation = 0; // -100..100
    bool vibranceSet = false;
    bool saturationSet = false;

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;

private:
    void writeValues(DescriptorWriter& w, bool flaggedOnly) const;
};

class PosterizeAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t levels = 4; // 2..255
    bool levelsSet = false;

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

class ThresholdAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    std::int32_t level = 128; // 1..255
    bool levelSet = false;

    void normalize() override;
    void writeCreate(DescriptorWriter& with) const override;
    void writeUpdate(DescriptorWriter& event) const override;
};

// No values: a new Invert layer carries 'Type' as the class 'Invr'.
class InvertAdjustmentOptions : public BaseAdjustmentOptions
{
public:
    void writeCreate(DescriptorWriter& with) const override;
};
