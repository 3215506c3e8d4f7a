#pragma once
// The commands on the smart filters of a smart-object layer and on their
// shared filter mask. Each plays one event silently (dialog options 2) and
// reports its outcome to the node exactly once: a failed conversion or put
// with its error, an exception (no host in the editor) as kErrBWer, and
// nothing is played after a failure.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"

// 'Shw ' when enabled, else 'Hd  ', on the "filterFX" of the layer.
OSErr PsSetSmartFiltersEnabled(const LayerTarget& target, bool enabled, NodeInterface* node);
// 'Dlt ' of the "filterFX" of the layer.
OSErr PsDeleteSmartFilters(const LayerTarget& target, NodeInterface* node);
// 'Dlt ' of the layer's filter mask ('Chnl' enumerated 'Chnl' "filterMask").
OSErr PsDeleteFilterMask(const LayerTarget& target, NodeInterface* node);
// 'setd' of the layer's "filterMaskEnable".
OSErr PsSetFilterMaskEnabled(const LayerTarget& target, bool enabled, NodeInterface* node);

// How a new filter mask starts: the 'UsrM' value of 'Usng'.
enum FilterMaskFill : std::int32_t
{
    kFilterMaskRevealAll = 0, // also every value but 1 to 3
    kFilterMaskHideAll = 1,
    kFilterMaskRevealSelection = 2,
    kFilterMaskHideSelection = 3,
};

// 'Mk  ' of a filter mask on the current layer.
OSErr PsMakeFilterMask(std::int32_t fill, NodeInterface* node);
