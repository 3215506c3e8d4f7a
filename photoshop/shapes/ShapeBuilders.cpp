#include "photoshop/shapes/ShapeBuilders.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/shapes/ShapeClamps.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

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
        w.putObject(kKeyTo, kIdShapeStyle, style);
    });
}

// "strokeStyle" holding the version and the enabled flag, after content
// when given.
void putStrokeStyle(DescriptorWriter& w, const char* enabledKey, bool enabled,
                    const std::function<void(DescriptorWriter&)>& before = {})
{
    w.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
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
        if (stroke) {
            putStrokeStyle(style, kIdStrokeEnabled, true, [&](DescriptorWriter& s) {
                s.putObject(kIdStrokeStyleContent, contentClass, content);
            });
            return;
        }
        style.putObject(kKeyFillContents, contentClass, content);
        putStrokeStyle(style, kIdFillEnabled, true);
    });
}

OSErr playClear(bool stroke, NodeInterface* node)
{
    return playShapeStyle(node, [&](DescriptorWriter& style) {
        putStrokeStyle(style, stroke ? kIdStrokeEnabled : kIdFillEnabled, false);
    });
}

// The current shape's offset (gradient) or phase (pattern) component that a
// set of the other one keeps: the current layer's own value, or fallback when
// it cannot be read.
double currentGradientOffset(bool stroke, bool horizontal, double fallback)
{
    bool isGradient = false;
    GradientFillOptions current;
    const std::int32_t selector = horizontal ? 7 : 8;
    const OSErr result = stroke ? PsGetShapeStrokeGradient(-1, isGradient, selector, current)
                                : PsGetShapeFillGradient(-1, isGradient, selector, current);
    if (result != noErr || !isGradient)
        return fallback;
    return horizontal ? current.offsetX : current.offsetY;
}

double currentPatternPhase(bool stroke, bool horizontal, double fallback)
{
    bool isPattern = false;
    PatternFillOptions current;
    const std::int32_t selector = horizontal ? 4 : 5;
    const OSErr result = stroke ? PsGetShapeStrokePattern(-1, isPattern, selector, current)
                                : PsGetShapeFillPattern(-1, isPattern, selector, current);
    if (result != noErr || !isPattern)
        return fallback;
    return horizontal ? current.phaseX : current.phaseY;
}

OSErr setGradient(bool stroke, const ShapeGradient& g, const ShapeGradientFlags& flags, NodeInterface* node)
{
    if (!flags.any()) {
        ReportToNode(node, noErr);
        return noErr;
    }
    // Writing one offset writes both: the one not flagged keeps its value.
    double offsetX = g.offsetX;
    double offsetY = g.offsetY;
    if (flags.offsetX != flags.offsetY) {
        try {
            if (flags.offsetX)
                offsetY = currentGradientOffset(stroke, false, offsetY);
            else
                offsetX = currentGradientOffset(stroke, true, offsetX);
        } catch (...) {
            // No host to ask: the play that follows reports.
        }
    }
    return playContent(stroke, kIdGradientLayer, [&](DescriptorWriter& c) {
        if (flags.style)
            c.putEnumerated(kKeyType, kEnumTypeGradientType, gradientTypeOf(g.style));
        if (flags.dither)
            c.putBoolean(kKeyDither, g.dither);
        if (flags.angle)
            c.putUnitFloat(kKeyAngle, kUnitAngle, g.angle);
        if (flags.reverse)
            c.putBoolean(kKeyReverse, g.reverse);
        if (flags.scale)
            c.putUnitFloat(kKeyScale, kUnitPercent, g.scale);
        if (flags.align)
            c.putBoolean(kKeyAlign, g.align);
        if (flags.method)
            c.putEnumerated("gradientsInterpolationMethod", "gradientInterpolationMethodType", methodOf(g.method));
        if (flags.offsetX || flags.offsetY)
            c.putObject(kKeyOffset, kClassPoint, [&](DescriptorWriter& p) {
                p.putUnitFloat(kKeyHorizontal, kUnitPercent, offsetX);
                p.putUnitFloat(kKeyVertical, kUnitPercent, offsetY);
            });
        if (flags.gradient) {
            Auto_PIActionDescriptor object(false);
            c.step([&] { return GradientDescriptor::toActionDescriptor(g.gradient, object, "Custom"); });
            c.putObject(kKeyGradient, kClassGradientPreset, object);
        }
    }, node);
}

