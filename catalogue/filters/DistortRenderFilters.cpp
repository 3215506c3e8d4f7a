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
    {"FiltersDistortDisplace", "Displace",
     menuCommandHelp("Distort > Displace", {"Horizontal Scale", "Vertical Scale", "Displacement Map"}),
     DisplaceFilter::table(), PsApplyDisplace},
    {"FiltersDistortPinch", "Pinch", menuCommandHelp("Distort > Pinch", {"Amount"}), PinchFilter::table(),
     PsApplyPinch},
    {"FiltersDistortPolarCoordinates", "Polar Coordinates",
     menuCommandHelp("Distort > Polar Coordinates", {"Convert"}), PolarCoordinatesFilter::table(),
     PsApplyPolarCoordinates},
    {"FiltersDistortRipple", "Ripple", menuCommandHelp("Distort > Ripple", {"Amount", "Size"}),
     RippleFilter::table(), PsApplyRipple},
    // The second input chooses the Spherize mode; its caption and key are
    // those of Ripple's size.
    {"FiltersDistortSpherize", "Spherize", menuCommandHelp("Distort > Spherize", {"Amount", "Size"}),
     SpherizeFilter::table(), PsApplySpherize},
    {"FiltersDistortTwirl", "Twirl", menuCommandHelp("Distort > Twirl", {"Angle"}), TwirlFilter::table(),
     PsApplyTwirl},
    {"FiltersDistortWave", "Wave",
     menuCommandHelp("Distort > Wave", {"Type", "Number of Generators", "Wavelength (Min)"}),
     WaveFilter::table(), PsApplyWave},
    {"FiltersDistortZigZag", "ZigZag", menuCommandHelp("Distort > ZigZag", {"Amount", "Ridges", "Style"}),
     ZigZagFilter::table(), PsApplyZigZag},
    {"FiltersRenderFibers", "Fibers",
     menuCommandHelp("Render > Fibers", {"Variance", "Strength", "Random Seed"}), FibersFilter::table(),
     PsApplyFibers},
    {"FiltersRenderLensFlare", "Lens Flare",
     menuCommandHelp("Render > Lens Flare", {"Brightness", "Lens Type", "Flare Center X"}),
     LensFlareFilter::table(), PsApplyLensFlare},
};

} // namespace

std::vector<NodeDescription> distortRenderFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace distortRenderFiltersFamily
