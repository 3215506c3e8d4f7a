#pragma once
// The filter node types: one registration list per family source file, and
// the folder's list of every family. The node types are declared nowhere else
// (docs/architecture.md, "The Photoshop families"); the rows share the frame
// of FilterFrame.h.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// The filters without settings and Convert for Smart Filters
// (EventOnlyFilters.cpp).
inline namespace eventOnlyFiltersFamily {
std::vector<NodeDescription> eventOnlyFilterNodeTypes();
} // namespace eventOnlyFiltersFamily

// Filter > Blur with settings (BlurFilters.cpp).
inline namespace blurFiltersFamily {
std::vector<NodeDescription> blurFilterNodeTypes();
} // namespace blurFiltersFamily

// Filter > Distort, and Fibers and Lens Flare of Filter > Render
// (DistortRenderFilters.cpp).
inline namespace distortRenderFiltersFamily {
std::vector<NodeDescription> distortRenderFilterNodeTypes();
} // namespace distortRenderFiltersFamily

// Filter > Pixelate with settings (PixelateFilters.cpp).
inline namespace pixelateFiltersFamily {
std::vector<NodeDescription> pixelateFilterNodeTypes();
} // namespace pixelateFiltersFamily

// Filter > Noise with settings, and Smart Sharpen and Unsharp Mask of
// Filter > Sharpen (NoiseSharpenFilters.cpp).
inline namespace noiseSharpenFiltersFamily {
std::vector<NodeDescription> noiseSharpenFilterNodeTypes();
} // namespace noiseSharpenFiltersFamily

// Filter > Stylize with settings, and De-Interlace of Filter > Video
// (StylizeVideoFilters.cpp).
inline namespace stylizeVideoFiltersFamily {
std::vector<NodeDescription> stylizeVideoFilterNodeTypes();
} // namespace stylizeVideoFiltersFamily

// Filter > Other (OtherFilters.cpp).
inline namespace otherFiltersFamily {
std::vector<NodeDescription> otherFilterNodeTypes();
} // namespace otherFiltersFamily

// Filter Gallery > Brush Strokes (GalleryBrushStrokes.cpp).
inline namespace galleryBrushStrokesFamily {
std::vector<NodeDescription> galleryBrushStrokesNodeTypes();
} // namespace galleryBrushStrokesFamily

// Filter Gallery > Artistic (GalleryArtistic.cpp).
inline namespace galleryArtisticFamily {
std::vector<NodeDescription> galleryArtisticNodeTypes();
} // namespace galleryArtisticFamily

// Filter Gallery > Sketch (GallerySketch.cpp).
inline namespace gallerySketchFamily {
std::vector<NodeDescription> gallerySketchNodeTypes();
} // namespace gallerySketchFamily

// Filter Gallery > Distort, Stylize and Texture
// (GalleryDistortStylizeTexture.cpp).
inline namespace galleryDistortStylizeTextureFamily {
std::vector<NodeDescription> galleryDistortStylizeTextureNodeTypes();
} // namespace galleryDistortStylizeTextureFamily

// Every family above, in this order.
std::vector<NodeDescription> filterNodeTypes();
