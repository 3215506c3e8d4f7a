// Filter > Noise (Add Noise, Dust & Scratches, Median, Reduce Noise) and the
// Sharpen filters with settings (Smart Sharpen, Unsharp Mask). Every fallback
// is the parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace noiseSharpenFiltersFamily {

namespace {

using I = std::int32_t;

struct AddNoise
{
    enum Input
    {
        Amount,
        Distribution,
        Mono,
        Seed
    };
};
struct DustAndScratches
{
    enum Input
    {
        Radius,
        Threshold
    };
};
struct ReduceNoise
{
    enum Input
    {
        Strength,
        Preserve,
        ReduceColorNoise,
        Sharpen,
        RemoveArtifact,
        RedStrength,
        RedPreserve,
        GreenStrength,
        GreenPreserve,
        BlueStrength,
        BluePreserve
    };
};
struct SmartSharpen
{
    enum Input
    {
        Amount,
        Radius,
        ReduceNoise,
        Remove,
        Angle,
        ShadowFade,
        ShadowWidth,
        ShadowRadius,
        HighlightFade,
        HighlightWidth,
        HighlightRadius
    };
};
struct UnsharpMask
{
    enum Input
    {
        Amount,
        Radius,
        Threshold
    };
};

DecimalInput percentInput(int index, const char* caption, const char* key, double value)
{
    return decimalInput(index, caption, key).byDefault(value).range(0.0, 100.0).step(1.0).units(" %");
}

IntegerInput strengthInput(int index, const char* caption, const char* key, I value)
{
    return integerInput(index, caption, key).byDefault(value).range(0, 10);
}

IntegerInput preserveInput(int index, const char* caption, const char* key, I value)
{
    return integerInput(index, caption, key).byDefault(value).range(0, 100).units(" %");
}

IntegerInput toneRadiusInput(int index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).byDefault(1).range(1, 100).units(" px");
}

