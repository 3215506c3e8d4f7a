#include "platform/memhost/HostTextLayers.h"

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/ElementResolver.h"
#include "platform/memhost/HostErrors.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
constexpr std::int32_t kTextLayerKind = 3;

bool isTextLayer(MemHost& host, const HostLayer& layer)
{
    const HostValue* kind = layer.extra.find(host.stringId(kIdLayerKind));
    return kind && kind->type == kTypeInteger && kind->integer == kTextLayerKind;
}
} // namespace

OSErr makeTextLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    if (OSErr e = makeLayer(host, nullptr, result))
        return e;
    const HostValue* id = result.find(kKeyLayerId);
    HostLayer* layer = id ? host.documents().active()->layerById(static_cast<std::int32_t>(id->integer)) : nullptr;
    if (!layer)
        return noErr;
    layer->extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kTextLayerKind));
    HostDescriptor text;
    if (const HostValue* with = d ? d->find(kKeyUsing) : nullptr; with && with->object)
        text = *with->object;
    if (const HostValue* contents = text.find(kKeyText); contents && contents->type == kTypeText &&
                                                         !contents->text.empty())
        layer->name = contents->text;
    layer->extra.put(kKeyText, HostValue::objectValue(kClassTextLayer, text));
    return noErr;
}

OSErr setTextLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor)
{
    const HostValue* to = descriptor.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    ResolvedElement element;
    if (OSErr e = host.resolveElements(reference, 0, element))
        return e;
    HostDocument* doc = host.documents().byId(element.documentId);
    HostLayer* layer = doc ? doc->layerById(element.layerId) : nullptr;
    if (!layer || !isTextLayer(host, *layer))
        return kHostErrNoSuchElement;
    HostDescriptor text;
    if (const HostValue* stored = layer->extra.find(kKeyText); stored && stored->object)
        text = *stored->object;
    for (const auto& item : to->object->items)
        text.put(item.first, item.second);
    layer->extra.put(kKeyText, HostValue::objectValue(kClassTextLayer, text));
    return noErr;
}
