// The filters without settings: each plays its event without descriptor and
// without a dialog, and Convert for Smart Filters plays "newPlacedLayer".
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterPlay.h"

inline namespace eventOnlyFiltersFamily {

namespace {

const EventFilterRow kRows[] = {
    {"FiltersBlurAverage", "Average", menuCommandHelp("Blur > Average"), "Avrg"_code},
    {"FiltersBlurBlur", "Blur", menuCommandHelp("Blur > Blur"), "Blr "_code},
    {"FiltersBlurBlurMore", "Blur More", menuCommandHelp("Blur > Blur More"), "BlrM"_code},
    {"FiltersNoiseDespeckle", "Despeckle", menuCommandHelp("Noise > Despeckle"), "Dspc"_code},
    {"FiltersPixelateFacet", "Facet", menuCommandHelp("Pixelate > Facet"), "Fct "_code},
    {"FiltersPixelateFragment", "Fragment", menuCommandHelp("Pixelate > Fragment"), "Frgm"_code},
    {"FiltersRenderClouds", "Clouds", menuCommandHelp("Render > Clouds"), "Clds"_code},
    {"FiltersRenderDifferenceClouds", "Difference Clouds", menuCommandHelp("Render > Difference Clouds"),
     "DfrC"_code},
    {"FiltersSharpenSharpen", "Sharpen", menuCommandHelp("Sharpen > Sharpen"), "Shrp"_code},
    {"FiltersSharpenSharpenEdges", "Sharpen Edges", menuCommandHelp("Sharpen > Sharpen Edges"), "ShrE"_code},
    {"FiltersSharpenSharpenMore", "Sharpen More", menuCommandHelp("Sharpen > Sharpen More"), "ShrM"_code},
    {"FiltersStylizeFindEdges", "Find Edges", menuCommandHelp("Stylize > Find Edges"), "FndE"_code},
    {"FiltersStylizeSolarize", "Solarize", menuCommandHelp("Stylize > Solarize"), "Slrz"_code},
    {"FiltersVideoNTSCColors", "NTSC Colors", menuCommandHelp("Video > NTSC Colors"), "NTSC"_code},
    {"ConvertForSmartFilters", "Convert for Smart Filters", menuCommandHelp("Convert for Smart Filters"), 0,
     "newPlacedLayer"},
};

} // namespace

std::vector<NodeDescription> eventOnlyFilterNodeTypes()
{
    return describeRows(kRows, describeEventFilter);
}

} // namespace eventOnlyFiltersFamily
