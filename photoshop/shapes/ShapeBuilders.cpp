/*
 * Plays the events that change the current shape: its fill, stroke, bounds, rotation, flip and
 * live-shape parameters. Fill and stroke setters end in one 'setd' of the content layer through
 * playShapeStyle, while bounds, corner radii, polygon, triangle and pathfinder mode go through
 * playPathDetails, and rotate and flip play their own events on the target path. Callers may set
 * just some of the options. Where the event needs a whole point or box, the parts not set are
 * first read from the current layer, before the play begins.
 */
#include "photoshop/shapes/ShapeBuilders.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/shapes/ShapeClamps.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Numbers other than 1 and 2, negative ones included, fall to 'Perc', so an unknown choice still
// yields an enumeration value.
DescriptorEnumID methodOf(std::int32_t method)
{
    if (method == 1)
        return kEnumLinearGradient;
    if (method == 2)
        return fourCharCode("Gcls");
    return fourCharCode("Perc");
}

// The one event of every shape-style builder: 'setd' of the current content
// layer with 'T   ' a "shapeStyle" that style writes.
OSErr playShapeStyle(NodeInterface* node, const std::function<void(DescriptorWriter&)>& style)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return r.putEnumerated(kIdContentLayer, kEnumTypeOrdinal, kEnumTarget);
        });
        // Callers' style functions capture their arguments by reference, so style has to run
        // before this call returns.
        w.putObject(kKeyTo, kIdShapeStyle, style);
    });
}

// "strokeStyle" holding the version and the enabled flag, after content
// when given.
void putStrokeEnabled(DescriptorWriter& w, const char* enabledKey, bool enabled,
                    const std::function<void(DescriptorWriter&)>& before = {})
{
    w.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
        // Content written here lands in the same "strokeStyle" object as the flag. The default
        // argument is an empty std::function, which would throw if called, hence the test.
        if (before)
            before(s);
        s.putInteger("strokeStyleVersion", 2);
        s.putBoolean(enabledKey, enabled);
    });
}

// The fill ('FlCn') or stroke ("strokeStyleContent") content of a class.
OSErr playContent(bool stroke, const char* contentClass, const std::function<void(DescriptorWriter&)>& content,
                  NodeInterface* node)
{
    return playShapeStyle(node, [&](DescriptorWriter& style) {
        // The two contents sit at different depths: the stroke's goes inside "strokeStyle", the
        // fill's directly in the shape style with "strokeStyle" beside it for the flag. Either way
        // the enabled flag is sent as true, so giving content to a fill or stroke that was off
        // also turns it on.
        if (stroke) {
            putStrokeEnabled(style, kIdStrokeEnabled, true, [&](DescriptorWriter& s) {
                s.putObject(kIdStrokeStyleContent, contentClass, content);
            });
            return;
        }
        style.putObject(kKeyFillContents, contentClass, content);
        putStrokeEnabled(style, kIdFillEnabled, true);
    });
}

// Turning off sends the flag alone, with no content. The fill's flag also lives in "strokeStyle",
// so both cases share one path.
OSErr playClear(bool stroke, NodeInterface* node)
{
    return playShapeStyle(node, [&](DescriptorWriter& style) {
        putStrokeEnabled(style, stroke ? kIdStrokeEnabled : kIdFillEnabled, false);
    });
}

// The current shape's offset (gradient) or phase (pattern) component that a
// set of the other one keeps: the current layer's own value, or fallback when
// it cannot be read.
double currentGradientOffset(bool stroke, bool horizontal, double fallback)
{
    // The getter is asked for this one field of the current layer. Its exceptions are not caught
    // here but in keptComponents.
    bool isGradient = false;
    GradientFillOptions current;
    const int field = horizontal ? GradientFillOptions::OffsetX : GradientFillOptions::OffsetY;
    const OSErr result = stroke ? PsGetShapeStrokeGradient(-1, isGradient, field, current)
                                : PsGetShapeFillGradient(-1, isGradient, field, current);
    // A successful read is not enough: a fill or stroke of another kind has no gradient offset to
    // keep, so the flag must be true as well.
    if (result != noErr || !isGradient)
        return fallback;
    return current.decimal(field);
}

