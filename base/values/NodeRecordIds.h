#pragma once
// The ids a node record of a read graph may not take, for both programs'
// graph readers: the id that means "no node", and an id a node read earlier
// holds. Such a record is left out with a load warning, the same text in
// both programs, so that one file reads alike in the editor and the plug-in
// (a node kept under "no node" would make the next id wrap round to 0).
#include <cstdint>
#include <string>

namespace noderecords {

// The node id that means "no node".
constexpr std::uint32_t kNoNodeId = 0xFFFFFFFFu;

// The load warning of a record of the type typeName left out for its id:
// kNoNodeId, or else an id a node read earlier holds.
std::string recordIdWarning(std::uint32_t id, const std::string& typeName);

} // namespace noderecords
