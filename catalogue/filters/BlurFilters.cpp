// Filter > Blur with settings: Box, Gaussian, Lens, Motion, Radial, Shape,
// Smart and Surface Blur, each over its table and builder
// (photoshop/filters/BlurDistortFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/BlurDistortFilters.h"

inline namespace blurFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersBlurBoxBlur", "Box Blur", menuCommandHelp("Blur > Box Blur", {"Radius"}), BoxBlurFilter::table(),
     PsApplyBoxBlur},
    {"FiltersBlurGaussianBlur", "Gaussian Blur", menuCommandHelp("Blur > Gaussian Blur", {"Radius"}),
     GaussianBlurFilter::table(), PsApplyGaussianBlur},
    {"FiltersBlurLensBlur", "Lens Blur",
     menuCommandHelp("Blur > Lens Blur", {"Source", "Blur Focal Distance", "Invert"}),
     LensBlurFilter::table(), PsApplyLensBlur},
    {"FiltersBlurMotionBlur", "Motion Blur", menuCommandHelp("Blur > Motion Blur", {"Angle", "Distance"}),
     MotionBlurFilter::table(), PsApplyMotionBlur},
    {"FiltersBlurRadialBlur", "Radial Blur",
     menuCommandHelp("Blur > Radial Blur", {"Amount", "Blur Method", "Quality"}), RadialBlurFilter::table(),
     PsApplyRadialBlur},
    {"FiltersBlurShapeBlur", "Shape Blur", menuCommandHelp("Blur > Shape Blur", {"Radius"}),
     ShapeBlurFilter::table(), PsApplyShapeBlur},
    {"FiltersBlurSmartBlur", "Smart Blur",
     menuCommandHelp("Blur > Smart Blur", {"Radius", "Threshold", "Quality"}), SmartBlurFilter::table(),
     PsApplySmartBlur},
    {"FiltersBlurSurfaceBlur", "Surface Blur",
     menuCommandHelp("Blur > Surface Blur", {"Radius", "Threshold"}), SurfaceBlurFilter::table(),
     PsApplySurfaceBlur},
};

} // namespace

std::vector<NodeDescription> blurFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace blurFiltersFamily