// Follows the same rule as currentGradientOffset for a pattern's phase. The two share a signature
// because keptComponents takes either of them as a function pointer.
double currentPatternPhase(bool stroke, bool horizontal, double fallback)
{
    bool isPattern = false;
    PatternFillOptions current;
    const int field = horizontal ? PatternFillOptions::PhaseX : PatternFillOptions::PhaseY;
    const OSErr result = stroke ? PsGetShapeStrokePattern(-1, isPattern, field, current)
                                : PsGetShapeFillPattern(-1, isPattern, field, current);
    if (result != noErr || !isPattern)
        return fallback;
    return current.decimal(field);
}

// The point's components x and y of values: the one not set is the current
// layer's own (read), the passed one when it cannot be read.
std::pair<double, double> keptComponents(const OptionValues& values, int x, int y,
                                         double (*current)(bool stroke, bool horizontal, double fallback),
                                         bool stroke)
{
    double horizontal = values.decimal(x);
    double vertical = values.decimal(y);
    // A read is needed just when exactly one component is set. With both set nothing is missing,
    // and with neither set the callers write no point. For example, x set to 10 on a layer holding
    // (3, 7) gives (10, 7).
    if (values.isSet(x) != values.isSet(y)) {
        // This read runs ahead of the play, so an exception let through here would leave the
        // setter before anything is reported to the node.
        try {
            if (values.isSet(x))
                vertical = current(stroke, false, vertical);
            else
                horizontal = current(stroke, true, horizontal);
        } catch (...) {
            // No host to ask: the play that follows reports.
        }
    }
    return {horizontal, vertical};
}

OSErr setGradient(bool stroke, const ShapeGradient& g, NodeInterface* node)
{
    using G = ShapeGradient;
    // With nothing set the call succeeds without an event. Playing one would still send the
    // enabled flag and so could switch on a fill or stroke that was off.
    if (!g.anySet(0, g.fieldCount())) {
        ReportToNode(node, noErr);
        return noErr;
    }
    // Writing one offset writes both: the one not set keeps its value.
    const std::pair<double, double> offset = keptComponents(g, G::OffsetX, G::OffsetY, currentGradientOffset, stroke);
    return playContent(stroke, kIdGradientLayer, [&](DescriptorWriter& c) {
        if (g.isSet(G::Style))
            c.putEnumerated(kKeyType, kEnumTypeGradientType, gradientTypeOf(g.integer(G::Style)));
        g.putField(c, G::Dither, true);
        if (g.isSet(G::Angle))
            c.putUnitFloat(kKeyAngle, kUnitAngle, g.decimal(G::Angle));
        g.putField(c, G::Reverse, true);
        if (g.isSet(G::Scale))
            c.putUnitFloat(kKeyScale, kUnitPercent, g.decimal(G::Scale));
        g.putField(c, G::Align, true);
        if (g.isSet(G::Method))
            c.putEnumerated("gradientsInterpolationMethod", "gradientInterpolationMethodType",
                            methodOf(g.integer(G::Method)));
        // The set test is repeated here so that an untouched offset is left out of the event
        // instead of being sent with the values the options happen to hold.
        if (g.isSet(G::OffsetX) || g.isSet(G::OffsetY))
            c.putObject(kKeyOffset, kClassPoint, [&](DescriptorWriter& p) {
                p.putUnitFloat(kKeyHorizontal, kUnitPercent, offset.first);
                p.putUnitFloat(kKeyVertical, kUnitPercent, offset.second);
            });
        if (g.isSet(G::Gradient)) {
            // The gradient must be fully converted before it is put under its key. The conversion
            // returns a code of its own, and running it as a step hands that code to the writer
            // like those of the puts.
            Auto_PIActionDescriptor object(false);
            c.step([&] { return GradientDescriptor::toActionDescriptor(g.gradient(G::Gradient), object, "Custom"); });
            c.putObject(kKeyGradient, kClassGradientPreset, object);
        }
    }, node);
}

