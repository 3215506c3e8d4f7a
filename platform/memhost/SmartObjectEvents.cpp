// Smart object layers and rasterizing: relinking, replacing, exporting (a
// file written at the alias's path) and converting to linked contents, the
// image-stack renderers, and "rasterizeLayer" / "rasterizeAll", which make a
// layer a plain pixel layer. A smart object layer has the layerKind 5 and
// its "smartObject" object ('Lnkd', 'Lnk ', "linkMissing", "linkChanged").

#include "platform/filesystem/WholeFileSave.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/LayerStructureEvents.h"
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
    HostDocument* doc = host.documents().active();
    if (!doc)
        return kHostErrNoDocument;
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

OSErr onRasterizeAll(MemHost& host, const HostDescriptor*, HostDescriptor&)
{
    HostDocument* doc = host.documents().active();
    if (!doc)
        return kHostErrNoDocument;
    for (std::size_t i = 0; i < doc->layers.size(); ++i)
        if (doc->layers[i].section == LayerSection::Content && !doc->layers[i].background)
            rasterize(host, doc->layers.edit(i), 0);
    return noErr;
}

} // namespace

void registerSmartObjectEvents(MemHost& host)
{
    host.registerEventHandler(kIdPlacedLayerRelinkToFile, onRelink);
    host.registerEventHandler(kIdPlacedLayerReplaceContents, onReplace);
    host.registerEventHandler(kIdPlacedLayerExportContents, onExport);
    host.registerEventHandler(kIdPlacedLayerConvertToLinked, onConvertToLinked);
    host.registerEventHandler(kIdApplyImageStackPluginRenderer, onStackRenderer);
    host.registerEventHandler(kIdRasterizeLayer, onRasterizeLayer);
    host.registerEventHandler(kIdRasterizeAll, onRasterizeAll);
}
