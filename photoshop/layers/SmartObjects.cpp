/*
 * Runs the smart object commands, rasterizes a layer and reads the link state of a smart object.
 * The commands that take a file write it as an alias and let PlayWritten play the event. Stack
 * modes and rasterizing choose their route by number: some modes are a bare event or a menu
 * command, the others a written descriptor. The reader at the end plays nothing and has no node to
 * report to, so its caller must look at the returned error.
 */
#include "photoshop/layers/SmartObjects.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/MenuCommands.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr playWithAlias(const char* event, const std::string& path, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putAlias(kKeyNull, path); });
}

struct StackRenderer
{
    DescriptorClassID renderer;
    const char* name;
};

// The position is the mode number less one, so the order must hold: mode 4 reads entry 3, Mean. A
// new entry also needs the limit of 11 in PsSetSmartObjectStackMode raised.
const StackRenderer kRenderers[] = {
    {fourCharCode("entr"), "Entropy"}, {fourCharCode("kurt"), "Kurtosis"},
    {fourCharCode("maxx"), "Maximum"}, {fourCharCode("avrg"), "Mean"},
    {fourCharCode("medn"), "Median"},  {fourCharCode("minn"), "Minimum"},
    {fourCharCode("rang"), "Range"},   {fourCharCode("skew"), "Skewness"},
    {fourCharCode("stdv"), "Standard Deviation"}, {fourCharCode("summ"), "Summation"},
    {fourCharCode("vari"), "Variance"},
};

// The part 'What' names for a mode, or none (the whole layer).
DescriptorKey rasterizedPartOf(std::int32_t mode, bool& hasPart)
{
    // Modes 5 and 6 do not get here, as PsRasterizeLayer runs them as menu commands; any other
    // unlisted number means the whole layer.
    hasPart = true;
    switch (mode) {
    case 0:
        return fourCharCode("Type");
    case 1:
        return fourCharCode("Shp ");
    case 2:
        return "content";
    case 3:
        return kIdVectorMask;
    case 4:
        return "layerStyle";
    case 7:
        return "layer3D";
    default:
        hasPart = false;
        return kKeyNull;
    }
}

} // namespace

OSErr PsRelinkSmartObjectToFile(const std::string& path, NodeInterface* node)
{
    return playWithAlias(kIdPlacedLayerRelinkToFile, path, node);
}

OSErr PsReplaceSmartObjectContents(const std::string& path, NodeInterface* node)
{
    return playWithAlias(kIdPlacedLayerReplaceContents, path, node);
}

OSErr PsExportSmartObjectContents(const std::string& path, NodeInterface* node)
{
    return playWithAlias(kIdPlacedLayerExportContents, path, node);
}

OSErr PsConvertSmartObjectToLinked(const std::string& path, NodeInterface* node)
{
    const std::string converted = ImageEditorPath(path);
    return PlayWritten<BuilderGuard::Whole>(kIdPlacedLayerConvertToLinked, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
                                                // Unlike in the three commands above, 'null' holds
                                                // the layer here, so the file goes under a key of
                                                // its own.
                                                w.putReference(kKeyNull, LayerTarget::current());
                                                w.putAlias(kKeyUsing, converted);
                                            });
}

OSErr PsSetSmartObjectStackMode(std::int32_t mode, NodeInterface* node)
{
    // Numbers out of range, 0 included, play the plain convert event with no renderer; this test
    // also keeps the index below within the eleven entries.
    if (mode < 1 || mode > 11)
        return RunBuilder(node, [&] { return PlayEventByStringID(kIdImageStackConvertSmartObject, node); });
    const StackRenderer& r = kRenderers[mode - 1];
    // "imageStackPlugin" holds a class value, which the writer has no put
    // for: the descriptor is written here, as PlayWritten writes one.
    return RunBuilder(node, [&] {
        Auto_PIActionDescriptor descriptor;
        DescriptorEventID event = 0;
        if (OSErr e = FillGuarded(node, [&] {
                DescriptorWriter w(descriptor);
                // The key has to be resolved before the put, and a failure is returned to the step
                // so that the writer's status holds it.
                w.step([&] {
                    DescriptorKeyID key = 0;
                    if (OSErr put = StringIDToTypeID("imageStackPlugin", key))
                        return put;
                    return GetActionDescriptorSuite()->PutClass(descriptor.get(), key, r.renderer);
                });
                w.putString(kKeyName, r.name);
                // The event is resolved only when the writing succeeded, so a failed put is the
                // error returned.
                return w.status() != noErr ? w.status() : StringIDToTypeID(kIdApplyImageStackPluginRenderer, event);
            }))
            return e;
        return PlayDescriptorEvent(event, descriptor, kDialogSilent, node);
    });
}

OSErr PsRasterizeLayer(const LayerTarget& layer, std::int32_t mode, NodeInterface* node)
{
    // The menu commands are given no target, so layer goes unused for modes 5 and 6.
    if (mode == 5)
        return RunBuilder(node, [&] { return RunMenuCommandByStringID("rasterizePlaced", node); });
    if (mode == 6)
        return RunBuilder(node, [&] { return RunMenuCommandByStringID("rasterizeVideo", node); });
    return PlayWritten<BuilderGuard::Whole>(kIdRasterizeLayer, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, layer);
        bool hasPart = false;
        const DescriptorKey part = rasterizedPartOf(mode, hasPart);
        if (hasPart)
            w.putEnumerated(fourCharCode("What"), "rasterizeItem", part);
    });
}

OSErr PsGetLinkedSmartObjectInfo(const LayerTarget& layer, LinkedSmartObjectInfo& out)
{
    DescriptorKeyID key = 0;
    if (OSErr e = StringIDToTypeID(kIdSmartObject, key))
        return e;
    Auto_PIActionDescriptor object(false);
    std::uint32_t objectClass = kKeyNull;
    if (OSErr e = GetElementProperty(layer, kClassLayer, key, &object.handle, &objectClass))
        return e;
    // The class returned tells whether the answer is a smart object at all; without this test the
    // getters would run on some other object or on none.
    if (objectClass != key)
        return kErrBWer;
    // Filled as a local and copied at the end, so that each early return leaves out as it was. The
    // getters go unchecked: a key they cannot read does not fail the call.
    LinkedSmartObjectInfo info;
    object.getBooleanByStringID(kIdLinkMissing, info.linkMissing);
    object.getBooleanByStringID(kIdLinkChanged, info.linkChanged);
    object.getLinkedFilePath(info.link);
    out = info;
    return noErr;
}
