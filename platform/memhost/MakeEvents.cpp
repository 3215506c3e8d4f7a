// 'Mk  ': new documents ('Nw  ' an object of class 'Dcmn') and new layers
// ('null' the class 'Lyr ' or of another kind of layer, 'Usng' the new
// layer's properties). The answer holds the new element's identifier ('DocI'
// or 'LyrI').
#include <algorithm>
#include <utility>

#include "platform/memhost/AdjustmentLayers.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/LayerStructureEvents.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

double unitValue(const HostDescriptor& d, DescriptorKeyID key, double fallback)
{
    const HostValue* v = d.find(key);
    return v && (v->type == kTypeUnitFloat || v->type == kTypeFloat) ? v->number : fallback;
}

OSErr makeDocument(MemHost& host, const HostDescriptor& asked, HostDescriptor& result)
{
    const HostValue* name = asked.find(kKeyName);
    HostDocument& doc = host.documents().addDocument(
        name && name->type == kTypeText ? name->text : u"Untitled-1", unitValue(asked, kKeyWidth, 504.0),
        unitValue(asked, kKeyHeight, 360.0), unitValue(asked, kKeyResolution, 72.0));
    if (const HostValue* depth = asked.find(kKeyDepth); depth && depth->type == kTypeInteger)
        doc.depth = static_cast<std::int32_t>(depth->integer);
    doc.pixelScaleFactor = unitValue(asked, host.stringId(kIdPixelScaleFactor), 1.0);
    // Every background but a transparent one makes a background layer.
    const HostValue* fill = asked.find(kKeyFill);
    // The background covers the canvas; a transparent document's first
    // layer holds nothing.
    if (fill && fill->type == kTypeEnumerated && fill->enumValue == kEnumTransparent)
        setLayerBounds(host, *doc.layerById(doc.addLayer(u"Layer 1")), HostRect());
    else
        setLayerBounds(host, *doc.layerById(doc.addBackground()), canvasBounds(doc));
    result.put(kKeyDocumentId, HostValue::integer32(doc.id));
    return noErr;
}

} // namespace

// A new layer goes right above the current one, in the same group; on a
// selected group it goes inside, at the top of the group's children.
OSErr makeLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result, HostLayer*& made)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    const std::int32_t current = doc->targetLayerId();
    std::int32_t position = static_cast<std::int32_t>(doc->layers.size());
    std::int32_t parent = -1;
    if (current && doc->layerById(current)->section == LayerSection::GroupStart) {
        position = doc->positionOf(current);
        parent = current;
    } else if (current) {
        position = doc->positionOf(current) + 1;
        parent = doc->layerById(current)->parentId;
    }
    HostLayer layer;
    layer.id = doc->nextLayerId++;
    layer.parentId = parent;
    layer.name = utf8ToUtf16("Layer " + std::to_string(layer.id));
    if (const HostValue* with = d ? d->find(kKeyUsing) : nullptr; with && with->object)
        applyLayerProperties(host, layer, *with->object);
    // A new layer holds no pixels: its bounds are 0,0,0,0 until something
    // fills it.
    if (HostRect given; !layerBounds(host, layer, given))
        setLayerBounds(host, layer, HostRect());
    doc->layers.insert(doc->layers.begin() + position, layer);
    doc->selectOnly(layer.id);
    result.put(kKeyLayerId, HostValue::integer32(layer.id));
    made = doc->layerById(layer.id);
    return noErr;
}

OSErr makeLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    HostLayer* made = nullptr;
    return makeLayer(host, d, result, made);
}

namespace {

OSErr onMake(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    const auto targets = targetsOf(d);
    const ReferenceElement* first =
        !targets.empty() && !targets.front().elements.empty() ? &targets.front().elements.front() : nullptr;
    if (first && first->desiredClass == kClassAdjustmentLayer && first->form == kFormClass)
        return makeAdjustmentLayer(host, *d, result);
    if (const HostValue* asked = d ? d->find(kKeyNew) : nullptr;
        asked && asked->type == kTypeObject && asked->id == kClassDocument && asked->object)
        return makeDocument(host, *asked->object, result);
    if (first) {
        const ReferenceElement& e = *first;
        if (e.desiredClass == kClassLayer && e.form == kFormClass)
            return makeLayer(host, d, result);
        if (e.desiredClass == kClassTextLayer && e.form == kFormClass)
            return makeTextLayer(host, d, result);
        if (OSErr fromText = noErr; makeFromTextLayer(host, d, fromText))
            return fromText;
        if (e.desiredClass == host.stringId(kIdContentLayer) && e.form == kFormClass)
            return makeFillLayer(host, d, result);
    }
    return makeLayerStructure(host, d, result); // groups, artboards, backgrounds; others accepted
}

} // namespace

namespace {

// The bounds of what is left of layer after cut was cut out of it: its own
// where cut leaves pixels on either side, shrunk where cut takes a whole
// band from one side; empty when cut takes it all.
HostRect boundsLeftAfterCut(const HostRect& layer, const HostRect& cut)
{
    HostRect left = layer;
    const bool wholeWidth = cut.left <= layer.left && cut.right >= layer.right;
    const bool wholeHeight = cut.top <= layer.top && cut.bottom >= layer.bottom;
    if (wholeWidth && wholeHeight)
        return {};
    if (wholeWidth) {
        left.top = cut.top > layer.top ? layer.top : cut.bottom;
        left.bottom = cut.bottom < layer.bottom ? layer.bottom : cut.top;
    } else if (wholeHeight) {
        left.left = cut.left > layer.left ? layer.left : cut.right;
        left.right = cut.right < layer.right ? layer.right : cut.left;
    }
    return left;
}

// Layer via Copy and Layer via Cut: the selection's pixels (the whole
// layer without one) on a new layer right above the current one, which
// becomes current. The new layer's bounds are the copied pixels': the
// current layer's within the selection (an empty overlap is refused, as the
// image editor refuses it); a cut leaves the current layer what is outside.
// A layer whose bounds the host does not know gives a layer whose bounds it
// does not know either.
OSErr layerVia(MemHost& host, HostDocument& doc, bool cut)
{
    const HostLayer* source = std::as_const(doc).layerById(doc.targetLayerId());
    HostRect copied;
    const bool known = source && layerBounds(host, *source, copied);
    if (known && doc.hasSelection) {
        copied = intersectionOf(copied, doc.selectionBounds);
        if (isEmptyArea(copied))
            return host.refuse(kHostErrBadParameter, std::string("the selected area of ") + layerWords(*source) +
                                                         " is empty: it holds no pixels to " +
                                                         (cut ? "cut" : "copy"));
    }
    const std::int32_t sourceId = source ? source->id : 0;
    HostDescriptor made;
    HostLayer* layer = nullptr;
    if (OSErr e = makeLayer(host, nullptr, made, layer))
        return e;
    if (!known) {
        forgetLayerBounds(host, *layer, "its pixels were copied from a layer whose bounds pshost was not given");
        return noErr;
    }
    setLayerBounds(host, *layer, copied);
    if (HostLayer* from = cut ? doc.layerById(sourceId) : nullptr) {
        HostRect was;
        layerBounds(host, *from, was);
        setLayerBounds(host, *from, boundsLeftAfterCut(was, copied));
    }
    return noErr;
}

} // namespace

void registerMakeEvents(MemHost& host)
{
    host.registerEventHandler(kEventMake, onMake);
    host.registerEventHandler(kEventCopyToLayer, onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  return layerVia(h, doc, false);
                              }));
    host.registerEventHandler(kEventCutToLayer, onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  return layerVia(h, doc, true);
                              }));
}
