// Filter > Noise (Add Noise, Dust & Scratches, Median, Reduce Noise) and the
// Sharpen filters with settings (Smart Sharpen, Unsharp Mask), each over its
// table and builder (photoshop/filters/NoisePixelateRenderFilters.h and
// SharpenStylizeOtherFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace noiseSharpenFiltersFamily {

namespace {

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
    {"FiltersSharpenSmartSharpen", "Smart Sharpen",
     menuCommandHelp("Sharpen > Smart Sharpen", {"Amount", "Radius", "Reduce Noise"}),
     SmartSharpenFilter::table(), PsApplySmartSharpen},
    {"FiltersSharpenUnsharpMask", "Unsharp Mask",
     menuCommandHelp("Sharpen > Unsharp Mask", {"Amount", "Radius", "Threshold"}), UnsharpMaskFilter::table(),
     PsApplyUnsharpMask},
};

} // namespace

std::vector<NodeDescription> noiseSharpenFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace noiseSharpenFiltersFamily