OSErr setPattern(bool stroke, const PatternFillOptions& p, const PatternFillFlags& flags, NodeInterface* node)
{
    double phaseX = p.phaseX;
    double phaseY = p.phaseY;
    if (flags.phaseX != flags.phaseY) {
        try {
            if (flags.phaseX)
                phaseY = currentPatternPhase(stroke, false, phaseY);
            else
                phaseX = currentPatternPhase(stroke, true, phaseX);
        } catch (...) {
            // No host to ask: the play that follows reports.
        }
    }
    return playContent(stroke, kIdPatternLayer, [&](DescriptorWriter& c) {
        if (flags.angle)
            c.putUnitFloat(kKeyAngle, kUnitAngle, p.angle);
        if (flags.scale)
            c.putUnitFloat(kKeyScale, kUnitPercent, p.scale);
        if (flags.align)
            c.putBoolean(kKeyAlign, p.align);
        if (flags.phaseX || flags.phaseY)
            c.putObject(kIdPhase, kClassPoint, [&](DescriptorWriter& point) {
                point.putFloat(kKeyHorizontal, phaseX);
                point.putFloat(kKeyVertical, phaseY);
            });
        if (flags.pattern)
            c.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& n) { n.putString(kKeyName, p.pattern); });
    }, node);
}

DescriptorKey alignmentOf(std::int32_t alignment)
{
    if (alignment == 0)
        return "strokeStyleAlignInside";
    if (alignment == 2)
        return "strokeStyleAlignOutside";
    return "strokeStyleAlignCenter";
}

DescriptorKey capOf(std::int32_t cap)
{
    if (cap == 1)
        return "strokeStyleRoundCap";
    if (cap == 2)
        return "strokeStyleSquareCap";
    return "strokeStyleButtCap";
}

DescriptorKey joinOf(std::int32_t corner)
{
    if (corner == 1)
        return "strokeStyleRoundJoin";
    if (corner == 2)
        return "strokeStyleBevelJoin";
    return "strokeStyleMiterJoin";
}

// The dash set of a style: dashed 4, 2; dotted 0, 2; custom the flagged
// slots clamped to 0..320 (the others 0) up to the last one that is not 0;
// solid and any other style none.
std::vector<double> dashSetOf(const ShapeStrokeOptions& o, const ShapeStrokeOptionFlags& flags)
{
    if (o.dashStyle == 1)
        return {4, 2};
    if (o.dashStyle == 2)
        return {0, 2};
    if (o.dashStyle != 3)
        return {};
    std::vector<double> slots(6, 0.0);
    for (int i = 0; i < 6; ++i)
        if (flags.dashes[i])
            slots[static_cast<std::size_t>(i)] = clampTo(o.dashes[i], 0.0, 320.0);
    while (!slots.empty() && slots.back() == 0.0)
        slots.pop_back();
    return slots;
}

// "changePathDetails" with "keyOriginType" first.
OSErr playPathDetails(std::int32_t originType, NodeInterface* node, const std::function<void(DescriptorWriter&)>& rest)
{
    return PlayWritten<BuilderGuard::Whole>(kIdChangePathDetails, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putInteger(kIdKeyOriginType, originType);
        rest(w);
    });
}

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

OSErr PsSetShapeFillColor(const Color& color, NodeInterface* node)
{
    return playContent(false, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); }, node);
}

OSErr PsSetShapeFillGradient(const ShapeGradient& gradient, const ShapeGradientFlags& flags, NodeInterface* node)
{
    return setGradient(false, gradient, flags, node);
}

OSErr PsSetShapeFillPattern(const PatternFillOptions& pattern, const PatternFillFlags& flags, NodeInterface* node)
{
    return setPattern(false, pattern, flags, node);
}

OSErr PsClearShapeStroke(NodeInterface* node)
{
    return playClear(true, node);
}

OSErr PsSetShapeStrokeColor(const Color& color, NodeInterface* node)
{
    return playContent(true, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); }, node);
}

OSErr PsSetShapeStrokeGradient(const ShapeGradient& gradient, const ShapeGradientFlags& flags, NodeInterface* node)
{
    return setGradient(true, gradient, flags, node);
}

OSErr PsSetShapeStrokePattern(const PatternFillOptions& pattern, const PatternFillFlags& flags, NodeInterface* node)
{
    return setPattern(true, pattern, flags, node);
}

