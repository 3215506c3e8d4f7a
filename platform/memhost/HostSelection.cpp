/*
 * Keeps a document's selection as one rectangle and plays the events that change it. A handler
 * works out a new rectangle from its descriptor and the current bounds and hands it to
 * selectBounds, which stores it and moves the old one into the previous selection. Adding,
 * intersecting and subtracting share combine, with the rule passed in; expanding, contracting and
 * bordering share resize, with a factor. Changes to the selection fields must keep going through
 * selectBounds, because restoring the previous selection depends on what it records.
 */
#include "platform/memhost/HostSelection.h"

#include <algorithm>
#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Integers and floating values sit in different fields of HostValue, so the type decides which one
// is read. The fallback stands in for a missing key.
double numberOr(const HostDescriptor& d, DescriptorKeyID key, double fallback)
{
    const HostValue* v = d.find(key);
    if (!v)
        return fallback;
    if (v->type == kTypeInteger || v->type == kTypeInteger64)
        return static_cast<double>(v->integer);
    return v->number;
}

// The bounds less the shape: none when the shape covers them, trimmed where
// the shape crosses them from one side to the other, else unchanged.
HostRect subtracted(const HostRect& a, const HostRect& b)
{
    // Across means that b spans a from edge to edge on that axis. With a from (0, 0) to (100, 50)
    // and b from (-10, 30) to (200, 80), b spans x and covers the lower part, so bottom becomes 30
    // and the bounds (0, 0) to (100, 30) remain.
    const bool acrossX = b.left <= a.left && b.right >= a.right;
    const bool acrossY = b.top <= a.top && b.bottom >= a.bottom;
    HostRect r = a;
    if (acrossX && acrossY)
        return {};
    if (acrossX) {
        // A shape that crosses the middle and reaches neither edge matches neither branch: two
        // strips remain, and the rectangle round both is still a.
        if (b.top <= a.top && b.bottom > a.top)
            r.top = b.bottom;
        else if (b.bottom >= a.bottom && b.top < a.bottom)
            r.bottom = b.top;
    } else if (acrossY) {
        if (b.left <= a.left && b.right > a.left)
            r.left = b.right;
        else if (b.right >= a.right && b.left < a.right)
            r.right = b.left;
    }
    return r;
}

// The shape of 'T   ' in pixels; false when 'T   ' is no shape this host knows.
bool shapeOf(const HostDocument& doc, const HostDescriptor& d, HostRect& out)
{
    const HostValue* to = d.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return false;
    const HostDescriptor& shape = *to->object;
    const HostRect canvas = canvasBounds(doc);
    switch (to->id) {
    case kClassRectangle:
    case kClassEllipse:
        // An edge the shape leaves out reads as 0. The edges are not clipped to the canvas here.
        out = {numberOr(shape, kKeyLeft, 0.0), numberOr(shape, kKeyTop, 0.0), numberOr(shape, kKeyRight, 0.0),
               numberOr(shape, kKeyBottom, 0.0)};
        return true;
    case kClassSingleRow: {
        const double top = numberOr(shape, kKeyTop, 0.0);
        out = {canvas.left, top, canvas.right, top + 1.0};
        return true;
    }
    case kClassSingleColumn: {
        const double left = numberOr(shape, kKeyLeft, 0.0);
        out = {left, canvas.top, left + 1.0, canvas.bottom};
        return true;
    }
    default:
        return false;
    }
}

// A marquee combined with the current selection.
template<typename Combine> OSErr combine(HostDocument& doc, const HostDescriptor* d, Combine combineBounds)
{
    HostRect shape;
    // The shape is read before anything is written, so a refused event leaves both the current and
    // the previous selection as they were.
    if (!d || !shapeOf(doc, *d, shape))
        return kHostErrBadParameter;
    selectBounds(doc, combineBounds(doc, shape));
    return noErr;
}

// Grows (amount > 0) or shrinks the bounds, clipped to the canvas.
OSErr resize(HostDocument& doc, const HostDescriptor* d, DescriptorKeyID key, double factor)
{
    // Without a selection the event succeeds and the previous selection stays available.
    if (!doc.hasSelection)
        return noErr;
    // The factor carries direction and share: 1.0 expands, -1.0 contracts and 0.5 takes half a
    // border's width. A border width of 10 gives 5, so edges at 20 and 60 move to 15 and 65.
    const double by = (d ? numberOr(*d, key, 0.0) : 0.0) * factor;
    const HostRect& r = doc.selectionBounds;
    selectBounds(doc,
                 intersectionOf({r.left - by, r.top - by, r.right + by, r.bottom + by}, canvasBounds(doc)));
    return noErr;
}

