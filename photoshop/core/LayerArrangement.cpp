#include "photoshop/core/LayerArrangement.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr std::int32_t kReverse = 4;

DescriptorEnumID alignmentOf(std::int32_t alignment)
{
    switch (alignment) {
    case 1:
        return kEnumAlignVerticalCenters;
    case 2:
        return kEnumAlignBottom;
    case 3:
        return kEnumAlignLeft;
    case 4:
        return kEnumAlignHorizontalCenters;
    case 5:
        return kEnumAlignRight;
    default:
        return kEnumAlignTop;
    }
}

DescriptorEnumID ordinalOf(std::int32_t arrangement)
{
    switch (arrangement) {
    case 1:
        return kEnumNext;
    case 2:
        return kEnumPrevious;
    case 3:
        return kEnumBack;
    default:
        return kEnumFront;
    }
}

// 'null' = the target layers; the descriptor keeps its own copy of the
// reference.
OSErr putTargetLayers(Auto_PIActionDescriptor& descriptor)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putTarget(kClassLayer))
        return e;
    return descriptor.putReference(kKeyNull, reference.get());
}

} // namespace

OSErr PsAlignSelectedLayers(std::int32_t alignment, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventAlign, kDialogSilent, node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putTargetLayers(d))
            return e;
        if (OSErr e = d.putEnumerated(kKeyUsing, kEnumTypeAlignment, alignmentOf(alignment)))
            return e;
        return d.putBooleanByStringID("alignToCanvas", false);
    });
}

OSErr PsArrangeSelectedLayers(std::int32_t arrangement, NodeInterface* node)
{
    // Reverse plays with the command's dialog option; the moves play silently.
    if (arrangement == kReverse)
        return PlayFilledDescriptor(kEventReverse, kDialogDisplay, node, putTargetLayers);
    return PlayFilledDescriptor(kEventMove, kDialogSilent, node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putTargetLayers(d))
            return e;
        Auto_PIActionReference destination;
        if (OSErr e = destination.putEnumerated(kClassLayer, kEnumTypeOrdinal, ordinalOf(arrangement)))
            return e;
        return d.putReference(kKeyTo, destination.get());
    });
}
