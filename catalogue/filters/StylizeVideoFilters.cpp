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
    {"FiltersStylizeDiffuse", "Diffuse", menuCommandHelp("Stylize > Diffuse", {"Mode", "Random Seed"}),
     DiffuseFilter::table(), PsApplyDiffuse},
    {"FiltersStylizeEmboss", "Emboss", menuCommandHelp("Stylize > Emboss", {"Angle", "Height", "Amount"}),
     EmbossFilter::table(), PsApplyEmboss},
    {"FiltersStylizeExtrude", "Extrude", menuCommandHelp("Stylize > Extrude", {"Type", "Size", "Depth"}),
     ExtrudeFilter::table(), PsApplyExtrude},
    {"FiltersStylizeOilPaint", "Oil Paint",
     menuCommandHelp("Stylize > Oil Paint", {"Stylization", "Cleanliness", "Scale"}), OilPaintFilter::table(),
     PsApplyOilPaint},
    {"FiltersStylizeTiles", "Tiles",
     menuCommandHelp("Stylize > Tiles", {"Number of Tiles", "Maximum Offset", "Fill Empty Area With"}),
     TilesFilter::table(), PsApplyTiles},
    {"FiltersStylizeTraceContour", "Trace Contour", menuCommandHelp("Stylize > Trace Contour", {"Level", "Edge"}),
     TraceContourFilter::table(), PsApplyTraceContour},
    {"FiltersStylizeWind", "Wind", menuCommandHelp("Stylize > Wind", {"Method", "Direction"}),
     WindFilter::table(), PsApplyWind},
    // The help names the menu command as the menu spells it.
    {"FiltersVideoDeInterlace", "De-Interlace",
     menuCommandHelp("Video > Deinterlace", {"Eliminate", "Create New Fields by"}), DeInterlaceFilter::table(),
     PsApplyDeInterlace},
};

} // namespace

std::vector<NodeDescription> stylizeVideoFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace stylizeVideoFiltersFamily
