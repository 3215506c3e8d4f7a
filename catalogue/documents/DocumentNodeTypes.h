#pragma once
// The document node types: one registration list per family source file, and
// the folder's list of every family. The node types are declared nowhere else
// (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Open Document and the four Select Document nodes (DocumentCommands.cpp).
inline namespace documentCommandFamily {
std::vector<NodeDescription> documentCommandNodeTypes();
} // namespace documentCommandFamily

// Document ID, index, title and info, and the number of open documents
// (DocumentGetters.cpp).
inline namespace documentGetterFamily {
std::vector<NodeDescription> documentGetterNodeTypes();
} // namespace documentGetterFamily

// Image Size (ImageSize.cpp).
inline namespace imageSizeFamily {
std::vector<NodeDescription> imageSizeNodeTypes();
} // namespace imageSizeFamily

// Every family above, in this order.
std::vector<NodeDescription> documentNodeTypes();
