// Filter > Stylize with settings (Diffuse, Emboss, Extrude, Oil Paint, Tiles,
// Trace Contour, Wind) and De-Interlace of Filter > Video, each over its
// table and builder (photoshop/filters/SharpenStylizeOtherFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace stylizeVideoFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersStylizeDiffuse", "Diffuse", menuHelp("Stylize"), DiffuseFilter::table(), PsApplyDiffuse},
    {"FiltersStylizeEmboss", "Emboss", menuHelp("Stylize"), EmbossFilter::table(), PsApplyEmboss},
    {"FiltersStylizeExtrude", "Extrude", menuHelp("Stylize"), ExtrudeFilter::table(), PsApplyExtrude},
    {"FiltersStylizeOilPaint", "Oil Paint", menuHelp("Stylize"), OilPaintFilter::table(), PsApplyOilPaint},
    {"FiltersStylizeTiles", "Tiles", menuHelp("Stylize"), TilesFilter::table(), PsApplyTiles},
    {"FiltersStylizeTraceContour", "Trace Contour", menuHelp("Stylize"), TraceContourFilter::table(),
     PsApplyTraceContour},
    {"FiltersStylizeWind", "Wind", menuHelp("Stylize"), WindFilter::table(), PsApplyWind},
    // The help names the menu command as the menu spells it.
    {"FiltersVideoDeInterlace", "De-Interlace", FilterHelp{"Video", {}, "Deinterlace"},
     DeInterlaceFilter::table(), PsApplyDeInterlace},
};

} // namespace

std::vector<NodeDescription> stylizeVideoFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace stylizeVideoFiltersFamily
