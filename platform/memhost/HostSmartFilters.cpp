/*
 * Keeps smart-filter state as nested descriptors in a layer's extra properties and changes it in
 * response to played events. Handlers resolve a reference to a layer, copy its filter descriptor
 * out with filtersOf, edit the copy and write it back with storeFilters; an edit that skips the
 * write-back is lost. The mask is recorded in two places, a boolean on the layer and an enable
 * flag inside the filter descriptor, so code that adds or removes a mask updates both. Delete,
 * show, hide and set arrive through the rows made by registerSmartFilterEvents, while making a
 * mask enters through makeFilterMaskAt. Fixture loading builds the same structure directly.
 */
#include "platform/memhost/HostSmartFilters.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/HostEvents.h"

namespace {

using Json = rapidjson::Value;

// A value that is present but not a boolean counts as missing: "enabled": 0 with a fallback of
// true gives true.
bool flagOf(const Json& object, const char* key, bool fallback)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsBool() ? it->value.GetBool() : fallback;
}

// The layer's "smartObjectMore" and the "filterFX" inside it; false when the
// layer has no smart filters.
bool filtersOf(MemHost& host, const HostLayer& layer, HostDescriptor& fx)
{
    const HostValue* more = layer.extra.find(host.stringId(kIdSmartObjectMore));
    if (!more || more->type != kTypeObject || !more->object)
        return false;
    const HostValue* value = more->object->find(host.stringId(kIdFilterFX));
    if (!value || value->type != kTypeObject || !value->object)
        return false;
    // fx is a copy and is assigned only on success, so a caller that gets false still holds the
    // descriptor it passed in.
    fx = *value->object;
    return true;
}

// Stores fx as the layer's "filterFX", its "smartObjectMore" made when the
// layer has none.
void storeFilters(MemHost& host, HostLayer& layer, const HostDescriptor& fx)
{
    const DescriptorKeyID moreKey = host.stringId(kIdSmartObjectMore);
    HostDescriptor more;
    DescriptorClassID moreClass = kKeyNull;
    // An existing object is copied with its class id so that its other keys survive the put below,
    // which replaces the whole value. The null class is used only when the object is created here.
    if (const HostValue* v = layer.extra.find(moreKey); v && v->type == kTypeObject && v->object) {
        more = *v->object;
        moreClass = v->id;
    }
    const DescriptorKeyID fxKey = host.stringId(kIdFilterFX);
    more.put(fxKey, HostValue::objectValue(fxKey, fx));
    layer.extra.put(moreKey, HostValue::objectValue(moreClass, more));
}

// False is stored as a value, not by erasing the key, so a layer whose mask was deleted still
// answers the property.
void setHasFilterMask(MemHost& host, HostLayer& layer, bool has)
{
    layer.extra.put(host.stringId(kIdHasFilterMask), HostValue::boolValue(has));
}

// A missing or non-boolean property reads as no mask.
bool hasFilterMask(MemHost& host, const HostLayer& layer)
{
    const HostValue* v = layer.extra.find(host.stringId(kIdHasFilterMask));
    return v && v->type == kTypeBoolean && v->boolean;
}

// The layer the reference names from its element at first on; the current
// layer of the active document when it names none there.
OSErr layerOf(MemHost& host, const HostReference& r, std::size_t first, HostLayer*& layer)
{
    layer = nullptr;
    // Event references put the inner element (the filters or the mask channel) at index 0, so
    // callers pass first = 1. With one element, 1 <= 1 picks the current layer; with two,
    // resolution starts at the element after the inner one.
    if (r.elements.size() <= first) {
        HostDocument* doc = nullptr;
        if (OSErr e = activeDocument(host, doc))
            return e;
        layer = doc->layerById(doc->targetLayerId());
        return layer ? noErr : kHostErrNoSuchElement;
    }
    ResolvedElement element;
    if (OSErr e = host.resolveElements(r, first, element))
        return e;
    HostDocument* doc = host.documents().byId(element.documentId);
    layer = doc ? doc->layerById(element.layerId) : nullptr;
    return layer ? noErr : kHostErrNoSuchElement;
}

