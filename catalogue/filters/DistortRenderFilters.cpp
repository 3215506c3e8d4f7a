// Filter > Distort (Displace, Pinch, Polar Coordinates, Ripple, Spherize,
// Twirl, Wave, ZigZag) and the Render filters with settings (Fibers, Lens
// Flare). The Distort filters' tables stand beside their builders
// (photoshop/filters/BlurDistortFilters.h); every Render fallback is the
// parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"

inline namespace distortRenderFiltersFamily {

namespace {

using I = std::int32_t;
constexpr I kLargestSeed = 2147483647;

struct Fibers
{
    enum Input
    {
        Variance,
        Strength,
        Seed
    };
};
struct LensFlare
{
    enum Input
    {
        Brightness,
        LensType,
        CenterX,
        CenterY
    };
};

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
    {"FiltersRenderFibers",
     "Fibers",
     menuCommandHelp("Render > Fibers", {"Variance", "Strength", "Random Seed"}),
     {{integerInput(Fibers::Variance, "Variance:", "variance").byDefault(16).range(1, 64), kWrittenByHand,
       I(16)},
      {integerInput(Fibers::Strength, "Strength:", "strength").byDefault(4).range(1, 64), kWrittenByHand,
       I(4)},
      {integerInput(Fibers::Seed, "Random Seed:", "seed").range(0, kLargestSeed), kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyFibers(dialog, v.integer(Fibers::Variance), v.integer(Fibers::Strength),
                              v.integer(Fibers::Seed), node);
     }},
    {"FiltersRenderLensFlare",
     "Lens Flare",
     menuCommandHelp("Render > Lens Flare", {"Brightness", "Lens Type", "Flare Center X"}),
     {{integerInput(LensFlare::Brightness, "Brightness:", "brightness")
           .byDefault(100)
           .range(10, 300)
           .units(" %"),
       kWrittenByHand, I(100)},
      {listInput(LensFlare::LensType, "Lens Type:", "type")
           .options({"50-300mm Zoom", "35mm Prime", "105mm Prime", "Movie Prime"}),
       kWrittenByHand, I(0)},
      {decimalInput(LensFlare::CenterX, "Flare Center X:", "x_center")
           .byDefault(0.1)
           .range(0.0, 1.0)
           .step(0.01),
       kWrittenByHand, 0.1},
      {decimalInput(LensFlare::CenterY, "Flare Center Y:", "y_center")
           .byDefault(0.1)
           .range(0.0, 1.0)
           .step(0.01),
       kWrittenByHand, 0.1}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyLensFlare(dialog, v.integer(LensFlare::Brightness), v.integer(LensFlare::LensType),
                                 v.decimal(LensFlare::CenterX), v.decimal(LensFlare::CenterY), node);
     }},
};

} // namespace

std::vector<NodeDescription> distortRenderFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace distortRenderFiltersFamily
