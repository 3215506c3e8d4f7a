#pragma once
// Layer groups (class "layerSection"): a new group, empty or made of the
// selected layers, and the dissolving of the current layer's group. Each
// builder plays one event and reports the outcome to its node once; any
// exception (no host in the editor) is reported as kErrBWer.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// Group Layers: the group's look. Its mode counts pass-through as 0 and
// blend-mode index n as n + 1.
struct GroupLayersOptions
{
    enum Field
    {
        Name,
        Opacity,
        Mode,
        Color,
    };
    static const OptionTable& table();
};
// New Group: the same look (its name captioned "Name:"), and whether the
// selected layers move into the group.
struct NewGroupOptions
{
    enum Field
    {
        Name,
        Opacity,
        Mode,
        Color,
        FromLayers,
    };
    static const OptionTable& table();
};

// The group always carries its opacity (as given), colour label, mode and
// name (also when empty). With FromLayers the selected layers move into the
// group.
OSErr PsMakeGroup(bool dialog, const OptionValues& values, NodeInterface* node);
// The same of the Group Layers values, always from the selected layers.
OSErr PsMakeGroupFromLayers(bool dialog, const OptionValues& values, NodeInterface* node);
// "ungroupLayersEvent" of the current layer, silently.
OSErr PsUngroupLayers(NodeInterface* node);
