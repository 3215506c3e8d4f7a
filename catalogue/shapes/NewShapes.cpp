// Layer > Shape > New: a new rectangle, ellipse, polygon, triangle, line or
// custom shape layer in the active document, with a solid fill and stroke.
// The nodes compute nothing: each reads its inputs in index order and hands
// them to its maker, which clamps them and reports the outcome. A colour
// input that is not ticked is not read: the fill then goes out off and white,
// the stroke off and black, in both programs.
#include "catalogue/filllayers/FillLayerOptions.h"
#include "catalogue/shapes/ShapeInputs.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeMakers.h"

inline namespace newShapeFamily {

namespace {

ShapeBox readBox(CatalogueNode& node)
{
    ShapeBox box;
    node.input(0, box.left);
    node.input(1, box.top);
    node.input(2, box.width);
    node.input(3, box.height);
    return box;
}

// The colour tail from input first on: fill colour, stroke colour, stroke
// width.
ShapePaint readPaint(CatalogueNode& node, std::int32_t first)
{
    ShapePaint paint;
    readIfTicked(node, first, paint.fillColor, paint.fillEnabled);
    readIfTicked(node, first + 1, paint.strokeColor, paint.strokeEnabled);
    node.input(first + 2, paint.strokeWidth);
    return paint;
}

void Execute_NewRectangleShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    ShapeRadii radii;
    node.input(4, radii.topLeft);
    node.input(5, radii.topRight);
    node.input(6, radii.bottomLeft);
    node.input(7, radii.bottomRight);
    PsMakeRectangleShape(box, radii, readPaint(node, 8), &node);
}

void Execute_NewEllipseShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    PsMakeEllipseShape(box, readPaint(node, 4), &node);
}

void Execute_NewPolygonShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    ShapePolygon polygon;
    node.input(4, polygon.sides);
    node.input(5, polygon.cornerRadius);
    node.input(6, polygon.starRatio);
    node.input(7, polygon.smoothIndents);
    PsMakePolygonShape(box, polygon, readPaint(node, 8), &node);
}

void Execute_NewTriangleShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    const double radius = node.inputOr(4, 0.0);
    PsMakeTriangleShape(box, radius, readPaint(node, 5), &node);
}

void Execute_NewLineShapeNode(CatalogueNode& node, bool)
{
    ShapeLine line;
    node.input(0, line.startX);
    node.input(1, line.startY);
    node.input(2, line.endX);
    node.input(3, line.endY);
    node.input(4, line.weight);
    const ShapePaint paint = readPaint(node, 5);
    node.input(8, line.arrowStart);
    node.input(9, line.arrowEnd);
    node.input(10, line.arrowWidth);
    node.input(11, line.arrowLength);
    node.input(12, line.arrowConcavity);
    PsMakeLineShape(line, paint, &node);
}

void Execute_NewCustomShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    const std::string name = node.inputOr(4, std::string());
    PsMakeCustomShape(box, name, readPaint(node, 5), &node);
}

NodeDescription command(ExecuteCallback execute, const char* caption, const char* identifier, const char* help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.setHelp(caption, help);
    return d;
}

void addBox(NodeDescription& d)
{
    d.addParameter(shapeDecimal(0, "Left:", "left", 0.0, -32000.0, 32000.0, " px"));
    d.addParameter(shapeDecimal(1, "Top:", "top", 0.0, -32000.0, 32000.0, " px"));
    d.addParameter(shapeDecimal(2, "Width:", "width", 1.0, 1.0, 300000.0, " px"));
    d.addParameter(shapeDecimal(3, "Height:", "height", 1.0, 1.0, 300000.0, " px"));
}

void addPaint(NodeDescription& d, std::int32_t first)
{
    d.addParameter(colorInput(first, "Fill Color:", "fill_color").byDefault(Color(255, 255, 255)).checkable(true));
    d.addParameter(colorInput(first + 1, "Stroke Color:", "stroke_color").byDefault(Color(0, 0, 0)).checkable(false));
    d.addParameter(shapeDecimal(first + 2, "Stroke Width:", "stroke_width", 0.0, 0.0, 384.04, " px"));
}

const char kBoxHelp[] = "<br>Use <b>Left</b>, <b>Top</b>, <b>Width</b>, and <b>Height</b> to set its position and "
                        "size.";

} // namespace

