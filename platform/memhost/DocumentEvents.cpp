/*
 * Carries out the select, delete, show, hide, set, lock and get commands on the host's document
 * model. registerDocumentEvents ties each event to a handler, which reads the references under
 * 'null', resolves them to a document and layer ids, and then changes that document's layers or
 * selection. Sets of fill layers, text layers, the selection, colors and general properties are
 * handed to functions declared elsewhere. Handlers work with ids and look a layer up again for
 * each step, because deleting shifts positions in doc.layers.
 */
#include <algorithm>
#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/LayerStructureEvents.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/MemHost.h"

#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The caller has checked that r starts with a layer element. Without a modifier the layer replaces
// the selection; with one it is added, removed, or joined together with the run of layers up to
// it.
OSErr selectLayer(MemHost& host, const HostReference& r, const HostDescriptor& d)
{
    ResolvedElement element;
    if (OSErr e = host.resolveElements(r, 0, element))
        return e;
    HostDocument* doc = host.documents().byId(element.documentId);
    const std::int32_t id = element.layerId;
    DescriptorEnumID modifier = 0;
    if (const HostValue* m = d.find(host.stringId(kIdSelectionModifier)))
        modifier = m->enumValue;
    if (modifier == host.stringId(kIdAddToSelection)) {
        doc->addToSelection(id);
    } else if (modifier == host.stringId(kIdRemoveFromSelection)) {
        doc->removeFromSelection(id);
    } else if (modifier == host.stringId(kIdAddToSelectionContinuous)) {
        // Every layer between the current layer and this one joins.
        const std::int32_t anchor =
            doc->targetLayerId() ? doc->positionOf(doc->targetLayerId()) : doc->positionOf(id);
        // With no current layer the anchor is the layer itself, so the run below is that one
        // layer.
        const std::int32_t to = doc->positionOf(id);
        // The layer may lie on either side of the anchor: with the anchor at 5 and the layer at 2,
        // p runs from 2 to 5, both ends included.
        for (std::int32_t p = std::min(anchor, to); p <= std::max(anchor, to); ++p) {
            const HostLayer& layer = doc->layers[static_cast<std::size_t>(p)];
            if (layer.section != LayerSection::GroupEnd)
                doc->addToSelection(layer.id);
        }
        // The layer named becomes the current one, whichever end of the run the loop finished on.
        doc->activeLayerId = id;
    } else {
        doc->selectOnly(id);
    }
    // Can only show the layer: a false value, like a missing key, leaves its visibility alone.
    if (const HostValue* v = d.find(kKeyMakeVisible); v && v->boolean)
        doc->layerById(id)->visible = true;
    return noErr;
}

OSErr onSelect(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    // Only the first reference is used. A non-empty result also proves that d is not null, which
    // the *d below relies on.
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return kHostErrBadParameter;
    const HostReference& r = targets.front();
    const DescriptorClassID cls = r.elements.front().desiredClass;
    if (cls == kClassDocument) {
        ResolvedElement element;
        if (OSErr e = host.resolveElements(r, 0, element))
            return e;
        host.documents().setActive(element.documentId);
        return noErr;
    }
    if (cls == kClassLayer)
        return selectLayer(host, r, *d);
    return noErr; // menu items and other elements: accepted
}

// Removes a layer; a group goes with its children and its end marker.
void removeLayer(HostDocument& doc, std::int32_t id)
{
    // An id that is already gone is no error: when a group and its child are both in onDelete's
    // list, removing the group takes the child, and the child's own turn finds nothing.
    const HostLayer* layer = doc.layerById(id);
    if (!layer)
        return;
    if (layer->section == LayerSection::GroupStart) {
        // The children's ids are gathered before any is removed, since each recursive call erases
        // from doc.layers and would invalidate the iteration. The test is parentId alone, so
        // nested groups go level by level.
        std::vector<std::int32_t> inside;
        for (const auto& l : doc.layers)
            if (l.parentId == id)
                inside.push_back(l.id);
        for (std::int32_t child : inside)
            removeLayer(doc, child);
    }
    // The selection is cleaned while the layer still exists, and the position is looked up only
    // now, after the children's removal has shifted it.
    doc.removeFromSelection(id);
    doc.layers.erase(doc.layers.begin() + doc.positionOf(id));
}

