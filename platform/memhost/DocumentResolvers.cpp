/*
 * Answers references to documents and layers. Each resolver works in two steps: resolve turns an
 * element's form (ordinal, index, identifier, name, offset) into ids in a ResolvedElement, and
 * properties later looks those ids up again and fills a descriptor with what the model holds. The
 * two layer resolvers share layerProperties, and also answerLayerBounds, which can refuse a single
 * property with a reason. registerDocumentResolvers hands them to the host, one for each element
 * class.
 */
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The document that many places from the active one; none past either end
// (the sum is taken wide, so no offset wraps round to a document).
HostDocument* byOffset(HostDocumentModel& docs, std::int32_t offset)
{
    // Indexes count from 1: with three documents and the second active, offset -1 gives 1, while
    // offset 2 gives 4 and so no document. A document must be active, which the caller tests
    // first.
    const std::int64_t index = static_cast<std::int64_t>(docs.indexOf(docs.active()->id)) + offset;
    if (index < 1 || index > static_cast<std::int64_t>(docs.documents().size()))
        return nullptr;
    return docs.byIndex(static_cast<std::int32_t>(index));
}

HostDescriptor selectionRectangle(const HostDocument& doc)
{
    // Reads the stored bounds without looking at hasSelection, so the caller decides whether they
    // mean anything.
    HostDescriptor rectangle;
    rectangle.put(kKeyTop, HostValue::unitFloat(kUnitPixels, doc.selectionBounds.top));
    rectangle.put(kKeyLeft, HostValue::unitFloat(kUnitPixels, doc.selectionBounds.left));
    rectangle.put(kKeyBottom, HostValue::unitFloat(kUnitPixels, doc.selectionBounds.bottom));
    rectangle.put(kKeyRight, HostValue::unitFloat(kUnitPixels, doc.selectionBounds.right));
    return rectangle;
}

class DocumentResolver : public ElementResolver
{
public:
    // The container is ignored, as nothing encloses a document. Whatever the form, a document that
    // is not found stays null and is refused in one place below.
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement*,
                  ResolvedElement& out) override
    {
        HostDocumentModel& docs = host.documents();
        HostDocument* doc = nullptr;
        if (isOrdinalTarget(e))
            doc = docs.active();
        else if (e.form == kFormIndex)
            doc = docs.byIndex(static_cast<std::int32_t>(e.index));
        else if (e.form == kFormIdentifier)
            doc = docs.byId(static_cast<std::int32_t>(e.identifier));
        else if (e.form == kFormName)
            doc = docs.byName(e.name);
        else if (e.form == kFormOffset && docs.active())
            doc = byOffset(docs, e.offset);
        // Tells two cases apart: no document is open at all, or some are open but none matches the
        // element.
        if (!doc)
            return docs.documents().empty() ? kHostErrNoDocument : kHostErrNoSuchElement;
        out.elementClass = kClassDocument;
        out.documentId = doc->id;
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        // The element holds an id and not a pointer, so the document is looked up again and may be
        // gone by now.
        HostDocument* doc = host.documents().byId(element.documentId);
        if (!doc)
            return kHostErrNoSuchElement;
        out.put(kKeyName, HostValue::string(doc->name));
        out.put(kKeyTitle, HostValue::string(doc->name));
        out.put(kKeyDocumentId, HostValue::integer32(doc->id));
        // This is the same count from 1 that the index form of resolve takes, so the value can be
        // used to address the document again.
        out.put(kKeyItemIndex, HostValue::integer32(host.documents().indexOf(doc->id)));
        out.put(kKeyWidth, HostValue::unitFloat(kUnitPoints, doc->widthPoints));
        out.put(kKeyHeight, HostValue::unitFloat(kUnitPoints, doc->heightPoints));
        out.put(kKeyResolution, HostValue::unitFloat(kUnitDensity, doc->resolution));
        out.put(kKeyDepth, HostValue::integer32(doc->depth));
        out.put(host.stringId(kIdPixelScaleFactor), HostValue::floating(doc->pixelScaleFactor));
        out.put(kKeyDirty, HostValue::boolValue(doc->dirty));
        out.put(kKeyLayerCount, HostValue::integer32(doc->layerCount()));
        out.put(kKeyChannelCount, HostValue::integer32(doc->channels.count()));
        out.put(host.stringId(kIdHasBackgroundLayer), HostValue::boolValue(doc->hasBackground()));
        if (doc->filePath)
            out.put(kKeyFileReference, HostValue::alias(*doc->filePath, false));
        // The key is left out when there is no selection; a selection is
        // answered as its bounds.
        if (doc->hasSelection)
            out.put(kKeySelection, HostValue::objectValue(kClassRectangle, selectionRectangle(*doc)));
        // Each selected layer becomes a reference by identifier, which stays right when layers
        // move. With nothing selected the key is still there, holding an empty list.
        HostList targets;
        for (std::int32_t id : doc->targetLayerIds) {
            ReferenceElement e;
            e.desiredClass = kClassLayer;
            e.form = kFormIdentifier;
            e.identifier = static_cast<std::uint32_t>(id);
            HostReference r;
            r.elements.push_back(e);
            targets.items.push_back(HostValue::referenceValue(r));
        }
        out.put(host.stringId(kIdTargetLayersIDs), HostValue::listValue(targets));
        putSlicesProperty(host, *doc, out);
        for (const auto& item : doc->extra.items)
            out.put(item.first, item.second);
        return noErr;
    }
};

