#pragma once
// The ids a node record of a read graph may not take, for both programs'
// graph readers: the id that means "no node", an id a node read earlier
// holds, and a number outside the ids (below 0 or past the largest), which
// a cut to 32 bits would turn into another node's id. Such a record is left
// out with a load warning, the same text in both programs, so that one file
// reads alike in the editor and the plug-in (a node kept under "no node"
// would make the next id wrap round to 0).
#include <cstdint>
#include <optional>
#include <string>

namespace noderecords {

// The node id that means "no node".
constexpr std::uint32_t kNoNodeId = 0xFFFFFFFFu;
// The largest id a node can have.
constexpr std::uint32_t kLargestNodeId = kNoNodeId - 1;

// Every load warning of a node record left out begins so; the warnings of
// connections left out do not.
inline constexpr char kLeftOutNodeWarning[] = "Left out a node ";

// The load warning of a record of the type typeName left out for its id:
// kNoNodeId, or else an id a node read earlier holds.
std::string recordIdWarning(std::uint32_t id, const std::string& typeName);

// A record's "id" number as the JSON parse holds it: the whole number when
// it holds one within 64 bits (exact), else the double (number).
struct WrittenId
{
    std::optional<std::int64_t> exact;
    double number = 0;

    // A whole number below 0 or past kNoNodeId: it names no node.
    bool outside() const;
    // The number as the file wrote it: "9007199254740993", "-3", "1e+300".
    std::string text() const;
};

// The load warning of a record of the type typeName left out for an id
// outside the ids: "its id 9007199254740993 is past the largest id,
// 4294967294", "its id -3 is below the smallest id, 0".
std::string outsideIdWarning(const WrittenId& id, const std::string& typeName);

} // namespace noderecords