// A command that leaves the selection's bounds as they are.
OSErr keepBounds(MemHost&, HostDocument&, const HostDescriptor*)
{
    // Not calling selectBounds matters: the previous selection stays the one from before the last
    // real change.
    return noErr;
}

OSErr selectCanvas(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    selectBounds(doc, canvasBounds(doc));
    return noErr;
}

} // namespace

void referencePoint(const HostDescriptor& d, const HostRect& r, double& x, double& y)
{
    // The centre is set first, so a missing state, or one that matches nothing below, leaves the
    // caller with it.
    x = (r.left + r.right) / 2.0;
    y = (r.top + r.bottom) / 2.0;
    const HostValue* state = d.find(kKeyFreeTransformCenterState);
    if (!state || state->type != kTypeEnumerated)
        return;
    const DescriptorEnumID v = state->enumValue;
    if (v == fourCharCode("Qcsi")) {
        if (const HostValue* p = d.find(kKeyPosition); p && p->object) {
            // The centre serves as the fallback on either axis, so a position that gives one
            // coordinate moves the point along that axis alone.
            x = numberOr(*p->object, kKeyHorizontal, x);
            y = numberOr(*p->object, kKeyVertical, y);
        }
        return;
    }
    // The order of the entries carries meaning: they run row by row from the top left, so i % 3
    // picks the column and i / 3 the row. "Qcs5" stands at i = 5, which gives column 2 and row 1,
    // the middle of the right edge.
    constexpr DescriptorEnumID kGrid[] = {fourCharCode("Qcs0"), fourCharCode("Qcs4"), fourCharCode("Qcs1"),
                                          fourCharCode("Qcs7"), fourCharCode("Qcsa"), fourCharCode("Qcs5"),
                                          fourCharCode("Qcs3"), fourCharCode("Qcs6"), fourCharCode("Qcs2")};
    for (int i = 0; i < 9; ++i) {
        if (v != kGrid[i])
            continue;
        const double xs[] = {r.left, (r.left + r.right) / 2.0, r.right};
        const double ys[] = {r.top, (r.top + r.bottom) / 2.0, r.bottom};
        x = xs[i % 3];
        y = ys[i / 3];
    }
}

