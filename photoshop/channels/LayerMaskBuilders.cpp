/*
 * Makes, deletes and sets flags on the current layer's mask, one event per call. A new mask is
 * placed through the mask channel reference, while the enabled and linked flags are properties of
 * the layer and share setMaskFlag.
 */
#include "photoshop/channels/LayerMaskBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PutLayerMaskReference(Auto_PIActionReference& reference)
{
    return reference.putEnumerated(kClassChannel, kEnumTypeChannel, kEnumChannelMask);
}

namespace {

// 'setd' of one flag of the target layer's mask.
OSErr setMaskFlag(DescriptorKeyID key, bool value, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        // The layer object carries just this one key, so setting one flag sends nothing about the
        // other.
        w.putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) { layer.putBoolean(key, value); });
    });
}

} // namespace

OSErr PsMakeLayerMask(DescriptorEnumID kind, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putClass(kKeyNew, kClassChannel);
        w.putReference(kKeyAt, PutLayerMaskReference);
        w.putEnumerated(kKeyUsing, kEnumTypeUserMask, kind);
    });
}

OSErr PsDeleteLayerMask(bool apply, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        // Names the target channel, not the mask enumeration, so the mask must be the current
        // channel when this plays.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putTarget(kClassChannel); });
        // Left out when false, so a plain delete carries no apply key at all.
        if (apply)
            w.putBoolean(kKeyApply, true);
    });
}

OSErr PsSetLayerMaskEnabled(bool enabled, NodeInterface* node)
{
    return setMaskFlag(kKeyUserMaskEnabled, enabled, node);
}

OSErr PsSetLayerMaskLinked(bool linked, NodeInterface* node)
{
    return setMaskFlag(kKeyUserMaskLinked, linked, node);
}
