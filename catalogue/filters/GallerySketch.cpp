// Filter Gallery > Sketch: fourteen effects. Every start value is the
// parameter's default but two node types': Halftone Pattern starts from
// Size 15, Contrast 50 and the Circle pattern, Conte Crayon from Background
// Level 16 and Relief 20 (photoshop/filters/FilterGalleryBuilders.h, beside
// its table), above or beside what a new node shows, as saved actions
// expect.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace gallerySketchFamily {

namespace {

OptionField strokeDirection(int index)
{
    return {listInput(index, "Stroke Direction:", "dir")
                .options({"Right Diagonal", "Horizontal", "Left Diagonal", "Vertical"}),
            kWrittenByHand, std::int32_t(0)};
}

// Light/Dark Balance of Charcoal and Graphic Pen, 0 to 100 around 50.
OptionField balance(int index)
{
    return galleryInteger(index, "Light/Dark Balance:", "balance", 50, 0, 100);
}

const FilterRow kRows[] = {
    {"FiltersGallerySketchBasRelief",
     "Bas Relief",
     galleryHelp(),
     {galleryInteger(0, "Detail:", "detail", 13, 1, 15),
      galleryInteger(1, "Smoothness:", "smooth", 3, 1, 15),
      {lightInput(2, 0), kWrittenByHand, std::int32_t(0)}},
     galleryIntegers<PsApplyFilterGalleryBasRelief>},
    {"FiltersGallerySketchChalkAndCharcoal",
     "Chalk & Charcoal",
     galleryHelp(),
     {galleryInteger(0, "Charcoal Area:", "charcoal", 6, 0, 20),
      galleryInteger(1, "Chalk Area:", "chalk", 6, 0, 20),
      galleryInteger(2, "Stroke Pressure:", "press", 1, 0, 5)},
     galleryIntegers<PsApplyFilterGalleryChalkAndCharcoal>},
    // The caption and key spell "Thikness", as saved actions store it.
    {"FiltersGallerySketchCharcoal",
     "Charcoal",
     galleryHelp({"Charcoal Thickness", 1, 2}),
     {galleryInteger(0, "Charcoal Thikness:", "thikness", 1, 1, 7),
      galleryInteger(1, "Detail:", "detail", 5, 0, 5), balance(2)},
     galleryIntegers<PsApplyFilterGalleryCharcoal>},
    {"FiltersGallerySketchChrome",
     "Chrome",
     galleryHelp(),
     {galleryInteger(0, "Detail:", "detail", 4, 0, 10), galleryInteger(1, "Smoothness:", "smooth", 7, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryChrome>},
    {"FiltersGallerySketchConteCrayon", "Conte Crayon", galleryHelp(), ConteCrayonFilter::table(),
     PsApplyFilterGalleryConteCrayon},
    {"FiltersGallerySketchGraphicPen",
     "Graphic Pen",
     galleryHelp(),
     {galleryInteger(0, "Stroke Length:", "len", 15, 1, 15), balance(1), strokeDirection(2)},
     galleryIntegers<PsApplyFilterGalleryGraphicPen>},
    {"FiltersGallerySketchHalftonePattern",
     "Halftone Pattern",
     galleryHelp({0, 1}),
     {{integerInput(0, "Size:", "size").byDefault(1).range(1, 12), kWrittenByHand, std::int32_t(15)},
      {integerInput(1, "Contrast:", "contrast").byDefault(5).range(0, 50), kWrittenByHand, std::int32_t(50)},
      {listInput(2, "Pattern Type:", "type").options({"Circle", "Dot", "Line"}).byDefault(1), kWrittenByHand,
       std::int32_t(0)}},
     galleryIntegers<PsApplyFilterGalleryHalftonePattern>},
    {"FiltersGallerySketchNotePaper",
     "Note Paper",
     galleryHelp(),
     {galleryInteger(0, "Image Balance:", "balance", 25, 0, 50),
      galleryInteger(1, "Graininess:", "grain", 10, 0, 20),
      galleryInteger(2, "Relief:", "relief", 11, 0, 25)},
     galleryIntegers<PsApplyFilterGalleryNotePaper>},
    {"FiltersGallerySketchPhotocopy",
     "Photocopy",
     galleryHelp(),
     {galleryInteger(0, "Detail:", "detail", 7, 1, 24), galleryInteger(1, "Darkness:", "dark", 8, 1, 50)},
     galleryIntegers<PsApplyFilterGalleryPhotocopy>},
    {"FiltersGallerySketchPlaster",
     "Plaster",
     galleryHelp(),
     {galleryInteger(0, "Image Balance:", "balance", 20, 0, 50),
      galleryInteger(1, "Smoothness:", "smooth", 2, 1, 15),
      {lightInput(2, 4), kWrittenByHand, std::int32_t(4)}},
     galleryIntegers<PsApplyFilterGalleryPlaster>},
    {"FiltersGallerySketchReticulation",
     "Reticulation",
     galleryHelp(),
     {galleryInteger(0, "Density:", "density", 12, 0, 50),
      galleryInteger(1, "Foreground Level:", "foreground", 40, 0, 50),
      galleryInteger(2, "Background Level:", "background", 5, 0, 50)},
     galleryIntegers<PsApplyFilterGalleryReticulation>},
    {"FiltersGallerySketchStamp",
     "Stamp",
     galleryHelp(),
     {galleryInteger(0, "Light/Dark Balance:", "balance", 25, 0, 50),
      galleryInteger(1, "Smoothness:", "smooth", 5, 1, 50)},
     galleryIntegers<PsApplyFilterGalleryStamp>},
    {"FiltersGallerySketchTornEdges",
     "Torn Edges",
     galleryHelp(),
     {galleryInteger(0, "Image Balance:", "balance", 25, 0, 50),
      galleryInteger(1, "Smoothness:", "smooth", 11, 1, 15),
      galleryInteger(2, "Contrast:", "contrast", 17, 1, 25)},
     galleryIntegers<PsApplyFilterGalleryTornEdges>},
    {"FiltersGallerySketchWaterPaper",
     "Water Paper",
     galleryHelp(),
     {galleryInteger(0, "Fiber Length:", "len", 15, 3, 50),
      galleryInteger(1, "Brightness:", "bright", 60, 0, 100),
      galleryInteger(2, "Contrast:", "contrast", 80, 0, 100)},
     galleryIntegers<PsApplyFilterGalleryWaterPaper>},
};

} // namespace

std::vector<NodeDescription> gallerySketchNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace gallerySketchFamily
