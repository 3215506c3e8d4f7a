// Filter > Distort (Displace, Pinch, Polar Coordinates, Ripple, Spherize,
// Twirl, Wave, ZigZag) and the Render filters with settings (Fibers, Lens
// Flare), each over its table and builder (photoshop/filters/
// BlurDistortFilters.h and NoisePixelateRenderFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"

inline namespace distortRenderFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersDistortDisplace", "Displace", menuHelp("Distort"), DisplaceFilter::table(), PsApplyDisplace},
    {"FiltersDistortPinch", "Pinch", menuHelp("Distort"), PinchFilter::table(), PsApplyPinch},
    {"FiltersDistortPolarCoordinates", "Polar Coordinates", menuHelp("Distort"),
     PolarCoordinatesFilter::table(), PsApplyPolarCoordinates},
    {"FiltersDistortRipple", "Ripple", menuHelp("Distort"), RippleFilter::table(), PsApplyRipple},
    // The second input chooses the Spherize mode; its caption and key are
    // those of Ripple's size.
    {"FiltersDistortSpherize", "Spherize", menuHelp("Distort"), SpherizeFilter::table(), PsApplySpherize},
    {"FiltersDistortTwirl", "Twirl", menuHelp("Distort"), TwirlFilter::table(), PsApplyTwirl},
    {"FiltersDistortWave", "Wave", menuHelp("Distort"), WaveFilter::table(), PsApplyWave},
    {"FiltersDistortZigZag", "ZigZag", menuHelp("Distort"), ZigZagFilter::table(), PsApplyZigZag},
    {"FiltersRenderFibers", "Fibers", menuHelp("Render"), FibersFilter::table(), PsApplyFibers},
    {"FiltersRenderLensFlare", "Lens Flare", menuHelp("Render"), LensFlareFilter::table(), PsApplyLensFlare},
};

} // namespace

std::vector<NodeDescription> distortRenderFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace distortRenderFiltersFamily