// A container of any class other than document is passed over in favour of the active document.
// Either way the result can be null, which the callers test.
HostDocument* containerDocument(MemHost& host, const ResolvedElement* container)
{
    if (container && container->elementClass == kClassDocument)
        return host.documents().byId(container->documentId);
    return host.documents().active();
}

DescriptorEnumID resolveId(MemHost& host, const HostId& id)
{
    // A blend mode is kept either as a text or as a code. The text wins when there is one, and is
    // turned into this host's number for it.
    return id.stringId.empty() ? id.code : host.stringId(id.stringId);
}

// Fills the answer in layers: the model's own fields, then the extra properties, then defaults for
// keys still missing. The order matters, since the defaults are put in only where find comes back
// empty.
OSErr layerProperties(MemHost& host, const ResolvedElement& element, HostDescriptor& out)
{
    HostDocument* doc = host.documents().byId(element.documentId);
    const HostLayer* layer = doc ? doc->layerById(element.layerId) : nullptr;
    if (!layer)
        return kHostErrNoSuchElement;
    const std::int32_t position = doc->positionOf(layer->id);
    out.put(kKeyName, HostValue::string(layer->name));
    out.put(kKeyLayerId, HostValue::integer32(layer->id));
    // positionOf counts from 0 in doc->layers, so it has to be converted to the index that
    // references use.
    out.put(kKeyItemIndex, HostValue::integer32(doc->itemIndexOf(static_cast<std::size_t>(position))));
    out.put(kKeyBackground, HostValue::boolValue(layer->background));
    out.put(kKeyVisible, HostValue::boolValue(layer->visible));
    // Opacity is answered on the host's 0..255 scale, not as the percent a set command gives: a
    // layer set to 50 % reads back as 128.
    out.put(kKeyOpacity, HostValue::integer32(layer->opacity));
    out.put(host.stringId(kIdFillOpacity), HostValue::integer32(layer->fillOpacity));
    out.put(kKeyMode, HostValue::enumerated(kEnumTypeBlendMode, resolveId(host, layer->blendMode)));
    out.put(kKeyColorLabel, HostValue::enumerated(kEnumTypeColorLabel, layer->colorLabel));
    HostDescriptor locks;
    locks.put(host.stringId(kIdProtectTransparency), HostValue::boolValue(layer->locks.transparency));
    locks.put(host.stringId(kIdProtectComposite), HostValue::boolValue(layer->locks.composite));
    locks.put(host.stringId(kIdProtectPosition), HostValue::boolValue(layer->locks.position));
    locks.put(host.stringId(kIdProtectArtboardAutonest), HostValue::boolValue(layer->locks.artboardAutonest));
    locks.put(host.stringId(kIdProtectAll), HostValue::boolValue(layer->locks.all));
    out.put(host.stringId(kIdLayerLocking), HostValue::objectValue(host.stringId(kIdLayerLocking), locks));
    const char* section = layer->section == LayerSection::GroupStart ? kIdLayerSectionStart
                          : layer->section == LayerSection::GroupEnd ? kIdLayerSectionEnd
                                                                     : kIdLayerSectionContent;
    out.put(host.stringId(kIdLayerSection),
            HostValue::enumerated(host.stringId(kIdLayerSectionType), host.stringId(section)));
    out.put(host.stringId(kIdParentLayerID), HostValue::integer32(layer->parentId));
    // Must come before the checks below, so that a kind or blending option kept here is not
    // replaced by its default.
    for (const auto& item : layer->extra.items)
        out.put(item.first, item.second);
    // A background covers the canvas, whether or not a fixture said so.
    if (layer->background && !out.find(host.stringId(kIdBounds))) {
        // A scratch layer lets setLayerBounds build the object in its usual form without storing
        // bounds on the real layer, so each get works them out from the canvas as it is then.
        HostLayer canvas;
        setLayerBounds(host, canvas, canvasBounds(*doc));
        out.put(host.stringId(kIdBounds), *canvas.extra.find(host.stringId(kIdBounds)));
    }
    // A layer whose kind nothing set is what it was made as: a pixel layer
    // (the background too), or the start or end of a group.
    const DescriptorKeyID kind = host.stringId(kIdLayerKind);
    if (!out.find(kind))
        out.put(kind, HostValue::integer32(layer->section == LayerSection::GroupStart ? kLayerKindGroupStart
                                           : layer->section == LayerSection::GroupEnd ? kLayerKindGroupEnd
                                                                                      : kLayerKindPixels));
    // Every layer answers its advanced blending options; those nothing set
    // are the image editor's defaults: no knockout, clipped layers and
    // transparency shapes blended as a group, the other three off.
    const DescriptorKeyID knockout = host.stringId(kIdKnockout);
    if (!out.find(knockout))
        out.put(knockout, HostValue::enumerated(knockout, fourCharCode("None")));
    // Pairs each option with its default. A layer that stored "false" for one whose default is
    // true keeps its false, since find sees the stored value first.
    const std::pair<const char*, bool> blending[] = {{kIdBlendInterior, false},
                                                     {kIdBlendClipped, true},
                                                     {kIdTransparencyShapesLayer, true},
                                                     {kIdLayerMaskAsGlobalMask, false},
                                                     {kIdVectorMaskAsGlobalMask, false}};
    for (const auto& [key, value] : blending) {
        const DescriptorKeyID id = host.stringId(key);
        if (!out.find(id))
            out.put(id, HostValue::boolValue(value));
    }
    return noErr;
}

} // namespace