// Class, form and value must all match; another enumerated channel is not the filter mask.
bool isFilterMask(MemHost& host, const ReferenceElement& e)
{
    return e.desiredClass == kClassChannel && e.form == kFormEnumerated && e.enumValue == host.stringId(kIdFilterMask);
}

// The layer the reference names after its inner element, with its smart
// filters; a layer without them is kHostErrNoSuchElement.
OSErr filteredLayerOf(MemHost& host, const HostReference& r, HostLayer*& layer, HostDescriptor& fx)
{
    if (OSErr e = layerOf(host, r, 1, layer))
        return e;
    // layerOf returns noErr only with a non-null layer, so the dereference holds here and in
    // callers that got noErr.
    return filtersOf(host, *layer, fx)
               ? noErr
               : host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " has no smart filters");
}

// Only the enabled flag changes; the mask and its own enable flag keep their state while the
// filters are hidden.
OSErr showFilters(MemHost& host, const HostReference& r, bool enabled)
{
    HostLayer* layer = nullptr;
    HostDescriptor fx;
    if (OSErr e = filteredLayerOf(host, r, layer, fx))
        return e;
    fx.put(kKeyEnabled, HostValue::boolValue(enabled));
    storeFilters(host, *layer, fx);
    return noErr;
}

OSErr clearFilters(MemHost& host, const HostReference& r)
{
    HostLayer* layer = nullptr;
    HostDescriptor fx;
    if (OSErr e = filteredLayerOf(host, r, layer, fx))
        return e;
    const DescriptorKeyID moreKey = host.stringId(kIdSmartObjectMore);
    const HostValue* v = layer->extra.find(moreKey);
    // filteredLayerOf has already found the filters inside this object, so v and v->object are
    // non-null.
    HostDescriptor more = *v->object;
    more.erase(host.stringId(kIdFilterFX));
    // The outer object is put back even when nothing is left in it. The layer therefore remains a
    // smart object, and the next filter played on it creates fresh filters through onFilter.
    layer->extra.put(moreKey, HostValue::objectValue(v->id, more));
    setHasFilterMask(host, *layer, false);
    return noErr;
}

OSErr deleteFilterMask(MemHost& host, const HostReference& r)
{
    HostLayer* layer = nullptr;
    HostDescriptor fx;
    if (OSErr e = filteredLayerOf(host, r, layer, fx))
        return e;
    if (!hasFilterMask(host, *layer))
        return kHostErrNoSuchElement;
    // The enable flag goes together with the mask, while the filters and their enabled flag stay.
    fx.erase(host.stringId(kIdFilterMaskEnable));
    storeFilters(host, *layer, fx);
    setHasFilterMask(host, *layer, false);
    return noErr;
}

OSErr makeFilterMask(MemHost& host, const HostReference& at, const HostDescriptor& d)
{
    const HostValue* fill = d.find(kKeyUsing);
    const DescriptorEnumID fills[] = {kEnumMaskRevealAll, kEnumMaskHideAll, kEnumMaskRevealSelection,
                                      kEnumMaskHideSelection};
    // The fill is checked before the layer is looked up, so a bad fill gives kHostErrBadParameter
    // even on a layer without filters. The fill is only validated, not stored: all four leave the
    // same state, a mask that is present and on.
    if (!fill || fill->type != kTypeEnumerated || fill->id != kEnumTypeUserMask ||
        std::find(std::begin(fills), std::end(fills), fill->enumValue) == std::end(fills))
        return kHostErrBadParameter;
    HostLayer* layer = nullptr;
    HostDescriptor fx;
    if (OSErr e = filteredLayerOf(host, at, layer, fx))
        return e;
    if (hasFilterMask(host, *layer))
        return kHostErrBadParameter;
    fx.put(host.stringId(kIdFilterMaskEnable), HostValue::boolValue(true));
    storeFilters(host, *layer, fx);
    setHasFilterMask(host, *layer, true);
    return noErr;
}

