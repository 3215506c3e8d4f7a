#pragma once
// What the plug-in's two action file readers share under fuzzing: the whole
// file (first byte even) or the graph alone (odd) through one BaseNodesFile.
// Reading either gives an answer or raises std::exception; the tables a graph
// reports only name nodes the reader made.
#include <cstddef>
#include <cstdint>

namespace plugin {
class BaseNodesFile;
}

void fuzzPluginActionFile(plugin::BaseNodesFile& file, const std::uint8_t* data, std::size_t size);