OSErr resolveLayerElement(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                          ResolvedElement& out)
{
    // A null container is allowed and means the active document.
    HostDocument* doc = containerDocument(host, container);
    if (!doc)
        return kHostErrNoDocument;
    // 0 stands for "not found" all through this function, so each branch sets id only on a match
    // and a single test at the end refuses the rest.
    std::int32_t id = 0;
    if (isOrdinalTarget(e)) {
        // Gives 0 when no layer is selected, which is then refused as no such element.
        id = doc->targetLayerId();
    } else if (e.form == kFormIndex) {
        // A negative position means that no layer has that index, and must not reach the array
        // access.
        const std::int32_t position = doc->positionOfReferenceIndex(static_cast<std::int32_t>(e.index));
        if (position >= 0)
            id = doc->layers[static_cast<std::size_t>(position)].id;
    } else if (e.form == kFormIdentifier) {
        // The identifier comes from the command, so it is accepted only if the document really has
        // that layer.
        if (doc->layerById(static_cast<std::int32_t>(e.identifier)))
            id = static_cast<std::int32_t>(e.identifier);
    } else if (e.form == kFormName) {
        // Searches from the top of the stack down and stops at the first match: if layers at
        // positions 1 and 4 share a name, the one at 4 is found.
        for (auto it = doc->layers.rbegin(); it != doc->layers.rend() && !id; ++it)
            if (it->name == e.name)
                id = it->id;
    }
    if (!id)
        return kHostErrNoSuchElement;
    // The class is set to 'Lyr ' even when the element was addressed as a text or "contentLayer"
    // element, since those classes resolve through here too.
    out.elementClass = kClassLayer;
    out.documentId = doc->id;
    out.layerId = id;
    return noErr;
}

