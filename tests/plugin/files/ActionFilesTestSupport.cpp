/*
 * Gives the action file tests their node types, a builder for graph bytes and helpers that load a
 * graph and keep what the callbacks received. The node types go into the plug-in's shared
 * registry, and a test command reports through a process-wide log and result table, which a test
 * must clear itself if an earlier one filled them. Loading only yields tables of nodes and
 * connections; linkAll() then joins the nodes themselves.
 */
#include "tests/plugin/files/ActionFilesTestSupport.h"

#include <map>
#include <mutex>

#include "base/catalogue/NodeDescription.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin::test {

namespace {

// Built on first use and shared by the whole process, so a result set for an id stays until
// clearCommandResults().
std::map<std::uint32_t, OSErr>& results()
{
    static std::map<std::uint32_t, OSErr> table;
    return table;
}

} // namespace

std::vector<std::string>& commandLog()
{
    static std::vector<std::string> log;
    return log;
}

void setCommandResult(std::uint32_t nodeId, OSErr result)
{
    results()[nodeId] = result;
}

void clearCommandResults()
{
    results().clear();
}

void registerTestNodeTypes()
{
    // Fixtures call this before each test while the registry outlives them, so the registration
    // must run a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        const auto registry = BrindlewickRegistry::instance();
        NodeDescription command = describeCommandNode(
            [](CatalogueNode& node, bool) {
                auto& self = dynamic_cast<BaseNodeDataModel&>(node);
                // Node 2 with a count of 5 logs "2:5"; a missing count logs -1.
                commandLog().push_back(std::to_string(self.id()) + ":" +
                                       std::to_string(node.inputOr<std::int32_t>(0, -1)));
                // Looked up at execution, so a result may be set after the node is made. find()
                // adds no entry for an id without one.
                const auto result = results().find(self.id());
                node.reportExecuted(result == results().end() ? noErr : result->second);
            },
            "Test Command", "TestCommand", true);
        command.addParameter(integerInput(0, "Count:", "count").range(-1000, 1000));
        registry->registerDescription(command, "Tests");

        NodeDescription integer = describePureNode(
            [](CatalogueNode& node, int) { node.setOutput(0, NodeValue(node.inputOr<std::int32_t>(0, 0))); },
            "Test Integer", "TestInteger");
        integer.addParameter(integerInput(0, "Value:", "value").range(-1000, 1000));
        integer.addOutput(NeutralValueType::Integer, "value", "Value");
        registry->registerDescription(integer, "Tests");

        NodeDescription text =
            describePureNode([](CatalogueNode& node, int) { node.setOutput(0, "text"); }, "Test Text", "TestText");
        text.addOutput(NeutralValueType::String, "text", "Text");
        registry->registerDescription(text, "Tests");
    });
}

GraphBlock& GraphBlock::magic(std::uint32_t version, bool positions, bool sizes)
{
    bytes.insert(bytes.end(), {'A', 'L', 'G', '0'});
    writeBinaryUInt32(bytes, version);
    writeBinaryBool(bytes, positions);
    // The sizes flag exists from version 240 on: a header of 250 takes 4 + 4 + 1 + 1 = 10 bytes,
    // one of 239 takes 9 and ignores the argument.
    if (version >= 240)
        writeBinaryBool(bytes, sizes);
    return *this;
}

GraphBlock& GraphBlock::u32(std::uint32_t value)
{
    writeBinaryUInt32(bytes, value);
    return *this;
}

GraphBlock& GraphBlock::text(const std::string& value)
{
    writeBinaryString(bytes, value);
    return *this;
}

GraphBlock& GraphBlock::flag(bool value)
{
    writeBinaryBool(bytes, value);
    return *this;
}

GraphBlock& GraphBlock::f64(double value)
{
    writeBinaryDouble(bytes, value);
    return *this;
}

GraphBlock& GraphBlock::raw(const ByteVector& value)
{
    bytes.insert(bytes.end(), value.begin(), value.end());
    return *this;
}

GraphBlock& GraphBlock::node(std::uint32_t id, const std::string& type, const ByteVector& data, bool custom)
{
    // The size covers the data alone. Placement bytes, where the header announces them, are
    // appended by the caller after the record and are not counted.
    u32(id).text(type).flag(custom).u32(static_cast<std::uint32_t>(data.size())).raw(data);
    return *this;
}

std::shared_ptr<ByteArray> GraphBlock::block() const
{
    return std::make_shared<ByteArray>(bytes.data(), bytes.size());
}

ByteVector commandData(std::int32_t count)
{
    // The test command has a checked value (0), then its one input block.
    ByteVector data;
    writeBinaryBool(data, true);
    writeBinaryInt32(data, 0);
    writeBinaryUInt16(data, 1);
    writeBinaryString(data, "count");
    // The 9 equals the bytes of the three values after it: 1 for the bool and 4 for each int32.
    writeBinaryUInt32(data, 9);
    writeBinaryBool(data, false);
    writeBinaryInt32(data, 1);
    writeBinaryInt32(data, count);
    return data;
}

namespace {

NodesCallback keepNodes(LoadedGraph& graph)
{
    // Copies the tables and leaves the reader's own in place. The graph is held by reference, so
    // it must outlive the load; the call count lets a test see whether the callback ran.
    return [&graph](NodeTable& nodes, const SpecialNodeTable& special, std::uint32_t highestId) {
        graph.nodes = nodes;
        graph.special = special;
        graph.highestId = highestId;
        ++graph.nodeCalls;
    };
}

ConnectionsCallback keepConnections(LoadedGraph& graph)
{
    return [&graph](const ConnectionTable& outToIn, const ConnectionTable& inToOut) {
        graph.outToIn = outToIn;
        graph.inToOut = inToOut;
        ++graph.connectionCalls;
    };
}

} // namespace

LoadedGraph loadGraph(BaseNodesFile& file, const std::shared_ptr<ByteArray>& bytes,
                      const std::set<std::string>& special)
{
    LoadedGraph graph;
    CustomNodeTable customNodes;
    // The callbacks fill the graph during this call. An exception from the reader passes straight
    // to the test, and the partly filled graph is lost.
    graph.result = file.loadAlgorithm(bytes, customNodes, special, keepNodes(graph), keepConnections(graph));
    return graph;
}

LoadedGraph loadWholeFile(BaseNodesFile& file, const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm)
{
    LoadedGraph graph;
    graph.result = file.loadAll(bytes, withAlgorithm, {"StartNode"}, nullptr, nullptr, nullptr, keepNodes(graph),
                                keepConnections(graph));
    return graph;
}

void linkAll(const NodeTable& nodes, const ConnectionTable& outToIn)
{
    for (const auto& [from, targets] : outToIn) {
        // at() throws std::out_of_range for an id the node table lacks, so both tables must come
        // from the same load.
        const NodeModelPtr source = nodes.at(from.nodeId);
        for (const PortPoint& to : targets) {
            const NodeModelPtr target = nodes.at(to.nodeId);
            // Each end is told its partner's port first for a source and its own port last, so the
            // two indexes swap places between these calls.
            target->connectInput(source, from.portIndex, to.portIndex);
            source->connectOutput(target, to.portIndex, from.portIndex);
        }
    }
}

} // namespace plugin::test
