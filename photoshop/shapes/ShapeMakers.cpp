/*
 * Builds the descriptor of a new shape layer and plays it as a single make event. Each maker first
 * works out its clamped numbers, then hands playMake a function that writes only the geometry;
 * playMake puts the fill before it and the stroke style after it. The polygon and the triangle
 * share one layout writer, and the other shapes write their own few keys. The writing functions
 * capture the maker's arguments and locals by reference, so they have to run before the maker
 * returns.
 */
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
    // All four in pixels. Right and bottom may pass 32000, since only left, top and the extents
    // are clamped: left 32000 with width 300000 gives right 332000.
    double left;
    double top;
    double right;
    double bottom;
};

// The extents are clamped before they are added, so a box never collapses: left 40000 with width 0
// becomes left 32000 and right 32001. A NaN passes through clampTo and stays in its edge.
Edges edgesOf(const ShapeBox& box)
{
    using B = ShapeBox;
    const double left = clampTo(box.decimal(B::Left), -32000.0, 32000.0);
    const double top = clampTo(box.decimal(B::Top), -32000.0, 32000.0);
    return {left, top, left + clampTo(box.decimal(B::Width), 1.0, 300000.0),
            top + clampTo(box.decimal(B::Height), 1.0, 300000.0)};
}

// Takes the enabled switches from the set flags and not from the colours' values, so a black or
// white colour says nothing about whether it is shown. The fill's switch is kept here too, beside
// the stroke's.
void putStrokeStyle(DescriptorWriter& w, const ShapePaint& paint)
{
    w.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
        s.putInteger("strokeStyleVersion", 2);
        s.putBoolean(kIdStrokeEnabled, paint.isSet(ShapePaint::StrokeColor));
        s.putBoolean(kIdFillEnabled, paint.isSet(ShapePaint::FillColor));
        // A width of 0 does not switch the stroke off: "strokeEnabled" above still follows the
        // colour's flag.
        s.putUnitFloat("strokeStyleLineWidth", kUnitPixels,
                       clampTo(paint.decimal(ShapePaint::StrokeWidth), 0.0, 384.04));
        s.putUnitFloat("strokeStyleLineDashOffset", kUnitPointDistance, 0.0);
        s.putFloat("strokeStyleMiterLimit", 100.0);
        s.putBoolean("strokeStyleScaleLock", false);
        s.putBoolean("strokeStyleStrokeAdjust", false);
        // The list stays empty, which gives a new shape a solid line. It must live until putList
        // has taken it.
        const Auto_PIActionList noDashes;
        s.putList("strokeStyleLineDashSet", noDashes);
        s.putEnumerated("strokeStyleBlendMode", kEnumTypeBlendMode, kEnumBlendNormal);
        s.putUnitFloat("strokeStyleOpacity", kUnitPercent, 100.0);
        // The class written here is the one PsGetShapeStrokeColor later compares with, so a stroke
        // made here reads back as a solid colour.
        s.putObject(kIdStrokeStyleContent, kIdSolidColorLayer, [&](DescriptorWriter& content) {
            content.putRgbColor(kKeyColor, paint.color(ShapePaint::StrokeColor));
        });
    });
}

// The one event of every maker: 'Mk  ' of the class "contentLayer" with the
// fill, the shape of shapeClass that shape writes, and the stroke style.
OSErr playMake(DescriptorKey shapeClass, const ShapePaint& paint, NodeInterface* node,
               const std::function<void(DescriptorWriter&)>& shape)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        // The reference names the class and no particular layer, because the event makes a new
        // one.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdContentLayer); });
        w.putObject(kKeyUsing, kIdContentLayer, [&](DescriptorWriter& content) {
            content.putObject(kKeyType, kIdSolidColorLayer, [&](DescriptorWriter& fill) {
                fill.putRgbColor(kKeyColor, paint.color(ShapePaint::FillColor));
            });
            // The function is handed on untested, unlike the optional ones of putPolygonLayout, so
            // each maker must pass a real one.
            content.putObject(kKeyShape, shapeClass, shape);
            putStrokeStyle(content, paint);
        });
    });
}

// Writes edges, not extents: a box at left 10, top 20, 100 wide and 50 high goes out as top 20,
// left 10, bottom 70, right 110.
void putQuad(DescriptorWriter& w, const Edges& e)
{
    w.putInteger("unitValueQuadVersion", 1);
    w.putUnitFloat(kKeyTop, kUnitPixels, e.top);
    w.putUnitFloat(kKeyLeft, kUnitPixels, e.left);
    w.putUnitFloat(kKeyBottom, kUnitPixels, e.bottom);
    w.putUnitFloat(kKeyRight, kUnitPixels, e.right);
}

// The components are plain doubles without a unit; the end points of a line need pixels and are
// written by their own function in PsMakeLineShape.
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

// The same edges as plain doubles. PsGetShapeBounds accepts this class beside the unit rectangle
// and reads it without units.
void putFloatRect(DescriptorWriter& w, const Edges& e)
{
    w.putObject(kIdKeyOriginShapeBBox, kIdClassFloatRect, [&](DescriptorWriter& r) {
        r.putFloat(kKeyTop, e.top);
        r.putFloat(kKeyLeft, e.left);
        r.putFloat(kKeyBottom, e.bottom);
        r.putFloat(kKeyRight, e.right);
    });
}