namespace {

// A get of the bounds ("bounds", "boundingBox") of a layer a command left
// without them is refused, saying why the host cannot know them.
OSErr answerLayerBounds(MemHost& host, const ResolvedElement& element, DescriptorKeyID property, bool& answered)
{
    // noErr with answered still false means there is nothing to refuse here. That holds for any
    // other property and for layers without a recorded reason.
    answered = false;
    if (property != host.stringId(kIdBounds) && property != host.stringId(kIdBoundingBox))
        return noErr;
    const HostDocument* doc = host.documents().byId(element.documentId);
    const HostLayer* layer = doc ? doc->layerById(element.layerId) : nullptr;
    // Bounds kept under the very key asked for take precedence over the reason, so a layer is
    // refused only when the value is truly absent.
    if (!layer || !layer->boundsUnknown || layer->extra.find(property))
        return noErr;
    // Set together with the error, so the caller can tell that the refusal is the answer to this
    // property.
    answered = true;
    return host.refuse(kHostErrBadParameter,
                       layerWords(*layer) + " has no bounds pshost can state: " + layer->boundsUnknown);
}

// Keeps no state and only forwards, so one class can serve the layer, "contentLayer" and text
// layer elements alike. It does not look at the layer's kind.
class LayerResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        return resolveLayerElement(host, e, container, out);
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        return layerProperties(host, element, out);
    }

    // The output descriptor goes unused because the only answer given here is a refusal.
    OSErr answerProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property, HostDescriptor&,
                         bool& answered) override
    {
        return answerLayerBounds(host, element, property, answered);
    }
};

// The background layer of a document, whatever the element's form.
class BackgroundResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement&, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        HostDocument* doc = containerDocument(host, container);
        if (!doc)
            return kHostErrNoDocument;
        // This test also guards the front() below, which needs at least one layer.
        if (!doc->hasBackground())
            return kHostErrNoSuchElement;
        out.elementClass = kClassBackgroundLayer;
        out.documentId = doc->id;
        // Layers are stored from the bottom up, so the background is the first one.
        out.layerId = doc->layers.front().id;
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        // The background is an ordinary entry in doc->layers, so its id leads to the same
        // properties as any other layer's.
        return layerProperties(host, element, out);
    }

    OSErr answerProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property, HostDescriptor&,
                         bool& answered) override
    {
        return answerLayerBounds(host, element, property, answered);
    }
};

} // namespace

void registerDocumentResolvers(MemHost& host)
{
    // The host takes ownership of each resolver. A class is registered by its code, or by the
    // number the host gives its text, which is known only at run time.
    host.registerResolver(kClassDocument, std::make_unique<DocumentResolver>());
    host.registerResolver(kClassLayer, std::make_unique<LayerResolver>());
    host.registerResolver(kClassBackgroundLayer, std::make_unique<BackgroundResolver>());
    // A fill layer is addressed as a "contentLayer" element by the same forms.
    host.registerResolver(host.stringId(kIdContentLayer), std::make_unique<LayerResolver>());
    host.registerResolver(kClassTextLayer, std::make_unique<LayerResolver>());
}
