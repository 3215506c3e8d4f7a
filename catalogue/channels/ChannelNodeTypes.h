#pragma once
// The channel node types: one registration list per family source file, and
// the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// New Channel and the show, rename, select, deselect, delete and duplicate
// commands in their predefined, by-name and by-index forms
// (ChannelCommands.cpp).
inline namespace channelCommandFamily {
std::vector<NodeDescription> channelCommandNodeTypes();
} // namespace channelCommandFamily

// The channel count, name, existence, index, kind and visibility queries
// (ChannelQueries.cpp).
inline namespace channelQueryFamily {
std::vector<NodeDescription> channelQueryNodeTypes();
} // namespace channelQueryFamily

// The Layer > Layer Mask commands on the current layer (LayerMaskCommands.cpp).
inline namespace layerMaskFamily {
std::vector<NodeDescription> layerMaskNodeTypes();
} // namespace layerMaskFamily

// Saving the selection into channels and the layer mask, and loading it back
// (SelectionChannelCommands.cpp).
inline namespace selectionChannelFamily {
std::vector<NodeDescription> selectionChannelNodeTypes();
} // namespace selectionChannelFamily

// Every family above, in this order.
std::vector<NodeDescription> channelNodeTypes();
