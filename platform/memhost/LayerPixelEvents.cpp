// The events on the current layer's pixels and its vector mask, and the
// application's tool colours: 'Fl  ' from a point, 'Flip' and 'Trnf' of the
// current layer (their keys checked), 'setd' of 'FrgC' or 'BckC' of 'Clr ',
// and the vector mask made, deleted and its flags kept per layer.
#include <algorithm>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostRefusals.h"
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
    HostDocument* doc = host.documents().active();
    if (!doc)
        return kHostErrNoDocument;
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
// be a pixel point; a fill without 'From' (Edit > Fill) is accepted as it is.
OSErr onFill(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostValue* from = d ? d->find(kKeyFrom) : nullptr;
    if (!from)
        return noErr;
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

// 'Trnf' of a layer needs a current layer and its keys in the command's
// order: 'null', 'FTcs', 'Pstn' (the custom centre only), 'Ofst', 'Wdth',
// 'Hght', 'Angl', 'Skew', 'Intr'. A transform of anything else (the
// selection) is accepted as it is, and so is a content-aware scale.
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
    return d->keys() == expected ? noErr : kHostErrBadParameter;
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
}
