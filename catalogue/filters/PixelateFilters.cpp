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
     menuHelp("Pixelate",
              {ColorHalftoneFilter::MaxRadius, ColorHalftoneFilter::Angle2, ColorHalftoneFilter::Angle3}),
     ColorHalftoneFilter::table(), PsApplyColorHalftone},
    {"FiltersPixelateCrystallize", "Crystallize", menuHelp("Pixelate"), CrystallizeFilter::table(),
     PsApplyCrystallize},
    {"FiltersPixelateMezzotint", "Mezzotint", menuHelp("Pixelate"), MezzotintFilter::table(),
     PsApplyMezzotint},
    {"FiltersPixelateMosaic", "Mosaic", menuHelp("Pixelate"), MosaicFilter::table(), PsApplyMosaic},
    {"FiltersPixelatePointillize", "Pointillize", menuHelp("Pixelate"), PointillizeFilter::table(),
     PsApplyPointillize},
};

} // namespace

std::vector<NodeDescription> pixelateFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace pixelateFiltersFamily