OSErr setPattern(bool stroke, const PatternFillOptions& p, NodeInterface* node)
{
    using P = PatternFillOptions;
    // Settled before the play for the same reason as the gradient offset: a point is written
    // whole, so setting one phase must not reset the other.
    const std::pair<double, double> phase = keptComponents(p, P::PhaseX, P::PhaseY, currentPatternPhase, stroke);
    return playContent(stroke, kIdPatternLayer, [&](DescriptorWriter& c) {
        if (p.isSet(P::Angle))
            c.putUnitFloat(kKeyAngle, kUnitAngle, p.decimal(P::Angle));
        if (p.isSet(P::Scale))
            c.putUnitFloat(kKeyScale, kUnitPercent, p.decimal(P::Scale));
        p.putField(c, P::Link, true);
        if (p.isSet(P::PhaseX) || p.isSet(P::PhaseY))
            c.putObject(kIdPhase, kClassPoint, [&](DescriptorWriter& point) {
                // The phase goes as plain numbers, unlike the gradient offset, which carries the
                // percent unit.
                point.putFloat(kKeyHorizontal, phase.first);
                point.putFloat(kKeyVertical, phase.second);
            });
        // The pattern is referred to by its name alone; no other identifier goes with it.
        if (p.isSet(P::Pattern))
            c.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& n) { n.putString(kKeyName, p.text(P::Pattern)); });
    }, node);
}

// Centre serves both for 1 and for numbers outside the list.
DescriptorKey alignmentOf(std::int32_t alignment)
{
    if (alignment == 0)
        return "strokeStyleAlignInside";
    if (alignment == 2)
        return "strokeStyleAlignOutside";
    return "strokeStyleAlignCenter";
}

// Numbers other than 1 and 2 give the butt cap.
DescriptorKey capOf(std::int32_t cap)
{
    if (cap == 1)
        return "strokeStyleRoundCap";
    if (cap == 2)
        return "strokeStyleSquareCap";
    return "strokeStyleButtCap";
}

// Numbers other than 1 and 2 give the miter join.
DescriptorKey joinOf(std::int32_t corner)
{
    if (corner == 1)
        return "strokeStyleRoundJoin";
    if (corner == 2)
        return "strokeStyleBevelJoin";
    return "strokeStyleMiterJoin";
}

// The dash set of a style: dashed 4, 2; dotted 0, 2; custom the set slots
// clamped to 0..320 (the others 0) up to the last one that is not 0; solid
// and any other style none.
std::vector<double> dashSetOf(const ShapeStrokeOptions& o)
{
    using S = ShapeStrokeOptions;
    const std::int32_t style = o.integer(S::DashStyle);
    if (style == 1)
        return {4, 2};
    if (style == 2)
        return {0, 2};
    if (style != 3)
        return {};
    // Slots start at 0 so that one left unset between two set ones still holds its place, and the
    // later dashes and gaps do not shift.
    std::vector<double> slots(S::kDashes, 0.0);
    // Clamping comes before the trimming below, so a negative slot becomes exactly 0 and counts as
    // empty, while 400 becomes 320.
    for (int i = 0; i < S::kDashes; ++i)
        if (o.isSet(S::FirstDash + i))
            slots[static_cast<std::size_t>(i)] = clampTo(o.decimal(S::FirstDash + i), 0.0, 320.0);
    // Only zeros at the end are dropped. Slots 10, unset, 5 with the rest unset give {10, 0, 5};
    // if no slot holds more than 0 the result is empty, the same as for solid.
    while (!slots.empty() && slots.back() == 0.0)
        slots.pop_back();
    return slots;
}

// "changePathDetails" with "keyOriginType" first.
OSErr playPathDetails(std::int32_t originType, NodeInterface* node, const std::function<void(DescriptorWriter&)>& rest)
{
    // The origin type tells the builders' events apart: radii pass 1, bounds 2, the pathfinder
    // mode 3, polygon 4 and triangle 5. The function rest then adds the keys of that builder to
    // the same descriptor.
    return PlayWritten<BuilderGuard::Whole>(kIdChangePathDetails, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putInteger(kIdKeyOriginType, originType);
        rest(w);
    });
}

// Rotate and flip name the path they act on with this reference; the path detail events are sent
// without one.
void putTargetPath(DescriptorWriter& w)
{
    w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
        return r.putEnumerated(kClassPath, kEnumTypeOrdinal, kEnumTarget);
    });
}

} // namespace

OSErr PsClearShapeFill(NodeInterface* node)
{
    return playClear(false, node);
}

// Sending a colour replaces the fill's content and turns the fill on, whatever kind of content it
// had before.
OSErr PsSetShapeFillColor(const Color& color, NodeInterface* node)
{
    return playContent(false, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); }, node);
}