OSErr onDelete(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return kHostErrBadParameter;
    const HostReference& r = targets.front();
    const ReferenceElement& first = r.elements.front();
    if (first.desiredClass == kClassDocument) {
        ResolvedElement element;
        if (OSErr e = host.resolveElements(r, 0, element))
            return e;
        host.documents().removeDocument(element.documentId);
        return noErr;
    }
    // Has to come before layersOf, which refuses an element of any class but 'Lyr '.
    if (first.desiredClass == kClassPath && first.form == kFormEnumerated &&
        first.enumValue == host.stringId(kIdVectorMask))
        return deleteVectorMask(host);
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (first.desiredClass == kClassLayer && first.form == kFormEnumerated &&
        first.enumType == kEnumTypeOrdinal && first.enumValue == host.stringId(kIdHidden)) {
        // The hidden layers are those of the active document. Finding none is not an error: ids
        // stays empty and nothing is removed.
        if (OSErr e = activeDocument(host, doc))
            return e;
        for (const auto& l : doc->layers)
            if (!l.visible && l.section != LayerSection::GroupEnd)
                ids.push_back(l.id);
    } else if (OSErr e = layersOf(host, r, doc, ids)) {
        return e;
    }
    // ids is a copy, so removals that change the document's own selection list do not disturb this
    // loop.
    for (std::int32_t id : ids)
        removeLayer(*doc, id);
    // If the removals emptied the selection, the last layer in the list, the top of the stack, is
    // selected. A document left without layers keeps an empty selection.
    if (doc->targetLayerIds.empty() && !doc->layers.empty())
        doc->selectOnly(doc->layers.back().id);
    return noErr;
}

OSErr setVisibility(MemHost& host, const HostDescriptor* d, bool visible)
{
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostErrBadParameter;
    // Unlike select and delete, this goes through every reference. Each is applied as soon as it
    // resolves, so a refusal at a later one leaves the earlier layers changed.
    for (const auto& r : targets) {
        HostDocument* doc = nullptr;
        std::vector<std::int32_t> ids;
        if (OSErr e = layersOf(host, r, doc, ids))
            return e;
        for (std::int32_t id : ids)
            doc->layerById(id)->visible = visible;
    }
    return noErr;
}

// 'setd' of layer properties: 'T   ' holds an object of class 'Lyr ' whose
// keys replace the layer's values; an opacity or a blend mode for the
// background layer is refused (kHostErrBadParameter). Sets of other elements
// are accepted as they are: the model does not track them.
OSErr onSet(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return kHostErrBadParameter;
    const HostReference& r = targets.front();
    const ReferenceElement& first = r.elements.front();
    // The tests go from particular to general: the background, selection, color and text cases
    // also have the property form, so they must come before the plain property test that hands the
    // set to host.setProperty.
    if (first.desiredClass == host.stringId(kIdContentLayer))
        return setFillLayer(host, r, *d);
    if (first.desiredClass == kClassTextLayer)
        return setTextLayer(host, r, *d);
    if (first.desiredClass == kClassLayer && first.form == kFormProperty && first.property == kKeyBackground)
        return setBackgroundToLayer(host, d);
    if (first.desiredClass == kClassChannel && first.form == kFormProperty && first.property == kKeySelection)
        return setSelection(host, *d);
    if (first.desiredClass == kClassColor && first.form == kFormProperty)
        return setApplicationColor(host, d, first.property);
    // Here the property is element 0 and the text layer that holds it is element 1, so the class
    // to test is the second one's.
    if (first.form == kFormProperty && r.elements.size() > 1 && r.elements[1].desiredClass == kClassTextLayer)
        return setTextLayerProperty(host, r, *d);
    if (first.form == kFormProperty)
        return host.setProperty(r, *d);
    if (first.desiredClass != kClassLayer)
        return noErr;
    const HostValue* to = d->find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    // Every layer named gets the same values: with three layers selected, a 'Nm  ' key gives all
    // three that name.
    if (OSErr e = layersOf(host, r, doc, ids))
        return e;
    // The background layer's opacity and blend mode are fixed: the image
    // editor refuses the set, and no layer it names changes.
    if (to->object->find(kKeyOpacity) || to->object->find(kKeyMode))
        for (std::int32_t id : ids)
            if (doc->layerById(id)->background)
                return host.refuse(kHostErrBadParameter, "the Background layer has no opacity or blend mode");
    for (std::int32_t id : ids)
        applyLayerProperties(host, *doc->layerById(id), *to->object);
    return noErr;
}

