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
    {"FiltersNoiseAddNoise", "Add Noise", menuHelp("Noise"), AddNoiseFilter::table(), PsApplyAddNoise},
    {"FiltersNoiseDustAndScratches", "Dust & Scratches", menuHelp("Noise"), DustAndScratchesFilter::table(),
     PsApplyDustAndScratches},
    {"FiltersNoiseMedian", "Median", menuHelp("Noise"), MedianFilter::table(), PsApplyMedian},
    {"FiltersNoiseReduceNoise", "Reduce Noise", menuHelp("Noise"), ReduceNoiseFilter::table(),
     PsApplyReduceNoise},
    {"FiltersSharpenSmartSharpen", "Smart Sharpen", menuHelp("Sharpen"), SmartSharpenFilter::table(),
     PsApplySmartSharpen},
    {"FiltersSharpenUnsharpMask", "Unsharp Mask", menuHelp("Sharpen"), UnsharpMaskFilter::table(),
     PsApplyUnsharpMask},
};

} // namespace

std::vector<NodeDescription> noiseSharpenFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace noiseSharpenFiltersFamily
