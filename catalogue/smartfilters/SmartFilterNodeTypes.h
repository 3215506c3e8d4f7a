#pragma once
// The node types of Layer > Smart Filter: one registration list per family
// source file, and the folder's list of every family. The node types are
// declared nowhere else; the registries and tests take them from these lists
// by identifier. Each family's block is the inline namespace its source file
// lies in, so that the families' file-local names stay apart in a unity
// build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Set Smart Filters Enabled, Clear Smart Filters and Get Smart Filters
// Enabled, by index, by ID and by name (SmartFilterNodes.cpp).
inline namespace smartFilterFamily {
std::vector<NodeDescription> smartFilterNodeTypes();
} // namespace smartFilterFamily

// Delete Filter Mask, Add Filter Mask, Set Filter Mask Enabled, Has Filter
// Mask and Get Filter Mask Enabled (FilterMaskNodes.cpp).
inline namespace filterMaskFamily {
std::vector<NodeDescription> filterMaskNodeTypes();
} // namespace filterMaskFamily

// Every family above, in this order.
std::vector<NodeDescription> smartFilterFolderNodeTypes();
