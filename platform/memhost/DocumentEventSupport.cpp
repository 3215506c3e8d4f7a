/*
 * Turns the descriptor of a played command into the documents and layers it acts on, and writes
 * layer state back. A handler takes its references from targetsOf, and layersOf resolves one of
 * them into a document and layer ids through documentFrom or the host's resolvers. Changes then go
 * through applyLayerProperties or the bounds functions, which keep a layer's "bounds" object in
 * layer.extra in step with its boundsUnknown reason. Refusals travel back as OSErr values, and the
 * outputs count only on noErr.
 */
#include "platform/memhost/DocumentEventSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/photoshop/DescriptorCodes.h"

// The references under 'null': one reference, or a list of them.
std::vector<HostReference> targetsOf(const HostDescriptor* descriptor)
{
    // The references are copied out in list order, and list items of another type are skipped. A
    // null descriptor gives an empty vector, but a reference in it may still have no elements, so
    // callers test both.
    std::vector<HostReference> out;
    const HostValue* value = descriptor ? descriptor->find(kKeyNull) : nullptr;
    if (!value)
        return out;
    if (value->type == kTypeObjectReference && value->reference)
        out.push_back(*value->reference);
    if (value->type == kTypeValueList && value->list)
        for (const auto& item : value->list->items)
            if (item.type == kTypeObjectReference && item.reference)
                out.push_back(*item.reference);
    return out;
}

const ReferenceElement* firstTarget(const HostDescriptor* d, DescriptorKeyID key)
{
    // The pointer leads into the descriptor itself, so it holds only while d lives unchanged.
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->reference && !v->reference->elements.empty() ? &v->reference->elements.front() : nullptr;
}

bool isOrdinalTarget(const ReferenceElement& e)
{
    return e.form == kFormEnumerated && e.enumType == kEnumTypeOrdinal && e.enumValue == kEnumTarget;
}

bool namesSelectedLayers(const HostReference& r)
{
    // Reads the first element unchecked: the reference must not be empty, which layersOf tests
    // before calling.
    const ReferenceElement& e = r.elements.front();
    return e.desiredClass == kClassLayer && isOrdinalTarget(e);
}

// The layers a reference names: every selected layer for 'Ordn' 'Trgt', else
// the one element.
OSErr layersOf(MemHost& host, const HostReference& r, HostDocument*& doc, std::vector<std::int32_t>& ids)
{
    if (r.elements.empty() || r.elements.front().desiredClass != kClassLayer)
        return kHostErrNoSuchElement;
    if (namesSelectedLayers(r)) {
        // Element 0 is the layer, so the document is looked for from element 1 on: a lone layer
        // element means the active document.
        if (OSErr e = documentFrom(host, r, 1, doc))
            return e;
        if (doc->targetLayerIds.empty())
            return host.refuse(kHostErrNoSuchElement, "no layer is selected");
        ids = doc->targetLayerIds;
        return noErr;
    }
    ResolvedElement element;
    if (OSErr e = host.resolveElements(r, 0, element))
        return e;
    doc = host.documents().byId(element.documentId);
    ids = {element.layerId};
    return noErr;
}

// Percent from a set command to the host's 0..255.
std::int32_t hostOpacity(double percent)
{
    // 255 / 100 rather than 2.55, which is not exact: 50 % must give 128.
    return static_cast<std::int32_t>(std::lround(std::clamp(percent, 0.0, 100.0) * 255.0 / 100.0));
}

// A key is recognised only together with its expected value type: an opacity that is not a unit
// float is not scaled, and goes to layer.extra like an unknown key.
void applyLayerProperties(MemHost& host, HostLayer& layer, const HostDescriptor& properties)
{
    const DescriptorKeyID fillOpacity = host.stringId(kIdFillOpacity);
    for (const auto& item : properties.items) {
        const HostValue& v = item.second;
        if (item.first == kKeyName && v.type == kTypeText)
            layer.name = v.text;
        else if (item.first == kKeyOpacity && v.type == kTypeUnitFloat)
            layer.opacity = hostOpacity(v.number);
        else if (item.first == fillOpacity && v.type == kTypeUnitFloat)
            layer.fillOpacity = hostOpacity(v.number);
        else if (item.first == kKeyMode && v.type == kTypeEnumerated)
            layer.blendMode = StringIdTable::isStringId(v.enumValue)
                                  ? HostId::text(host.textOfId(v.enumValue))
                                  : HostId::fourCC(v.enumValue);
        else if (item.first == kKeyColorLabel && v.type == kTypeEnumerated)
            layer.colorLabel = v.enumValue;
        else if (item.first == kKeyVisible && v.type == kTypeBoolean)
            layer.visible = v.boolean;
        else
            layer.extra.put(item.first, v);
    }
}

