#include "photoshop/shapes/ShapeMakers.h"

#include <cmath>
#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/shapes/ShapeClamps.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The unit of the stroke's dash offset, which no other builder writes.
constexpr DescriptorUnitID kUnitPointDistance = fourCharCode("#Pnt");

// The box after its clamps, with its right and bottom edges.
struct Edges
{
    double left;
    double top;
    double right;
    double bottom;
};

Edges edgesOf(const ShapeBox& box)
{
    const double left = clampTo(box.left, -32000.0, 32000.0);
    const double top = clampTo(box.top, -32000.0, 32000.0);
    return {left, top, left + clampTo(box.width, 1.0, 300000.0), top + clampTo(box.height, 1.0, 300000.0)};
}

void putStrokeStyle(DescriptorWriter& w, const ShapePaint& paint)
{
    w.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
        s.putInteger("strokeStyleVersion", 2);
        s.putBoolean(kIdStrokeEnabled, paint.strokeEnabled);
        s.putBoolean(kIdFillEnabled, paint.fillEnabled);
        s.putUnitFloat("strokeStyleLineWidth", kUnitPixels, clampTo(paint.strokeWidth, 0.0, 384.04));
        s.putUnitFloat("strokeStyleLineDashOffset", kUnitPointDistance, 0.0);
        s.putFloat("strokeStyleMiterLimit", 100.0);
        s.putBoolean("strokeStyleScaleLock", false);
        s.putBoolean("strokeStyleStrokeAdjust", false);
        const Auto_PIActionList noDashes;
        s.putList("strokeStyleLineDashSet", noDashes);
        s.putEnumerated("strokeStyleBlendMode", kEnumTypeBlendMode, kEnumBlendNormal);
        s.putUnitFloat("strokeStyleOpacity", kUnitPercent, 100.0);
        s.putObject(kIdStrokeStyleContent, kIdSolidColorLayer,
                    [&](DescriptorWriter& content) { content.putRgbColor(kKeyColor, paint.strokeColor); });
    });
}

// The one event of every maker: 'Mk  ' of the class "contentLayer" with the
// fill, the shape of shapeClass that shape writes, and the stroke style.
OSErr playMake(DescriptorKey shapeClass, const ShapePaint& paint, NodeInterface* node,
               const std::function<void(DescriptorWriter&)>& shape)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdContentLayer); });
        w.putObject(kKeyUsing, kIdContentLayer, [&](DescriptorWriter& content) {
            content.putObject(kKeyType, kIdSolidColorLayer,
                              [&](DescriptorWriter& fill) { fill.putRgbColor(kKeyColor, paint.fillColor); });
            content.putObject(kKeyShape, shapeClass, shape);
            putStrokeStyle(content, paint);
        });
    });
}

void putQuad(DescriptorWriter& w, const Edges& e)
{
    w.putInteger("unitValueQuadVersion", 1);
    w.putUnitFloat(kKeyTop, kUnitPixels, e.top);
    w.putUnitFloat(kKeyLeft, kUnitPixels, e.left);
    w.putUnitFloat(kKeyBottom, kUnitPixels, e.bottom);
    w.putUnitFloat(kKeyRight, kUnitPixels, e.right);
}

void putPoint(DescriptorWriter& w, DescriptorKey key, double x, double y)
{
    w.putObject(key, kClassPoint, [&](DescriptorWriter& p) {
        p.putFloat(kKeyHorizontal, x);
        p.putFloat(kKeyVertical, y);
    });
}

// The four corners of the box, clockwise from the top left.
void putCorners(DescriptorWriter& w, DescriptorKey key, const Edges& e)
{
    w.putObject(key, kKeyNull, [&](DescriptorWriter& c) {
        putPoint(c, "rectangleCornerA", e.left, e.top);
        putPoint(c, "rectangleCornerB", e.right, e.top);
        putPoint(c, "rectangleCornerC", e.right, e.bottom);
        putPoint(c, "rectangleCornerD", e.left, e.bottom);
    });
}

void putFloatRect(DescriptorWriter& w, const Edges& e)
{
    w.putObject(kIdKeyOriginShapeBBox, kIdClassFloatRect, [&](DescriptorWriter& r) {
        r.putFloat(kKeyTop, e.top);
        r.putFloat(kKeyLeft, e.left);
        r.putFloat(kKeyBottom, e.bottom);
        r.putFloat(kKeyRight, e.right);
    });
}

void putIdentity(DescriptorWriter& w)
{
    w.putObject(kKeyTransform, kClassTransform, [](DescriptorWriter& t) {
        t.putFloat("xx", 1.0);
        t.putFloat("xy", 0.0);
        t.putFloat("yx", 0.0);
        t.putFloat("yy", 1.0);
        t.putFloat("tx", 0.0);
        t.putFloat("ty", 0.0);
    });
}

// The polygon's layout up to "keyOriginPolyCornerRadius"; between, what the
// polygon adds there.
void putPolygonLayout(DescriptorWriter& w, std::int32_t originType, std::int32_t sides, double cornerRadius,
                      const Edges& e, const std::function<void(DescriptorWriter&)>& between,
                      const std::function<void(DescriptorWriter&)>& after)
{
    const double radius = clampTo(cornerRadius, 0.0, 150000.0);
    w.putInteger(kIdKeyOriginType, originType);
    putCorners(w, "keyOriginBoxCorners", e);
    w.putInteger(kIdKeyOriginPolySides, sides);
    w.putInteger(kIdKeyOriginPolyCornerRadius, std::isnan(radius) ? 0 : static_cast<std::int32_t>(radius));
    if (between)
        between(w);
    putFloatRect(w, e);
    putCorners(w, "keyOriginPolyPreviousTightBoxCorners", e);
    putCorners(w, "keyOriginPolyTrueRectCorners", e);
    w.putFloat("keyOriginPolyPixelHSF", 1.0);
    putIdentity(w);
    w.putInteger("sides", sides);
    w.putUnitFloat(kIdPolygonCornerRadius, kUnitPixels, radius);
    if (after)
        after(w);
}

