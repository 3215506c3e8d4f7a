/*
 * Plays one event per command on the selected layers through a single helper, which writes nothing
 * but the 'null' key. The flag it takes decides the form of that key.
 */
#include "photoshop/layers/LayerVisibilityLinks.h"

#include "photoshop/layers/LayerDescriptorParts.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// asList must suit the event: hide and show send a list holding the reference, the three link
// events the bare reference.
OSErr playOnSelected(DescriptorKey event, bool asList, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node, [&](DescriptorWriter& w) {
        if (asList)
            putLayerList(w, LayerTarget::current());
        else
            w.putReference(kKeyNull, LayerTarget::current());
    });
}

} // namespace

OSErr PsHideLayers(NodeInterface* node)
{
    return playOnSelected(kEventHide, true, node);
}

OSErr PsShowLayers(NodeInterface* node)
{
    return playOnSelected(kEventShow, true, node);
}

OSErr PsLinkLayers(NodeInterface* node)
{
    return playOnSelected(kIdLinkSelectedLayers, false, node);
}

OSErr PsUnlinkLayers(NodeInterface* node)
{
    return playOnSelected(kIdUnlinkSelectedLayers, false, node);
}

OSErr PsSelectLinkedLayers(NodeInterface* node)
{
    return playOnSelected(kIdSelectLinkedLayers, false, node);
}
