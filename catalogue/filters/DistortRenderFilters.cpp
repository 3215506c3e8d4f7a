// Filter > Distort (Displace, Pinch, Polar Coordinates, Ripple, Spherize,
// Twirl, Wave, ZigZag) and the Render filters with settings (Fibers, Lens
// Flare). Every fallback is the parameter's default, except ZigZag's style,
// whose 5 plays the default item's Pond Ripples all the same.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"

inline namespace distortRenderFiltersFamily {

namespace {

using I = std::int32_t;
constexpr I kLargestSeed = 2147483647;

struct Displace
{
    enum Input
    {
        HorizontalScale,
        VerticalScale,
        Map,
        UndefinedAreas,
        File
    };
};
struct AmountOnly
{
    enum Input
    {
        Amount
    };
};
struct AmountAndSize
{
    enum Input
    {
        Amount,
        Size
    };
};
struct Wave
{
    enum Input
    {
        Type,
        Generators,
        WavelengthMin,
        WavelengthMax,
        AmplitudeMin,
        AmplitudeMax,
        HorizontalScale,
        VerticalScale,
        UndefinedAreas,
        Seed
    };
};
struct ZigZag
{
    enum Input
    {
        Amount,
        Ridges,
        Style
    };
};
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

ListInput undefinedAreasInput(int index)
{
    return listInput(index, "Undefined Areas:", "undef_area")
        .options({"Wrap Around", "Repeat Edge Filters"})
        .byDefault(1);
}

const FilterRow kRows[] = {
    {"FiltersDistortDisplace",
     "Displace",
     menuCommandHelp("Distort > Displace", {"Horizontal Scale", "Vertical Scale", "Displacement Map"}),
     {{integerInput(Displace::HorizontalScale, "Horizontal Scale:", "x_scale").byDefault(10).range(-999, 999),
       kWrittenByHand, I(10)},
      {integerInput(Displace::VerticalScale, "Vertical Scale:", "y_scale").byDefault(10).range(-999, 999),
       kWrittenByHand, I(10)},
      {listInput(Displace::Map, "Displacement Map:", "map").options({"Stretch To Fit", "Tile"}),
       kWrittenByHand, I(0)},
      {undefinedAreasInput(Displace::UndefinedAreas), kWrittenByHand, I(1)},
      {fileNameInput(Displace::File, "Displace File:", "file")
           .dialogTitle("Choose a displacement File")
           .filters("Displacement File (*.psd)"),
       kWrittenByHand, std::string()}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyDisplace(dialog, v.integer(Displace::HorizontalScale),
                                v.integer(Displace::VerticalScale), v.integer(Displace::Map),
                                v.integer(Displace::UndefinedAreas), v.text(Displace::File), node);
     }},
    {"FiltersDistortPinch",
     "Pinch",
     menuCommandHelp("Distort > Pinch", {"Amount"}),
     {{integerInput(AmountOnly::Amount, "Amount:", "amount").byDefault(50).range(-100, 100).units(" %"),
       kWrittenByHand, I(50)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyPinch(dialog, v.integer(AmountOnly::Amount), node);
     }},
    {"FiltersDistortPolarCoordinates",
     "Polar Coordinates",
     menuCommandHelp("Distort > Polar Coordinates", {"Convert"}),
     {{listInput(0, "Convert:", "convert").options({"Rectangular to Polar", "Polar To Rectangular"}),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyPolarCoordinates(dialog, v.integer(0), node);
     }},
    {"FiltersDistortRipple",
     "Ripple",
     menuCommandHelp("Distort > Ripple", {"Amount", "Size"}),
     {{integerInput(AmountAndSize::Amount, "Amount:", "amount").byDefault(100).range(-999, 999).units(" %"),
       kWrittenByHand, I(100)},
      {listInput(AmountAndSize::Size, "Size:", "size").options({"Small", "Medium", "Large"}).byDefault(1),
       kWrittenByHand, I(1)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyRipple(dialog, v.integer(AmountAndSize::Amount), v.integer(AmountAndSize::Size), node);
     }},
    // The second input chooses the Spherize mode; its caption and key are
    // those of Ripple's size.
    {"FiltersDistortSpherize",
     "Spherize",
     menuCommandHelp("Distort > Spherize", {"Amount", "Size"}),
     {{integerInput(AmountAndSize::Amount, "Amount:", "amount").byDefault(100).range(-100, 100).units(" %"),
       kWrittenByHand, I(100)},
      {listInput(AmountAndSize::Size, "Size:", "size")
           .options({"Normal", "Horizontal Only", "Vertical Only"}),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplySpherize(dialog, v.integer(AmountAndSize::Amount), v.integer(AmountAndSize::Size),
                                node);
     }},
    {"FiltersDistortTwirl",
     "Twirl",
     menuCommandHelp("Distort > Twirl", {"Angle"}),
     {{integerInput(0, "Angle:", "angle").byDefault(50).range(-999, 999).units(" °"), kWrittenByHand, I(50)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyTwirl(dialog, v.integer(0), node);
     }},
    {"FiltersDistortWave",
     "Wave",
     menuCommandHelp("Distort > Wave", {"Type", "Number of Generators", "Wavelength (Min)"}),
     {{listInput(Wave::Type, "Type:", "type").options({"Sine", "Triangle", "Square"}), kWrittenByHand, I(0)},
      {integerInput(Wave::Generators, "Number of Generators:", "gen_num").byDefault(5).range(1, 999),
       kWrittenByHand, I(5)},
      {integerInput(Wave::WavelengthMin, "Wavelength (Min):", "len_min").byDefault(10).range(1, 998),
       kWrittenByHand, I(10)},
      {integerInput(Wave::WavelengthMax, "Wavelength (Max):", "len_max").byDefault(120).range(2, 999),
       kWrittenByHand, I(120)},
      {integerInput(Wave::AmplitudeMin, "Amplitude (Min):", "amp_min").byDefault(5).range(1, 998),
       kWrittenByHand, I(5)},
      {integerInput(Wave::AmplitudeMax, "Amplitude (Max):", "amp_max").byDefault(35).range(2, 999),
       kWrittenByHand, I(35)},
      {integerInput(Wave::HorizontalScale, "Horizontal Scale:", "x_scale")
           .byDefault(100)
           .range(1, 100)
           .units(" %"),
       kWrittenByHand, I(100)},
      {integerInput(Wave::VerticalScale, "Vertical Scale:", "y_scale")
           .byDefault(100)
           .range(1, 100)
           .units(" %"),
       kWrittenByHand, I(100)},
      {undefinedAreasInput(Wave::UndefinedAreas), kWrittenByHand, I(1)},
      {integerInput(Wave::Seed, "Random Seed:", "seed").range(0, kLargestSeed), kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyWave(dialog, v.integer(Wave::Type), v.integer(Wave::Generators),
                            v.integer(Wave::WavelengthMin), v.integer(Wave::WavelengthMax),
                            v.integer(Wave::AmplitudeMin), v.integer(Wave::AmplitudeMax),
                            v.integer(Wave::HorizontalScale), v.integer(Wave::VerticalScale),
                            v.integer(Wave::UndefinedAreas), v.integer(Wave::Seed), node);
     }},
    {"FiltersDistortZigZag",
     "ZigZag",
     menuCommandHelp("Distort > ZigZag", {"Amount", "Ridges", "Style"}),
     {{integerInput(ZigZag::Amount, "Amount:", "amount").byDefault(10).range(-100, 100), kWrittenByHand,
       I(10)},
      {integerInput(ZigZag::Ridges, "Ridges:", "ridges").byDefault(5).range(0, 20), kWrittenByHand, I(5)},
      {listInput(ZigZag::Style, "Style:", "style")
           .options({"Around Center", "Out From Center", "Pond Ripples"})
           .byDefault(2),
       kWrittenByHand, I(5)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyZigZag(dialog, v.integer(ZigZag::Amount), v.integer(ZigZag::Ridges),
                              v.integer(ZigZag::Style), node);
     }},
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