OSErr PsSetShapeFillGradient(const ShapeGradient& gradient, NodeInterface* node)
{
    return setGradient(false, gradient, node);
}

OSErr PsSetShapeFillPattern(const PatternFillOptions& pattern, NodeInterface* node)
{
    return setPattern(false, pattern, node);
}

OSErr PsClearShapeStroke(NodeInterface* node)
{
    return playClear(true, node);
}

OSErr PsSetShapeStrokeColor(const Color& color, NodeInterface* node)
{
    return playContent(true, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); }, node);
}

OSErr PsSetShapeStrokeGradient(const ShapeGradient& gradient, NodeInterface* node)
{
    return setGradient(true, gradient, node);
}

OSErr PsSetShapeStrokePattern(const PatternFillOptions& pattern, NodeInterface* node)
{
    return setPattern(true, pattern, node);
}

// Options not set are left out of the event. The version and the enabled flag are sent regardless,
// so changing an option also turns the stroke on.
OSErr PsSetShapeStrokeOptions(const ShapeStrokeOptions& o, NodeInterface* node)
{
    using S = ShapeStrokeOptions;
    return playShapeStyle(node, [&](DescriptorWriter& style) {
        style.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
            if (o.isSet(S::Width))
                s.putUnitFloat("strokeStyleLineWidth", kUnitPixels, o.decimal(S::Width));
            if (o.isSet(S::Alignment))
                s.putEnumerated("strokeStyleLineAlignment", "strokeStyleLineAlignment",
                                alignmentOf(o.integer(S::Alignment)));
            if (o.isSet(S::Caps))
                s.putEnumerated("strokeStyleLineCapType", "strokeStyleLineCapType",
                                capOf(o.integer(S::Caps)));
            if (o.isSet(S::Corners))
                s.putEnumerated("strokeStyleLineJoinType", "strokeStyleLineJoinType",
                                joinOf(o.integer(S::Corners)));
            // The dash slots are looked at only when the style itself is set; setting a slot alone
            // does not change the dashes.
            if (o.isSet(S::DashStyle)) {
                Auto_PIActionList dashes;
                for (double dash : dashSetOf(o))
                    s.step([&] { return GetActionListSuite()->PutUnitFloat(dashes.get(), kUnitNone, dash); });
                // The list is put even when it is empty, which is how choosing solid sends a dash
                // set without dashes.
                s.putList("strokeStyleLineDashSet", dashes);
            }
            s.putInteger("strokeStyleVersion", 2);
            s.putBoolean(kIdStrokeEnabled, true);
        });
    });
}

OSErr PsSetShapeBounds(const ShapeBounds& bounds, NodeInterface* node)
{
    using B = ShapeBounds;
    if (!bounds.anySet(0, bounds.fieldCount())) {
        ReportToNode(node, noErr);
        return noErr;
    }
    // The event describes the box by all four edges, so a side that is not set must come from the
    // layer. When all four are set the read is skipped and box is filled entirely from the
    // caller's values.
    ShapeBounds box;
    if (!(bounds.isSet(B::X) && bounds.isSet(B::Y) && bounds.isSet(B::Width) && bounds.isSet(B::Height))) {
        // Unlike a gradient offset, a missing side has no fallback, so a failed read ends the
        // call. An exception is turned into kErrBWer, and the outcome is reported here because no
        // play follows to do it.
        OSErr read = kErrBWer;
        try {
            read = PsGetShapeBounds(-1, -1, box);
        } catch (...) {
            read = kErrBWer;
        }
        if (read != noErr) {
            ReportToNode(node, read);
            return read;
        }
    }
    // The table is indexed by field, so X, Y, Width and Height must stay 0 to 3 in this order.
    const std::pair<double, double> ranges[] = {
        {-32000.0, 32000.0}, {-32000.0, 32000.0}, {1.0, 300000.0}, {1.0, 300000.0}};
    // Only the caller's values are clamped; those read from the layer stay as they are.
    for (int edge = B::X; edge <= B::Height; ++edge)
        if (bounds.isSet(edge))
            box.decimal(edge) = clampTo(bounds.decimal(edge), ranges[edge].first, ranges[edge].second);
    const double x = box.decimal(B::X);
    const double y = box.decimal(B::Y);
    return playPathDetails(2, node, [&](DescriptorWriter& w) {
        // Right and bottom are derived from the merged box, so moving a shape keeps its size. A
        // layer at 10, 20 with size 100 x 50 and X set to 40 is sent as left 40, top 20, right
        // 140, bottom 70.
        w.putObject(kIdKeyOriginShapeBBox, kIdUnitRect, [&](DescriptorWriter& r) {
            r.putInteger("unitValueQuadVersion", 1);
            r.putUnitFloat(kKeyTop, kUnitPixels, y);
            r.putUnitFloat(kKeyLeft, kUnitPixels, x);
            r.putUnitFloat(kKeyBottom, kUnitPixels, y + box.decimal(B::Height));
            r.putUnitFloat(kKeyRight, kUnitPixels, x + box.decimal(B::Width));
        });
        w.putBoolean("keyActionPreserveLocation", false);
    });
}

