#include "platform/memhost/HostTextLayers.h"

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
constexpr std::int32_t kTextLayerKind = 3;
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
