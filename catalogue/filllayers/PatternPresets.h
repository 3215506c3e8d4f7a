#pragma once
// The pattern preset names behind the "Pattern:" lists of the pattern fill
// layer and shape nodes, from the lists each program installs
// (catalogue/presets/PhotoshopLists.h). The list items are the names the
// program holds when the node types are described (never a round trip). A
// node saves its pattern by name, so the lists of the editor that saved it
// and of the program that runs it may differ; a node saved with only a
// position gets its name when it runs, from the list of that program.
#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue/CatalogueNode.h"

// The items of a "Pattern:" list.
std::vector<std::string> patternPresetNames();
// The pattern the "Pattern:" input at index names, value its list value:
// the name saved with the node, else the name at the value (patternNameAt).
std::string patternNameOf(const CatalogueNode& node, std::int32_t index, std::int32_t value);
// The name at a "pattern" value, clamped to the list of node's program (past
// the end the last name, below 0 the first); the empty text when that list
// is empty.
std::string patternNameAt(const CatalogueNode& node, std::int32_t value);