void putArrowhead(DescriptorWriter& w, DescriptorKey key, const ShapeLine& line)
{
    w.putObject(key, kClassArrowhead, [&](DescriptorWriter& a) {
        a.putFloat(kKeyWidth, clampTo(line.arrowWidth, 0.1, 10000.0));
        a.putFloat(kKeyLength, clampTo(line.arrowLength, 0.1, 50000.0));
        a.putUnitFloat(kKeyConcavity, kUnitPercent, static_cast<double>(clampTo(line.arrowConcavity, -50, 50)));
        a.putBoolean(kKeyOn, true);
    });
}

} // namespace

OSErr PsMakeRectangleShape(const ShapeBox& box, const ShapeRadii& radii, const ShapePaint& paint,
                           NodeInterface* node)
{
    const Edges e = edgesOf(box);
    return playMake(kClassRectangle, paint, node, [&](DescriptorWriter& s) {
        putQuad(s, e);
        s.putUnitFloat(kIdTopRight, kUnitPixels, clampTo(radii.topRight, 0.0, 150000.0));
        s.putUnitFloat(kIdTopLeft, kUnitPixels, clampTo(radii.topLeft, 0.0, 150000.0));
        s.putUnitFloat(kIdBottomLeft, kUnitPixels, clampTo(radii.bottomLeft, 0.0, 150000.0));
        s.putUnitFloat(kIdBottomRight, kUnitPixels, clampTo(radii.bottomRight, 0.0, 150000.0));
    });
}

OSErr PsMakeEllipseShape(const ShapeBox& box, const ShapePaint& paint, NodeInterface* node)
{
    const Edges e = edgesOf(box);
    return playMake(kClassEllipse, paint, node, [&](DescriptorWriter& s) { putQuad(s, e); });
}

OSErr PsMakePolygonShape(const ShapeBox& box, const ShapePolygon& polygon, const ShapePaint& paint,
                         NodeInterface* node)
{
    const Edges e = edgesOf(box);
    const std::int32_t sides = clampTo(polygon.sides, 3, 100);
    const double ratio = clampTo(polygon.starRatio, 0.0, 100.0);
    return playMake(kClassPolygon, paint, node, [&](DescriptorWriter& s) {
        putPolygonLayout(
            s, 8, sides, polygon.cornerRadius, e,
            [&](DescriptorWriter& w) {
                w.putBoolean(kIdKeyOriginPolySmthIndnt, polygon.smoothIndents);
                w.putUnitFloat(kIdKeyOriginPolyStarRatio, kUnitPercent, ratio);
            },
            [&](DescriptorWriter& w) {
                w.putBoolean("smoothIndents", polygon.smoothIndents);
                w.putUnitFloat("starRatio", kUnitPercent, ratio);
            });
    });
}

OSErr PsMakeTriangleShape(const ShapeBox& box, double cornerRadius, const ShapePaint& paint, NodeInterface* node)
{
    const Edges e = edgesOf(box);
    return playMake(kClassTriangle, paint, node,
                    [&](DescriptorWriter& s) { putPolygonLayout(s, 7, 3, cornerRadius, e, {}, {}); });
}

OSErr PsMakeLineShape(const ShapeLine& line, const ShapePaint& paint, NodeInterface* node)
{
    return playMake(kClassLine, paint, node, [&](DescriptorWriter& s) {
        s.putObject(kKeyStart, kClassPoint, [&](DescriptorWriter& p) {
            p.putUnitFloat(kKeyHorizontal, kUnitPixels, clampTo(line.startX, -32000.0, 32000.0));
            p.putUnitFloat(kKeyVertical, kUnitPixels, clampTo(line.startY, -32000.0, 32000.0));
        });
        s.putObject(kKeyEnd, kClassPoint, [&](DescriptorWriter& p) {
            p.putUnitFloat(kKeyHorizontal, kUnitPixels, clampTo(line.endX, -32000.0, 32000.0));
            p.putUnitFloat(kKeyVertical, kUnitPixels, clampTo(line.endY, -32000.0, 32000.0));
        });
        s.putUnitFloat(kKeyWidth, kUnitPixels, clampTo(line.weight, 0.0, 300000.0));
        if (line.arrowStart)
            putArrowhead(s, kKeyStartArrowhead, line);
        if (line.arrowEnd)
            putArrowhead(s, kKeyEndArrowhead, line);
    });
}

OSErr PsMakeCustomShape(const ShapeBox& box, const std::string& name, const ShapePaint& paint, NodeInterface* node)
{
    const Edges e = edgesOf(box);
    return playMake(kIdCustomShape, paint, node, [&](DescriptorWriter& s) {
        s.putString(kKeyName, name);
        s.putInteger(kIdKeyOriginType, 9);
        s.putUnitFloat(kKeyTop, kUnitPixels, e.top);
        s.putUnitFloat(kKeyLeft, kUnitPixels, e.left);
        s.putUnitFloat(kKeyBottom, kUnitPixels, e.bottom);
        s.putUnitFloat(kKeyRight, kUnitPixels, e.right);
    });
}
