// Filter > Pixelate with settings: Color Halftone, Crystallize, Mezzotint,
// Mosaic and Pointillize. Every fallback is the parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"

inline namespace pixelateFiltersFamily {

namespace {

using I = std::int32_t;

struct ColorHalftone
{
    enum Input
    {
        MaxRadius,
        Angle1,
        Angle2,
        Angle3,
        Angle4
    };
};
struct CellSize
{
    enum Input
    {
        Size
    };
};

IntegerInput angleInput(int index, const char* caption, const char* key, I angle)
{
    return integerInput(index, caption, key).byDefault(angle).range(-360, 360).units(" °");
}

const FilterRow kRows[] = {
    {"FiltersPixelateColorHalftone",
     "Color Halftone",
     menuCommandHelp("Pixelate > Color Halftone", {"Max. Radius", "Channel 2 Angle", "Channel 3 Angle"}),
     {{integerInput(ColorHalftone::MaxRadius, "Max. Radius:", "max_radius")
           .byDefault(8)
           .range(4, 127)
           .units(" px"),
       kWrittenByHand, I(8)},
      {angleInput(ColorHalftone::Angle1, "Channel 1 Angle:", "angle1", 108), kWrittenByHand, I(108)},
      {angleInput(ColorHalftone::Angle2, "Channel 2 Angle:", "angle2", 162), kWrittenByHand, I(162)},
      {angleInput(ColorHalftone::Angle3, "Channel 3 Angle:", "angle3", 90), kWrittenByHand, I(90)},
      {angleInput(ColorHalftone::Angle4, "Channel 4 Angle:", "angle4", 45), kWrittenByHand, I(45)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyColorHalftone(dialog, v.integer(ColorHalftone::MaxRadius),
                                     v.integer(ColorHalftone::Angle1), v.integer(ColorHalftone::Angle2),
                                     v.integer(ColorHalftone::Angle3), v.integer(ColorHalftone::Angle4),
                                     node);
     }},
    {"FiltersPixelateCrystallize",
     "Crystallize",
     menuCommandHelp("Pixelate > Crystallize", {"Cell Size"}),
     {{integerInput(CellSize::Size, "Cell Size:", "cell_size").byDefault(10).range(3, 300), kWrittenByHand,
       I(10)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyCrystallize(dialog, v.integer(CellSize::Size), node);
     }},
    // Two separators part the dots, the lines and the strokes; the values
    // count the ten items alone.
    {"FiltersPixelateMezzotint",
     "Mezzotint",
     menuCommandHelp("Pixelate > Mezzotint", {"Type"}),
     {{listInput(0, "Type:", "type")
           .options({"Fine Dots", "Medium Dots", "Grainy Dots", "Coarse Dots", "Short Lines", "Medium Lines",
                     "Long Lines", "Short Strokes", "Medium Strokes", "Long Strokes"})
           .separatorsAt({4, 8}),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyMezzotint(dialog, v.integer(0), node);
     }},
    {"FiltersPixelateMosaic",
     "Mosaic",
     menuCommandHelp("Pixelate > Mosaic", {"Cell Size"}),
     {{decimalInput(CellSize::Size, "Cell Size:", "cell_size")
           .byDefault(8.0)
           .range(2.0, 200.0)
           .step(1.0)
           .units(" px"),
       kWrittenByHand, 8.0}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyMosaic(dialog, v.decimal(CellSize::Size), node);
     }},
    {"FiltersPixelatePointillize",
     "Pointillize",
     menuCommandHelp("Pixelate > Pointillize", {"Cell Size"}),
     {{integerInput(CellSize::Size, "Cell Size:", "cell_size").byDefault(5).range(3, 300), kWrittenByHand,
       I(5)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyPointillize(dialog, v.integer(CellSize::Size), node);
     }},
};

} // namespace

std::vector<NodeDescription> pixelateFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace pixelateFiltersFamily
