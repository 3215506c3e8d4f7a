/*
 * Both commands hand PlayWritten a fill that writes nothing, as the event alone says what to
 * merge; only the event key differs.
 */
#include "photoshop/layers/LayerMerges.h"

#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsMergeLayers(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMergeLayers, kDialogSilent, node, [](DescriptorWriter&) {});
}

OSErr PsMergeVisible(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMergeVisible, kDialogSilent, node, [](DescriptorWriter&) {});
}
