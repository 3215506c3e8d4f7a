/*
 * Builds the events that show, hide, delete and make smart filters and their mask. Each command
 * hands PlayWritten an event and a function that fills the descriptor; what differs most is the
 * reference that says what the event acts on. smartFiltersOf names the filters of a layer,
 * putFilterMask the mask alone, to which a caller may add the layer.
 */
#include "photoshop/smartfilters/SmartFilterBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The smart filters of the layer: class "filterFX", then the layer.
std::function<OSErr(Auto_PIActionReference&)> smartFiltersOf(const LayerTarget& target)
{
    // target is captured by reference, so the returned function may be called only while the
    // command's argument lives. The filters go in before the layer that contains them, as
    // references run from the inner part outwards.
    return [&target](Auto_PIActionReference& r) {
        if (OSErr e = r.putClassByStringID(kIdFilterFX))
            return e;
        return PutLayerTarget(r, target);
    };
}

OSErr putFilterMask(Auto_PIActionReference& r)
{
    return r.putEnumerated(kClassChannel, kEnumTypeChannel, kIdFilterMask);
}

DescriptorEnumID maskFillOf(std::int32_t fill)
{
    switch (fill) {
    case kFilterMaskHideAll:
        return kEnumMaskHideAll;
    case kFilterMaskRevealSelection:
        return kEnumMaskRevealSelection;
    case kFilterMaskHideSelection:
        return kEnumMaskHideSelection;
    default:
        return kEnumMaskRevealAll;
    }
}

} // namespace

OSErr PsSetSmartFiltersEnabled(const LayerTarget& target, bool enabled, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(enabled ? kEventShow : kEventHide, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putReference(kKeyNull, smartFiltersOf(target)); });
}

OSErr PsDeleteSmartFilters(const LayerTarget& target, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, smartFiltersOf(target));
    });
}

OSErr PsDeleteFilterMask(const LayerTarget& target, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            if (OSErr e = putFilterMask(r))
                return e;
            return PutLayerTarget(r, target);
        });
    });
}

OSErr PsSetFilterMaskEnabled(const LayerTarget& target, bool enabled, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        // The flag belongs to the layer, so the layer itself is the target, not the mask as in
        // PsDeleteFilterMask.
        w.putReference(kKeyNull, target);
        w.putObject(kKeyTo, kClassLayer,
                    [&](DescriptorWriter& layer) { layer.putBoolean(kIdFilterMaskEnable, enabled); });
    });
}

OSErr PsMakeFilterMask(std::int32_t fill, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putClass(kKeyNew, kClassChannel);
        // No layer follows the mask here, unlike in PsDeleteFilterMask, which is why this command
        // takes no target.
        w.putReference(kKeyAt, putFilterMask);
        w.putEnumerated(kKeyUsing, kEnumTypeUserMask, maskFillOf(fill));
    });
}
