#pragma once
// Layer groups (class "layerSection"): a new group, empty or made of the
// selected layers, and the dissolving of the current layer's group. Each
// builder plays one event and reports the outcome to its node once; any
// exception (no host in the editor) is reported as kErrBWer.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/layers/LayerLook.h"

// The look's blend mode counts pass-through as 0 and blend-mode index n as
// n + 1;
// the group always carries its opacity, colour label, mode and name (also
// when empty). With fromLayers the selected layers move into the group.
OSErr PsMakeGroup(bool dialog, const LayerLook& look, bool fromLayers, NodeInterface* node);
// The same, always from the selected layers.
OSErr PsMakeGroupFromLayers(bool dialog, const LayerLook& look, NodeInterface* node);
// "ungroupLayersEvent" of the current layer, silently.
OSErr PsUngroupLayers(NodeInterface* node);
