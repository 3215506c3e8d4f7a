// Layer > Shape > Set, geometry: the current shape layer's bounds, a
// rotation or flip of its path, the corner radii of a rectangle, the options
// of a polygon or star, the corner radius of a triangle, and its path
// operation.
#include "catalogue/filllayers/FillLayerOptions.h"
#include "catalogue/shapes/ShapeInputs.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeBuilders.h"

inline namespace shapeGeometryFamily {

namespace {

void Execute_SetShapeBoundsNode(CatalogueNode& node, bool)
{
    ShapeBounds bounds{0.0, 0.0, 100.0, 100.0};
    ShapeBoundsFlags flags;
    readIfTicked(node, 0, bounds.x, flags.left);
    readIfTicked(node, 1, bounds.y, flags.top);
    readIfTicked(node, 2, bounds.width, flags.width);
    readIfTicked(node, 3, bounds.height, flags.height);
    PsSetShapeBounds(bounds, flags, &node);
}

void Execute_RotateShapeNode(CatalogueNode& node, bool)
{
    PsRotateShape(node.inputOr(0, 0.0), &node);
}

void Execute_FlipShapeNode(CatalogueNode& node, bool)
{
    PsFlipShape(node.inputOr(0, std::int32_t(0)) == 1, &node);
}

void Execute_SetRectShapeOptionsNode(CatalogueNode& node, bool)
{
    ShapeRadii radii;
    radii.topLeft = node.inputOr(0, 0.0);
    radii.topRight = node.inputOr(1, 0.0);
    radii.bottomLeft = node.inputOr(2, 0.0);
    radii.bottomRight = node.inputOr(3, 0.0);
    PsSetShapeRectangleOptions(radii, &node);
}

void Execute_SetPolyShapeOptionsNode(CatalogueNode& node, bool)
{
    ShapePolygon polygon;
    ShapePolygonFlags flags;
    readIfTicked(node, 0, polygon.sides, flags.sides);
    readIfTicked(node, 1, polygon.cornerRadius, flags.cornerRadius);
    readIfTicked(node, 2, polygon.starRatio, flags.starRatio);
    readIfTicked(node, 3, polygon.smoothIndents, flags.smoothIndents);
    PsSetShapePolygonOptions(polygon, flags, &node);
}

// The radius applies whether or not its box is ticked.
void Execute_SetTriShapeOptionsNode(CatalogueNode& node, bool)
{
    PsSetShapeTriangleOptions(node.inputOr(0, 0.0), &node);
}

void Execute_SetShapePathfinderNode(CatalogueNode& node, bool)
{
    PsSetShapePathfinderMode(node.inputOr(0, std::int32_t(0)), &node);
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
    NodeDescription bounds = command(Execute_SetShapeBoundsNode, "Set Shape Bounds", "SetShapeBounds",
                                     "Updates shape bounds for the current shape.<br>Use <b>X</b>, <b>Y</b>, and "
                                     "<b>Width</b> to set the options.");
    bounds.addParameter(unticked(shapeDecimal(0, "X:", "x", 0.0, -32000.0, 32000.0, " px")));
    bounds.addParameter(unticked(shapeDecimal(1, "Y:", "y", 0.0, -32000.0, 32000.0, " px")));
    bounds.addParameter(unticked(shapeDecimal(2, "Width:", "w", 100.0, 1.0, 300000.0, " px")));
    bounds.addParameter(unticked(shapeDecimal(3, "Height:", "h", 100.0, 1.0, 300000.0, " px")));

    NodeDescription rotate = command(Execute_RotateShapeNode, "Rotate Shape", "RotateShape",
                                     "Rotates the current <b>Shape</b> layer by the specified angle.<br>Use "
                                     "<b>Angle</b> to set the rotation.");
    rotate.addParameter(shapeDecimal(0, "Angle:", "angle", 0.0, -180.0, 180.0, " °"));

    NodeDescription flip = command(Execute_FlipShapeNode, "Flip Shape", "FlipShape",
                                   "Flips the current <b>Shape</b> layer horizontally or vertically.<br>Use "
                                   "<b>Direction</b> to choose the axis.");
    flip.addParameter(listInput(0, "Direction:", "dir").options({"Horizontal", "Vertical"}));

    NodeDescription rectangle =
        command(Execute_SetRectShapeOptionsNode, "Set Rectangle Shape Options", "SetRectShapeOptions",
                "Sets the rectangle options of the current <b>Shape</b> layer.<br>Use <b>Top left radius</b>, <b>Top "
                "right radius</b>, <b>Bottom left radius</b>, and <b>Bottom right radius</b> to set the options.");
    const std::pair<const char*, const char*> corners[] = {{"Top left radius:", "top_left"},
                                                           {"Top right radius:", "top_right"},
                                                           {"Bottom left radius:", "bot_left"},
                                                           {"Bottom right radius:", "bot_right"}};
    for (int i = 0; i < 4; ++i)
        rectangle.addParameter(shapeDecimal(i, corners[i].first, corners[i].second, 0.0, 0.0, 150000.0, " px"));

    NodeDescription polygon = command(Execute_SetPolyShapeOptionsNode, "Set Polygon Shape Options",
                                      "SetPolyShapeOptions",
                                      "Sets the polygon options of the current <b>Shape</b> layer.<br>Use "
                                      "<b>Sides</b>, <b>Corner Radius</b>, and <b>Star ratio</b> to set the options.");
    polygon.addParameter(unticked(integerInput(0, "Sides:", "sides").byDefault(5).range(3, 100)));
    polygon.addParameter(unticked(shapeDecimal(1, "Corner Radius:", "radius", 0.0, 0.0, 150000.0, " px")));
    polygon.addParameter(unticked(shapeDecimal(2, "Star ratio:", "ratio", 100.0, 1.0, 100.0, " %")));
    polygon.addParameter(unticked(booleanInput(3, "Smooth star indents:", "smooth_star")));

    NodeDescription triangle = command(Execute_SetTriShapeOptionsNode, "Set Triangle Shape Options",
                                       "SetTriShapeOptions",
                                       "Sets the triangle options of the current <b>Shape</b> layer.<br>Use "
                                       "<b>Corner Radius</b> to set the corner roundness.");
    triangle.addParameter(unticked(shapeDecimal(0, "Corner Radius:", "radius", 0.0, 0.0, 150000.0, " px")));

    NodeDescription pathfinder = command(Execute_SetShapePathfinderNode, "Set Shape Pathfinder", "SetShapePathfinder",
                                         "Sets the <b>Pathfinder</b> settings of the current <b>Shape</b> layer.<br>"
                                         "Use <b>Operation</b> to choose the pathfinder operation.");
    pathfinder.addParameter(listInput(0, "Operation:", "op")
                                .options({"Combine shapes", "Subtract front shape", "Intersect shape areas",
                                          "Exclude overlapping shapes"}));

    return {bounds, rotate, flip, rectangle, polygon, triangle, pathfinder};
}

} // namespace shapeGeometryFamily