OSErr activeDocument(MemHost& host, HostDocument*& doc)
{
    doc = host.documents().active();
    return doc ? noErr : kHostErrNoDocument;
}

OSErr documentFrom(MemHost& host, const HostReference& r, std::size_t first, HostDocument*& doc)
{
    // With first = 1, a reference of one element has nothing left (1 <= 1) and means the active
    // document, while one of two elements has its second resolved.
    if (r.elements.size() <= first)
        return activeDocument(host, doc);
    ResolvedElement container;
    if (OSErr e = host.resolveElements(r, first, container))
        return e;
    doc = host.documents().byId(container.documentId);
    return doc ? noErr : kHostErrNoDocument;
}

OSErr documentIn(MemHost& host, const ResolvedElement* container, HostDocument*& doc, OSErr lost)
{
    // No container at all is different from a container whose document is not found: only the
    // second answers lost.
    if (!container)
        return activeDocument(host, doc);
    doc = host.documents().byId(container->documentId);
    return doc ? noErr : lost;
}

HostEventHandler onActiveDocument(ActiveDocumentEvent event)
{
    // The closure owns the event, as it outlives this call. The result descriptor is not handed
    // on, so an event wrapped here cannot answer values, and d may still be null.
    return [event = std::move(event)](MemHost& host, const HostDescriptor* d, HostDescriptor&) {
        HostDocument* doc = nullptr;
        if (OSErr e = activeDocument(host, doc))
            return e;
        return event(host, *doc, d);
    };
}

bool layerBounds(MemHost& host, const HostLayer& layer, HostRect& out)
{
    const HostValue* bounds = layer.extra.find(host.stringId(kIdBounds));
    if (!bounds || !bounds->object)
        return false;
    // An edge missing from the object reads as 0, and the number is taken whatever its unit.
    const auto edge = [&](DescriptorKeyID k) {
        const HostValue* v = bounds->object->find(k);
        return v ? v->number : 0.0;
    };
    out = {edge(kKeyLeft), edge(kKeyTop), edge(kKeyRight), edge(kKeyBottom)};
    return true;
}

void setLayerBounds(MemHost& host, HostLayer& layer, const HostRect& r)
{
    const DescriptorKeyID key = host.stringId(kIdBounds);
    const HostValue* was = layer.extra.find(key);
    // Starts from a copy of the old object so that keys other than the six below survive. Left 10
    // and right 110 put a width of 100.
    HostDescriptor bounds = was && was->object ? *was->object : HostDescriptor();
    for (const auto& [k, value] : {std::pair<DescriptorKeyID, double>{kKeyLeft, r.left}, {kKeyTop, r.top},
                                   {kKeyRight, r.right}, {kKeyBottom, r.bottom}, {kKeyWidth, r.right - r.left},
                                   {kKeyHeight, r.bottom - r.top}})
        bounds.put(k, HostValue::unitFloat(kUnitPixels, value));
    layer.extra.put(key, HostValue::objectValue(was && was->object ? was->id : kClassRectangle, bounds));
    // The reason must go once bounds exist, or a get of "boundingBox" would still be refused with
    // it.
    layer.boundsUnknown = nullptr;
}

void forgetLayerBounds(MemHost& host, HostLayer& layer, const char* why)
{
    layer.extra.erase(host.stringId(kIdBounds));
    layer.boundsUnknown = why;
}

void boundGroup(MemHost& host, HostLayer& start, HostLayer& end, const std::vector<HostLayer>& children)
{
    setLayerBounds(host, end, HostRect());
    HostRect all;
    for (const HostLayer& child : children) {
        HostRect r;
        // End markers are passed over, while a nested group counts through the bounds on its
        // start, so inner groups need theirs set before the outer one.
        if (child.section == LayerSection::GroupEnd)
            continue;
        if (!layerBounds(host, child, r)) {
            // One unknown child makes the whole union unknown, so the start loses any bounds it
            // had instead of keeping a partial union.
            forgetLayerBounds(host, start, "it holds a layer whose bounds pshost was not given");
            return;
        }
        all = unionOf(all, r);
    }
    setLayerBounds(host, start, all);
}

OSErr passedOn(MemHost&, const HostDescriptor*, HostDescriptor&)
{
    return kHostEventPassedOn;
}