// "applyLocking": "layerLocking" holds the locks to change; "protectNone"
// unlocks every lock.
OSErr onApplyLocking(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    // Only the first reference is used, though it may stand for several selected layers.
    const auto targets = targetsOf(d);
    const HostValue* locking = d ? d->find(host.stringId(kIdLayerLocking)) : nullptr;
    if (targets.empty() || !locking || locking->type != kTypeObject || !locking->object)
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    for (std::int32_t id : ids) {
        HostLayerLocks& locks = doc->layerById(id)->locks;
        // Pairs each key with a pointer into this layer's own locks, so the table is built anew
        // for each layer.
        const struct
        {
            const char* key;
            bool* lock;
        } keys[] = {{kIdProtectTransparency, &locks.transparency},
                    {kIdProtectComposite, &locks.composite},
                    {kIdProtectPosition, &locks.position},
                    {kIdProtectArtboardAutonest, &locks.artboardAutonest},
                    {kIdProtectAll, &locks.all}};
        // Runs before the single locks are applied: an object with both "protectNone" and
        // "protectPosition" true clears everything and then leaves just the position lock on.
        const HostValue* none = locking->object->find(host.stringId(kIdProtectNone));
        if (none && none->boolean)
            locks = HostLayerLocks();
        // A lock whose key is absent keeps its state, so a command can change one lock without
        // stating the others.
        for (const auto& k : keys)
            if (const HostValue* v = locking->object->find(host.stringId(k.key)))
                *k.lock = v->boolean;
    }
    return noErr;
}

} // namespace

// Events named by a text rather than a code are registered under that text. The handlers keep no
// state of their own; what they change lives in the host passed to each call.
void registerDocumentEvents(MemHost& host)
{
    host.registerEventHandler(kEventSet, onSet);
    host.registerEventHandler(kIdApplyLocking, onApplyLocking);
    host.registerEventHandler(kEventSelect, onSelect);
    host.registerEventHandler(kEventDelete, onDelete);
    host.registerEventHandler(kEventHide, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return setVisibility(h, d, false);
    });
    host.registerEventHandler(kEventShow, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return setVisibility(h, d, true);
    });
    host.registerEventHandler(kIdSelectAllLayers,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  // Cleared first, so that layers end up in the selection in
                                  // stacking order and a background selected before does not stay
                                  // in it.
                                  doc.clearSelection();
                                  for (const auto& l : doc.layers)
                                      if (!l.background && l.section != LayerSection::GroupEnd)
                                          doc.addToSelection(l.id);
                                  return noErr;
                              }));
    host.registerEventHandler(kIdSelectNoLayers,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  doc.clearSelection();
                                  return noErr;
                              }));
    // 'getd': the property that 'null' references, as a get would answer it.
    host.registerEventHandler(kEventGet, [](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
        // Only the first reference is answered; the rest of a list is ignored.
        const auto targets = targetsOf(d);
        if (targets.empty())
            return kHostErrBadParameter;
        return h.get(targets.front(), result);
    });
}