const FilterRow kRows[] = {
    {"FiltersNoiseAddNoise",
     "Add Noise",
     menuCommandHelp("Noise > Add Noise", {"Amount", "Distribution", "Monochromatic"}),
     {{decimalInput(AddNoise::Amount, "Amount:", "amount")
           .byDefault(12.5)
           .range(0.1, 400.0)
           .step(0.1)
           .units(" %"),
       kWrittenByHand, 12.5},
      {listInput(AddNoise::Distribution, "Distribution:", "distribution").options({"Uniform", "Gaussian"}),
       kWrittenByHand, I(0)},
      {booleanInput(AddNoise::Mono, "Monochromatic", "mono"), kWrittenByHand, false},
      {integerInput(AddNoise::Seed, "Random Seed:", "seed").range(0, 2147483647), kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyAddNoise(dialog, v.decimal(AddNoise::Amount), v.integer(AddNoise::Distribution),
                                v.boolean(AddNoise::Mono), v.integer(AddNoise::Seed), node);
     }},
    {"FiltersNoiseDustAndScratches",
     "Dust & Scratches",
     menuCommandHelp("Noise > Dust & Scratches", {"Radius", "Threshold"}),
     {{integerInput(DustAndScratches::Radius, "Radius:", "radius").byDefault(1).range(1, 500).units(" px"),
       kWrittenByHand, I(1)},
      {integerInput(DustAndScratches::Threshold, "Threshold:", "threshold").range(0, 255).units(" levels"),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyDustAndScratches(dialog, v.integer(DustAndScratches::Radius),
                                        v.integer(DustAndScratches::Threshold), node);
     }},
    {"FiltersNoiseMedian",
     "Median",
     menuCommandHelp("Noise > Median", {"Radius"}),
     {{decimalInput(0, "Radius:", "radius").byDefault(1.0).range(1.0, 500.0).step(1.0).units(" px"),
       kWrittenByHand, 1.0}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyMedian(dialog, v.decimal(0), node);
     }},
    {"FiltersNoiseReduceNoise",
     "Reduce Noise",
     menuCommandHelp("Noise > Reduce Noise", {"Strength", "Preserve Details", "Reduce Color Noise"}),
     {{strengthInput(ReduceNoise::Strength, "Strength:", "strength", 6), kWrittenByHand, I(6)},
      {preserveInput(ReduceNoise::Preserve, "Preserve Details:", "preserve", 60), kWrittenByHand, I(60)},
      {percentInput(ReduceNoise::ReduceColorNoise, "Reduce Color Noise:", "reduce_noise", 45.0),
       kWrittenByHand, 45.0},
      {percentInput(ReduceNoise::Sharpen, "Sharpen Details:", "sharpen", 25.0), kWrittenByHand, 25.0},
      {booleanInput(ReduceNoise::RemoveArtifact, "Remove JPEG Artifact", "rem_artifact"), kWrittenByHand,
       false},
      {strengthInput(ReduceNoise::RedStrength, "Strength (Red):", "r_strength", 0), kWrittenByHand, I(0)},
      {preserveInput(ReduceNoise::RedPreserve, "Preserve Details (Red):", "r_preserve", 0), kWrittenByHand,
       I(0)},
      {strengthInput(ReduceNoise::GreenStrength, "Strength (Green):", "g_strength", 0), kWrittenByHand, I(0)},
      {preserveInput(ReduceNoise::GreenPreserve, "Preserve Details (Green):", "g_preserve", 0),
       kWrittenByHand, I(0)},
      {strengthInput(ReduceNoise::BlueStrength, "Strength (Blue):", "b_strength", 0), kWrittenByHand, I(0)},
      {preserveInput(ReduceNoise::BluePreserve, "Preserve Details (Blue):", "b_preserve", 0), kWrittenByHand,
       I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyReduceNoise(
             dialog, v.integer(ReduceNoise::Strength), v.integer(ReduceNoise::Preserve),
             v.decimal(ReduceNoise::ReduceColorNoise), v.decimal(ReduceNoise::Sharpen),
             v.boolean(ReduceNoise::RemoveArtifact), v.integer(ReduceNoise::RedStrength),
             v.integer(ReduceNoise::RedPreserve), v.integer(ReduceNoise::GreenStrength),
             v.integer(ReduceNoise::GreenPreserve), v.integer(ReduceNoise::BlueStrength),
             v.integer(ReduceNoise::BluePreserve), node);
     }},
    {"FiltersSharpenSmartSharpen",
     "Smart Sharpen",
     menuCommandHelp("Sharpen > Smart Sharpen", {"Amount", "Radius", "Reduce Noise"}),
     {{decimalInput(SmartSharpen::Amount, "Amount:", "amount")
           .byDefault(200.0)
           .range(0.0, 500.0)
           .step(1.0)
           .units(" %"),
       kWrittenByHand, 200.0},
      {decimalInput(SmartSharpen::Radius, "Radius:", "radius")
           .byDefault(1.0)
           .range(0.0, 64.0)
           .step(1.0)
           .units(" px"),
       kWrittenByHand, 1.0},
      {percentInput(SmartSharpen::ReduceNoise, "Reduce Noise:", "reduce_noise", 10.0), kWrittenByHand, 10.0},
      {listInput(SmartSharpen::Remove, "Remove:", "remove")
           .options({"Gaussian Blur", "Lens Blur", "Motion Blur"})
           .byDefault(1),
       kWrittenByHand, I(1)},
      {integerInput(SmartSharpen::Angle, "Angle:", "angle").range(-360, 360).units(" °"), kWrittenByHand,
       I(0)},
      {percentInput(SmartSharpen::ShadowFade, "[Shadows] Fade Amount:", "sh_fade_amount", 0.0),
       kWrittenByHand, 0.0},
      {percentInput(SmartSharpen::ShadowWidth, "[Shadows] Total Width:", "sh_width", 50.0), kWrittenByHand,
       50.0},
      {toneRadiusInput(SmartSharpen::ShadowRadius, "[Shadows] Radius:", "sh_radius"), kWrittenByHand, I(1)},
      {percentInput(SmartSharpen::HighlightFade, "[Highlights] Fade Amount:", "high_fade_amount", 0.0),
       kWrittenByHand, 0.0},
      {percentInput(SmartSharpen::HighlightWidth, "[Highlights] Total Width:", "high_width", 50.0),
       kWrittenByHand, 50.0},
      {toneRadiusInput(SmartSharpen::HighlightRadius, "[Highlights] Radius:", "high_radius"), kWrittenByHand,
       I(1)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplySmartSharpen(
             dialog, v.decimal(SmartSharpen::Amount), v.decimal(SmartSharpen::Radius),
             v.decimal(SmartSharpen::ReduceNoise), v.integer(SmartSharpen::Remove),
             v.integer(SmartSharpen::Angle), v.decimal(SmartSharpen::ShadowFade),
             v.decimal(SmartSharpen::ShadowWidth), v.integer(SmartSharpen::ShadowRadius),
             v.decimal(SmartSharpen::HighlightFade), v.decimal(SmartSharpen::HighlightWidth),
             v.integer(SmartSharpen::HighlightRadius), node);
     }},
    // The radius steps by whole pixels from its minimum of a tenth.
    {"FiltersSharpenUnsharpMask",
     "Unsharp Mask",
     menuCommandHelp("Sharpen > Unsharp Mask", {"Amount", "Radius", "Threshold"}),
     {{decimalInput(UnsharpMask::Amount, "Amount:", "amount")
           .byDefault(50.0)
           .range(1.0, 500.0)
           .step(1.0)
           .units(" %"),
       kWrittenByHand, 50.0},
      {decimalInput(UnsharpMask::Radius, "Radius:", "radius")
           .byDefault(1.0)
           .range(0.1, 1000.0)
           .step(1.0)
           .units(" px"),
       kWrittenByHand, 1.0},
      {integerInput(UnsharpMask::Threshold, "Threshold:", "threshold").range(0, 255).units(" levels"),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyUnsharpMask(dialog, v.decimal(UnsharpMask::Amount), v.decimal(UnsharpMask::Radius),
                                   v.integer(UnsharpMask::Threshold), node);
     }},
};

} // namespace

std::vector<NodeDescription> noiseSharpenFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace noiseSharpenFiltersFamily