OSErr PsSetShapeStrokeOptions(const ShapeStrokeOptions& o, const ShapeStrokeOptionFlags& flags, NodeInterface* node)
{
    return playShapeStyle(node, [&](DescriptorWriter& style) {
        style.putObject(kIdStrokeStyle, kIdStrokeStyle, [&](DescriptorWriter& s) {
            if (flags.width)
                s.putUnitFloat("strokeStyleLineWidth", kUnitPixels, o.width);
            if (flags.alignment)
                s.putEnumerated("strokeStyleLineAlignment", "strokeStyleLineAlignment", alignmentOf(o.alignment));
            if (flags.caps)
                s.putEnumerated("strokeStyleLineCapType", "strokeStyleLineCapType", capOf(o.caps));
            if (flags.corners)
                s.putEnumerated("strokeStyleLineJoinType", "strokeStyleLineJoinType", joinOf(o.corners));
            if (flags.dashStyle) {
                Auto_PIActionList dashes;
                for (double dash : dashSetOf(o, flags))
                    s.step([&] { return GetActionListSuite()->PutUnitFloat(dashes.get(), kUnitNone, dash); });
                s.putList("strokeStyleLineDashSet", dashes);
            }
            s.putInteger("strokeStyleVersion", 2);
            s.putBoolean(kIdStrokeEnabled, true);
        });
    });
}

OSErr PsSetShapeBounds(const ShapeBounds& bounds, const ShapeBoundsFlags& flags, NodeInterface* node)
{
    if (!flags.left && !flags.top && !flags.width && !flags.height) {
        ReportToNode(node, noErr);
        return noErr;
    }
    ShapeBounds box;
    if (!(flags.left && flags.top && flags.width && flags.height)) {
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
    if (flags.left)
        box.x = clampTo(bounds.x, -32000.0, 32000.0);
    if (flags.top)
        box.y = clampTo(bounds.y, -32000.0, 32000.0);
    if (flags.width)
        box.width = clampTo(bounds.width, 1.0, 300000.0);
    if (flags.height)
        box.height = clampTo(bounds.height, 1.0, 300000.0);
    return playPathDetails(2, node, [&](DescriptorWriter& w) {
        w.putObject(kIdKeyOriginShapeBBox, kIdUnitRect, [&](DescriptorWriter& r) {
            r.putInteger("unitValueQuadVersion", 1);
            r.putUnitFloat(kKeyTop, kUnitPixels, box.y);
            r.putUnitFloat(kKeyLeft, kUnitPixels, box.x);
            r.putUnitFloat(kKeyBottom, kUnitPixels, box.y + box.height);
            r.putUnitFloat(kKeyRight, kUnitPixels, box.x + box.width);
        });
        w.putBoolean("keyActionPreserveLocation", false);
    });
}

OSErr PsRotateShape(double angle, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventRotate, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTargetPath(w);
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

OSErr PsSetShapeRectangleOptions(const ShapeRadii& radii, NodeInterface* node)
{
    return playPathDetails(1, node, [&](DescriptorWriter& w) {
        w.putObject(kIdKeyOriginRRectRadii, kIdRadii, [&](DescriptorWriter& r) {
            r.putInteger("unitValueQuadVersion", 1);
            r.putUnitFloat(kIdTopRight, kUnitPixels, clampTo(radii.topRight, 0.0, 150000.0));
            r.putUnitFloat(kIdTopLeft, kUnitPixels, clampTo(radii.topLeft, 0.0, 150000.0));
            r.putUnitFloat(kIdBottomLeft, kUnitPixels, clampTo(radii.bottomLeft, 0.0, 150000.0));
            r.putUnitFloat(kIdBottomRight, kUnitPixels, clampTo(radii.bottomRight, 0.0, 150000.0));
        });
        w.putBoolean("keyActionChangeAllCorners", false);
    });
}

OSErr PsSetShapePolygonOptions(const ShapePolygon& polygon, const ShapePolygonFlags& flags, NodeInterface* node)
{
    if (!flags.sides && !flags.cornerRadius && !flags.starRatio && !flags.smoothIndents) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return playPathDetails(4, node, [&](DescriptorWriter& w) {
        if (flags.sides)
            w.putInteger(kIdKeyOriginPolySides, clampTo(polygon.sides, 3, 100));
        if (flags.cornerRadius)
            w.putFloat(kIdKeyOriginPolyCornerRadius, clampTo(polygon.cornerRadius, 0.0, 150000.0));
        if (flags.starRatio)
            w.putFloat(kIdKeyOriginPolyStarRatio, clampTo(polygon.starRatio, 1.0, 100.0) / 100.0);
        if (flags.smoothIndents)
            w.putBoolean(kIdKeyOriginPolySmthIndnt, polygon.smoothIndents);
    });
}

OSErr PsSetShapeTriangleOptions(double cornerRadius, NodeInterface* node)
{
    return playPathDetails(5, node, [&](DescriptorWriter& w) {
        w.putFloat(kIdKeyOriginPolyCornerRadius, clampTo(cornerRadius, 0.0, 150000.0));
    });
}

OSErr PsSetShapePathfinderMode(std::int32_t mode, NodeInterface* node)
{
    return playPathDetails(3, node, [&](DescriptorWriter& w) {
        w.putInteger("keyActionMode", mode >= 1 && mode <= 3 ? mode : 0);
    });
}
