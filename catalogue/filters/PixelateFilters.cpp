// Filter > Pixelate with settings: Color Halftone, Crystallize, Mezzotint,
// Mosaic and Pointillize, each over its table and builder
// (photoshop/filters/NoisePixelateRenderFilters.h). Every start value is the
// parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/NoisePixelateRenderFilters.h"

inline namespace pixelateFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersPixelateColorHalftone", "Color Halftone",
     menuCommandHelp("Pixelate > Color Halftone", {"Max. Radius", "Channel 2 Angle", "Channel 3 Angle"}),
     ColorHalftoneFilter::table(), PsApplyColorHalftone},
    {"FiltersPixelateCrystallize", "Crystallize", menuCommandHelp("Pixelate > Crystallize", {"Cell Size"}),
     CrystallizeFilter::table(), PsApplyCrystallize},
    {"FiltersPixelateMezzotint", "Mezzotint", menuCommandHelp("Pixelate > Mezzotint", {"Type"}),
     MezzotintFilter::table(), PsApplyMezzotint},
    {"FiltersPixelateMosaic", "Mosaic", menuCommandHelp("Pixelate > Mosaic", {"Cell Size"}),
     MosaicFilter::table(), PsApplyMosaic},
    {"FiltersPixelatePointillize", "Pointillize", menuCommandHelp("Pixelate > Pointillize", {"Cell Size"}),
     PointillizeFilter::table(), PsApplyPointillize},
};

} // namespace

std::vector<NodeDescription> pixelateFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace pixelateFiltersFamily
