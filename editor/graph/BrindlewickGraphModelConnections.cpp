/*
 * Keeps the graph's connections in m_connectivity, keyed by node, port side and port index, with a
 * connection stored twice: the output port's set holds the input end, and the input port's set
 * holds the output end. Adding and deleting both change the two halves first, then emit the
 * signal, then tell the node models, so a receiver of the signal finds the table already up to
 * date. Bulk loading fills the same table and tells the models, but emits nothing per connection.
 * The cycle tests walk this table, either ahead of time into m_linkedNodes or afresh for one
 * candidate connection.
 */
#include "editor/graph/BrindlewickGraphModel.h"

#include "files/actions/GraphTables.h"
#include "model/nodes/BaseNodeDataModel.h"

#include <deque>

using namespace QtNodes;

namespace {

// Types are the same when their ids are equal; the rest of NodeDataType plays no part.
bool typesMatch(const QVariant& a, const QVariant& b)
{
    return a.value<NodeDataType>().id == b.value<NodeDataType>().id;
}

} // namespace

// The stored peer is the far end, so it fills the output half of the id when walking input ports
// and the input half when walking output ports. If input 0 of node 5 is fed by output 1 of node 2,
// the first walk yields {2, 1, 5, 0}. An unknown node gives an empty set.
ConnectionIdSet BrindlewickGraphModel::allConnectionIds(NodeId nodeId) const
{
    ConnectionIdSet ids;
    if (!nodeExists(nodeId))
        return ids;
    forEachPeer(nodeId, PortType::In, [&ids, nodeId](PortIndex i, const NodePort& peer) {
        ids.insert(ConnectionId{peer.first, peer.second, nodeId, i});
    });
    forEachPeer(nodeId, PortType::Out, [&ids, nodeId](PortIndex i, const NodePort& peer) {
        ids.insert(ConnectionId{nodeId, i, peer.first, peer.second});
    });
    return ids;
}

// Returns a copy, so a caller can go on iterating it while connections are added or deleted.
// Looking up with find keeps a query from creating an empty entry for an unconnected port.
NodePortSet BrindlewickGraphModel::connections(NodeId nodeId, PortType portType, PortIndex index) const
{
    auto it = m_connectivity.find(PortKey{nodeId, portType, index});
    return it == m_connectivity.end() ? NodePortSet() : it->second;
}

// As nothing is copied here, visit must not add or delete connections while it is being called.
void BrindlewickGraphModel::visitOutConnections(NodeId nodeId, const OutConnectionVisit& visit) const
{
    // The peers are read in place: the sets connections() copies hold them in
    // the same order.
    forEachPeer(nodeId, PortType::Out, visit);
}

bool BrindlewickGraphModel::portConnected(NodeId nodeId, PortType portType, PortIndex index) const
{
    auto it = m_connectivity.find(PortKey{nodeId, portType, index});
    return it != m_connectivity.end() && !it->second.empty();
}

bool BrindlewickGraphModel::connectionExists(ConnectionId c) const
{
    // The exact pair is compared: another connection at the same output does
    // not make this one exist.
    auto it = m_connectivity.find(PortKey{c.outNodeId, PortType::Out, c.outPortIndex});
    // Looking at the output half is enough, because enterConnection writes both halves and
    // deleteConnectionEx erases both.
    return it != m_connectivity.end() && it->second.count(NodePort{c.inNodeId, c.inPortIndex}) != 0;
}

// Writes both halves and nothing else: no signal, no word to the models. Output 1 of node 2 to
// input 0 of node 5 puts (5, 0) in the set of 2's output and (2, 1) in the set of 5's input.
// Entering the same connection again changes nothing, as the peers are sets.
void BrindlewickGraphModel::enterConnection(const ConnectionId& c)
{
    m_connectivity[PortKey{c.outNodeId, PortType::Out, c.outPortIndex}].insert(
        NodePort{c.inNodeId, c.inPortIndex});
    m_connectivity[PortKey{c.inNodeId, PortType::In, c.inPortIndex}].insert(
        NodePort{c.outNodeId, c.outPortIndex});
}

