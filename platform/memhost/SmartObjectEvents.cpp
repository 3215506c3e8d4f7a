// Smart object layers and rasterizing: relinking, replacing, exporting (a
// file written at the alias's path) and converting to linked contents, the
// image-stack renderers, and "rasterizeLayer" / "rasterizeAll", which make a
// layer a plain pixel layer. A smart object layer has the layerKind 5 and
// its "smartObject" object ('Lnkd', 'Lnk ', "linkMissing", "linkChanged").
// "newPlacedLayer" makes the current layer one, "placedLayerMakeCopy" copies
// one, "placedLayerConvertToLayers" makes a group of one, and
// "placedLayerConvertToEmbedded" and "placedLayerEmbedAll" embed linked ones.
#include <algorithm>
#include <utility>

#include "platform/filesystem/WholeFileSave.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostSmartFilters.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/LayerStructureEvents.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

bool isSmartObject(MemHost& host, const HostLayer& layer)
{
    const HostValue* kind = layer.extra.find(host.stringId(kIdLayerKind));
    return kind && kind->integer == kLayerKindSmartObject;
}

// The current layer, which must be a smart object.
OSErr currentSmartObject(MemHost& host, HostLayer*& layer)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    layer = doc->layerById(doc->targetLayerId());
    if (!layer)
        return host.refuse(kHostErrNoSuchElement, "no layer is selected");
    return isSmartObject(host, *layer)
               ? noErr
               : host.refuse(kHostErrBadParameter, layerWords(*layer) + " is not a smart object");
}

// The path of the alias under key; an empty path (a null alias) fails.
OSErr aliasPath(const HostDescriptor* d, DescriptorKeyID key, std::u16string& path)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    if (!v || (v->type != kTypeAlias && v->type != kTypePath) || v->text.empty())
        return kHostErrBadParameter;
    path = v->text;
    return noErr;
}

// The layer's "smartObject" linked to path, neither missing nor changed.
void linkTo(MemHost& host, HostLayer& layer, const std::u16string& path)
{
    const DescriptorKeyID key = host.stringId(kIdSmartObject);
    HostDescriptor object;
    if (const HostValue* v = layer.extra.find(key); v && v->object)
        object = *v->object;
    object.put(kKeyLinked, HostValue::boolValue(true));
    object.put(kKeyLink, HostValue::alias(path, false));
    object.put(host.stringId(kIdLinkMissing), HostValue::boolValue(false));
    object.put(host.stringId(kIdLinkChanged), HostValue::boolValue(false));
    layer.extra.put(key, HostValue::objectValue(key, object));
}

OSErr writeContents(const HostLayer& layer, const std::u16string& path)
{
    std::string reason;
    return saveWholeFile(utf16ToUtf8(path), "smart object contents of " + utf16ToUtf8(layer.name) + "\n", reason)
               ? noErr
               : kHostErrBadParameter;
}

// Played with no descriptor, a file command asks for its file in the
// editor's own dialog; the host changes nothing and accepts.
OSErr askedInTheEditor()
{
    return noErr;
}

OSErr onRelink(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!d)
        return askedInTheEditor();
    HostLayer* layer = nullptr;
    std::u16string path;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    if (OSErr e = aliasPath(d, kKeyNull, path))
        return e;
    linkTo(host, *layer, path);
    return noErr;
}

OSErr onReplace(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!d)
        return askedInTheEditor();
    HostLayer* layer = nullptr;
    std::u16string path;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    return aliasPath(d, kKeyNull, path);
}

OSErr onExport(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!d)
        return askedInTheEditor();
    HostLayer* layer = nullptr;
    std::u16string path;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    if (OSErr e = aliasPath(d, kKeyNull, path))
        return e;
    return writeContents(*layer, path);
}

// The contents are written to the file, which the layer then links to.
OSErr onConvertToLinked(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (!d)
        return askedInTheEditor();
    HostLayer* layer = nullptr;
    std::u16string path;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    if (OSErr e = aliasPath(d, kKeyUsing, path))
        return e;
    if (OSErr e = writeContents(*layer, path))
        return e;
    linkTo(host, *layer, path);
    return noErr;
}

OSErr onStackRenderer(MemHost& host, const HostDescriptor*, HostDescriptor&)
{
    HostLayer* layer = nullptr;
    return currentSmartObject(host, layer);
}

