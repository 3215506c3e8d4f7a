// The filters without settings: each plays its event without descriptor and
// without a dialog, and Convert for Smart Filters plays "newPlacedLayer".
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace eventOnlyFiltersFamily {

namespace {

const EventFilterRow kRows[] = {
    {"FiltersBlurAverage", "Average", menuHelp("Blur"), kEventAverage},
    {"FiltersBlurBlur", "Blur", menuHelp("Blur"), kEventBlur},
    {"FiltersBlurBlurMore", "Blur More", menuHelp("Blur"), kEventBlurMore},
    {"FiltersNoiseDespeckle", "Despeckle", menuHelp("Noise"), kEventDespeckle},
    {"FiltersPixelateFacet", "Facet", menuHelp("Pixelate"), kEventFacet},
    {"FiltersPixelateFragment", "Fragment", menuHelp("Pixelate"), kEventFragment},
    {"FiltersRenderClouds", "Clouds", menuHelp("Render"), kEventClouds},
    {"FiltersRenderDifferenceClouds", "Difference Clouds", menuHelp("Render"), kEventDifferenceClouds},
    {"FiltersSharpenSharpen", "Sharpen", menuHelp("Sharpen"), kEventSharpen},
    {"FiltersSharpenSharpenEdges", "Sharpen Edges", menuHelp("Sharpen"), kEventSharpenEdges},
    {"FiltersSharpenSharpenMore", "Sharpen More", menuHelp("Sharpen"), kEventSharpenMore},
    {"FiltersStylizeFindEdges", "Find Edges", menuHelp("Stylize"), kEventFindEdges},
    {"FiltersStylizeSolarize", "Solarize", menuHelp("Stylize"), kEventSolarize},
    {"FiltersVideoNTSCColors", "NTSC Colors", menuHelp("Video"), kEventNtscColors},
    {"ConvertForSmartFilters", "Convert for Smart Filters", menuHelp(""), 0, kIdNewPlacedLayer},
};

} // namespace

std::vector<NodeDescription> eventOnlyFilterNodeTypes()
{
    return describeRows(kRows, describeEventFilter);
}

} // namespace eventOnlyFiltersFamily
