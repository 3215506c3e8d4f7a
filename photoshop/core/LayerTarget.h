#pragma once
// The element a builder or reader addresses: a layer, and by the same rule a
// document, a history state, an action or an action set. kind 0 names it by
// index, 1 by identifier, 2 by name; a negative index (kind 0), a negative
// identifier (kind 1) or any other kind names the current element. The fields
// the kind does not use carry -1 (index, identifier) or the empty text.
#include <cstdint>
#include <string>
#include <utility>

#include "base/values/OSErr.h"
#include "platform/photoshop/DescriptorCodes.h"

class Auto_PIActionReference;

struct LayerTarget
{
    std::int32_t kind = 0;
    std::int32_t index = -1;
    std::int32_t identifier = -1;
    std::string name;

    static LayerTarget current() { return {}; }
    static LayerTarget byIndex(std::int32_t index) { return {0, index, -1, {}}; }
    static LayerTarget byIdentifier(std::int32_t identifier) { return {1, -1, identifier, {}}; }
    static LayerTarget byName(std::string name) { return {2, -1, -1, std::move(name)}; }
};

// Adds the element part of the target to a reference, of class type: by
// index, by identifier, by name (a ZString), or the current element
// (enumerated 'Ordn' 'Trgt'). Indexes and identifiers go to the host unchanged.
OSErr PutLayerTarget(Auto_PIActionReference& reference, const LayerTarget& target,
                     DescriptorClassID type = kClassLayer);
