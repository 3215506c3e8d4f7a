// Layer > Shape > New: a new rectangle, ellipse, polygon, triangle, line or
// custom shape layer in the active document, with a solid fill and stroke.
// The nodes compute nothing: each reads its inputs in index order and hands
// them to its maker, which clamps them and reports the outcome. A colour
// input that is not ticked is not read: the fill then goes out off and white,
// the stroke off and black, in both programs.
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeMakers.h"

inline namespace newShapeFamily {

namespace {

using Line = ShapeLine;
using Polygon = ShapePolygon;

// The box's fields from input 0 on.
const OptionLayout kBoxInputs = {0};
// A line's end points and weight, then after its paint its arrowheads.
const OptionLayout kLineInputs = {0, {Line::StartX, Line::StartY, Line::EndX, Line::EndY, Line::Weight}};
const OptionLayout kArrowInputs = {
    8, {Line::ArrowStart, Line::ArrowEnd, Line::ArrowWidth, Line::ArrowLength, Line::ArrowConcavity}};
// The triangle's one field after its box: the polygon's corner radius.
const OptionLayout kTriangleInput = {4, {Polygon::CornerRadius}};

// The paint from input first on: the fill and stroke colours, which their
// check boxes show or hide, then the stroke width.
OptionLayout colorInputs(std::int32_t first)
{
    return {first, {ShapePaint::FillColor, ShapePaint::StrokeColor}, Unticked::KeepsValue};
}

OptionLayout strokeWidthInput(std::int32_t first)
{
    return {first + 2, {ShapePaint::StrokeWidth}};
}

ShapeBox readBox(CatalogueNode& node)
{
    ShapeBox box;
    readOptionInputs(node, box, kBoxInputs);
    return box;
}

ShapePaint readPaint(CatalogueNode& node, std::int32_t first)
{
    ShapePaint paint;
    readOptionInputs(node, paint, colorInputs(first));
    readOptionInputs(node, paint, strokeWidthInput(first));
    return paint;
}

void Execute_NewRectangleShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    ShapeRadii radii;
    readOptionInputs(node, radii, {4});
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
    readOptionInputs(node, polygon, {4});
    PsMakePolygonShape(box, polygon, readPaint(node, 8), &node);
}

void Execute_NewTriangleShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    ShapePolygon triangle;
    readOptionInputs(node, triangle, kTriangleInput);
    PsMakeTriangleShape(box, triangle.decimal(Polygon::CornerRadius), readPaint(node, 5), &node);
}

void Execute_NewLineShapeNode(CatalogueNode& node, bool)
{
    ShapeLine line;
    readOptionInputs(node, line, kLineInputs);
    const ShapePaint paint = readPaint(node, 5);
    readOptionInputs(node, line, kArrowInputs);
    PsMakeLineShape(line, paint, &node);
}

// The custom shape's name follows its box.
constexpr std::int32_t kCustomShapeName = 4;

void Execute_NewCustomShapeNode(CatalogueNode& node, bool)
{
    const ShapeBox box = readBox(node);
    const std::string name = node.inputOr(kCustomShapeName, std::string());
    PsMakeCustomShape(box, name, readPaint(node, 5), &node);
}

NodeDescription command(ExecuteCallback execute, const char* caption, const char* identifier, const char* help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.setHelp(caption, help);
    return d;
}

// A custom shape's box is placed by its corner as Set Shape Bounds names it,
// and starts 100 pixels wide and high.
void customShapeBox(int field, ParameterDeclaration& input)
{
    if (field == ShapeBox::Left || field == ShapeBox::Top) {
        const ParameterDeclaration& corner =
            ShapeBounds::table()[field == ShapeBox::Left ? ShapeBounds::X : ShapeBounds::Y].input;
        input.caption = corner.caption;
        input.key = corner.key;
    } else {
        input.decimalDefault = 100.0;
    }
}

void addPaint(NodeDescription& d, std::int32_t first)
{
    addOptionInputs(d, ShapePaint::table(), colorInputs(first));
    addOptionInputs(d, ShapePaint::table(), strokeWidthInput(first));
}

const char kBoxHelp[] = "<br>Use <b>Left</b>, <b>Top</b>, <b>Width</b>, and <b>Height</b> to set its position and "
                        "size.";

} // namespace

std::vector<NodeDescription> newShapeNodeTypes()
{
    NodeDescription rectangle = command(Execute_NewRectangleShapeNode, "New Rectangle Shape", "NewRectangleShape",
                                        (std::string("Creates a new rectangle <b>Shape</b> layer.") + kBoxHelp).c_str());
    addOptionInputs(rectangle, ShapeBox::table(), kBoxInputs);
    addOptionInputs(rectangle, ShapeRadii::table(), {4});
    addPaint(rectangle, 8);

    NodeDescription ellipse = command(Execute_NewEllipseShapeNode, "New Ellipse Shape", "NewEllipseShape",
                                      (std::string("Creates a new ellipse <b>Shape</b> layer.") + kBoxHelp).c_str());
    addOptionInputs(ellipse, ShapeBox::table(), kBoxInputs);
    addPaint(ellipse, 4);

    NodeDescription polygon = command(Execute_NewPolygonShapeNode, "New Polygon Shape", "NewPolygonShape",
                                      (std::string("Creates a new polygon <b>Shape</b> layer.") + kBoxHelp).c_str());
    addOptionInputs(polygon, ShapeBox::table(), kBoxInputs);
    addOptionInputs(polygon, ShapePolygon::table(), {4});
    addPaint(polygon, 8);

    NodeDescription triangle =
        command(Execute_NewTriangleShapeNode, "New Triangle Shape", "NewTriangleShape",
                (std::string("Creates a new triangle <b>Shape</b> layer.") + kBoxHelp).c_str());
    addOptionInputs(triangle, ShapeBox::table(), kBoxInputs);
    addOptionInputs(triangle, ShapePolygon::table(), kTriangleInput);
    addPaint(triangle, 5);

    NodeDescription line = command(Execute_NewLineShapeNode, "New Line Shape", "NewLineShape",
                                   "Creates a new line <b>Shape</b> layer.<br>Use <b>Start X</b>, <b>Start Y</b>, "
                                   "<b>End X</b>, and <b>End Y</b> to set the endpoints.");
    addOptionInputs(line, ShapeLine::table(), kLineInputs);
    addPaint(line, 5);
    addOptionInputs(line, ShapeLine::table(), kArrowInputs);

    NodeDescription custom = command(Execute_NewCustomShapeNode, "New Custom Shape", "NewCustomShape",
                                     "Creates a new custom <b>Shape</b> layer using the Custom Shape Tool.<br>Use "
                                     "<b>X</b>, <b>Y</b>, <b>Width</b>, and <b>Height</b> to set its position and "
                                     "size.");
    addOptionInputs(custom, ShapeBox::table(), kBoxInputs, customShapeBox);
    custom.addParameter(stringInput(kCustomShapeName, "Custom Shape:", "custom"));
    addPaint(custom, 5);

    return {rectangle, ellipse, polygon, triangle, line, custom};
}

} // namespace newShapeFamily
