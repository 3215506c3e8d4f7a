// Filter Gallery > Distort, Stylize and Texture: ten effects. Every start
// value is the parameter's default but Texturizer's Relief
// (photoshop/filters/FilterGalleryBuilders.h, beside Glass's and its table).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryDistortStylizeTextureFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersGalleryDistortDiffuseGlow",
     "Diffuse Glow",
     galleryHelp(),
     {galleryInteger(0, "Graininess:", "graininess", 6, 0, 10),
      galleryInteger(1, "Glow Amount:", "glow_amount", 10, 0, 20),
      galleryInteger(2, "Clear Amount:", "clear_amount", 15, 0, 20)},
     galleryIntegers<PsApplyFilterGalleryDiffuseGlow>},
    {"FiltersGalleryDistortGlass", "Glass", galleryHelp(), GlassFilter::table(), PsApplyFilterGalleryGlass},
    {"FiltersGalleryDistortOceanRipple",
     "Ocean Ripple",
     galleryHelp(),
     {galleryInteger(0, "Ripple Size:", "size", 9, 1, 15),
      galleryInteger(1, "Ripple Magnitude:", "mag", 9, 0, 20)},
     galleryIntegers<PsApplyFilterGalleryOceanRipple>},
    {"FiltersGalleryStylizeGlowingEdges",
     "Glowing Edges",
     galleryHelp(),
     {galleryInteger(0, "Edge Width:", "width", 2, 1, 14),
      galleryInteger(1, "Edge Brightness:", "bright", 6, 0, 20),
      galleryInteger(2, "Smoothness:", "smooth", 5, 1, 15)},
     galleryIntegers<PsApplyFilterGalleryGlowingEdges>},
    {"FiltersGalleryTextureCraquelure",
     "Craquelure",
     galleryHelp(),
     {galleryInteger(0, "Crack Spacing:", "space", 15, 2, 100),
      galleryInteger(1, "Crack Depth:", "depth", 6, 0, 10),
      galleryInteger(2, "Crack Brightness:", "bright", 9, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryCraquelure>},
    {"FiltersGalleryTextureGrain",
     "Grain",
     galleryHelp(),
     {galleryInteger(0, "Intensity:", "intensity", 40, 0, 100),
      galleryInteger(1, "Contrast:", "contrast", 50, 0, 100),
      {listInput(2, "Grain Type:", "type")
           .options({"Regular", "Soft", "Sprinkles", "Clumped", "Contrasty", "Enlarged", "Stippled",
                     "Horizontal", "Vertical", "Speckle"}),
       kWrittenByHand, std::int32_t(0)}},
     galleryIntegers<PsApplyFilterGalleryGrain>},
    {"FiltersGalleryTextureMosaicTiles",
     "Mosaic Tiles",
     galleryHelp(),
     {galleryInteger(0, "Tile Size:", "size", 12, 2, 100),
      galleryInteger(1, "Grout Width:", "width", 3, 1, 15),
      galleryInteger(2, "Lighten Grout:", "lighten", 9, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryMosaicTiles>},
    {"FiltersGalleryTexturePatchwork",
     "Patchwork",
     galleryHelp(),
     {galleryInteger(0, "Square Size:", "size", 4, 0, 10), galleryInteger(1, "Relief:", "relief", 8, 0, 25)},
     galleryIntegers<PsApplyFilterGalleryPatchwork>},
    {"FiltersGalleryTextureStainedGlass",
     "Stained Glass",
     galleryHelp(),
     {galleryInteger(0, "Cell Size:", "size", 10, 2, 50),
      galleryInteger(1, "Border Thickness:", "border", 4, 1, 20),
      galleryInteger(2, "Light Intensity:", "light", 3, 0, 10)},
     galleryIntegers<PsApplyFilterGalleryStainedGlass>},
    // Its help names three of its six options.
    {"FiltersGalleryTextureTexturizer", "Texturizer", galleryHelp(), TexturizerFilter::table(),
     PsApplyFilterGalleryTexturizer},
};

} // namespace

std::vector<NodeDescription> galleryDistortStylizeTextureNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace galleryDistortStylizeTextureFamily