std::vector<NodeDescription> newShapeNodeTypes()
{
    NodeDescription rectangle = command(Execute_NewRectangleShapeNode, "New Rectangle Shape", "NewRectangleShape",
                                        (std::string("Creates a new rectangle <b>Shape</b> layer.") + kBoxHelp).c_str());
    addBox(rectangle);
    const std::pair<const char*, const char*> radii[] = {{"Top Left Radius:", "tl_rad"},
                                                         {"Top Right Radius:", "tr_rad"},
                                                         {"Bot. Left Radius:", "bl_rad"},
                                                         {"Bot. Right Radius:", "br_rad"}};
    for (int i = 0; i < 4; ++i)
        rectangle.addParameter(shapeDecimal(4 + i, radii[i].first, radii[i].second, 0.0, 0.0, 150000.0, " px"));
    addPaint(rectangle, 8);

    NodeDescription ellipse = command(Execute_NewEllipseShapeNode, "New Ellipse Shape", "NewEllipseShape",
                                      (std::string("Creates a new ellipse <b>Shape</b> layer.") + kBoxHelp).c_str());
    addBox(ellipse);
    addPaint(ellipse, 4);

    NodeDescription polygon = command(Execute_NewPolygonShapeNode, "New Polygon Shape", "NewPolygonShape",
                                      (std::string("Creates a new polygon <b>Shape</b> layer.") + kBoxHelp).c_str());
    addBox(polygon);
    polygon.addParameter(integerInput(4, "Sides:", "sides").byDefault(5).range(3, 100).step(1));
    polygon.addParameter(shapeDecimal(5, "Corner Radius:", "radius", 0.0, 0.0, 150000.0, " px"));
    polygon.addParameter(shapeDecimal(6, "Star Ratio:", "ratio", 100.0, 0.0, 100.0, " %"));
    polygon.addParameter(booleanInput(7, "Smooth Star Indents", "smooth").byDefault(false));
    addPaint(polygon, 8);

    NodeDescription triangle =
        command(Execute_NewTriangleShapeNode, "New Triangle Shape", "NewTriangleShape",
                (std::string("Creates a new triangle <b>Shape</b> layer.") + kBoxHelp).c_str());
    addBox(triangle);
    triangle.addParameter(shapeDecimal(4, "Corner Radius:", "radius", 0.0, 0.0, 150000.0, " px"));
    addPaint(triangle, 5);

    NodeDescription line = command(Execute_NewLineShapeNode, "New Line Shape", "NewLineShape",
                                   "Creates a new line <b>Shape</b> layer.<br>Use <b>Start X</b>, <b>Start Y</b>, "
                                   "<b>End X</b>, and <b>End Y</b> to set the endpoints.");
    line.addParameter(shapeDecimal(0, "Start X:", "start_x", 0.0, -32000.0, 32000.0, " px"));
    line.addParameter(shapeDecimal(1, "Start Y:", "start_y", 0.0, -32000.0, 32000.0, " px"));
    line.addParameter(shapeDecimal(2, "End X:", "end_x", 100.0, -32000.0, 32000.0, " px"));
    line.addParameter(shapeDecimal(3, "End Y:", "end_y", 100.0, -32000.0, 32000.0, " px"));
    line.addParameter(shapeDecimal(4, "Width:", "width", 1.0, 1.0, 300000.0, " px"));
    addPaint(line, 5);
    line.addParameter(booleanInput(8, "Start Arrow", "arr_start").byDefault(false));
    line.addParameter(booleanInput(9, "End Arrow", "arr_end").byDefault(false));
    line.addParameter(shapeDecimal(10, "Arrow Width:", "arr_width", 5.0, 0.1, 10000.0, " px"));
    line.addParameter(shapeDecimal(11, "Arrow Length:", "arr_len", 10.0, 0.1, 50000.0, " px"));
    line.addParameter(integerInput(12, "Arrow Concavity:", "arr_conc").byDefault(0).range(-50, 50).step(1).units(" %"));

    NodeDescription custom = command(Execute_NewCustomShapeNode, "New Custom Shape", "NewCustomShape",
                                     "Creates a new custom <b>Shape</b> layer using the Custom Shape Tool.<br>Use "
                                     "<b>X</b>, <b>Y</b>, <b>Width</b>, and <b>Height</b> to set its position and "
                                     "size.");
    custom.addParameter(shapeDecimal(0, "X:", "x", 0.0, -32000.0, 32000.0, " px"));
    custom.addParameter(shapeDecimal(1, "Y:", "y", 0.0, -32000.0, 32000.0, " px"));
    custom.addParameter(shapeDecimal(2, "Width:", "width", 100.0, 1.0, 300000.0, " px"));
    custom.addParameter(shapeDecimal(3, "Height:", "height", 100.0, 1.0, 300000.0, " px"));
    custom.addParameter(stringInput(4, "Custom Shape:", "custom"));
    addPaint(custom, 5);

    return {rectangle, ellipse, polygon, triangle, line, custom};
}

} // namespace newShapeFamily
