// The editor's graph model over a ".bwb" graph block ("ALG0", any version) as
// an action's graph: what the loader makes of any block, and of that graph
// saved and opened again.
//
// What must hold: no node under the id that means no node, exactly one Start
// node, no connection from a node to itself or closing a cycle (the editor's
// connecting refuses them), the saved graph opens again to as many nodes and
// connections, and every node is freed with its graph (a node that feeds
// itself holds itself through its input).
//
// Input: a selector byte (kept for later forms; every value reads the block
// as an action's graph), then the graph block.
#include <map>
#include <memory>
#include <vector>

#include "editor/graph/BrindlewickGraphModel.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"
#include "tests/fuzz/EditorActionFileFuzz.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzTarget.h"

namespace editorBwbGraphFuzz {

namespace {

using QtNodes::NodeId;

// Whether a connection of the tables closes a cycle, a node to itself
// included: a walk along the outputs that meets a node still on its path.
bool hasCycle(const ConnectionsMap& connections)
{
    std::map<NodeId, std::vector<NodeId>> next;
    for (auto it = connections.cbegin(); it != connections.cend(); ++it)
        for (const PortRef& in : *it)
            next[it.key().first].push_back(in.first);
    enum Mark { Fresh, OnPath, Done };
    std::map<NodeId, Mark> marks;
    for (const auto& [start, targets] : next) {
        if (marks[start] != Fresh)
            continue;
        std::vector<std::pair<NodeId, std::size_t>> path{{start, 0}};
        marks[start] = OnPath;
        while (!path.empty()) {
            auto& [node, at] = path.back();
            const std::vector<NodeId>& outs = next[node];
            if (at == outs.size()) {
                marks[node] = Done;
                path.pop_back();
                continue;
            }
            const NodeId to = outs[at++];
            if (marks[to] == OnPath)
                return true;
            if (marks[to] == Fresh) {
                marks[to] = OnPath;
                path.emplace_back(to, 0);
            }
        }
    }
    return false;
}

struct Counts
{
    std::size_t nodes = 0;
    std::size_t connections = 0;
};

// Checks what holds for every loaded action graph; the counts of the graph.
Counts checkGraph(const BrindlewickGraphModel& model, std::vector<std::weak_ptr<BaseNodeDataModel>>& made)
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    model.exportGraphTables(nodes, positions, sizes, connections);
    int starts = 0;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        fuzzCheck(it.key() != QtNodes::InvalidNodeId, "a node under the id that means no node");
        starts += (*it)->name() == kStartNodeName ? 1 : 0;
        made.push_back(*it);
    }
    fuzzCheck(starts == 1, "an action graph without exactly one Start node");
    fuzzCheck(!hasCycle(connections), "a connection from a node to itself or closing a cycle");
    Counts counts;
    counts.nodes = std::size_t(nodes.size());
    for (const PortRefSet& ends : connections)
        counts.connections += std::size_t(ends.size());
    return counts;
}

void read(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    // The Start node and the node bodies are widgets.
    ensureFuzzApplication();
    filefixtures::ensureTestNodeTypes();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    std::vector<std::weak_ptr<BaseNodeDataModel>> made;
    {
        BrindlewickGraphModel model(BrindlewickRegistry::instance());
        if (!model.loadFromBinary(bytes, {}, BinaryNodesFileNew::kCurrentVersion))
            return;
        const Counts first = checkGraph(model, made);
        QByteArray saved;
        fuzzCheck(model.saveToBinary(saved), "a loaded graph does not save");
        BrindlewickGraphModel reopened(BrindlewickRegistry::instance());
        fuzzCheck(reopened.loadFromBinary(saved, {}, BinaryNodesFileNew::kCurrentVersion),
                  "a saved graph does not open again");
        const Counts second = checkGraph(reopened, made);
        fuzzCheck(second.nodes == first.nodes, "a saved graph opens with other nodes");
        fuzzCheck(second.connections == first.connections, "a saved graph opens with other connections");
    }
    for (const std::weak_ptr<BaseNodeDataModel>& node : made)
        fuzzCheck(node.expired(), "a node outlived its graph");
}

std::vector<std::string> fixtures()
{
    std::vector<std::string> seeds;
    for (const char* name : {"actions/library_v219.alg0.hex", "actions/sizes_v240.alg0.hex",
                             "actions/two_values.alg0.hex", "actions/unmarked_v100.alg0.hex",
                             "actions/waypoints_v251.alg0.hex"})
        seeds.push_back(editorFileSeed(QString::fromLatin1(name), '\0'));
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("editor_bwb_graph", read, fixtures);

} // namespace editorBwbGraphFuzz
