#pragma once
// The layer and document command node types, one registration list per
// family source file, and each node type's factory (a factory's name is not
// always its node id: Instantiate_AlignLayersNode describes
// "AlignSelectedLayers"). The registries file every one of them under its
// catalogue entry.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "catalogue/core/NodeDescription.h"

// Align and Arrange Selected Layers, Canvas Size (AlignArrangeCanvasSize.cpp).
inline namespace alignArrangeCanvasSizeFamily {
std::vector<NodeDescription> alignArrangeCanvasSizeNodeTypes();
NodeDescription Instantiate_AlignLayersNode();
NodeDescription Instantiate_ArrangeLayersNode();
NodeDescription Instantiate_CanvasSizeNode();
} // namespace alignArrangeCanvasSizeFamily

// Every family above, in this order.
std::vector<NodeDescription> layerDocumentNodeTypes();
