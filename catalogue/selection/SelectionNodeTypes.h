#pragma once
// The selection node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Select Layer By Index, By ID, By Name (SelectLayerNodes.cpp).
inline namespace selectLayerFamily {
std::vector<NodeDescription> selectLayerNodeTypes();
} // namespace selectLayerFamily

// Has Selection and Get Selection Bounds by document index, ID and name
// (SelectionQueries.cpp).
inline namespace selectionQueryFamily {
std::vector<NodeDescription> selectionQueryNodeTypes();
} // namespace selectionQueryFamily

// Select All .. Select Sky: the commands of the Select menu, Color Range
// and Focus Area (SelectCommands.cpp).
inline namespace selectCommandFamily {
std::vector<NodeDescription> selectCommandNodeTypes();
} // namespace selectCommandFamily

// The marquee tools, Select > Modify, Grow, Similar and Transform Selection
// (MarqueeModifyNodes.cpp).
inline namespace marqueeModifyFamily {
std::vector<NodeDescription> marqueeModifyNodeTypes();
} // namespace marqueeModifyFamily

// Every family above, in this order.
std::vector<NodeDescription> selectionNodeTypes();
