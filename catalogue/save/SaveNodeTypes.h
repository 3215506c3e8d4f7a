#pragma once
// The save node types: one registration list per family source file, and the
// folder's list of every family. The node types are declared nowhere else
// (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Save To PSD, PNG, BMP, JPEG and GIF, and Save (SaveToFile.cpp).
inline namespace saveToFileFamily {
std::vector<NodeDescription> saveToFileNodeTypes();
} // namespace saveToFileFamily

// Save To PDF (SaveToPdf.cpp).
inline namespace saveToPdfFamily {
std::vector<NodeDescription> saveToPdfNodeTypes();
} // namespace saveToPdfFamily

// Every family above, in this order.
std::vector<NodeDescription> saveNodeTypes();
