/*
 * Plays the group-layers event on a single layer, without a dialog. The three entry points differ
 * only in how they name that layer, by index, identifier or name; the shared helper does the
 * writing, playing and reporting.
 */
#include "photoshop/layers/ClippingMasks.h"

#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr clip(const LayerTarget& layer, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventGroupLayers, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putReference(kKeyNull, layer); });
}

} // namespace

OSErr PsCreateClippingMaskByIndex(std::int32_t index, NodeInterface* node)
{
    return clip(LayerTarget::byIndex(index), node);
}

OSErr PsCreateClippingMaskByID(std::int32_t identifier, NodeInterface* node)
{
    return clip(LayerTarget::byIdentifier(identifier), node);
}

OSErr PsCreateClippingMaskByName(const std::string& name, NodeInterface* node)
{
    return clip(LayerTarget::byName(name), node);
}