void BrindlewickGraphModel::tellConnected(const ConnectionId& c)
{
    // The models are told only when both ends have one, since each is handed the other as an
    // argument.
    const NodeModelPtr in = nodeModel(c.inNodeId);
    const NodeModelPtr out = nodeModel(c.outNodeId);
    if (in && out)
        tellConnected(in, c.inPortIndex, out, c.outPortIndex);
}

void BrindlewickGraphModel::tellConnected(const NodeModelPtr& in, PortIndex inPort, const NodeModelPtr& out,
                                          PortIndex outPort)
{
    // The input side hears of the connection before the output side; storeConnections comes
    // through here too, so loading and editing keep the same order.
    in->inputConnected(static_cast<int>(inPort), out, static_cast<int>(outPort));
    out->outputConnected(static_cast<int>(outPort), in, static_cast<int>(inPort));
}

// Makes no test of types, cycles or duplicates, so the caller must have settled them, for instance
// with connectionPossible. Repeating a stored connection would leave the table alone but emit and
// tell again.
void BrindlewickGraphModel::addConnection(ConnectionId c)
{
    enterConnection(c);
    emit connectionCreated(c);
    tellConnected(c);
}

// The entries hold pointers to node entries stored elsewhere, so a result is good only while that
// storage keeps them in place. Null means the id was not among the loaded nodes.
const BrindlewickGraphModel::NodeModelPtr* BrindlewickGraphModel::LoadedNodes::find(NodeId id) const
{
    const std::size_t place = placeOfId(m_entries, id);
    return place == kNoIdPlace ? nullptr : m_entries[place].second;
}

// Looks among the nodes of the running load first and falls back to m_nodes. The fallback is
// needed during a load too: a node made by ensurePortNode is stored in the model but not added to
// loaded.
const BrindlewickGraphModel::NodeModelPtr* BrindlewickGraphModel::storedEntry(NodeId id,
                                                                            const LoadedNodes* loaded) const
{
    if (loaded)
        if (const NodeModelPtr* entry = loaded->find(id))
            return entry;
    const auto found = m_nodes.find(id);
    return found == m_nodes.end() ? nullptr : &found->second;
}

// Emits no connectionCreated; the loaders in this class announce the finished graph with a single
// modelFullyUpdated instead.
void BrindlewickGraphModel::storeConnections(const ConnectionsMap& outConnections, const LoadedNodes* loaded)
{
    // The tables are filled, and the models told, in the order enterConnection
    // and tellConnected would fill and tell them for each connection in turn.
    NodeId outId = InvalidNodeId;
    const NodeModelPtr* out = nullptr;
    for (auto it = outConnections.cbegin(); it != outConnections.cend(); ++it) {
        const PortIndex outPort = it.key().second;
        // The output node is looked up again only when the id changes, so neighbouring entries for
        // several ports of one node share a single lookup.
        if (it.key().first != outId) {
            outId = it.key().first;
            out = storedEntry(outId, loaded);
        }
        QtNodes::NodePortSet* outPeers = nullptr;
        for (const PortRef& in : *it) {
            // The set is fetched on the first peer, so an output listed without any ends leaves no
            // empty entry behind. The pointer is kept while the input halves below add entries to
            // the same table, so the table must be a container whose elements stay put on
            // insertion.
            if (!outPeers)
                outPeers = &m_connectivity[PortKey{outId, PortType::Out, outPort}];
            outPeers->insert(NodePort{in.first, in.second});
            m_connectivity[PortKey{in.first, PortType::In, in.second}].insert(NodePort{outId, outPort});
            const NodeModelPtr* sink = storedEntry(in.first, loaded);
            // A connection whose end has no model still stands in the table; only the telling is
            // left out.
            if (out && sink)
                tellConnected(*sink, in.second, *out, outPort);
        }
    }
}

