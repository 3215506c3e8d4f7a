// Filter > Blur with settings: Box, Gaussian, Lens, Motion, Radial, Shape,
// Smart and Surface Blur. Several fallbacks differ from the defaults (Box and
// Gaussian radius 0, Lens Blur's shape, radius, brightness and threshold,
// Surface Blur's radius), as saved actions expect.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/BlurDistortFilters.h"

inline namespace blurFiltersFamily {

namespace {

using I = std::int32_t;

struct RadiusOnly
{
    enum Input
    {
        Radius
    };
};
struct LensBlur
{
    enum Input
    {
        Source,
        Distance,
        Invert,
        Shape,
        Radius,
        Curvature,
        Rotation,
        Brightness,
        Threshold,
        Amount,
        Distribution,
        Mono
    };
};
struct MotionBlur
{
    enum Input
    {
        Angle,
        Distance
    };
};
struct RadialBlur
{
    enum Input
    {
        Amount,
        Method,
        Quality,
        CenterX,
        CenterY
    };
};
struct ShapeBlur
{
    enum Input
    {
        Radius,
        ShapeName
    };
};
struct SmartBlur
{
    enum Input
    {
        Radius,
        Threshold,
        Quality,
        Mode
    };
};
struct SurfaceBlur
{
    enum Input
    {
        Radius,
        Threshold
    };
};

const FilterRow kRows[] = {
    {"FiltersBlurBoxBlur",
     "Box Blur",
     menuCommandHelp("Blur > Box Blur", {"Radius"}),
     {{decimalInput(RadiusOnly::Radius, "Radius:", "radius")
           .byDefault(10.0)
           .range(1.0, 2000.0)
           .step(1.0)
           .units(" px"),
       0.0}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyBoxBlur(dialog, v.decimal(RadiusOnly::Radius), node);
     }},
    {"FiltersBlurGaussianBlur",
     "Gaussian Blur",
     menuCommandHelp("Blur > Gaussian Blur", {"Radius"}),
     {{decimalInput(RadiusOnly::Radius, "Radius:", "radius")
           .byDefault(10.0)
           .range(0.1, 1000.0)
           .step(0.1)
           .units(" px"),
       0.0}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyGaussianBlur(dialog, v.decimal(RadiusOnly::Radius), node);
     }},
    {"FiltersBlurLensBlur",
     "Lens Blur",
     menuCommandHelp("Blur > Lens Blur", {"Source", "Blur Focal Distance", "Invert"}),
     {{listInput(LensBlur::Source, "Source:", "source").options({"None", "Transparency", "Layer Mask"}),
       I(0)},
      {integerInput(LensBlur::Distance, "Blur Focal Distance:", "distance").range(0, 255), I(0)},
      {booleanInput(LensBlur::Invert, "Invert", "invert"), false},
      {listInput(LensBlur::Shape, "Shape:", "shape")
           .options(
               {"Triangle (3)", "Square (4)", "Pentagon (5)", "Hexagon (6)", "Heptagon (7)", "Octagon (8)"})
           .byDefault(3),
       I(0)},
      {decimalInput(LensBlur::Radius, "Radius:", "radius").byDefault(15.0).range(0.0, 100.0).step(1.0), 10.0},
      {integerInput(LensBlur::Curvature, "Blade Curvature:", "curvature").range(0, 100), I(0)},
      {integerInput(LensBlur::Rotation, "Rotation:", "rotation").range(0, 360), I(0)},
      {decimalInput(LensBlur::Brightness, "Brightness:", "brightness")
           .byDefault(0.0)
           .range(0.0, 100.0)
           .step(1.0),
       20.0},
      {integerInput(LensBlur::Threshold, "Threshold:", "threshold").byDefault(255).range(0, 255), I(10)},
      {integerInput(LensBlur::Amount, "Amount:", "amount").range(0, 100), I(0)},
      {listInput(LensBlur::Distribution, "Distribution:", "distribution").options({"Uniform", "Gaussian"}),
       I(0)},
      {booleanInput(LensBlur::Mono, "Monochromatic", "mono"), false}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyLensBlur(
             dialog, v.integer(LensBlur::Source), v.integer(LensBlur::Distance), v.boolean(LensBlur::Invert),
             v.integer(LensBlur::Shape), v.decimal(LensBlur::Radius), v.integer(LensBlur::Curvature),
             v.integer(LensBlur::Rotation), v.decimal(LensBlur::Brightness), v.integer(LensBlur::Threshold),
             v.integer(LensBlur::Amount), v.integer(LensBlur::Distribution), v.boolean(LensBlur::Mono), node);
     }},
    {"FiltersBlurMotionBlur",
     "Motion Blur",
     menuCommandHelp("Blur > Motion Blur", {"Angle", "Distance"}),
     {{integerInput(MotionBlur::Angle, "Angle:", "angle").range(-360, 360).units(" °"), I(0)},
      {decimalInput(MotionBlur::Distance, "Distance:", "distance")
           .byDefault(10.0)
           .range(1.0, 2000.0)
           .step(1.0)
           .units(" px"),
       10.0}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyMotionBlur(dialog, v.integer(MotionBlur::Angle), v.decimal(MotionBlur::Distance),
                                  node);
     }},
    {"FiltersBlurRadialBlur",
     "Radial Blur",
     menuCommandHelp("Blur > Radial Blur", {"Amount", "Blur Method", "Quality"}),
     {{integerInput(RadialBlur::Amount, "Amount:", "amount").byDefault(10).range(1, 100), I(10)},
      {listInput(RadialBlur::Method, "Blur Method:", "blur_method").options({"Spin", "Zoom"}), I(0)},
      {listInput(RadialBlur::Quality, "Quality:", "quality").options({"Draft", "Good", "Best"}).byDefault(1),
       I(1)},
      {decimalInput(RadialBlur::CenterX, "Blur Center X:", "x").byDefault(0.5).range(0.0, 1.0).step(0.01),
       0.5},
      {decimalInput(RadialBlur::CenterY, "Blur Center Y:", "y").byDefault(0.5).range(0.0, 1.0).step(0.01),
       0.5}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyRadialBlur(dialog, v.integer(RadialBlur::Amount), v.integer(RadialBlur::Method),
                                  v.integer(RadialBlur::Quality), v.decimal(RadialBlur::CenterX),
                                  v.decimal(RadialBlur::CenterY), node);
     }},
    {"FiltersBlurShapeBlur",
     "Shape Blur",
     menuCommandHelp("Blur > Shape Blur", {"Radius"}),
     {{decimalInput(ShapeBlur::Radius, "Radius:", "radius")
           .byDefault(10.0)
           .range(1.0, 2000.0)
           .step(1.0)
           .units(" px"),
       10.0},
      {stringInput(ShapeBlur::ShapeName, "Shape Name:", "shape_name"), std::string()}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplyShapeBlur(dialog, v.decimal(ShapeBlur::Radius), v.text(ShapeBlur::ShapeName), node);
     }},
    {"FiltersBlurSmartBlur",
     "Smart Blur",
     menuCommandHelp("Blur > Smart Blur", {"Radius", "Threshold", "Quality"}),
     {{decimalInput(SmartBlur::Radius, "Radius:", "radius").byDefault(3.0).range(0.1, 100.0).step(0.1), 3.0},
      {decimalInput(SmartBlur::Threshold, "Threshold:", "threshold")
           .byDefault(25.0)
           .range(0.1, 100.0)
           .step(0.1),
       25.0},
      {listInput(SmartBlur::Quality, "Quality:", "quality").options({"Low", "Medium", "High"}), I(0)},
      {listInput(SmartBlur::Mode, "Mode:", "mode").options({"Normal", "Edge Only", "Overlay Edge"}), I(0)}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplySmartBlur(dialog, v.decimal(SmartBlur::Radius), v.decimal(SmartBlur::Threshold),
                                 v.integer(SmartBlur::Quality), v.integer(SmartBlur::Mode), node);
     }},
    {"FiltersBlurSurfaceBlur",
     "Surface Blur",
     menuCommandHelp("Blur > Surface Blur", {"Radius", "Threshold"}),
     {{decimalInput(SurfaceBlur::Radius, "Radius:", "radius")
           .byDefault(5.0)
           .range(1.0, 100.0)
           .step(1.0)
           .units(" px"),
       10.0},
      {integerInput(SurfaceBlur::Threshold, "Threshold:", "threshold")
           .byDefault(15)
           .range(2, 255)
           .units(" levels"),
       I(15)}},
     [](int dialog, const FilterValues& v, NodeInterface* node) {
         return PsApplySurfaceBlur(dialog, v.decimal(SurfaceBlur::Radius), v.integer(SurfaceBlur::Threshold),
                                   node);
     }},
};

} // namespace

std::vector<NodeDescription> blurFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace blurFiltersFamily
