/*
 * Cuts serialized graphs at all lengths short of the full one and requires the loaders to refuse
 * the piece. The inputs are a whole binary file from sampleFile, a bare graph block and a JSON
 * text. Each test also loads its input uncut and expects success, so a refusal in the loop comes
 * from the cut and not from a bad sample. Node types are registered before the first load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

using namespace plugin;
using namespace plugin::test;

namespace {

// A whole ".bwb" with a parameter, a variable, a custom-node definition and
// a graph with nodes, a connection, a waypoint and a comment.
ByteVector sampleFile()
{
    ByteVector bytes = {'B', 'W', 'B'};
    writeBinaryUInt32(bytes, 252);
    for (const char* text : {"Sample", "d", "c", "a", "ac", "t"})
        writeBinaryString(bytes, text);
    writeBinaryUInt16(bytes, 1);
    // The parameter is built in its own buffer because its byte length has to be written ahead of
    // it; the variable and the graph below follow the same pattern.
    ByteVector parameter;
    writeBinaryInt32(parameter, 2);
    writeBinaryInt32(parameter, 0);
    writeBinaryString(parameter, "count");
    writeBinaryString(parameter, "");
    writeBinaryString(parameter, "");
    writeBinaryBool(parameter, false);
    writeBinaryInt32(parameter, 3);
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(parameter.size()));
    bytes.insert(bytes.end(), parameter.begin(), parameter.end());
    writeBinaryUInt16(bytes, 1);
    ByteVector variable;
    VariableData().writeBinary(variable);
    writeBinaryUInt32(bytes, static_cast<std::uint32_t>(variable.size()));
    bytes.insert(bytes.end(), variable.begin(), variable.end());
    writeBinaryUInt32(bytes, 1);
    CustomNodeInfo definition;
    definition.name = "Inner";
    definition.writeBinary(bytes);
    GraphBlock graph;
    graph.magic(252, false, false).u32(0).u32(2);
    graph.node(1, "StartNode", {}).node(2, "TestCommand", commandData(4));
    // One connection: a count of 1, then source id 1 with port "start", another 1, and target id 2
    // with port "sequence". The next line names the same two ends again and gives them one
    // waypoint at (1, 2).
    graph.u32(1).u32(1).text("start").u32(1).u32(2).text("sequence");
    graph.u32(1).u32(1).text("start").u32(2).text("sequence").u32(1).f64(1).f64(2);
    graph.u32(1).f64(0).f64(0).f64(5).f64(5).u32(0xFF000000u).text("t").text("h");
    // The graph's length is an int64, unlike the uint32 lengths of the records above. The graph is
    // the last thing in the file, so even a cut of one byte leaves it shorter than this length
    // says.
    writeBinaryInt64(bytes, static_cast<std::int64_t>(graph.bytes.size()));
    bytes.insert(bytes.end(), graph.bytes.begin(), graph.bytes.end());
    return bytes;
}

} // namespace

TEST(ActionFileTruncationTest, EveryCutOfABinaryFileFailsCleanly)
{
    registerTestNodeTypes();
    const ByteVector full = sampleFile();
    {
        BinaryNodesFile file;
        const LoadedGraph loaded = loadWholeFile(file, std::make_shared<ByteArray>(full.data(), full.size()));
        ASSERT_TRUE(loaded.result);
        ASSERT_EQ(loaded.nodes.size(), 2u);
        EXPECT_EQ(file.comments.size(), 1u);
    }
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        BinaryNodesFile file;
        const auto bytes = std::make_shared<ByteArray>(full.data(), cut);
        bool loaded = true;
        // A loader may refuse by returning false or by throwing std::runtime_error, and both
        // count. An exception of another kind is not caught here and fails the test.
        try {
            loaded = loadWholeFile(file, bytes).result;
        } catch (const std::runtime_error&) {
            loaded = false;
        }
        EXPECT_FALSE(loaded) << "cut " << cut;
    }
}

TEST(ActionFileTruncationTest, EveryCutOfAGraphBlockFailsCleanly)
{
    registerTestNodeTypes();
    GraphBlock graph;
    graph.magic(252, true, true).u32(0).u32(2);
    // With both flags true each node is followed by 24 more bytes, which the block in sampleFile
    // does not have, so the cuts here also fall inside those bytes.
    graph.node(1, "StartNode", {}).raw(ByteVector(24, 0)).node(2, "TestCommand", commandData(4)).raw(ByteVector(24, 0));
    graph.u32(1).u32(1).text("start").u32(1).u32(2).text("sequence");
    graph.u32(1).u32(1).text("start").u32(2).text("sequence").u32(1).f64(1).f64(2);
    graph.u32(1).f64(0).f64(0).f64(5).f64(5).u32(0xFF000000u).text("t").text("h");
    for (std::size_t cut = 0; cut < graph.bytes.size(); ++cut) {
        BinaryNodesFile file;
        bool loaded = true;
        try {
            loaded = loadGraph(file, std::make_shared<ByteArray>(graph.bytes.data(), cut)).result;
        } catch (const std::runtime_error&) {
            loaded = false;
        }
        EXPECT_FALSE(loaded) << "cut " << cut;
    }
    BinaryNodesFile file;
    EXPECT_TRUE(loadGraph(file, graph.block()).result);
}

TEST(ActionFileTruncationTest, EveryCutOfAJsonFileFailsCleanly)
{
    registerTestNodeTypes();
    const std::string full = R"({"info": {"name": "A"}, "parameters": [{"type": 2, "id": "n", "int_def": 1}],
        "algorithm": {"version": 2.52, "nodes": [{"id": 1, "name": "StartNode", "parameters": {}}],
                      "connections": []}})";
    // There is no try block here: a cut JSON text must be refused through the result, not by an
    // exception. The text ends with the brace that closes the root object, so no shorter piece is
    // complete JSON, and cut 0 is empty input.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        JsonNodesFile file;
        const auto bytes = std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(full.data()), cut);
        EXPECT_FALSE(loadWholeFile(file, bytes).result) << "cut " << cut;
    }
    JsonNodesFile file;
    EXPECT_TRUE(loadWholeFile(file, std::make_shared<ByteArray>(reinterpret_cast<const std::uint8_t*>(full.data()),
                                                              full.size()))
                    .result);
}
