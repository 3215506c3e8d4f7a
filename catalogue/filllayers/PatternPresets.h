#pragma once
// The pattern preset names behind the "Pattern:" lists of the pattern fill
// layer and shape nodes, from the lists each program installs
// (catalogue/presets/PhotoshopLists.h). The list items are the names the
// program holds when the node types are described (never a round trip); a
// list value becomes a name when the node runs, from the list of the program
// it runs in.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/core/CatalogueNode.h"

// The items of a "Pattern:" list.
std::vector<std::string> patternPresetNames();
// The name at a "pattern" value, clamped to the list of node's program (past
// the end the last name, below 0 the first); the empty text when that list
// is empty.
std::string patternNameAt(const CatalogueNode& node, std::int32_t value);
