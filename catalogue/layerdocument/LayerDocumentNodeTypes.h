#pragma once
// The layer and document command node types: one registration list per
// family source file, and the folder's list of every family. The node types
// themselves are declared nowhere else: each family file makes its
// descriptions, and the registries and tests take them from these lists by
// identifier, so that a new node type changes one source file.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Align and Arrange Selected Layers, Canvas Size (AlignArrangeCanvasSize.cpp).
inline namespace alignArrangeCanvasSizeFamily {
std::vector<NodeDescription> alignArrangeCanvasSizeNodeTypes();
} // namespace alignArrangeCanvasSizeFamily

// Every family above, in this order.
std::vector<NodeDescription> layerDocumentNodeTypes();