// A rasterized vector mask goes; any other part rasterized (the type, the
// shape, the fill, the style, the 3D content, the whole layer) leaves a
// plain pixel layer.
void rasterize(MemHost& host, HostLayer& layer, DescriptorEnumID part)
{
    if (part == host.stringId(kIdVectorMask)) {
        layer.extra.erase(host.stringId(kIdHasVectorMask));
        layer.extra.erase(host.stringId(kIdVectorMaskEnabled));
        layer.extra.erase(host.stringId(kIdVectorMaskLinked));
        return;
    }
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindPixels));
    layer.extra.erase(host.stringId(kIdSmartObject));
    layer.extra.erase(host.stringId(kIdSmartObjectMore));
    layer.extra.erase(kKeyText);
}

OSErr onRasterizeLayer(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    if (OSErr fromText = noErr; rasterizeFromTextLayer(host, d, fromText))
        return fromText;
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    const HostValue* what = d->find(fourCharCode("What"));
    for (std::int32_t id : ids)
        rasterize(host, *doc->layerById(id), what ? what->enumValue : 0);
    return noErr;
}

OSErr onRasterizeAll(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    for (std::size_t i = 0; i < doc.layers.size(); ++i)
        if (doc.layers[i].section == LayerSection::Content && !doc.layers[i].background)
            rasterize(host, doc.layers.edit(i), 0);
    return noErr;
}

// The layer's "smartObject" made of key values ('Lnkd' false: embedded).
void makeEmbedded(MemHost& host, HostLayer& layer)
{
    const DescriptorKeyID key = host.stringId(kIdSmartObject);
    HostDescriptor object;
    if (const HostValue* v = layer.extra.find(key); v && v->object)
        object = *v->object;
    object.put(kKeyLinked, HostValue::boolValue(false));
    object.erase(kKeyLink);
    object.put(host.stringId(kIdLinkMissing), HostValue::boolValue(false));
    object.put(host.stringId(kIdLinkChanged), HostValue::boolValue(false));
    layer.extra.put(key, HostValue::objectValue(key, object));
}

// The layer's "smartObjectMore" ('null') with the size of its contents in
// pixels ('Sz  ' a 'Pnt ') and their resolution; its other keys stay.
void setSmartObjectSize(MemHost& host, HostLayer& layer, double width, double height, double resolution)
{
    const DescriptorKeyID key = host.stringId(kIdSmartObjectMore);
    HostDescriptor more;
    if (const HostValue* v = layer.extra.find(key); v && v->type == kTypeObject && v->object)
        more = *v->object;
    HostDescriptor point;
    point.put(kKeyWidth, HostValue::floating(width));
    point.put(kKeyHeight, HostValue::floating(height));
    more.put(kKeySize, HostValue::objectValue(kClassPoint, point));
    more.put(kKeyResolution, HostValue::unitFloat(kUnitDensity, resolution));
    layer.extra.put(key, HostValue::objectValue(kKeyNull, more));
}

bool isLinked(MemHost& host, const HostLayer& layer)
{
    const HostValue* v = layer.extra.find(host.stringId(kIdSmartObject));
    const HostValue* linked = v && v->object ? v->object->find(kKeyLinked) : nullptr;
    return linked && linked->boolean;
}

// "newPlacedLayer" (Convert to Smart Object, Convert for Smart Filters): the
// current layer becomes an embedded smart object, the other selected plain
// layers going into it; a background becomes "Layer 0" first. Groups among
// the selected layers stay as they are.
OSErr onConvertToSmartObject(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    const std::int32_t current = doc.targetLayerId();
    HostLayer* layer = doc.layerById(current);
    if (!layer)
        return host.refuse(kHostErrNoSuchElement, "no layer is selected");
    if (layer->section != LayerSection::Content)
        return noErr; // a group into a smart object: not modelled
    // Its contents are as large as the layers that go into it: a background
    // the canvas, another layer its bounds (unknown where the host does not
    // know them).
    HostRect contents;
    bool sized = layerBounds(host, *layer, contents);
    if (layer->background) {
        layer->background = false;
        layer->name = u"Layer 0";
        if (!sized) {
            contents = canvasBounds(doc);
            sized = true;
            setLayerBounds(host, *layer, contents);
        }
    }
    layer->extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindSmartObject));
    makeEmbedded(host, *layer);
    const std::vector<std::int32_t> selected = doc.targetLayerIds;
    for (std::int32_t id : selected) {
        const HostLayer* other = std::as_const(doc).layerById(id);
        if (id == current || !other || other->section != LayerSection::Content || other->background)
            continue;
        // An empty layer adds nothing to the contents.
        if (HostRect r; sized && layerBounds(host, *other, r))
            contents = unionOf(contents, r);
        else
            sized = false;
        doc.layers.erase(doc.layers.begin() + doc.positionOf(id));
    }
    doc.selectOnly(current);
    if (sized) {
        HostLayer& made = *doc.layerById(current);
        setLayerBounds(host, made, contents);
        setSmartObjectSize(host, made, contents.right - contents.left, contents.bottom - contents.top,
                           doc.resolution);
    }
    return noErr;
}

