#pragma once
// The lists of layer identifiers that the layer loops iterate, built once
// when a loop is entered: every layer of the target document, its selected
// layers, or the layers inside one group. Group end markers never enter a
// list. Setup errors end a collector at once; an error while reading one layer
// only skips that layer. Nothing is reported to a node.
#include <cstdint>
#include <vector>

#include "base/values/OSErr.h"

// Layer type filter: 0 layers and groups (also any value other than 1 and 2),
// 1 ordinary layers only, 2 groups only.
enum LayerTypeFilter : std::int32_t
{
    kLayersAndGroups = 0,
    kLayersOnly = 1,
    kGroupsOnly = 2,
};

// Every layer of the target document, bottom to top, reversed with fromTop;
// topLevelOnly keeps the layers whose parent is -1.
OSErr PsCollectDocumentLayerIDs(std::vector<std::int32_t>& list, bool fromTop, std::int32_t layerType,
                                bool topLevelOnly);
// The target document's selected layers, in the host's order, reversed with
// fromTop.
OSErr PsCollectTargetLayerIDs(std::vector<std::int32_t>& list, bool fromTop, std::int32_t layerType,
                              bool topLevelOnly);
// The layers below a group down to its end marker: its direct children, or
// every descendant with nested. Top to bottom with fromTop, else reversed.
// kErrBWer when the identifier names no group.
OSErr PsCollectGroupLayerIDs(std::vector<std::int32_t>& list, std::int32_t groupIdentifier, bool fromTop,
                             std::int32_t layerType, bool nested);
