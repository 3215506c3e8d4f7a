#pragma once
// The Edit menu and layer command node types: one registration list per
// family source file, and the folder's list of every family. The node types
// are declared nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Photoshop > Edit: copy, paste, clear, find and replace, fill, stroke and
// the content-aware commands (EditCommands.cpp).
inline namespace editCommandFamily {
std::vector<NodeDescription> editCommandNodeTypes();
} // namespace editCommandFamily

// Mask All Objects, Flatten Image, the matting commands, Shift Layer
// Position, Combine Shapes, Copy CSS and Copy SVG (LayerCommands.cpp).
inline namespace layerCommandFamily {
std::vector<NodeDescription> layerCommandNodeTypes();
} // namespace layerCommandFamily

// Every family above, in this order.
std::vector<NodeDescription> editNodeTypes();