// "filterMaskEnable" on every layer the reference names, each of which must
// have a filter mask (none changes otherwise).
OSErr enableFilterMask(MemHost& host, const HostReference& r, const HostValue& enable)
{
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, r, doc, ids))
        return e;
    // This first pass only checks. With three layers of which the last has no mask, the error
    // returns before the first is touched; merging the two loops would leave a partial change.
    for (std::int32_t id : ids) {
        HostDescriptor fx;
        HostLayer& layer = *doc->layerById(id);
        if (!filtersOf(host, layer, fx) || !hasFilterMask(host, layer))
            return kHostErrNoSuchElement;
    }
    for (std::int32_t id : ids) {
        HostDescriptor fx;
        HostLayer& layer = *doc->layerById(id);
        // The result can be ignored because the first pass has shown that this layer has filters.
        filtersOf(host, layer, fx);
        fx.put(host.stringId(kIdFilterMaskEnable), HostValue::boolValue(enable.boolean));
        storeFilters(host, layer, fx);
    }
    return noErr;
}

// 'setd' of a layer with the filter mask's "filterMaskEnable" in 'T   ': the
// mask enabled or disabled; the object's other keys are handed on to the
// layer's other rows and its own 'setd'.
OSErr onSetFilterMask(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostValue* to = d->find(kKeyTo);
    const DescriptorKeyID enableKey = host.stringId(kIdFilterMaskEnable);
    const HostValue* enable = to && to->type == kTypeObject && to->object ? to->object->find(enableKey) : nullptr;
    // Without a boolean under this key the event is passed on whole, so a value of another type
    // stays in the object for later handlers.
    if (!enable || enable->type != kTypeBoolean)
        return kHostEventPassedOn;
    if (OSErr e = enableFilterMask(host, targetsOf(d).front(), *enable))
        return e;
    HostDescriptor rest = *to->object;
    rest.erase(enableKey);
    // When the mask flag was the only key, nothing remains to set and the event ends here. With
    // the flag plus one other key, a copy of the event goes on holding just that other key, under
    // the same class id.
    if (rest.items.empty())
        return noErr;
    HostDescriptor forwarded = *d;
    forwarded.put(kKeyTo, HostValue::objectValue(to->id, rest));
    return host.passOn(std::move(forwarded));
}

// A filter of the Filter menu played on the current layer: on a smart
// object it is applied as a smart filter, the first one making the layer's
// smart filters, shown, with a filter mask that is on; on any other layer it
// changes nothing the host keeps.
OSErr onFilter(MemHost& host, const HostDescriptor*, HostDescriptor&)
{
    HostDocument* doc = host.documents().active();
    if (!doc)
        return noErr;
    const std::int32_t id = doc->targetLayerId();
    const HostLayer* layer = std::as_const(*doc).layerById(id);
    const HostValue* kind = layer ? layer->extra.find(host.stringId(kIdLayerKind)) : nullptr;
    HostDescriptor fx;
    // A layer that already has filters is left alone, so a second filter neither turns hidden
    // filters back on nor restores a deleted mask.
    if (!kind || kind->integer != kLayerKindSmartObject || filtersOf(host, *layer, fx))
        return noErr;
    // The mutable lookup is made only once a change is certain; the checks above use the const
    // one. fx is still empty here, since filtersOf returned false.
    HostLayer& filtered = *doc->layerById(id);
    fx.put(kKeyEnabled, HostValue::boolValue(true));
    fx.put(host.stringId(kIdFilterMaskEnable), HostValue::boolValue(true));
    storeFilters(host, filtered, fx);
    setHasFilterMask(host, filtered, true);
    return noErr;
}

} // namespace