namespace {

// Whether 'null' names the selection ('fsel' of 'Chnl').
bool namesSelection(const HostDescriptor* d)
{
    const auto targets = targetsOf(d);
    // Both lists are tested before front() is called on them. Just the first element of the first
    // target decides.
    if (targets.empty() || targets.front().elements.empty())
        return false;
    const ReferenceElement& e = targets.front().elements.front();
    return e.desiredClass == kClassChannel && e.form == kFormProperty && e.property == kKeySelection;
}

OSErr transform(MemHost& host, const HostDescriptor* d)
{
    if (!namesSelection(d))
        return noErr; // the transform of something else: recorded and accepted
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    if (!doc->hasSelection || !d)
        return noErr;
    const HostRect r = doc->selectionBounds;
    double x = 0.0;
    double y = 0.0;
    referencePoint(*d, r, x, y);
    // The sizes are percentages, and a missing one counts as 100, which keeps that dimension.
    const double sx = numberOr(*d, kKeyWidth, 100.0) / 100.0;
    const double sy = numberOr(*d, kKeyHeight, 100.0) / 100.0;
    double dx = 0.0;
    double dy = 0.0;
    if (const HostValue* o = d->find(kKeyOffset); o && o->object) {
        dx = numberOr(*o->object, kKeyHorizontal, 0.0);
        dy = numberOr(*o->object, kKeyVertical, 0.0);
    }
    // The distance from the reference point is scaled, then the offset is added. With edges 10 and
    // 30, x = 20, sx = 0.5 and dx = 5, left becomes 20 - 5 + 5 = 20 and right 20 + 5 + 5 = 30.
    const double left = x + (r.left - x) * sx + dx;
    const double right = x + (r.right - x) * sx + dx;
    const double top = y + (r.top - y) * sy + dy;
    const double bottom = y + (r.bottom - y) * sy + dy;
    // A negative scale mirrors the edges and puts left beyond right; min and max restore their
    // order.
    selectBounds(*doc, {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return noErr;
}

OSErr focusMask(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    if (d) {
        const HostValue* output = d->find(host.stringId(kIdFocusMaskOutput));
        if (output && output->enumValue != host.stringId(kIdSelectionOutputToSelection))
            return keepBounds(host, doc, d);
    }
    return selectCanvas(host, doc, d);
}

} // namespace

HostRect canvasBounds(const HostDocument& doc)
{
    // There are 72 points to an inch, so a width of 144 points at a resolution of 300 gives 144 *
    // 300 / 72 = 600 pixels.
    return {0.0, 0.0, doc.widthPoints * doc.resolution / 72.0, doc.heightPoints * doc.resolution / 72.0};
}

void selectBounds(HostDocument& doc, const HostRect& bounds)
{
    // The old state must be recorded before it is overwritten. Since bounds is a reference, it
    // must not refer to doc.previousSelectionBounds, which is overwritten before bounds is read.
    doc.hadSelection = doc.hasSelection;
    doc.previousSelectionBounds = doc.selectionBounds;
    doc.hasSelection = !isEmptyArea(bounds);
    doc.selectionBounds = doc.hasSelection ? bounds : HostRect();
}

void deselectBounds(HostDocument& doc)
{
    // Passing an empty rectangle through selectBounds keeps the old selection ready to be
    // restored.
    selectBounds(doc, HostRect());
}

OSErr setSelection(MemHost& host, const HostDescriptor& d)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    const HostValue* to = d.find(kKeyTo);
    if (!to)
        return kHostErrBadParameter;
    if (to->type == kTypeEnumerated) {
        if (to->enumValue == kEnumAll) {
            selectBounds(*doc, canvasBounds(*doc));
        } else if (to->enumValue == kEnumNone) {
            deselectBounds(*doc);
        } else if (to->enumValue == kEnumPrevious) {
            // Both values are copied first because selectBounds overwrites these very fields. The
            // selection being replaced becomes the previous one, so doing this twice in a row
            // brings back the starting selection.
            const bool had = doc->hadSelection;
            const HostRect previous = doc->previousSelectionBounds;
            selectBounds(*doc, had ? previous : HostRect());
        }
        return noErr;
    }
    HostRect shape;
    // Unlike combine, which refuses a shape it does not know, this leaves the selection untouched
    // and reports success.
    if (shapeOf(*doc, d, shape))
        selectBounds(*doc, shape);
    return noErr; // a channel or another source: accepted as it is
}

void registerSelectionEvents(MemHost& host)
{
    host.registerEventHandler(
        kEventAddTo, onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
            // With no selection the added shape becomes the selection by itself. The intersect and
            // subtract handlers below give an empty rectangle in that case, which selectBounds
            // stores as no selection.
            return combine(doc, d, [](const HostDocument& current, const HostRect& shape) {
                return current.hasSelection ? unionOf(current.selectionBounds, shape) : shape;
            });
        }));
    host.registerEventHandler(
        kEventIntersectWith, onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
            return combine(doc, d, [](const HostDocument& current, const HostRect& shape) {
                return current.hasSelection ? intersectionOf(current.selectionBounds, shape) : HostRect();
            });
        }));
    host.registerEventHandler(
        kEventSubtractFrom, onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
            return combine(doc, d, [](const HostDocument& current, const HostRect& shape) {
                return current.hasSelection ? subtracted(current.selectionBounds, shape) : HostRect();
            });
        }));
    host.registerEventHandler(
        kEventInverse, onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
            const HostRect canvas = canvasBounds(doc);
            const HostRect& r = doc.selectionBounds;
            // A rectangle cannot show a hole, so inverting a partial selection gives the whole
            // canvas. The comparisons also accept bounds that reach beyond the canvas, because a
            // rectangle that was set is stored unclipped. With no selection, whole is false and
            // the canvas is selected.
            const bool whole = doc.hasSelection && r.left <= canvas.left && r.top <= canvas.top &&
                               r.right >= canvas.right && r.bottom >= canvas.bottom;
            selectBounds(doc, whole ? HostRect() : canvas);
            return noErr;
        }));
    host.registerEventHandler(kEventExpand,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
                                  return resize(doc, d, kKeyBy, 1.0);
                              }));
    host.registerEventHandler(kEventContract,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
                                  return resize(doc, d, kKeyBy, -1.0);
                              }));
    host.registerEventHandler(kEventBorder,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor* d) {
                                  return resize(doc, d, kKeyWidth, 0.5);
                              }));
    for (DescriptorEventID kept : {kEventSmooth, kEventFeather, kEventGrow, kEventSimilar})
        host.registerEventHandler(kept, onActiveDocument(keepBounds));
    // The transform of the selection; that of anything else (the current
    // layer's) is the event's own.
    host.registerTargetEventHandler(
        kEventTransform, kClassChannel, kKeySelection,
        [](MemHost& h, const HostDescriptor* d, HostDescriptor&) { return transform(h, d); });
    host.registerEventHandler(kEventColorRange, onActiveDocument(selectCanvas));
    for (const char* finder : {kIdAutoCutout, kIdSelectSky})
        host.registerEventHandler(finder, onActiveDocument(selectCanvas));
    host.registerEventHandler(kIdFocusMask, onActiveDocument(focusMask));
}
