// Filter Gallery > Artistic: fifteen effects. Every start value is the
// parameter's default but Underpainting's Relief
// (photoshop/filters/FilterGalleryBuilders.h, beside Neon Glow's, Rough
// Pastels' and its own table).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryArtisticFamily {

namespace {

const FilterRow kRows[] = {
    // The caption and key spell "Brightnes", as saved actions store it.
    {"FiltersGalleryArtisticColoredPencil",
     "Colored Pencil",
     galleryHelp({0, 1, "Paper Brightness"}),
     {galleryInteger(0, "Pencil Width:", "width", 4, 1, 24),
      galleryInteger(1, "Stroke Pressure:", "pressure", 8, 0, 15),
      galleryInteger(2, "Paper Brightnes:", "brightnes", 25, 0, 50)},
     galleryIntegers<PsApplyFilterGalleryColoredPencil>},
    {"FiltersGalleryArtisticCutout",
     "Cutout",
     galleryHelp(),
     {galleryInteger(0, "Number of Levels:", "number", 4, 2, 8),
      galleryInteger(1, "Edge Simplicity:", "simplicity", 4, 0, 10),
      galleryInteger(2, "Edge Fidelity:", "fidelity", 2, 1, 3)},
     galleryIntegers<PsApplyFilterGalleryCutout>},
    {"FiltersGalleryArtisticDryBrush",
     "Dry Brush",
     galleryHelp(),
     {galleryInteger(0, "Brush Size:", "size", 2, 0, 10),
      galleryInteger(1, "Brush Detail:", "detail", 8, 0, 10),
      galleryInteger(2, "Texture:", "texture", 1, 1, 3)},
     galleryIntegers<PsApplyFilterGalleryDryBrush>},
    {"FiltersGalleryArtisticFilmGrain",
     "Film Grain",
     galleryHelp(),
     {galleryInteger(0, "Grain:", "grain", 4, 0, 20), galleryInteger(1, "Highlight Area:", "area", 0, 0, 20),
      galleryInteger(2, "Intensity:", "intensity", 10, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryFilmGrain>},
    {"FiltersGalleryArtisticFresco",
     "Fresco",
     galleryHelp(),
     {galleryInteger(0, "Brush Size:", "size", 2, 0, 10),
      galleryInteger(1, "Brush Detail:", "detail", 8, 0, 10),
      galleryInteger(2, "Texture:", "texture", 1, 1, 3)},
     galleryIntegers<PsApplyFilterGalleryFresco>},
    {"FiltersGalleryArtisticNeonGlow", "Neon Glow", galleryHelp(), NeonGlowFilter::table(),
     PsApplyFilterGalleryNeonGlow},
    {"FiltersGalleryArtisticPaintDaubs",
     "Paint Daubs",
     galleryHelp(),
     {galleryInteger(0, "Brush Size:", "size", 8, 1, 50),
      galleryInteger(1, "Sharpness:", "sharpness", 7, 0, 40),
      {listInput(2, "Brush Type:", "type")
           .options({"Simple", "Light Rough", "Dark Rough", "Wide Sharp", "Wide Blurry", "Sparkle"}),
       kWrittenByHand, std::int32_t(0)}},
     galleryIntegers<PsApplyFilterGalleryPaintDaubs>},
    {"FiltersGalleryArtisticPaletteKnife",
     "Palette Knife",
     galleryHelp(),
     {galleryInteger(0, "Stroke Size:", "size", 25, 1, 50),
      galleryInteger(1, "Stroke Detail:", "detail", 3, 1, 3),
      galleryInteger(2, "Softness:", "softness", 0, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryPaletteKnife>},
    {"FiltersGalleryArtisticPlasticWrap",
     "Plastic Wrap",
     galleryHelp(),
     {galleryInteger(0, "Highlight Strength:", "strength", 15, 0, 20),
      galleryInteger(1, "Detail:", "detail", 9, 1, 15),
      galleryInteger(2, "Smoothness:", "smoothness", 7, 1, 15)},
     galleryIntegers<PsApplyFilterGalleryPlasticWrap>},
    {"FiltersGalleryArtisticPosterEdges",
     "Poster Edges",
     galleryHelp(),
     {galleryInteger(0, "Edge Thickness:", "thickness", 2, 0, 10),
      galleryInteger(1, "Edge Intensity:", "intensity", 1, 0, 10),
      galleryInteger(2, "Posterization:", "posterization", 2, 0, 6)},
     galleryIntegers<PsApplyFilterGalleryPosterEdges>},
    {"FiltersGalleryArtisticRoughPastels", "Rough Pastels", galleryHelp(), RoughPastelsFilter::table(),
     PsApplyFilterGalleryRoughPastels},
    {"FiltersGalleryArtisticSmudgeStick",
     "Smudge Stick",
     galleryHelp(),
     {galleryInteger(0, "Stroke Length:", "length", 2, 0, 10),
      galleryInteger(1, "Highlight Area:", "area", 0, 0, 20),
      galleryInteger(2, "Intensity:", "intensity", 10, 0, 10)},
     galleryIntegers<PsApplyFilterGallerySmudgeStick>},
    // Its smoothness key is "smooth", unlike Plastic Wrap's "smoothness".
    {"FiltersGalleryArtisticSponge",
     "Sponge",
     galleryHelp(),
     {galleryInteger(0, "Brush Size:", "size", 2, 0, 10), galleryInteger(1, "Definition:", "def", 12, 0, 25),
      galleryInteger(2, "Smoothness:", "smooth", 5, 1, 15)},
     galleryIntegers<PsApplyFilterGallerySponge>},
    {"FiltersGalleryArtisticUnderpainting", "Underpainting", galleryHelp(), UnderpaintingFilter::table(),
     PsApplyFilterGalleryUnderpainting},
    {"FiltersGalleryArtisticWatercolor",
     "Watercolor",
     galleryHelp(),
     {galleryInteger(0, "Brush Detail:", "detail", 9, 1, 14),
      galleryInteger(1, "Shadow Intensity:", "intensity", 1, 0, 10),
      galleryInteger(2, "Texture:", "texture", 1, 1, 3)},
     galleryIntegers<PsApplyFilterGalleryWatercolor>},
};

} // namespace

std::vector<NodeDescription> galleryArtisticNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace galleryArtisticFamily