// Erases one half only, so a full delete needs a call for each side. The result says whether the
// port had an entry in the table.
bool BrindlewickGraphModel::eraseConnectionEnd(ConnectionId c, PortType side)
{
    PortKey key{InvalidNodeId, side, InvalidPortIndex};
    NodePort peer{InvalidNodeId, InvalidPortIndex};
    if (side == PortType::Out) {
        key = {c.outNodeId, PortType::Out, c.outPortIndex};
        peer = {c.inNodeId, c.inPortIndex};
    } else if (side == PortType::In) {
        key = {c.inNodeId, PortType::In, c.inPortIndex};
        peer = {c.outNodeId, c.outPortIndex};
    }
    auto it = m_connectivity.find(key);
    if (it == m_connectivity.end())
        return false;
    it->second.erase(peer);
    // Dropping the emptied set keeps entries only for ports that are connected, which the walks
    // over the whole table, such as those for saving, benefit from.
    if (it->second.empty())
        m_connectivity.erase(it);
    return true;
}

// With notifyModels false the table changes and connectionDeleted is still emitted, but the two
// node models hear nothing.
bool BrindlewickGraphModel::deleteConnectionEx(ConnectionId c, bool notifyModels)
{
    // Only a stored pair is deleted: a connection whose ports hold other
    // peers, but not each other, is not reported as gone.
    if (!connectionExists(c))
        return false;
    // Both halves go before the signal, so a receiver that asks portConnected or connectionExists
    // gets the new state.
    eraseConnectionEnd(c, PortType::Out);
    eraseConnectionEnd(c, PortType::In);
    // The canvas base moves the waypoints into its stash on this signal.
    emit connectionDeleted(c);
    if (!notifyModels)
        return true;
    const NodeModelPtr in = nodeModel(c.inNodeId);
    const NodeModelPtr out = nodeModel(c.outNodeId);
    if (in && out) {
        in->inputDisconnected(static_cast<int>(c.inPortIndex), out);
        out->outputDisconnected(static_cast<int>(c.outPortIndex), in);
    }
    return true;
}

bool BrindlewickGraphModel::deleteConnection(ConnectionId c)
{
    return deleteConnectionEx(c, true);
}

// Ids that are no longer stored are passed over, and the node models are not told of the ones that
// go.
void BrindlewickGraphModel::deleteConnections(const ConnectionIdSet& connections)
{
    for (const ConnectionId& c : connections)
        deleteConnectionEx(c, false);
}

void BrindlewickGraphModel::restoreWaypointsOfConnections(const ConnectionSelectionList& connections,
                                                          const QList<QList<QPointF>>& waypoints)
{
    // Lists are paired by position and the shorter one sets the limit: 5 connections with 3
    // waypoint lists restore the first 3. An empty list leaves the connection's present waypoints
    // as they are.
    const qsizetype n = std::min(connections.size(), waypoints.size());
    for (qsizetype i = 0; i < n; ++i)
        if (!waypoints.at(i).isEmpty())
            setConnectionWaypoints(connections.at(i).first, waypoints.at(i));
}

// --- cycle test -------------------------------------------------------------------------

void BrindlewickGraphModel::collectLinkedNodes(const QList<NodeId>& startNodes, bool alongOutPorts)
{
    // Prepares m_linkedNodes for connectionPossible with fullSearch off, so many candidate ports
    // can be tested with set lookups instead of a walk for each. The set describes the graph at
    // the time of this call and must be collected again after connections change.
    const PortType along = alongOutPorts ? PortType::Out : PortType::In;
    m_linkedNodes.clear();
    for (NodeId start : startNodes) {
        // A start node met on an earlier walk has had everything beyond it walked as well.
        if (m_linkedNodes.count(start))
            continue;
        std::deque<NodeId> queue{start};
        while (!queue.empty()) {
            const NodeId node = queue.front();
            queue.pop_front();
            m_linkedNodes.insert(node);
            if (!nodeExists(node))
                continue;
            const unsigned count = along == PortType::In ? inPortCount(node) : outPortCount(node);
            for (PortIndex i = 0; i < count; ++i) {
                auto it = m_connectivity.find(PortKey{node, along, i});
                if (it == m_connectivity.end())
                    continue;
                // Nodes are marked when taken from the queue, not when put in, so a node reached
                // by two paths can be queued twice. With 1→2, 1→3, 2→4 and 3→4, node 4 is queued
                // from both 2 and 3; the set still holds it once.
                for (const NodePort& peer : it->second)
                    if (!m_linkedNodes.count(peer.first))
                        queue.push_back(peer.first);
            }
        }
    }
    // The start nodes are not linked to themselves, and one start reached from another is taken
    // out too. That is why connectionPossible compares the two ends separately.
    for (NodeId start : startNodes)
        m_linkedNodes.erase(start);
}

