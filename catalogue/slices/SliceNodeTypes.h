#pragma once
// The web slices' node types: one registration list per family source file,
// and the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// The slice commands: layer-based and user slices, selecting, bounds and
// web options, order, dividing, promoting, aligning, distributing, combining
// and deleting slices (SliceCommandNodes.cpp).
inline namespace sliceCommandFamily {
std::vector<NodeDescription> sliceCommandNodeTypes();
} // namespace sliceCommandFamily

// The slice information getters: the count, IDs and indexes, bounds, web
// options and origin tests (SliceInformationNodes.cpp).
inline namespace sliceInformationFamily {
std::vector<NodeDescription> sliceInformationNodeTypes();
} // namespace sliceInformationFamily

// Every family above, in this order.
std::vector<NodeDescription> sliceNodeTypes();
