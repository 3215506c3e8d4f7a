#pragma once
// One load of a whole action file by the plug-in's readers, for the load
// benchmarks: the tables the reader hands over are taken, as the run context
// takes them.
#include <memory>
#include <utility>

#include "plugin/files/actions/BaseNodesFile.h"

struct PluginGraph
{
    plugin::NodeTable nodes;
    plugin::ConnectionTable outToIn;
};

inline bool loadPluginGraph(plugin::BaseNodesFile& file, const std::shared_ptr<plugin::ByteArray>& bytes,
                            PluginGraph& graph)
{
    return file.loadAll(
        bytes, true, {"StartNode"}, nullptr, nullptr, nullptr,
        [&](plugin::NodeTable& nodes, const plugin::SpecialNodeTable&, std::uint32_t) {
            graph.nodes = std::move(nodes);
        },
        [&](plugin::ConnectionTable& outToIn, plugin::ConnectionTable&) {
            graph.outToIn = std::move(outToIn);
        });
}
