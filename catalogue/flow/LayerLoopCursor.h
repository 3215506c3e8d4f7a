#pragma once
// The walk of a layer loop over a list of layer identifiers collected when
// the loop was entered: which identifier is current, the current layer's
// index in the layer panel's numbering, and the size of the list. No Qt; the
// host is asked through the Photoshop command core, whose suite getters throw
// the error code (kErrParm where no host is present): those exceptions pass
// to the caller.
#include <cstdint>
#include <vector>

#include "base/values/OSErr.h"

// The layer index the loops report for a host item index (1-based, the
// background layer included): item index - 1 in a document with a
// background layer, the item index itself in one without.
std::int32_t layerIndexFromItemIndex(std::int32_t itemIndex, bool hasBackground);

class LayerLoopCursor
{
public:
    // Empty list, no current layer: Layer ID and Layer Index -1, Count 0.
    void clear();

    // Sets count to the size of the list, then seeks the current layer.
    // False when no readable layer is left (index then equals count).
    bool start(std::int32_t& index);

    // From index on, the first identifier whose item index the host answers
    // becomes the current layer; identifiers it cannot read (deleted layers)
    // are skipped. False when index reached count. A negative identifier names
    // the host's current layer.
    bool seek(std::int32_t& index);

    // Identifiers in visiting order (filled by the layer collectors).
    std::vector<std::int32_t> layerIds;
    std::int32_t layerId = -1;
    std::int32_t layerIndex = -1;
    std::int32_t count = 0;
};