OSErr PsRotateShape(double angle, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventRotate, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTargetPath(w);
        // The angle is clamped, not wrapped: 270 becomes 180, not -90.
        w.putUnitFloat(kKeyAngle, kUnitAngle, clampTo(angle, -180.0, 180.0));
    });
}

OSErr PsFlipShape(bool vertical, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventFlip, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTargetPath(w);
        w.putEnumerated(kKeyAxis, kEnumTypeOrientation, vertical ? kEnumVertical : kEnumHorizontal);
    });
}

// The corners are written by ShapeRadii itself into the open radii object. This function does not
// test whether a radius is set, so the event is played in either case.
OSErr PsSetShapeRectangleOptions(const ShapeRadii& radii, NodeInterface* node)
{
    return playPathDetails(1, node, [&](DescriptorWriter& w) {
        w.putObject(kIdKeyOriginRRectRadii, kIdRadii, [&](DescriptorWriter& r) {
            r.putInteger("unitValueQuadVersion", 1);
            radii.putCorners(r);
        });
        w.putBoolean("keyActionChangeAllCorners", false);
    });
}

OSErr PsSetShapePolygonOptions(const ShapePolygon& polygon, NodeInterface* node)
{
    using P = ShapePolygon;
    // With no field set the event would hold nothing but the origin type, so success is reported
    // without playing.
    if (!polygon.anySet(0, polygon.fieldCount())) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return playPathDetails(4, node, [&](DescriptorWriter& w) {
        // Sides below 3 or above 100 go to the nearest limit: 2 becomes 3.
        if (polygon.isSet(P::Sides))
            w.putInteger(kIdKeyOriginPolySides, clampTo(polygon.integer(P::Sides), 3, 100));
        if (polygon.isSet(P::CornerRadius))
            w.putFloat(kIdKeyOriginPolyCornerRadius,
                       clampTo(polygon.decimal(P::CornerRadius), 0.0, 150000.0));
        // The ratio arrives in percent and is sent as a fraction, clamped before the division: 50
        // gives 0.5, and 0 is raised to 1 and gives 0.01.
        if (polygon.isSet(P::StarRatio))
            w.putFloat(kIdKeyOriginPolyStarRatio, clampTo(polygon.decimal(P::StarRatio), 1.0, 100.0) / 100.0);
        if (polygon.isSet(P::SmoothIndents))
            w.putBoolean(kIdKeyOriginPolySmthIndnt, polygon.boolean(P::SmoothIndents));
    });
}

// Shares the polygon's options type but uses just its corner radius; the other fields are ignored.
// The radius is sent whether or not it is marked as set, with the value the options hold.
OSErr PsSetShapeTriangleOptions(const ShapePolygon& triangle, NodeInterface* node)
{
    const double cornerRadius = triangle.decimal(ShapePolygon::CornerRadius);
    return playPathDetails(5, node, [&](DescriptorWriter& w) {
        w.putFloat(kIdKeyOriginPolyCornerRadius, clampTo(cornerRadius, 0.0, 150000.0));
    });
}

OSErr PsSetShapePathfinderMode(std::int32_t mode, NodeInterface* node)
{
    return playPathDetails(3, node, [&](DescriptorWriter& w) {
        // Modes outside 1 to 3 are replaced by 0 instead of moving to the nearest limit: 4 and -1
        // both send 0.
        w.putInteger("keyActionMode", mode >= 1 && mode <= 3 ? mode : 0);
    });
}