// Breadth-first walk along one port side. Marking nodes as they are queued means a node is queued
// at most once, so the walk ends even if the graph holds a cycle. A start equal to the target
// counts as reached, which is how the full search rejects a node connected to itself.
bool BrindlewickGraphModel::reaches(NodeId start, NodeId target, PortType along) const
{
    NodeIdSet visited{start};
    std::deque<NodeId> queue{start};
    while (!queue.empty()) {
        const NodeId node = queue.front();
        queue.pop_front();
        if (node == target)
            return true;
        const unsigned count = along == PortType::In ? inPortCount(node) : outPortCount(node);
        for (PortIndex i = 0; i < count; ++i) {
            auto it = m_connectivity.find(PortKey{node, along, i});
            if (it == m_connectivity.end())
                continue;
            for (const NodePort& peer : it->second)
                if (visited.insert(peer.first).second)
                    queue.push_back(peer.first);
        }
    }
    return false;
}

// Tests in order for a cycle, for matching types, and for the policy of the port on the given
// side. It changes no connection: what would have to give way is only listed in replaced.
bool BrindlewickGraphModel::connectionPossible(ConnectionId c, PortType side, bool listAll,
                                               QList<ConnectionId>* replaced, bool fullSearch) const
{
    // Take 1→2→3 and a candidate from an output of 3 to an input of 1. With side In the walk goes
    // downstream from 1, meets 3 and refuses. Without fullSearch the answer rests on
    // m_linkedNodes, so collectLinkedNodes must have run for the present drag or selection.
    if (fullSearch) {
        // Attaching an input end: would the input node lead back to the
        // output node downstream? Otherwise look upstream of the output node.
        const bool cycle = side == PortType::In ? reaches(c.inNodeId, c.outNodeId, PortType::Out)
                                                : reaches(c.outNodeId, c.inNodeId, PortType::In);
        if (cycle)
            return false;
    } else if (c.inNodeId == c.outNodeId || m_linkedNodes.count(c.inNodeId) ||
               m_linkedNodes.count(c.outNodeId)) {
        return false;
    }

    if (!typesMatch(portData(c.inNodeId, PortType::In, c.inPortIndex, PortRole::DataType),
                    portData(c.outNodeId, PortType::Out, c.outPortIndex, PortRole::DataType)))
        return false;

    NodeId node = InvalidNodeId;
    PortIndex port = InvalidPortIndex;
    if (side == PortType::Out) {
        node = c.outNodeId;
        port = c.outPortIndex;
    } else if (side == PortType::In) {
        node = c.inNodeId;
        port = c.inPortIndex;
    }
    const QVariant policyValue = portData(node, side, port, PortRole::ConnectionPolicyRole);
    // A port that states no policy is treated as taking one connection.
    const ConnectionPolicy policy =
        policyValue.isValid() ? policyValue.value<ConnectionPolicy>() : ConnectionPolicy::One;
    // This return leaves replaced untouched, neither filled nor cleared, so a caller reusing a
    // list must clear it first. listAll asks for the list even at a port that takes many
    // connections.
    if (policy == ConnectionPolicy::Many && !listAll)
        return true;

    if (replaced) {
        replaced->clear();
        auto it = m_connectivity.find(PortKey{node, side, port});
        if (it != m_connectivity.end()) {
            for (const NodePort& peer : it->second) {
                // The ids are rebuilt with the output end first whichever side was asked. For
                // input 0 of node 7, fed by output 2 of node 4, the list gets {4, 2, 7, 0}.
                if (side == PortType::Out)
                    replaced->append(ConnectionId{node, port, peer.first, peer.second});
                else
                    replaced->append(ConnectionId{peer.first, peer.second, node, port});
            }
        }
    }
    return true;
}
