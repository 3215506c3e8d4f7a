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
    {"FiltersBlurAverage", "Average", menuCommandHelp("Blur > Average"), kEventAverage},
    {"FiltersBlurBlur", "Blur", menuCommandHelp("Blur > Blur"), kEventBlur},
    {"FiltersBlurBlurMore", "Blur More", menuCommandHelp("Blur > Blur More"), kEventBlurMore},
    {"FiltersNoiseDespeckle", "Despeckle", menuCommandHelp("Noise > Despeckle"), kEventDespeckle},
    {"FiltersPixelateFacet", "Facet", menuCommandHelp("Pixelate > Facet"), kEventFacet},
    {"FiltersPixelateFragment", "Fragment", menuCommandHelp("Pixelate > Fragment"), kEventFragment},
    {"FiltersRenderClouds", "Clouds", menuCommandHelp("Render > Clouds"), kEventClouds},
    {"FiltersRenderDifferenceClouds", "Difference Clouds", menuCommandHelp("Render > Difference Clouds"),
     kEventDifferenceClouds},
    {"FiltersSharpenSharpen", "Sharpen", menuCommandHelp("Sharpen > Sharpen"), kEventSharpen},
    {"FiltersSharpenSharpenEdges", "Sharpen Edges", menuCommandHelp("Sharpen > Sharpen Edges"),
     kEventSharpenEdges},
    {"FiltersSharpenSharpenMore", "Sharpen More", menuCommandHelp("Sharpen > Sharpen More"),
     kEventSharpenMore},
    {"FiltersStylizeFindEdges", "Find Edges", menuCommandHelp("Stylize > Find Edges"), kEventFindEdges},
    {"FiltersStylizeSolarize", "Solarize", menuCommandHelp("Stylize > Solarize"), kEventSolarize},
    {"FiltersVideoNTSCColors", "NTSC Colors", menuCommandHelp("Video > NTSC Colors"), kEventNtscColors},
    {"ConvertForSmartFilters", "Convert for Smart Filters", menuCommandHelp("Convert for Smart Filters"), 0,
     kIdNewPlacedLayer},
};

} // namespace

std::vector<NodeDescription> eventOnlyFilterNodeTypes()
{
    return describeRows(kRows, describeEventFilter);
}

} // namespace eventOnlyFiltersFamily
