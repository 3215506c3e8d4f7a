// Filter Gallery > Distort, Stylize and Texture: ten effects, each over its
// table and builder (photoshop/filters/FilterGalleryBuilders.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryDistortStylizeTextureFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersGalleryDistortDiffuseGlow", "Diffuse Glow", galleryHelp(), DiffuseGlowFilter::table(),
     PsApplyFilterGalleryDiffuseGlow},
    {"FiltersGalleryDistortGlass", "Glass", galleryHelp(), GlassFilter::table(), PsApplyFilterGalleryGlass},
    {"FiltersGalleryDistortOceanRipple", "Ocean Ripple", galleryHelp(), OceanRippleFilter::table(),
     PsApplyFilterGalleryOceanRipple},
    {"FiltersGalleryStylizeGlowingEdges", "Glowing Edges", galleryHelp(), GlowingEdgesFilter::table(),
     PsApplyFilterGalleryGlowingEdges},
    {"FiltersGalleryTextureCraquelure", "Craquelure", galleryHelp(), CraquelureFilter::table(),
     PsApplyFilterGalleryCraquelure},
    {"FiltersGalleryTextureGrain", "Grain", galleryHelp(), GrainFilter::table(), PsApplyFilterGalleryGrain},
    {"FiltersGalleryTextureMosaicTiles", "Mosaic Tiles", galleryHelp(), MosaicTilesFilter::table(),
     PsApplyFilterGalleryMosaicTiles},
    {"FiltersGalleryTexturePatchwork", "Patchwork", galleryHelp(), PatchworkFilter::table(),
     PsApplyFilterGalleryPatchwork},
    {"FiltersGalleryTextureStainedGlass", "Stained Glass", galleryHelp(), StainedGlassFilter::table(),
     PsApplyFilterGalleryStainedGlass},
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
