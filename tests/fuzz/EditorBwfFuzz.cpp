// The editor's ".bwf" reader: JSON documents with parameters, variables,
// custom-node definitions (their graphs converted into graph blocks) and the
// graph, and graph objects alone.
#include "files/actions/JsonNodesFile.h"
#include "tests/fuzz/EditorActionFileFuzz.h"
#include "tests/fuzz/FuzzTarget.h"

namespace editorBwfFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    JsonNodesFile file;
    // For this reader an even selector also demands that loadWithoutNodes and load agree both
    // ways; a selector of 2 mod 4 adds the rename in place.
    fuzzEditorActionFile(file, data, size);
}

std::vector<std::string> documents()
{
    // The outer graph's only connection runs from node 3 back to node 3. In the custom node, the
    // connection starts at port "count", which is the id of its declared input.
    const std::string whole = R"({"version": 2.52, "info": {"name": "A", "tags": ["a"]},
        "parameters": [{"type": 2, "id": "count", "int_def": 3}],
        "variables": [{"type": 3, "id": "ratio", "real_def": 0.5}],
        "algorithm": {"version": 2.52, "nodes": [
            {"id": 1, "name": "StartNode", "position": {"x": 0, "y": 0}},
            {"id": 3, "name": "TestValue", "value": 7, "position": {"x": 200, "y": 10}, "size": {"w": 90, "h": 40}}],
          "connections": [{"begin_point": {"id": 3, "port": "out"}, "end_points": [{"id": 3, "port": "in"}]}],
          "comments": [{"x": 1, "y": 2, "w": 30, "h": 40, "title": "t", "body": "b"}]},
        "custom_nodes": [{"info": {"name": "C"}, "inputs": [{"type": 2, "id": "count", "int_def": 1}],
           "outputs": [{"type": 1, "id": "total"}],
           "algorithm": {"nodes": [{"id": 1, "name": "InputsNode"}, {"id": 2, "name": "TestValue"}],
                         "connections": [{"begin_point": {"id": 1, "port": "count"},
                                          "end_points": [{"id": 2, "port": "in"}]}]}}]})";
    // A graph with no StartNode, a gap between its ids and no positions, for loadAlgorithm.
    const std::string graph = R"({"version": 2.52, "nodes": [{"id": 3, "name": "TestValue"},
        {"id": 9, "name": "Unknown"}], "connections": []})";
    // The selector is built by count because a "\0" literal would convert to an empty string and
    // add no byte. The last seed gives this JSON reader a fixture of the binary format.
    return {std::string(1, '\0') + whole, std::string(1, '\1') + graph,
            editorFileSeed(QStringLiteral("actions/minimal_action.bwb.hex"), '\0')};
}

} // namespace

BW_FUZZ_TARGET("editor_bwf", read, documents);

} // namespace editorBwfFuzz
