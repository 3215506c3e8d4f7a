// Get Shape ... By ID: a shape layer's fill and stroke content (colour,
// gradient or pattern), its bounds, and the live-shape settings of a line,
// polygon, rectangle or triangle. Each pulled output asks the image editor
// for its one value; a failed read, or a content of another kind, refuses
// the value to a node that reads it in both programs. The is-kind port of a content getter is a yes/no answer: a fill
// or stroke of another kind, or none, is false as a value; only a layer the
// host could not read is refused there.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeReaders.h"

inline namespace shapeGetterFamily {

namespace {

// Reads output port of the layer into value (which holds the port type's
// empty value going in).
using PortRead = std::function<OSErr(std::int32_t layerId, int port, NodeValue& value)>;

struct ShapeGetter
{
    const char* stem;
    const char* caption;
    // What the node gets, in the target's tool tip ("Color Fill options").
    const char* words;
    const char* help;
    std::vector<OutputDeclaration> outputs;
    PortRead read;
};

// A content read: port 0 is the is-kind answer (another kind is an answered
// false), every other port needs the content to be of the kind (in words).
template<class Read> OSErr ofKind(int port, NodeValue& value, const char* kind, Read read)
{
    bool isKind = false;
    const OSErr result = read(isKind);
    if (port == 0) {
        if (isKind || result == noErr)
            value = isKind;
        return isKind ? noErr : result;
    }
    if (result != noErr)
        return result;
    return isKind ? noErr : refusedBecause(std::string("the layer's content is no ") + kind, kErrBWer);
}

PortRead colorRead(OSErr (*reader)(std::int32_t, bool&, Color&))
{
    return [reader](std::int32_t id, int port, NodeValue& value) {
        Color color;
        const OSErr result = ofKind(port, value, "solid colour", [&](bool& isKind) { return reader(id, isKind, color); });
        if (result == noErr && port != 0)
            value = NodeValue(color);
        return result;
    };
}

PortRead gradientRead(OSErr (*reader)(std::int32_t, bool&, std::int32_t, GradientFillOptions&))
{
    return [reader](std::int32_t id, int port, NodeValue& value) {
        GradientFillOptions fill;
        const OSErr result =
            ofKind(port, value, "gradient", [&](bool& isKind) { return reader(id, isKind, port - 1, fill); });
        if (result == noErr && port != 0)
            value = optionOutputValue(fill, port - 1);
        return result;
    };
}

PortRead patternRead(OSErr (*reader)(std::int32_t, bool&, std::int32_t, PatternFillOptions&))
{
    return [reader](std::int32_t id, int port, NodeValue& value) {
        PatternFillOptions fill;
        const OSErr result =
            ofKind(port, value, "pattern", [&](bool& isKind) { return reader(id, isKind, port - 1, fill); });
        if (result == noErr && port != 0)
            value = optionOutputValue(fill, port - 1);
        return result;
    };
}

// A read of one field of Options by its selector, the output's place.
template<class Options> PortRead optionsRead(OSErr (*reader)(std::int32_t, std::int32_t, Options&))
{
    return [reader](std::int32_t id, int port, NodeValue& value) {
        Options options;
        const OSErr result = reader(id, port, options);
        if (result == noErr)
            value = optionOutputValue(options, port);
        return result;
    };
}

OSErr readTriangle(std::int32_t id, int, NodeValue& value)
{
    double radius = 0.0;
    const OSErr result = PsGetShapeTriangleOptions(id, radius);
    if (result == noErr)
        value = radius;
    return result;
}

using T = NeutralValueType;

std::vector<OutputDeclaration> colorOutputs(const char* isCaption)
{
    return {{T::Boolean, "is_color", isCaption}, {T::Color, "color", "Color"}};
}

// The is-kind answer, then one output a field of the content's table.
std::vector<OutputDeclaration> contentOutputs(const char* isKey, const char* isCaption, const OptionTable& table)
{
    std::vector<OutputDeclaration> outputs = {{T::Boolean, isKey, isCaption}};
    for (OutputDeclaration& output : optionOutputs(table))
        outputs.push_back(std::move(output));
    return outputs;
}

std::vector<OutputDeclaration> gradientOutputs(const char* isCaption)
{
    return contentOutputs("is_gradient", isCaption, GradientFillOptions::table());
}

std::vector<OutputDeclaration> patternOutputs(const char* isCaption)
{
    return contentOutputs("is_pattern", isCaption, PatternFillOptions::table());
}

const char kEach[] = "<br>Each value is returned through a separate output.";

const ShapeGetter kGetters[] = {
    {"GetShapeFillColor", "Get Shape Fill Color", "Color Fill options",
     "Returns the fill color of the <b>Shape</b> layer specified by <b>Layer ID</b>.", colorOutputs("Is color fill"),
     colorRead(PsGetShapeFillColor)},
    {"GetShapeFillGradient", "Get Shape Fill Gradient", "Gradient Fill options",
     "Returns the fill gradient of the <b>Shape</b> layer specified by <b>Layer ID</b>.",
     gradientOutputs("Is gradient fill"), gradientRead(PsGetShapeFillGradient)},
    {"GetShapeFillPattern", "Get Shape Fill Pattern", "Pattern Fill options",
     "Returns the fill pattern of the <b>Shape</b> layer specified by <b>Layer ID</b>.",
     patternOutputs("Is pattern fill"), patternRead(PsGetShapeFillPattern)},
    {"GetShapeStrokeColor", "Get Shape Stroke Color", "Color Stroke options",
     "Returns the stroke color of the <b>Shape</b> layer specified by <b>Layer ID</b>.",
     colorOutputs("Is color stroke"), colorRead(PsGetShapeStrokeColor)},
    {"GetShapeStrokeGradient", "Get Shape Stroke Gradient", "Gradient Stroke options",
     "Returns the stroke gradient of the <b>Shape</b> layer specified by <b>Layer ID</b>.",
     gradientOutputs("Is gradient stroke"), gradientRead(PsGetShapeStrokeGradient)},
    {"GetShapeStrokePattern", "Get Shape Stroke Pattern", "Pattern Stroke options",
     "Returns the stroke pattern of the <b>Shape</b> layer specified by <b>Layer ID</b>.",
     patternOutputs("Is pattern stroke"), patternRead(PsGetShapeStrokePattern)},
    {"GetShapeBounds", "Get Shape Bounds", "bounds",
     "Returns the bounds of the <b>Shape</b> layer specified by <b>Layer ID</b>.<br>The values are returned through "
     "separate outputs.",
     optionOutputs(ShapeBounds::table()), optionsRead(PsGetShapeBounds)},
    {"GetShapeLineOptions", "Get Shape Line Options", "line options",
     "Returns the parameters of the line <b>Shape</b> layer specified by <b>Layer ID</b>.",
     optionOutputs(ShapeLine::table()), optionsRead(PsGetShapeLineOptions)},
    {"GetShapePolygonOptions", "Get Shape Polygon Options", "polygon options",
     "Returns the parameters of the polygon <b>Shape</b> layer specified by <b>Layer ID</b>.",
     optionOutputs(ShapePolygon::table()), optionsRead(PsGetShapePolygonOptions)},
    {"GetShapeRectangleOptions", "Get Shape Rectangle Options", "rectangle options",
     "Returns the parameters of the rectangle <b>Shape</b> layer specified by <b>Layer ID</b>.",
     optionOutputs(ShapeRadii::table()), optionsRead(PsGetShapeRectangleOptions)},
    {"GetShapeTriangleOptions", "Get Shape Triangle Options", "triangle options",
     "Returns the parameters of the triangle <b>Shape</b> layer specified by <b>Layer ID</b>.",
     {optionOutputs(ShapePolygon::table())[ShapePolygon::CornerRadius]}, readTriangle},
};

// The bodies of the gradient, pattern, line, polygon and rectangle getters
// end in the sentence on separate outputs.
bool endsInEach(const std::string& stem)
{
    for (const char* s : {"GetShapeFillGradient", "GetShapeFillPattern", "GetShapeStrokeGradient",
                          "GetShapeStrokePattern", "GetShapeLineOptions", "GetShapePolygonOptions",
                          "GetShapeRectangleOptions"})
        if (stem == s)
            return true;
    return false;
}

NodeDescription describeShapeGetter(const ShapeGetter& row)
{
    const std::string identifier = std::string(row.stem) + "ByID";
    const std::string caption = std::string(row.caption) + " By ID";
    NodeDescription d = describeQueryNode(caption, identifier);
    ParameterDeclaration id = targetInput(Target::LayerById, 0, row.words);
    id.tooltip = std::string("Shape layer's ID which ") + row.words +
                 " to get. -1 corresponds to the currently selected layer's ID.";
    d.addParameter(id);
    addQueriedOutputs(d, row.outputs, [read = row.read](CatalogueNode& node, int output, NodeValue& value) {
        return read(readTarget(node, Target::LayerById, 0).identifier, output, value);
    });
    d.setHelp(caption, std::string(row.help) + (endsInEach(row.stem) ? kEach : ""));
    return d;
}

} // namespace

std::vector<NodeDescription> shapeGetterNodeTypes()
{
    return describeRows(kGetters, describeShapeGetter);
}

} // namespace shapeGetterFamily