OSErr makeFilterMaskAt(MemHost& host, const HostDescriptor& d)
{
    const HostValue* at = d.find(kKeyAt);
    // Only the front element decides whether this is a filter mask; the elements after it, if
    // there are some, name the layer for makeFilterMask.
    if (at && at->type == kTypeObjectReference && at->reference && !at->reference->elements.empty() &&
        isFilterMask(host, at->reference->elements.front()))
        return makeFilterMask(host, *at->reference, d);
    return kHostEventPassedOn;
}

void dropMasksOfPlainLayers(MemHost& host)
{
    const DescriptorKeyID moreKey = host.stringId(kIdSmartObjectMore);
    const DescriptorKeyID maskKey = host.stringId(kIdHasFilterMask);
    for (HostDocument& doc : host.documents().documents())
        for (std::size_t i = 0; i < doc.layers.size(); ++i)
            if (!doc.layers[i].extra.find(moreKey) && doc.layers[i].extra.find(maskKey))
                doc.layers.edit(i).extra.erase(maskKey);
}

bool readSmartFiltersFixture(MemHost& host, const Json& layer, HostLayer& l, std::string& error)
{
    const auto it = layer.FindMember("smartFilters");
    if (it == layer.MemberEnd())
        return true;
    if (!it->value.IsObject()) {
        error = "\"smartFilters\" is no object";
        return false;
    }
    const DescriptorKeyID kindKey = host.stringId(kIdLayerKind);
    // The conflict shows only if the layer's kind is already in its properties when this runs. A
    // layer with no kind yet passes and is made a smart object below.
    if (const HostValue* kind = l.extra.find(kindKey); kind && kind->integer != kLayerKindSmartObject) {
        error = "\"smartFilters\" need a smart object layer";
        return false;
    }
    l.extra.put(kindKey, HostValue::integer32(kLayerKindSmartObject));
    const Json& filters = it->value;
    HostDescriptor fx;
    fx.put(kKeyEnabled, HostValue::boolValue(flagOf(filters, "enabled", true)));
    const bool mask = flagOf(filters, "filterMask", true);
    // Without a mask the enable flag is not written, so {"filterMask": false, "filterMaskEnabled":
    // true} stores no enable flag and a mask property of false.
    if (mask)
        fx.put(host.stringId(kIdFilterMaskEnable), HostValue::boolValue(flagOf(filters, "filterMaskEnabled", true)));
    storeFilters(host, l, fx);
    setHasFilterMask(host, l, mask);
    return true;
}

void registerSmartFilterEvents(MemHost& host)
{
    const DescriptorClassID filters = host.stringId(kIdFilterFX);
    // shown is captured by value because each handler outlives its loop iteration: true serves the
    // show event, false the hide event.
    for (const bool shown : {true, false}) {
        host.registerTargetEventHandler(shown ? kEventShow : kEventHide, filters, 0,
                                        [shown](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                            return showFilters(h, targetsOf(d).front(), shown);
                                        });
    }
    host.registerTargetEventHandler(kEventDelete, filters, 0, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return clearFilters(h, targetsOf(d).front());
    });
    host.registerTargetEventHandler(kEventDelete, kClassChannel, kFormEnumerated, host.stringId(kIdFilterMask),
                                    [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                        return deleteFilterMask(h, targetsOf(d).front());
                                    });
    host.registerTargetEventHandler(kEventSet, kClassLayer, 0, 0, onSetFilterMask);
    // Every row of the event table marked as a filter shares onFilter, registered by its text id
    // when it has one and otherwise by its code.
    for (const HostEventRow& row : kHostEvents) {
        if (row.needs != EventNeeds::Filter)
            continue;
        if (row.textId)
            host.registerEventHandler(row.textId, onFilter);
        else
            host.registerEventHandler(row.code, onFilter);
    }
    host.registerTargetEventHandler(kEventSet, kClassLayer, kFormProperty, 0, passedOn);
}
