// Filter > Noise (Add Noise, Dust & Scratches, Median, Reduce Noise) and the
// Sharpen filters with settings (Smart Sharpen, Unsharp Mask). The Noise
// filters' tables stand beside their builders
// (photoshop/filters/NoisePixelateRenderFilters.h); every Sharpen fallback is
// the parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace noiseSharpenFiltersFamily {

namespace {

using I = std::int32_t;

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

IntegerInput toneRadiusInput(int index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).byDefault(1).range(1, 100).units(" px");
}

const FilterRow kRows[] = {
    {"FiltersNoiseAddNoise", "Add Noise",
     menuCommandHelp("Noise > Add Noise", {"Amount", "Distribution", "Monochromatic"}),
     AddNoiseFilter::table(), PsApplyAddNoise},
    {"FiltersNoiseDustAndScratches", "Dust & Scratches",
     menuCommandHelp("Noise > Dust & Scratches", {"Radius", "Threshold"}), DustAndScratchesFilter::table(),
     PsApplyDustAndScratches},
    {"FiltersNoiseMedian", "Median", menuCommandHelp("Noise > Median", {"Radius"}), MedianFilter::table(),
     PsApplyMedian},
    {"FiltersNoiseReduceNoise", "Reduce Noise",
     menuCommandHelp("Noise > Reduce Noise", {"Strength", "Preserve Details", "Reduce Color Noise"}),
     ReduceNoiseFilter::table(), PsApplyReduceNoise},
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
