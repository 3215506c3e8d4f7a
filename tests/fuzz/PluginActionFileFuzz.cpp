/*
 * Runs one input through the reader it is given and checks the reported graph in two callbacks
 * that share a local node table. The node callback checks the ids and keeps a copy; the connection
 * callback looks up both ends of each link in that copy. A reader must therefore report a graph's
 * nodes before its connections, or the lookups fail on an empty or older table.
 */
#include "tests/fuzz/PluginActionFileFuzz.h"

#include <exception>
#include <memory>

#include "plugin/files/actions/BaseNodesFile.h"
#include "tests/fuzz/FuzzTarget.h"

void fuzzPluginActionFile(plugin::BaseNodesFile& file, const std::uint8_t* data, std::size_t size)
{
    // Within the function only: a unity build shares the file scope.
    using namespace plugin;
    if (size == 0)
        return;
    const auto bytes = std::make_shared<ByteArray>(data + 1, size - 1);
    NodeTable nodes;
    const NodesCallback onNodes = [&nodes](NodeTable& made, const SpecialNodeTable&, std::uint32_t highestId) {
        for (const auto& [id, node] : made)
            fuzzCheck(id <= highestId && node != nullptr, "a node above the highest id, or no node");
        // Replaces the whole table, so connections are checked against the latest nodes reported.
        nodes = made;
    };
    const ConnectionsCallback onConnections = [&nodes](const ConnectionTable& outToIn, const ConnectionTable&) {
        for (const auto& [from, targets] : outToIn) {
            fuzzCheck(nodes.count(from.nodeId) == 1, "a connection from a node that was not made");
            for (const PortPoint& to : targets)
                fuzzCheck(nodes.count(to.nodeId) == 1, "a connection to a node that was not made");
        }
    };
    try {
        if (data[0] % 2 == 0) {
            file.loadAll(bytes, true, {"StartNode"}, nullptr, nullptr, nullptr, onNodes, onConnections);
        } else {
            CustomNodeTable customNodes;
            file.loadAlgorithm(bytes, customNodes, {"StartNode"}, onNodes, onConnections);
        }
    } catch (const std::exception&) {
    }
}
