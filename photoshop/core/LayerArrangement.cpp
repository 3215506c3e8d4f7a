/*
 * Plays the align, distribute, reverse and move commands on the current layers. Each entry point
 * turns its number into a host enum value and lets PlayWritten run a lambda that fills the command
 * descriptor, with the current-layer reference put first. The number mappings have a default, so
 * an unknown number still plays a command instead of failing.
 */
#include "photoshop/core/LayerArrangement.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Has to be tested before stackingOrdinalOf is used, which would map 4 to the front.
constexpr std::int32_t kReverse = 4;

// 0 has no case of its own and reaches the top edges through the default, together with negative
// and too large numbers.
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

// Values 0 to 5 distribute as they align; 6 and 7 space the layers evenly.
DescriptorEnumID distributionOf(std::int32_t distribution)
{
    // 6 and 7 must be caught here, since alignmentOf would turn them into top edges; 4, for
    // example, passes through and gives horizontal centres.
    switch (distribution) {
    case 6:
        return kEnumDistributeHorizontalSpacing;
    case 7:
        return kEnumDistributeVerticalSpacing;
    default:
        return alignmentOf(distribution);
    }
}

} // namespace

DescriptorEnumID stackingOrdinalOf(std::int32_t arrangement)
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

OSErr PsAlignSelectedLayers(std::int32_t alignment, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventAlign, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, alignmentOf(alignment));
        w.putBoolean(kIdAlignToCanvas, false);
    });
}

// Distribution uses the alignment enum type as well, the spacing values included.
OSErr PsDistributeSelectedLayers(std::int32_t distribution, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDistribute, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, distributionOf(distribution));
    });
}

OSErr PsArrangeSelectedLayers(std::int32_t arrangement, NodeInterface* node)
{
    // Reverse plays with the command's dialog option; the moves play silently.
    if (arrangement == kReverse)
        return PlayWritten<BuilderGuard::Whole>(kEventReverse, kDialogDisplay, node, [](DescriptorWriter& w) {
            w.putReference(kKeyNull, LayerTarget::current());
        });
    return PlayWritten<BuilderGuard::Whole>(kEventMove, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        // The destination is a reference to a layer by ordinal, not by index: arrangement 2 gives
        // the previous layer, one step backward.
        w.putReference(kKeyTo, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, stackingOrdinalOf(arrangement));
        });
    });
}
