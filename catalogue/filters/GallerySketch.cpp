// Filter Gallery > Sketch: fourteen effects, each over its table and builder
// (photoshop/filters/FilterGalleryBuilders.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace gallerySketchFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersGallerySketchBasRelief", "Bas Relief", galleryHelp(), BasReliefFilter::table(),
     PsApplyFilterGalleryBasRelief},
    {"FiltersGallerySketchChalkAndCharcoal", "Chalk & Charcoal", galleryHelp(),
     ChalkAndCharcoalFilter::table(), PsApplyFilterGalleryChalkAndCharcoal},
    // Its help spells "Thickness"; the caption keeps "Thikness".
    {"FiltersGallerySketchCharcoal", "Charcoal", galleryHelp({"Charcoal Thickness", 1, 2}),
     CharcoalFilter::table(), PsApplyFilterGalleryCharcoal},
    {"FiltersGallerySketchChrome", "Chrome", galleryHelp(), ChromeFilter::table(),
     PsApplyFilterGalleryChrome},
    {"FiltersGallerySketchConteCrayon", "Conte Crayon", galleryHelp(), ConteCrayonFilter::table(),
     PsApplyFilterGalleryConteCrayon},
    {"FiltersGallerySketchGraphicPen", "Graphic Pen", galleryHelp(), GraphicPenFilter::table(),
     PsApplyFilterGalleryGraphicPen},
    {"FiltersGallerySketchHalftonePattern", "Halftone Pattern",
     galleryHelp({HalftonePatternFilter::Size, HalftonePatternFilter::Contrast}),
     HalftonePatternFilter::table(), PsApplyFilterGalleryHalftonePattern},
    {"FiltersGallerySketchNotePaper", "Note Paper", galleryHelp(), NotePaperFilter::table(),
     PsApplyFilterGalleryNotePaper},
    {"FiltersGallerySketchPhotocopy", "Photocopy", galleryHelp(), PhotocopyFilter::table(),
     PsApplyFilterGalleryPhotocopy},
    {"FiltersGallerySketchPlaster", "Plaster", galleryHelp(), PlasterFilter::table(),
     PsApplyFilterGalleryPlaster},
    {"FiltersGallerySketchReticulation", "Reticulation", galleryHelp(), ReticulationFilter::table(),
     PsApplyFilterGalleryReticulation},
    {"FiltersGallerySketchStamp", "Stamp", galleryHelp(), StampFilter::table(), PsApplyFilterGalleryStamp},
    {"FiltersGallerySketchTornEdges", "Torn Edges", galleryHelp(), TornEdgesFilter::table(),
     PsApplyFilterGalleryTornEdges},
    {"FiltersGallerySketchWaterPaper", "Water Paper", galleryHelp(), WaterPaperFilter::table(),
     PsApplyFilterGalleryWaterPaper},
};

} // namespace

std::vector<NodeDescription> gallerySketchNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace gallerySketchFamily
