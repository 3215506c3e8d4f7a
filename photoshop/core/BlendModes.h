#pragma once
// Blend modes and colour labels as the nodes number them, and the host's
// enumeration values for them.
//
// Blend-mode index 0 Normal to 26 Luminosity (the order of the nodes' "Mode:"
// lists). The pass-through numbering used by group and single-mode setters and
// getters puts pass-through at 0 and blend-mode index n at n + 1. Colour
// labels: 0 None, 1 Red, 2 Orange, 3 Yellow, 4 Green, 5 Blue, 6 Violet, 7 Gray.
#include <cstdint>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "platform/photoshop/PITypes.h"

// 'Nrml' for an index outside 1..26 and for a text-id mode whose conversion
// fails.
std::uint32_t BlendModeToTypeID(std::int32_t index);
// The index of a type id, or -1 (pass-through is not in the table).
std::int32_t TypeIDToBlendMode(std::uint32_t typeID);
// 'None' for 0 and any index outside 1..7.
std::uint32_t ColorLabelToTypeID(std::int32_t index);
// The reverse: 'None' and any unknown value give 0.
std::int32_t TypeIDToColorLabel(std::uint32_t typeID);

// The nodes' blend-mode list, by these indices: the 27 modes "Normal" 0 to
// "Luminosity" 26 with separators before "Darken", "Lighten", "Overlay",
// "Difference" and "Hue".
ListInput blendModeInput(std::int32_t index, std::string caption, std::string key);
// The same list with pass-through in front, by the pass-through numbering:
// "Pass Through" 0, then each mode at its index + 1, with a separator after
// "Pass Through" too.
ListInput groupBlendModeInput(std::int32_t index, std::string caption, std::string key);
// The colour labels' list, by their indices: "None" 0 to "Gray" 7, with a
// separator after "None".
ListInput colorLabelInput(std::int32_t index, std::string caption, std::string key);
