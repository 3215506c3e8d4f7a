// Layer > Shape > Set, geometry: the current shape layer's bounds, a
// rotation or flip of its path, the corner radii of a rectangle, the options
// of a polygon or star, the corner radius of a triangle, and its path
// operation.
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeBuilders.h"

inline namespace shapeGeometryFamily {

namespace {

// The bounds' and polygon's fields, each with its check box (unticked).
const OptionLayout kTickedInputs = {0, {}, Unticked::KeepsValue};
// The rectangle's radii, without check boxes.
const OptionLayout kRadiusInputs = {0};
// The triangle's one field, the polygon's corner radius, with its check box,
// which the radius applies whatever it says: its field is read either way.
const OptionLayout kTriangleInput = {0, {ShapePolygon::CornerRadius}, Unticked::ReadUnset};

// The one input of Rotate, Flip and Set Shape Pathfinder.
enum ShapeCommandInput
{
    RotateAngle,
    FlipDirection = RotateAngle,
    PathfinderOperation = RotateAngle,
};

void Execute_RotateShapeNode(CatalogueNode& node, bool)
{
    PsRotateShape(node.inputOr(RotateAngle, 0.0), &node);
}

void Execute_FlipShapeNode(CatalogueNode& node, bool)
{
    PsFlipShape(node.inputOr(FlipDirection, std::int32_t(0)) == 1, &node);
}

// The rectangle setter names its radii in words of its own.
void setterRadius(int field, ParameterDeclaration& input)
{
    const std::pair<const char*, const char*> corners[] = {{"Top left radius:", "top_left"},
                                                           {"Top right radius:", "top_right"},
                                                           {"Bottom left radius:", "bot_left"},
                                                           {"Bottom right radius:", "bot_right"}};
    input.caption = corners[field].first;
    input.key = corners[field].second;
}

// The polygon setter's star ratio starts at 1 percent; the ratio and the
// smooth indents have captions of their own, the indents a key of its own.
void setterPolygon(int field, ParameterDeclaration& input)
{
    if (field == ShapePolygon::StarRatio) {
        input.caption = "Star ratio:";
        input.decimalMinimum = 1.0;
    } else if (field == ShapePolygon::SmoothIndents) {
        input.caption = "Smooth star indents:";
        input.key = "smooth_star";
    }
}

void Execute_SetShapePathfinderNode(CatalogueNode& node, bool)
{
    PsSetShapePathfinderMode(node.inputOr(PathfinderOperation, std::int32_t(0)), &node);
}

NodeDescription command(ExecuteCallback execute, const char* caption, const char* identifier, const char* help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.setHelp(caption, help);
    return d;
}

} // namespace

std::vector<NodeDescription> shapeGeometryNodeTypes()
{
    NodeDescription bounds = command(
        playLaidOptions<ShapeBounds, kTickedInputs, PsSetShapeBounds>, "Set Shape Bounds", "SetShapeBounds",
        "Updates shape bounds for the current shape.<br>Use <b>X</b>, <b>Y</b>, and "
        "<b>Width</b> to set the options.");
    addOptionInputs(bounds, ShapeBounds::table(), kTickedInputs);

    NodeDescription rotate = command(Execute_RotateShapeNode, "Rotate Shape", "RotateShape",
                                     "Rotates the current <b>Shape</b> layer by the specified angle.<br>Use "
                                     "<b>Angle</b> to set the rotation.");
    rotate.addParameter(decimalInput(RotateAngle, "Angle:", "angle")
                            .byDefault(0.0)
                            .range(-180.0, 180.0)
                            .step(1.0)
                            .units(" °"));

    NodeDescription flip = command(Execute_FlipShapeNode, "Flip Shape", "FlipShape",
                                   "Flips the current <b>Shape</b> layer horizontally or vertically.<br>Use "
                                   "<b>Direction</b> to choose the axis.");
    flip.addParameter(listInput(FlipDirection, "Direction:", "dir").options({"Horizontal", "Vertical"}));

    NodeDescription rectangle = command(
        playLaidOptions<ShapeRadii, kRadiusInputs, PsSetShapeRectangleOptions>, "Set Rectangle Shape Options",
        "SetRectShapeOptions",
        "Sets the rectangle options of the current <b>Shape</b> layer.<br>Use <b>Top left radius</b>, <b>Top "
        "right radius</b>, <b>Bottom left radius</b>, and <b>Bottom right radius</b> to set the options.");
    addOptionInputs(rectangle, ShapeRadii::table(), kRadiusInputs, setterRadius);

    NodeDescription polygon =
        command(playLaidOptions<ShapePolygon, kTickedInputs, PsSetShapePolygonOptions>,
                "Set Polygon Shape Options", "SetPolyShapeOptions",
                "Sets the polygon options of the current <b>Shape</b> layer.<br>Use "
                "<b>Sides</b>, <b>Corner Radius</b>, and <b>Star ratio</b> to set the options.");
    addOptionInputs(polygon, ShapePolygon::table(), kTickedInputs, setterPolygon);

    NodeDescription triangle =
        command(playLaidOptions<ShapePolygon, kTriangleInput, PsSetShapeTriangleOptions>,
                "Set Triangle Shape Options", "SetTriShapeOptions",
                "Sets the triangle options of the current <b>Shape</b> layer.<br>Use "
                "<b>Corner Radius</b> to set the corner roundness.");
    addOptionInputs(triangle, ShapePolygon::table(), kTriangleInput);

    NodeDescription pathfinder = command(Execute_SetShapePathfinderNode, "Set Shape Pathfinder", "SetShapePathfinder",
                                         "Sets the <b>Pathfinder</b> settings of the current <b>Shape</b> layer.<br>"
                                         "Use <b>Operation</b> to choose the pathfinder operation.");
    pathfinder.addParameter(listInput(PathfinderOperation, "Operation:", "op")
                                .options({"Combine shapes", "Subtract front shape", "Intersect shape areas",
                                          "Exclude overlapping shapes"}));

    return {bounds, rotate, flip, rectangle, polygon, triangle, pathfinder};
}

} // namespace shapeGeometryFamily
