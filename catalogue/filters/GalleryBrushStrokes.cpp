// Filter Gallery > Brush Strokes: Accented Edges, Angled Strokes,
// Crosshatch, Dark Strokes, Ink Outlines, Spatter, Sprayed Strokes and
// Sumi-e, each over its table and builder
// (photoshop/filters/FilterGalleryBuilders.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryBrushStrokesFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersGalleryBrushStrokesAccentedEdges", "Accented Edges", galleryHelp(), AccentedEdgesFilter::table(),
     PsApplyFilterGalleryAccentedEdges},
    {"FiltersGalleryBrushStrokesAngledStrokes", "Angled Strokes", galleryHelp(), AngledStrokesFilter::table(),
     PsApplyFilterGalleryAngledStrokes},
    {"FiltersGalleryBrushStrokesCrosshatch", "Crosshatch", galleryHelp(), CrosshatchFilter::table(),
     PsApplyFilterGalleryCrosshatch},
    {"FiltersGalleryBrushStrokesDarkStrokes", "Dark Strokes", galleryHelp(), DarkStrokesFilter::table(),
     PsApplyFilterGalleryDarkStrokes},
    {"FiltersGalleryBrushStrokesInkOutlines", "Ink Outlines", galleryHelp(), InkOutlinesFilter::table(),
     PsApplyFilterGalleryInkOutlines},
    {"FiltersGalleryBrushStrokesSpatter", "Spatter", galleryHelp(), SpatterFilter::table(),
     PsApplyFilterGallerySpatter},
    {"FiltersGalleryBrushStrokesSprayedStrokes", "Sprayed Strokes", galleryHelp(),
     SprayedStrokesFilter::table(), PsApplyFilterGallerySprayedStrokes},
    {"FiltersGalleryBrushStrokesSumiE", "Sumi-e", galleryHelp(), SumiEFilter::table(),
     PsApplyFilterGallerySumiE},
};

} // namespace

std::vector<NodeDescription> galleryBrushStrokesNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace galleryBrushStrokesFamily
