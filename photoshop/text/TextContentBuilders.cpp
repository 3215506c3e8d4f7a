#include "photoshop/text/TextContentBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsSetTextLayerText(const LayerTarget& target, const std::string& text, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
        });
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) { layer.putString(kKeyText, text); });
    });
}

OSErr PsGetTextLayerText(const LayerTarget& target, std::string& text)
{
    Auto_PIActionDescriptor object(false);
    DescriptorClassID type = 0;
    if (OSErr e = GetElementProperty(target, kClassLayer, kKeyText, &object.handle, &type))
        return e;
    if (!object.handle)
        return kErrBWer;
    return object.getString(kKeyText, text);
}
