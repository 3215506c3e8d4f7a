// The events on the current layer's pixels and its vector mask, and the
// application's tool colours: 'Fl  ' of the selection or from a point,
// 'Flip' and 'Trnf' of the current layer (their keys checked, the bounds
// transformed), 'Algn' of the selected layers, 'setd' of 'FrgC' or 'BckC'
// of 'Clr ', and the vector mask made, deleted and its flags kept per layer.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/LayerStructureEvents.h"

namespace {

bool namesLayer(const HostDescriptor* d)
{
    const auto targets = targetsOf(d);
    return !targets.empty() && !targets.front().elements.empty() &&
           targets.front().elements.front().desiredClass == kClassLayer;
}

// The current layer of the active document.
OSErr currentLayer(MemHost& host, HostLayer*& layer)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    layer = doc->layerById(doc->targetLayerId());
    return layer ? noErr : host.refuse(kHostErrNoSuchElement, "no layer is selected");
}

bool isPoint(const HostValue* v, DescriptorUnitID unit)
{
    if (!v || v->type != kTypeObject || !v->object)
        return false;
    const HostValue* h = v->object->find(kKeyHorizontal);
    const HostValue* w = v->object->find(kKeyVertical);
    return h && w && h->type == kTypeUnitFloat && w->type == kTypeUnitFloat && h->id == unit && w->id == unit;
}

// 'Fl  ' with 'From' fills from that point of the current layer, which must
// be a pixel point. A fill without 'From' (Edit > Fill) fills the selection,
// else the canvas: a layer whose bounds the host knows then reaches over the
// filled area too, unless the fill keeps its transparency ('PrsT').
OSErr onFill(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostValue* from = d ? d->find(kKeyFrom) : nullptr;
    if (!from) {
        HostDocument* doc = host.documents().active();
        const HostValue* keep = d ? d->find(kKeyPreserveTransparency) : nullptr;
        HostLayer* layer = doc ? doc->layerById(doc->targetLayerId()) : nullptr;
        if (!layer || (keep && keep->boolean))
            return noErr;
        // A layer whose bounds the host does not know learns them from a
        // fill of the whole canvas only.
        HostRect r;
        const bool known = layerBounds(host, *layer, r);
        if (known || !doc->hasSelection)
            setLayerBounds(host, *layer, unionOf(r, doc->hasSelection ? doc->selectionBounds : canvasBounds(*doc)));
        return noErr;
    }
    HostLayer* layer = nullptr;
    if (OSErr e = currentLayer(host, layer))
        return e;
    return isPoint(from, kUnitPixels) ? noErr : kHostErrBadParameter;
}

// 'Flip' of a layer needs a current layer and an 'Axis'; a flip of anything
// else (the canvas) is accepted as it is.
OSErr onFlip(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!namesLayer(d))
        return noErr;
    HostLayer* layer = nullptr;
    if (OSErr e = currentLayer(host, layer))
        return e;
    const HostValue* axis = d->find(kKeyAxis);
    return axis && axis->type == kTypeEnumerated ? noErr : kHostErrBadParameter;
}

// The number under key of an object value (a point), 0 without it.
double coordinate(const HostValue* point, DescriptorKeyID key)
{
    const HostValue* v = point && point->object ? point->object->find(key) : nullptr;
    return v ? v->number : 0.0;
}

// The layer's bounds as a 'Trnf' leaves them: each corner scaled by 'Wdth'
// and 'Hght' (percent) from the reference point 'FTcs' (a corner, an edge's
// middle, the centre, or 'Pstn'), skewed by 'Skew', turned by 'Angl'
// (degrees) about it and moved by 'Ofst'; the new bounds hold the corners.
void transformBounds(MemHost& host, HostLayer& layer, const HostDescriptor& d)
{
    HostRect r;
    if (!layerBounds(host, layer, r))
        return;
    const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    double px = 0, py = 0;
    referencePoint(d, r, px, py);
    const auto percent = [&](DescriptorKeyID k) {
        const HostValue* v = d.find(k);
        return v ? v->number / 100.0 : 1.0;
    };
    const double sx = percent(kKeyWidth), sy = percent(kKeyHeight);
    const HostValue* angle = d.find(kKeyAngle);
    const double turn = (angle ? angle->number : 0.0) * 3.14159265358979323846 / 180.0;
    const HostValue* skew = d.find(kKeySkew);
    const double skewX = std::tan(coordinate(skew, kKeyHorizontal) * 3.14159265358979323846 / 180.0);
    const double skewY = std::tan(coordinate(skew, kKeyVertical) * 3.14159265358979323846 / 180.0);
    const HostValue* offset = d.find(kKeyOffset);
    const double dx = coordinate(offset, kKeyHorizontal), dy = coordinate(offset, kKeyVertical);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        double u = (x - px) * sx, v = (y - py) * sy;
        const double su = u + skewX * v, sv = v + skewY * u;
        u = su * std::cos(turn) - sv * std::sin(turn);
        v = su * std::sin(turn) + sv * std::cos(turn);
        const double nx = px + u + dx, ny = py + v + dy;
        minX = first ? nx : std::min(minX, nx);
        maxX = first ? nx : std::max(maxX, nx);
        minY = first ? ny : std::min(minY, ny);
        maxY = first ? ny : std::max(maxY, ny);
        first = false;
    }
    setLayerBounds(host, layer, {minX, minY, maxX, maxY});
}

