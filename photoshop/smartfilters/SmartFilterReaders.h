#pragma once
// What a layer says of its smart filters and their filter mask. Each reader
// takes the layer by index, by identifier (a negative one reads the current
// layer) or by name; a layer the host answered for without the key read is a
// "no" (0 and false), however it is named, while a layer the host could not
// read gives its error. Any other kind is kErrParm, and so is a key of
// another type than the one read. The answer is false unless the read
// succeeded and found the key true. They report to no node, and none lets an
// exception out: one is kErrBWer with the answer false.
#include "photoshop/core/LayerTarget.h"

// The layer's "hasFilterMask".
OSErr PsHasFilterMask(const LayerTarget& target, bool& answer);
// 'enab' of the "filterFX" object inside the layer's "smartObjectMore". A
// layer that is not a smart object, or has no smart filters, gives 0 and
// false.
OSErr PsGetSmartFiltersEnabled(const LayerTarget& target, bool& answer);
// "filterMaskEnable" of the same "filterFX" object, alike.
OSErr PsGetFilterMaskEnabled(const LayerTarget& target, bool& answer);
