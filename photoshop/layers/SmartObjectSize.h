#pragma once
// The size of a smart object layer's contents, read from its
// "smartObjectMore": the width or height of its 'Sz  ' point, or its
// resolution.
#include <cstdint>

#include "photoshop/core/LayerTarget.h"

enum SmartObjectValue : std::int32_t
{
    kSmartObjectWidth = 0,
    kSmartObjectHeight = 1, // also every value but 0 and 2
    kSmartObjectResolution = 2,
};

// Reads one value of the layer target names into out (kind 1 by identifier,
// 2 by name, any other kind by index; a negative index or identifier reads
// the current layer). A layer whose "smartObjectMore" or 'Sz  ' is not the
// object it should be gives kErrBWer with out unchanged; any read error is
// returned. Reports to nobody; exceptions of the suite getters reach the
// caller.
OSErr PsGetSmartObjectSize(const LayerTarget& target, std::int32_t which, double& out);
