// The plug-in's ".bwf" reader: JSON actions and graph objects alone.
#include "plugin/files/actions/JsonNodesFile.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/PluginActionFileFuzz.h"

namespace pluginBwfFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    plugin::JsonNodesFile file;
    fuzzPluginActionFile(file, data, size);
}

// The whole action has a connection from node 1 to node 2, both of them declared, so it meets the
// checks in fuzzPluginActionFile. Its custom node numbers its own nodes 1 and 2 again, because ids
// are separate for each graph.
std::vector<std::string> documents()
{
    const std::string whole = R"({"version": 2.52, "info": {"name": "A"},
        "parameters": [{"type": 2, "id": "count", "int_def": 3}],
        "variables": [{"type": 3, "id": "ratio", "real_def": 0.5}],
        "algorithm": {"version": 2.52, "nodes": [{"id": 1, "name": "StartNode"}, {"id": 2, "name": "BranchNode"}],
          "connections": [{"begin_point": {"id": 1, "port": "start"}, "end_points": [{"id": 2, "port": "sequence"}]}]},
        "custom_nodes": [{"info": {"name": "C"}, "inputs": [{"type": 2, "id": "count", "int_def": 1}],
           "outputs": [{"type": 1, "id": "total"}],
           "algorithm": {"nodes": [{"id": 1, "name": "InputsNode"}, {"id": 2, "name": "OutputsNode"}]}}]})";
    const std::string graph = R"({"version": 2.52, "nodes": [{"id": 3, "name": "StartNode"}], "connections": []})";
    // The first byte sends the whole action to loadAll and the bare graph to loadAlgorithm. It is
    // built by count since adding a "\0" literal would append nothing.
    return {std::string(1, '\0') + whole, std::string(1, '\1') + graph};
}

} // namespace

BW_FUZZ_TARGET("plugin_bwf", read, documents);

} // namespace pluginBwfFuzz
