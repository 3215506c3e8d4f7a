// Filter Gallery > Brush Strokes: Accented Edges, Angled Strokes,
// Crosshatch, Dark Strokes, Ink Outlines, Spatter, Sprayed Strokes and
// Sumi-e. Every fallback is the parameter's default.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryBrushStrokesFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersGalleryBrushStrokesAccentedEdges",
     "Accented Edges",
     galleryHelp(),
     {galleryInteger(0, "Edge Width:", "width", 2, 1, 14),
      galleryInteger(1, "Edge Brightness:", "bright", 38, 0, 50),
      galleryInteger(2, "Smoothness:", "smoothness", 5, 1, 15)},
     galleryIntegers<PsApplyFilterGalleryAccentedEdges>},
    {"FiltersGalleryBrushStrokesAngledStrokes",
     "Angled Strokes",
     galleryHelp(),
     {galleryInteger(0, "Direction Balance:", "balance", 50, 0, 100),
      galleryInteger(1, "Stroke Length:", "len", 15, 3, 50),
      galleryInteger(2, "Sharpness:", "sharpness", 3, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryAngledStrokes>},
    {"FiltersGalleryBrushStrokesCrosshatch",
     "Crosshatch",
     galleryHelp(),
     {galleryInteger(0, "Stroke Length:", "len", 9, 3, 50),
      galleryInteger(1, "Sharpness:", "sharpness", 6, 0, 20),
      galleryInteger(2, "Strength:", "strength", 1, 1, 3)},
     galleryIntegers<PsApplyFilterGalleryCrosshatch>},
    {"FiltersGalleryBrushStrokesDarkStrokes",
     "Dark Strokes",
     galleryHelp(),
     {galleryInteger(0, "Balance:", "balance", 5, 0, 10),
      galleryInteger(1, "Black Intensity:", "black", 6, 0, 10),
      galleryInteger(2, "White Intensity:", "white", 2, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryDarkStrokes>},
    {"FiltersGalleryBrushStrokesInkOutlines",
     "Ink Outlines",
     galleryHelp(),
     {galleryInteger(0, "Stroke Length:", "len", 4, 1, 50),
      galleryInteger(1, "Dark Intensity:", "dark", 20, 0, 50),
      galleryInteger(2, "Light Intensity:", "light", 10, 0, 50)},
     galleryIntegers<PsApplyFilterGalleryInkOutlines>},
    // Its smoothness key is "smooth", unlike Accented Edges' "smoothness".
    {"FiltersGalleryBrushStrokesSpatter",
     "Spatter",
     galleryHelp(),
     {galleryInteger(0, "Spray Radius:", "radius", 10, 0, 25),
      galleryInteger(1, "Smoothness:", "smooth", 5, 1, 15)},
     galleryIntegers<PsApplyFilterGallerySpatter>},
    {"FiltersGalleryBrushStrokesSprayedStrokes",
     "Sprayed Strokes",
     galleryHelp(),
     {galleryInteger(0, "Stroke Length:", "len", 12, 0, 20),
      galleryInteger(1, "Spray Radius:", "radius", 7, 0, 25),
      {listInput(2, "Stroke Direction:", "dir")
           .options({"Right Diagonal", "Horizontal", "Left Diagonal", "Vertical"}),
       kWrittenByHand, std::int32_t(0)}},
     galleryIntegers<PsApplyFilterGallerySprayedStrokes>},
    {"FiltersGalleryBrushStrokesSumiE",
     "Sumi-e",
     galleryHelp(),
     {galleryInteger(0, "Stroke Width:", "width", 10, 3, 15),
      galleryInteger(1, "Stroke Pressure:", "press", 2, 0, 15),
      galleryInteger(2, "Contrast:", "contrast", 16, 0, 40)},
     galleryIntegers<PsApplyFilterGallerySumiE>},
};

} // namespace

std::vector<NodeDescription> galleryBrushStrokesNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace galleryBrushStrokesFamily
