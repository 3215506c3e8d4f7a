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
    {"FiltersBlurBoxBlur", "Box Blur", menuHelp("Blur"), BoxBlurFilter::table(), PsApplyBoxBlur},
    {"FiltersBlurGaussianBlur", "Gaussian Blur", menuHelp("Blur"), GaussianBlurFilter::table(),
     PsApplyGaussianBlur},
    {"FiltersBlurLensBlur", "Lens Blur", menuHelp("Blur"), LensBlurFilter::table(), PsApplyLensBlur},
    {"FiltersBlurMotionBlur", "Motion Blur", menuHelp("Blur"), MotionBlurFilter::table(), PsApplyMotionBlur},
    {"FiltersBlurRadialBlur", "Radial Blur", menuHelp("Blur"), RadialBlurFilter::table(), PsApplyRadialBlur},
    {"FiltersBlurShapeBlur", "Shape Blur", menuHelp("Blur", {ShapeBlurFilter::Radius}),
     ShapeBlurFilter::table(), PsApplyShapeBlur},
    {"FiltersBlurSmartBlur", "Smart Blur", menuHelp("Blur"), SmartBlurFilter::table(), PsApplySmartBlur},
    {"FiltersBlurSurfaceBlur", "Surface Blur", menuHelp("Blur"), SurfaceBlurFilter::table(),
     PsApplySurfaceBlur},
};

} // namespace

std::vector<NodeDescription> blurFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace blurFiltersFamily
