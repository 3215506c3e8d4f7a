#pragma once
// The version of a graph object (an action's "algorithm", a custom node's
// graph), read the same way by both programs' graph readers: 100 when
// "version" is absent or not written as a decimal (an integer such as 3
// leaves 100), else 100 times the decimal, truncated (2.52 gives 252). A
// decimal outside the versions the programs read, 1.00 to 2.52, is refused
// with the same words in both, when the file is opened, imported or played:
// a graph of a later version may hold records this version would misread,
// and one below 1.00 (or negative) names no version at all. The binary forms
// refuse a newer version alike.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace graphversion {

constexpr std::uint32_t kOldest = 100;
constexpr std::uint32_t kNewest = 252;

// Empty, with version set, when graph's "version" is one the programs read;
// otherwise why not ("its graph has version 4.5, newer than this program
// reads"), version as it was. A graph that is not an object has none: 100.
std::string problem(const rapidjson::Value& graph, std::uint32_t& version);

// The first refused version of an action document's graphs: its own
// "algorithm", then each custom node's of "custom_nodes" (the words name the
// custom node); empty when every graph has a version the programs read.
std::string documentProblem(const rapidjson::Value& document);

} // namespace graphversion