// 'Algn' of the selected layers: their bounds line up, by 'Usng', on the
// selection's bounds, else on the canvas ("alignToCanvas", or one layer),
// else on the bounds of them all. Layers without bounds stay.
OSErr alignLayers(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* how = d ? d->find(kKeyUsing) : nullptr;
    if (!how || how->type != kTypeEnumerated)
        return kHostErrBadParameter;
    std::vector<std::pair<std::int32_t, HostRect>> layers;
    for (std::int32_t id : doc.targetLayerIds)
        if (const HostLayer* layer = std::as_const(doc).layerById(id); layer && !layer->background)
            if (HostRect r; layerBounds(host, *layer, r))
                layers.emplace_back(id, r);
    if (layers.empty())
        return noErr;
    const HostValue* canvas = d->find(host.stringId(kIdAlignToCanvas));
    HostRect to = layers.front().second;
    if (doc.hasSelection) {
        to = doc.selectionBounds;
    } else if ((canvas && canvas->boolean) || layers.size() == 1) {
        to = {0.0, 0.0, doc.widthPoints * doc.resolution / 72.0, doc.heightPoints * doc.resolution / 72.0};
    } else {
        for (const auto& [id, r] : layers)
            to = {std::min(to.left, r.left), std::min(to.top, r.top), std::max(to.right, r.right),
                  std::max(to.bottom, r.bottom)};
    }
    for (const auto& [id, r] : layers) {
        double dx = 0.0, dy = 0.0;
        switch (how->enumValue) {
        case kEnumAlignLeft: dx = to.left - r.left; break;
        case kEnumAlignRight: dx = to.right - r.right; break;
        case kEnumAlignHorizontalCenters: dx = (to.left + to.right - r.left - r.right) / 2.0; break;
        case kEnumAlignTop: dy = to.top - r.top; break;
        case kEnumAlignBottom: dy = to.bottom - r.bottom; break;
        case kEnumAlignVerticalCenters: dy = (to.top + to.bottom - r.top - r.bottom) / 2.0; break;
        default: return host.refuse(kHostErrBadParameter, "no such alignment");
        }
        setLayerBounds(host, *doc.layerById(id), {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
    return noErr;
}

// 'Trnf' of a layer needs a current layer and its keys in the command's
// order: 'null', 'FTcs', 'Pstn' (the custom centre only), 'Ofst', 'Wdth',
// 'Hght', 'Angl', 'Skew', 'Intr'; the layer's bounds follow it. A transform
// of anything else (the selection) is accepted as it is, and so is a
// content-aware scale.
OSErr onTransform(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!namesLayer(d))
        return noErr;
    HostLayer* layer = nullptr;
    if (OSErr e = currentLayer(host, layer))
        return e;
    if (d->find(host.stringId(kIdContentAware)))
        return noErr; // a content-aware scale of the layer: accepted, not modelled
    std::vector<DescriptorKeyID> expected = {kKeyNull, kKeyFreeTransformCenterState, kKeyOffset, kKeyWidth,
                                             kKeyHeight, kKeyAngle, kKeySkew, kKeyInterpolation};
    const HostValue* centre = d->find(kKeyFreeTransformCenterState);
    if (centre && centre->enumValue == fourCharCode("Qcsi"))
        expected.insert(expected.begin() + 2, kKeyPosition);
    if (d->keys() != expected)
        return kHostErrBadParameter;
    transformBounds(host, *layer, *d);
    return noErr;
}

} // namespace

OSErr setApplicationColor(MemHost& host, const HostDescriptor* d, DescriptorKeyID which)
{
    const HostValue* to = d ? d->find(kKeyTo) : nullptr;
    if (!to || to->type != kTypeObject || !to->object || (which != kKeyForegroundColor && which != kKeyBackgroundColor))
        return kHostErrBadParameter;
    host.application().properties.put(which, *to);
    return noErr;
}

OSErr makeVectorMask(MemHost& host, const HostDescriptor*)
{
    HostLayer* layer = nullptr;
    if (OSErr e = currentLayer(host, layer))
        return e;
    const DescriptorKeyID has = host.stringId(kIdHasVectorMask);
    const HostValue* existing = layer->extra.find(has);
    if (layer->background)
        return host.refuse(kHostErrBadParameter, "the Background layer cannot have a vector mask");
    if (existing && existing->boolean)
        return host.refuse(kHostErrBadParameter, layerWords(*layer) + " has a vector mask already");
    layer->extra.put(has, HostValue::boolValue(true));
    layer->extra.put(host.stringId(kIdVectorMaskEnabled), HostValue::boolValue(true));
    layer->extra.put(host.stringId(kIdVectorMaskLinked), HostValue::boolValue(true));
    return noErr;
}

OSErr deleteVectorMask(MemHost& host)
{
    HostLayer* layer = nullptr;
    if (OSErr e = currentLayer(host, layer))
        return e;
    const HostValue* existing = layer->extra.find(host.stringId(kIdHasVectorMask));
    if (!existing || !existing->boolean)
        return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " has no vector mask");
    layer->extra.put(host.stringId(kIdHasVectorMask), HostValue::boolValue(false));
    layer->extra.erase(host.stringId(kIdVectorMaskEnabled));
    layer->extra.erase(host.stringId(kIdVectorMaskLinked));
    return noErr;
}

void registerLayerPixelEvents(MemHost& host)
{
    host.registerEventHandler(kEventFill, onFill);
    host.registerEventHandler(kEventFlip, onFlip);
    host.registerEventHandler(kEventTransform, onTransform);
    host.registerClassEventHandler(kEventAlign, kClassLayer, onActiveDocument(alignLayers));
}