// "placedLayerMakeCopy" (New Smart Object via Copy): a copy of the current
// smart object, named "<name> copy", right above it and made current.
OSErr onSmartObjectViaCopy(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    HostLayer* layer = nullptr;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    HostLayer copy = *layer;
    copy.id = doc.nextLayerId++;
    copy.name += u" copy";
    doc.layers.insert(doc.layers.begin() + doc.positionOf(layer->id) + 1, copy);
    doc.selectOnly(copy.id);
    return noErr;
}

// "placedLayerConvertToLayers": the current smart object becomes a group of
// its name holding its contents, one pixel layer of that name.
OSErr onConvertToLayers(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    HostLayer* layer = nullptr;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    const std::size_t at = static_cast<std::size_t>(doc.positionOf(layer->id));
    HostLayer contents = *layer;
    contents.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindPixels));
    contents.extra.erase(host.stringId(kIdSmartObject));
    contents.extra.erase(host.stringId(kIdSmartObjectMore));
    HostLayer start;
    start.id = doc.nextLayerId++;
    start.name = layer->name;
    start.section = LayerSection::GroupStart;
    start.parentId = layer->parentId;
    start.blendMode = HostId::text(kIdPassThrough);
    HostLayer end;
    end.id = doc.nextLayerId++;
    end.name = u"</Layer group>";
    end.section = LayerSection::GroupEnd;
    end.parentId = start.id;
    end.visible = false;
    contents.parentId = start.id;
    std::vector<HostLayer> children = {contents};
    boundGroup(host, start, end, children);
    doc.layers.erase(doc.layers.begin() + static_cast<std::ptrdiff_t>(at));
    const std::vector<HostLayer> group = {end, contents, start};
    doc.layers.insert(doc.layers.begin() + static_cast<std::ptrdiff_t>(at), group.begin(), group.end());
    markGroupKinds(host, doc, start.id);
    doc.selectOnly(start.id);
    return noErr;
}

// "placedLayerConvertToEmbedded": the current linked smart object's contents
// come into the document; "placedLayerEmbedAll" does so for every one.
OSErr onEmbedLinked(MemHost& host, HostDocument&, const HostDescriptor*)
{
    HostLayer* layer = nullptr;
    if (OSErr e = currentSmartObject(host, layer))
        return e;
    if (!isLinked(host, *layer))
        return host.refuse(kHostErrBadParameter, layerWords(*layer) + " is not a linked smart object");
    makeEmbedded(host, *layer);
    return noErr;
}

OSErr onEmbedAll(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    for (std::size_t i = 0; i < doc.layers.size(); ++i)
        if (isSmartObject(host, doc.layers[i]) && isLinked(host, doc.layers[i]))
            makeEmbedded(host, doc.layers.edit(i));
    return noErr;
}

// A rasterize that succeeded drops the filter masks of the layers it left
// plain.
HostEventHandler droppingFilterMasks(HostEventHandler rasterize)
{
    return [rasterize](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
        const OSErr e = rasterize(h, d, result);
        if (e == noErr)
            dropMasksOfPlainLayers(h);
        return e;
    };
}

} // namespace

void registerSmartObjectEvents(MemHost& host)
{
    host.registerEventHandler(kIdNewPlacedLayer, onActiveDocument(onConvertToSmartObject));
    host.registerEventHandler(kIdPlacedLayerMakeCopy, onActiveDocument(onSmartObjectViaCopy));
    host.registerEventHandler(kIdPlacedLayerConvertToLayers, onActiveDocument(onConvertToLayers));
    host.registerEventHandler(kIdPlacedLayerConvertToEmbedded, onActiveDocument(onEmbedLinked));
    host.registerEventHandler(kIdPlacedLayerEmbedAll, onActiveDocument(onEmbedAll));
    host.registerEventHandler(kIdPlacedLayerRelinkToFile, onRelink);
    host.registerEventHandler(kIdPlacedLayerReplaceContents, onReplace);
    host.registerEventHandler(kIdPlacedLayerExportContents, onExport);
    host.registerEventHandler(kIdPlacedLayerConvertToLinked, onConvertToLinked);
    host.registerEventHandler(kIdApplyImageStackPluginRenderer, onStackRenderer);
    host.registerEventHandler(kIdRasterizeLayer, droppingFilterMasks(onRasterizeLayer));
    host.registerEventHandler(kIdRasterizeAll, droppingFilterMasks(onActiveDocument(onRasterizeAll)));
}