// The identity matrix: scale 1 on both axes, no skew and no shift, so the corners written beside
// it hold as they are.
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
    // Converting a NaN to an integer is undefined, and the clamp lets a NaN through, so 0 is
    // written for it. Otherwise the fraction is cut off: 12.7 gives 12 here and 12.7 pixels
    // further down. The upper bound of 150000 fits the integer.
    w.putInteger(kIdKeyOriginPolyCornerRadius, std::isnan(radius) ? 0 : static_cast<std::int32_t>(radius));
    // Calling an empty std::function throws, and the triangle passes two empty ones.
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
    using L = ShapeLine;
    // Both ends take their size from the same fields of the line. The caller has already looked at
    // the end's own switch, which is why "on" is written as true without a test.
    w.putObject(key, kClassArrowhead, [&](DescriptorWriter& a) {
        a.putFloat(kKeyWidth, clampTo(line.decimal(L::ArrowWidth), 0.1, 10000.0));
        a.putFloat(kKeyLength, clampTo(line.decimal(L::ArrowLength), 0.1, 50000.0));
        a.putUnitFloat(kKeyConcavity, kUnitPercent,
                       static_cast<double>(clampTo(line.integer(L::ArrowConcavity), -50, 50)));
        a.putBoolean(kKeyOn, true);
    });
}

} // namespace

OSErr PsMakeRectangleShape(const ShapeBox& box, const ShapeRadii& radii, const ShapePaint& paint,
                           NodeInterface* node)
{
    // The edges are worked out before the event is built, and the function below only reads them.
    const Edges e = edgesOf(box);
    return playMake(kClassRectangle, paint, node, [&](DescriptorWriter& s) {
        putQuad(s, e);
        radii.putCorners(s);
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
    using P = ShapePolygon;
    // Two sides become 3, and 250 become 100. The clamped count goes out under two keys, both
    // written by putPolygonLayout.
    const std::int32_t sides = clampTo(polygon.integer(P::Sides), 3, 100);
    // Kept in percent and allowed to be 0, whereas PsSetShapePolygonOptions starts at 1 and sends
    // a fraction.
    const double ratio = clampTo(polygon.decimal(P::StarRatio), 0.0, 100.0);
    const bool smooth = polygon.boolean(P::SmoothIndents);
    return playMake(kClassPolygon, paint, node, [&](DescriptorWriter& s) {
        // The smooth flag and the ratio are written twice, once among the "keyOrigin" keys and
        // once after the layout under their plain names; both writers use the same two locals so
        // that the copies agree.
        putPolygonLayout(
            s, 8, sides, polygon.decimal(P::CornerRadius), e,
            [&](DescriptorWriter& w) {
                w.putBoolean(kIdKeyOriginPolySmthIndnt, smooth);
                w.putUnitFloat(kIdKeyOriginPolyStarRatio, kUnitPercent, ratio);
            },
            [&](DescriptorWriter& w) {
                w.putBoolean("smoothIndents", smooth);
                w.putUnitFloat("starRatio", kUnitPercent, ratio);
            });
    });
}

// The radius arrives unclamped and is clamped in putPolygonLayout. The empty functions leave out
// the star's keys.
OSErr PsMakeTriangleShape(const ShapeBox& box, double cornerRadius, const ShapePaint& paint, NodeInterface* node)
{
    const Edges e = edgesOf(box);
    return playMake(kClassTriangle, paint, node,
                    [&](DescriptorWriter& s) { putPolygonLayout(s, 7, 3, cornerRadius, e, {}, {}); });
}

OSErr PsMakeLineShape(const ShapeLine& line, const ShapePaint& paint, NodeInterface* node)
{
    using L = ShapeLine;
    // Here x and y are field indices of ShapeLine, not coordinates; the coordinates are looked up
    // and clamped inside.
    const auto putEnd = [&](DescriptorWriter& w, DescriptorKey key, int x, int y) {
        w.putObject(key, kClassPoint, [&](DescriptorWriter& p) {
            p.putUnitFloat(kKeyHorizontal, kUnitPixels, clampTo(line.decimal(x), -32000.0, 32000.0));
            p.putUnitFloat(kKeyVertical, kUnitPixels, clampTo(line.decimal(y), -32000.0, 32000.0));
        });
    };
    return playMake(kClassLine, paint, node, [&](DescriptorWriter& s) {
        putEnd(s, kKeyStart, L::StartX, L::StartY);
        putEnd(s, kKeyEnd, L::EndX, L::EndY);
        // A weight of 0 is let through here, although the input's own range starts at 1.
        s.putUnitFloat(kKeyWidth, kUnitPixels, clampTo(line.decimal(L::Weight), 0.0, 300000.0));
        // With an arrow off, its object is left out altogether and the arrow's width, length and
        // concavity have no effect on that end.
        if (line.boolean(L::ArrowStart))
            putArrowhead(s, kKeyStartArrowhead, line);
        if (line.boolean(L::ArrowEnd))
            putArrowhead(s, kKeyEndArrowhead, line);
    });
}

OSErr PsMakeCustomShape(const ShapeBox& box, const std::string& name, const ShapePaint& paint, NodeInterface* node)
{
    const Edges e = edgesOf(box);
    // The edges are written one by one because putQuad would add its version key, which this shape
    // does not carry.
    return playMake(kIdCustomShape, paint, node, [&](DescriptorWriter& s) {
        s.putString(kKeyName, name);
        s.putInteger(kIdKeyOriginType, 9);
        s.putUnitFloat(kKeyTop, kUnitPixels, e.top);
        s.putUnitFloat(kKeyLeft, kUnitPixels, e.left);
        s.putUnitFloat(kKeyBottom, kUnitPixels, e.bottom);
        s.putUnitFloat(kKeyRight, kUnitPixels, e.right);
    });
}
