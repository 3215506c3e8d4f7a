#pragma once
// Readers of one property of one layer, in the unit the getter nodes show.
// The layer is a LayerTarget: kind 0 by index, 1 by identifier (a negative
// value names the current layer), 2 by name; any other kind is kErrParm. A
// key the host leaves out of its answer is kErrParm too. A reader that fails
// writes nothing. No reader reports to a node;
// exceptions of the suite getters pass to the caller.
#include <cstdint>

#include "photoshop/core/LayerTarget.h"

// 0-based: the host's item index minus 1; kind 0 gives index - 1 without
// asking the host.
OSErr PsGetLayerIndex(const LayerTarget& target, std::int32_t& out);
// Kind 1 gives the identifier without asking the host.
OSErr PsGetLayerID(const LayerTarget& target, std::int32_t& out);
// -1 at the top level.
OSErr PsGetLayerParentID(const LayerTarget& target, std::int32_t& out);
OSErr PsGetLayerVisibility(const LayerTarget& target, bool& out);
// Percent: the host's 0..255 divided by 2.55.
OSErr PsGetLayerOpacity(const LayerTarget& target, double& out);
OSErr PsGetLayerFillOpacity(const LayerTarget& target, double& out);
// Pass-through numbering: 0 pass-through, blend-mode index + 1 otherwise, -1
// for a mode outside the table.
OSErr PsGetLayerBlendMode(const LayerTarget& target, std::int32_t& out);
// 0 None .. 7 Gray; any other value 0.
OSErr PsGetLayerColorLabel(const LayerTarget& target, std::int32_t& out);
// A layer's five locks, in the order they are read.
struct LayerLocks
{
    bool transparency = false;
    bool composite = false;
    bool position = false;
    bool artboardAutonest = false;
    bool all = false;

    // The lock at position i of that order (0 transparency .. 4 all).
    bool at(int i) const
    {
        const bool locks[] = {transparency, composite, position, artboardAutonest, all};
        return locks[i];
    }
};
// The five locks, read in this order; the first failing read ends the reader
// and the locks read before keep their values.
OSErr PsGetLayerLocking(const LayerTarget& target, LayerLocks& out);
