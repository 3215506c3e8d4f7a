#pragma once
// What the action file tests share: test node types registered once in the
// plug-in's registry, and a writer of graph blocks laid out by hand.
#include <memory>
#include <string>
#include <vector>

#include "plugin/files/actions/BaseNodesFile.h"
#include "plugin/files/bytes/ByteWriter.h"

namespace plugin::test {

// Registers "TestCommand" (a command with an Integer input "count" that
// appends "<id>:<count>" to commandLog() and reports commandResult()),
// "TestInteger" (a pure node with an Integer output "value", its input "value"
// passed through) and "TestText" (a pure node with a String output "text").
void registerTestNodeTypes();
std::vector<std::string>& commandLog();
// The result TestCommand reports for a node id (0 unless set).
void setCommandResult(std::uint32_t nodeId, OSErr result);
void clearCommandResults();

// Appends the pieces of a graph block in their binary layout.
struct GraphBlock
{
    ByteVector bytes;
    GraphBlock& magic(std::uint32_t version, bool positions, bool sizes);
    GraphBlock& u32(std::uint32_t value);
    GraphBlock& text(const std::string& value);
    GraphBlock& flag(bool value);
    GraphBlock& f64(double value);
    GraphBlock& raw(const ByteVector& value);
    // A node record: id, type, custom flag, uint32 size, data.
    GraphBlock& node(std::uint32_t id, const std::string& type, const ByteVector& data, bool custom = false);
    std::shared_ptr<ByteArray> block() const;
};

// The sequence-node data of a TestCommand with its "count".
ByteVector commandData(std::int32_t count);

// The whole load of a graph: the tables its callbacks received.
struct LoadedGraph
{
    bool result = false;
    NodeTable nodes;
    SpecialNodeTable special;
    std::uint32_t highestId = 0;
    ConnectionTable outToIn;
    ConnectionTable inToOut;
    int nodeCalls = 0;
    int connectionCalls = 0;
};
LoadedGraph loadGraph(BaseNodesFile& file, const std::shared_ptr<ByteArray>& bytes,
                      const std::set<std::string>& special = {"StartNode"});
LoadedGraph loadWholeFile(BaseNodesFile& file, const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm = true);

// Links every connection of the tables from both ends.
void linkAll(const NodeTable& nodes, const ConnectionTable& outToIn);

} // namespace plugin::test
