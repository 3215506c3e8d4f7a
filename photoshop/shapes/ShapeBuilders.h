#pragma once
// Changing the current shape layer: its fill and stroke content ('setd' of
// the "contentLayer" 'Ordn' 'Trgt' with 'T   ' a "shapeStyle"), the stroke's
// line options, and its live-shape geometry ("changePathDetails", and 'Rtte'
// and 'Flip' of the target path). Every builder plays without a dialog and
// reports its outcome to the node exactly once; a value whose flag is clear
// is not written, so the image editor keeps its own.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "photoshop/filllayers/FillLayerBuilders.h"
#include "photoshop/shapes/ShapeReaders.h"

// A shape's gradient content, in the order of the setters' inputs. Style as
// the fill layers number it; method 0 perceptual, 1 linear, 2 classic. The
// fields a fill layer's gradient has too are its records; the values start
// where the nodes leave the inputs that are not ticked (an empty gradient,
// dither on, angle 0).
class ShapeGradient : public OptionValues
{
public:
    enum Field { Gradient, Style, Dither, Angle, Reverse, Scale, Align, Method, OffsetX, OffsetY };
    static const OptionTable& table();
    ShapeGradient()
        : OptionValues(table())
    {}
};

OSErr PsClearShapeFill(NodeInterface* node);
OSErr PsSetShapeFillColor(const Color& color, NodeInterface* node);
// The set fields alone; with none set nothing is played and 0 is reported.
// The offset is written whole when either component is set; the other
// component is the current layer's own, read first (the passed value when it
// cannot be read).
OSErr PsSetShapeFillGradient(const ShapeGradient& gradient, NodeInterface* node);
// Played also with no field set (an empty "patternLayer" object). The phase,
// in pixels, follows the rule of the gradient's offset.
OSErr PsSetShapeFillPattern(const PatternFillOptions& pattern, NodeInterface* node);
OSErr PsClearShapeStroke(NodeInterface* node);
OSErr PsSetShapeStrokeColor(const Color& color, NodeInterface* node);
OSErr PsSetShapeStrokeGradient(const ShapeGradient& gradient, NodeInterface* node);
OSErr PsSetShapeStrokePattern(const PatternFillOptions& pattern, NodeInterface* node);

// The stroke's line options. Alignment 0 inside, 1 centre, 2 outside; caps 0
// butt, 1 round, 2 square; corners 0 miter, 1 round, 2 bevel; dash style 0
// solid, 1 dashed, 2 dotted, 3 custom (dashes: dash 1, gap 1, dash 2, gap 2,
// dash 3, gap 3).
struct ShapeStrokeOptions
{
    double width = 1.0;
    std::int32_t alignment = 1;
    std::int32_t caps = 0;
    std::int32_t corners = 0;
    std::int32_t dashStyle = 0;
    double dashes[6] = {};
};

struct ShapeStrokeOptionFlags
{
    bool width = false;
    bool alignment = false;
    bool caps = false;
    bool corners = false;
    bool dashStyle = false;
    bool dashes[6] = {};
};

// Always plays, and always switches the stroke on.
OSErr PsSetShapeStrokeOptions(const ShapeStrokeOptions& options, const ShapeStrokeOptionFlags& flags,
                              NodeInterface* node);

// The flagged edges replace those of the current shape (read first unless
// all four are flagged), clamped: left and top to -32000..32000, width and
// height to 1..300000. With no flag nothing is read or played and 0 is
// reported.
struct ShapeBoundsFlags
{
    bool left = false;
    bool top = false;
    bool width = false;
    bool height = false;
};
OSErr PsSetShapeBounds(const ShapeBounds& bounds, const ShapeBoundsFlags& flags, NodeInterface* node);
// The angle clamped to -180..180.
OSErr PsRotateShape(double angle, NodeInterface* node);
OSErr PsFlipShape(bool vertical, NodeInterface* node);
// Every corner, clamped to 0..150000.
OSErr PsSetShapeRectangleOptions(const ShapeRadii& radii, NodeInterface* node);

struct ShapePolygonFlags
{
    bool sides = false;
    bool cornerRadius = false;
    bool starRatio = false;
    bool smoothIndents = false;
};
// Sides clamped to 3..100, the corner radius to 0..150000, the star ratio to
// 1..100 percent and sent as a fraction. With no flag nothing is played and 0
// is reported.
OSErr PsSetShapePolygonOptions(const ShapePolygon& polygon, const ShapePolygonFlags& flags, NodeInterface* node);
OSErr PsSetShapeTriangleOptions(double cornerRadius, NodeInterface* node);
// Mode 1, 2 or 3; any other value is 0 (combine).
OSErr PsSetShapePathfinderMode(std::int32_t mode, NodeInterface* node);
