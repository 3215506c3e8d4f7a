// Filter Gallery > Artistic: fifteen effects, each over its table and
// builder (photoshop/filters/FilterGalleryBuilders.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterGalleryBuilders.h"

inline namespace galleryArtisticFamily {

namespace {

const FilterRow kRows[] = {
    // Its help spells "Brightness"; the caption keeps "Brightnes".
    {"FiltersGalleryArtisticColoredPencil", "Colored Pencil", galleryHelp({0, 1, "Paper Brightness"}),
     ColoredPencilFilter::table(), PsApplyFilterGalleryColoredPencil},
    {"FiltersGalleryArtisticCutout", "Cutout", galleryHelp(), CutoutFilter::table(),
     PsApplyFilterGalleryCutout},
    {"FiltersGalleryArtisticDryBrush", "Dry Brush", galleryHelp(), DryBrushFilter::table(),
     PsApplyFilterGalleryDryBrush},
    {"FiltersGalleryArtisticFilmGrain", "Film Grain", galleryHelp(), FilmGrainFilter::table(),
     PsApplyFilterGalleryFilmGrain},
    {"FiltersGalleryArtisticFresco", "Fresco", galleryHelp(), FrescoFilter::table(),
     PsApplyFilterGalleryFresco},
    {"FiltersGalleryArtisticNeonGlow", "Neon Glow", galleryHelp(), NeonGlowFilter::table(),
     PsApplyFilterGalleryNeonGlow},
    {"FiltersGalleryArtisticPaintDaubs", "Paint Daubs", galleryHelp(), PaintDaubsFilter::table(),
     PsApplyFilterGalleryPaintDaubs},
    {"FiltersGalleryArtisticPaletteKnife", "Palette Knife", galleryHelp(), PaletteKnifeFilter::table(),
     PsApplyFilterGalleryPaletteKnife},
    {"FiltersGalleryArtisticPlasticWrap", "Plastic Wrap", galleryHelp(), PlasticWrapFilter::table(),
     PsApplyFilterGalleryPlasticWrap},
    {"FiltersGalleryArtisticPosterEdges", "Poster Edges", galleryHelp(), PosterEdgesFilter::table(),
     PsApplyFilterGalleryPosterEdges},
    {"FiltersGalleryArtisticRoughPastels", "Rough Pastels", galleryHelp(), RoughPastelsFilter::table(),
     PsApplyFilterGalleryRoughPastels},
    {"FiltersGalleryArtisticSmudgeStick", "Smudge Stick", galleryHelp(), SmudgeStickFilter::table(),
     PsApplyFilterGallerySmudgeStick},
    {"FiltersGalleryArtisticSponge", "Sponge", galleryHelp(), SpongeFilter::table(),
     PsApplyFilterGallerySponge},
    {"FiltersGalleryArtisticUnderpainting", "Underpainting", galleryHelp(), UnderpaintingFilter::table(),
     PsApplyFilterGalleryUnderpainting},
    {"FiltersGalleryArtisticWatercolor", "Watercolor", galleryHelp(), WatercolorFilter::table(),
     PsApplyFilterGalleryWatercolor},
};

} // namespace

std::vector<NodeDescription> galleryArtisticNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace galleryArtisticFamily
