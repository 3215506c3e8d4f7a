/*
 * Keeps a node's connections together while its state is saved and restored or its ports are
 * renumbered. Saving turns m_connectivity entries into groups keyed by port name, and restoring
 * looks those names up again, so a connection may land on another index than before. Removing or
 * inserting ports shifts indexes through movePortConnections instead. These paths share one table
 * that holds a connection twice, once under each of its ports, and both entries must agree.
 */
#include "editor/graph/BrindlewickGraphModel.h"

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NodeForms.h"

#include <QtCore/QMap>

#include <algorithm>
#include <set>

using namespace QtNodes;

// The saved connections of one node, by port name. A block is
//   int32 input group count, the input groups by ascending name,
//   int32 output group count, the output groups by ascending name;
// a group is the port name, the port's data type id, int32 record count and
// the records; a record is the int32 peer id, the peer's port name, int32
// waypoint count and the QPointF waypoints. Names are written with
// nodeforms::writeShortName: Latin-1 where it can hold them, otherwise the
// full text, so that no name is changed on the way.

namespace {

// Waypoint and record counts beyond this are taken as a damaged stream.
constexpr qint32 kMostStreamEntries = 1 << 20;

struct SavedRecord
{
    qint32 peer = 0;
    QString peerPort;
    QList<QPointF> waypoints;
};

struct SavedGroup
{
    QString typeId;
    QList<SavedRecord> records;
};

using SavedGroups = QMap<QString, SavedGroup>;

// QMap iterates in ascending key order, which gives the groups the fixed order of the format.
void writeGroups(QDataStream& out, const SavedGroups& groups)
{
    out << static_cast<qint32>(groups.size());
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        nodeforms::writeShortName(out, it.key());
        nodeforms::writeShortName(out, it->typeId);
        out << static_cast<qint32>(it->records.size());
        for (const SavedRecord& r : it->records) {
            out << r.peer;
            nodeforms::writeShortName(out, r.peerPort);
            out << static_cast<qint32>(r.waypoints.size());
            for (const QPointF& p : r.waypoints)
                out << p;
        }
    }
}

bool readCount(QDataStream& in, qint32& count)
{
    in >> count;
    // A failed extraction sets the stream status, so a short stream is refused here as well as a
    // negative or oversized count. Zero is valid and means an empty list.
    return in.status() == QDataStream::Ok && count >= 0 && count <= kMostStreamEntries;
}

bool readRecord(QDataStream& in, SavedRecord& r)
{
    qint32 points = 0;
    in >> r.peer;
    if (!nodeforms::readShortName(in, r.peerPort) || !readCount(in, points))
        return false;
    r.waypoints.clear();
    for (qint32 i = 0; i < points; ++i) {
        QPointF p;
        in >> p;
        r.waypoints.append(p);
    }
    return in.status() == QDataStream::Ok;
}

// The removed indexes below count, once each, ascending.
std::vector<PortIndex> validIndexes(const QList<PortIndex>& indexes, unsigned count)
{
    // The set sorts and drops repeats: with a count of 4, the list 3, 1, 3, 9 becomes 1, 3. Both
    // callers run std::binary_search over the result, which needs that order.
    std::set<PortIndex> unique;
    for (PortIndex i : indexes)
        if (i < count)
            unique.insert(i);
    return {unique.begin(), unique.end()};
}

} // namespace

void BrindlewickGraphModel::saveNodeConnections(NodeId nodeId, QDataStream& out) const
{
    const BaseNodeDataModel* model = peekModel(nodeId);
    if (!model) {
        // An unknown node still writes two empty blocks, since restoreNodeConnections reads one
        // group count for each side.
        out << qint32(0) << qint32(0);
        return;
    }
    for (PortType side : {PortType::In, PortType::Out}) {
        SavedGroups groups;
        const unsigned count = side == PortType::In ? inPortCount(nodeId) : outPortCount(nodeId);
        for (PortIndex i = 0; i < count; ++i) {
            auto it = m_connectivity.find(PortKey{nodeId, side, i});
            if (it == m_connectivity.end())
                continue;
            const QString& name = side == PortType::In ? model->inPortName(static_cast<int>(i))
                                                       : model->outPortName(static_cast<int>(i));
            // Ports of one side that share a name fall into one group, which keeps the data type
            // id of the lowest connected one. On restoring, all its records go to the single port
            // that the name lookup finds.
            auto group = groups.find(name);
            if (group == groups.end())
                group = groups.insert(name, SavedGroup{model->dataType(side, i).id, {}});
            for (const NodePort& peer : it->second) {
                const BaseNodeDataModel* peerModel = peekModel(peer.first);
                const int q = static_cast<int>(peer.second);
                const QString peerPort = !peerModel             ? QString()
                                         : side == PortType::In ? peerModel->outPortName(q)
                                                                : peerModel->inPortName(q);
                const ConnectionId c = side == PortType::In
                                           ? ConnectionId{peer.first, peer.second, nodeId, i}
                                           : ConnectionId{nodeId, i, peer.first, peer.second};
                group->records.append(
                    SavedRecord{static_cast<qint32>(peer.first), peerPort, connectionWaypoints(c)});
            }
        }
        writeGroups(out, groups);
    }
}

// Brings back what can still be matched and passes over the rest: the port must exist under its
// saved name with the saved type id, and so must the peer's. A damaged stream ends the work where
// it breaks, and connections made up to then stay.
void BrindlewickGraphModel::restoreNodeConnections(NodeId nodeId, QDataStream& in)
{
    const NodeModelPtr model = nodeModel(nodeId);
    ConnectionIdSet made;
    for (PortType side : {PortType::In, PortType::Out}) {
        qint32 groupCount = 0;
        if (!readCount(in, groupCount))
            return;
        for (qint32 g = 0; g < groupCount; ++g) {
            QString name;
            QString typeId;
            qint32 recordCount = 0;
            if (!nodeforms::readShortName(in, name) || !nodeforms::readShortName(in, typeId) ||
                !readCount(in, recordCount))
                return;
            // A port of -1 marks a group without a matching port. Its records are still read and
            // dropped one by one, because the next group begins only after them.
            int port = -1;
            if (model) {
                port = side == PortType::In ? model->inPortIndex(name) : model->outPortIndex(name);
                if (port >= 0 && model->dataType(side, static_cast<PortIndex>(port)).id != typeId)
                    port = -1;
            }
            for (qint32 r = 0; r < recordCount; ++r) {
                SavedRecord record;
                if (!readRecord(in, record))
                    return;
                if (port < 0)
                    continue;
                const NodeId peer = static_cast<NodeId>(record.peer);
                // A node's connection to itself is not restored, as the node counts as an absent
                // peer here.
                const NodeModelPtr peerModel = peer == nodeId ? nullptr : nodeModel(peer);
                if (!peerModel)
                    continue;
                const PortType peerSide = oppositePort(side);
                const int peerPort = peerSide == PortType::Out ? peerModel->outPortIndex(record.peerPort)
                                                               : peerModel->inPortIndex(record.peerPort);
                if (peerPort < 0 ||
                    peerModel->dataType(peerSide, static_cast<PortIndex>(peerPort)).id != typeId)
                    continue;
                const PortIndex p = static_cast<PortIndex>(port);
                const PortIndex q = static_cast<PortIndex>(peerPort);
                const ConnectionId c = side == PortType::In ? ConnectionId{peer, q, nodeId, p}
                                                            : ConnectionId{nodeId, p, peer, q};
                // A connection made already (here or before) is not made twice.
                if (made.count(c) || connectionExists(c))
                    continue;
                enterConnection(c);
                emit connectionCreated(c);
                if (!record.waypoints.isEmpty())
                    setConnectionWaypoints(c, record.waypoints);
                made.insert(c);
                tellConnected(c);
            }
        }
    }
}

// Shifts everything connected at one port index to another on the same side, at both ends of each
// connection. An unconnected port is left alone. Peers already at the target stay and are merged
// with the new ones, so callers must pick an order in which the target has been emptied.
void BrindlewickGraphModel::movePortConnections(NodeId nodeId, PortType side, PortIndex from, PortIndex to)
{
    auto it = m_connectivity.find(PortKey{nodeId, side, from});
    if (it == m_connectivity.end())
        return;
    // The peers are taken out and the entry erased before the loop, since the loop indexes the
    // same table and could insert into it.
    const NodePortSet peers = std::move(it->second);
    m_connectivity.erase(it);
    QList<std::pair<ConnectionId, ConnectionId>> updates;
    for (const NodePort& peer : peers) {
        NodePortSet& peerSet = m_connectivity[PortKey{peer.first, oppositePort(side), peer.second}];
        peerSet.erase(NodePort{nodeId, from});
        peerSet.insert(NodePort{nodeId, to});
        if (side == PortType::In)
            updates.append({ConnectionId{peer.first, peer.second, nodeId, from},
                            ConnectionId{peer.first, peer.second, nodeId, to}});
        else
            updates.append({ConnectionId{nodeId, from, peer.first, peer.second},
                            ConnectionId{nodeId, to, peer.first, peer.second}});
    }
    m_connectivity[PortKey{nodeId, side, to}].insert(peers.begin(), peers.end());
    // The tables are whole again before anyone hears of the move.
    for (const auto& [oldId, newId] : updates)
        emit connectionUpdated(oldId, newId);
}

// Call it after the ports are gone: the counts it asks for are the new ones, and the old count
// comes from adding the removed indexes back. With three inputs left and 1 and 3 removed, the old
// count is 5; index 0 stays, 2 goes to 1 and 4 goes to 2. Connections still held at a removed
// index are not deleted here.
void BrindlewickGraphModel::remapPortConnections(NodeId nodeId, const QList<PortIndex>& removedIn,
                                                 const QList<PortIndex>& removedOut)
{
    if (!nodeExists(nodeId))
        return;
    for (PortType side : {PortType::In, PortType::Out}) {
        const QList<PortIndex>& listed = side == PortType::In ? removedIn : removedOut;
        if (listed.isEmpty())
            continue;
        const unsigned now = side == PortType::In ? inPortCount(nodeId) : outPortCount(nodeId);
        std::set<PortIndex> unique(listed.begin(), listed.end());
        const unsigned oldCount = now + static_cast<unsigned>(unique.size());
        const std::vector<PortIndex> removed = validIndexes(listed, oldCount);
        // Walking upwards, each target was emptied before it is filled.
        std::size_t removedAtOrBelow = 0;
        for (PortIndex i = 0; i < oldCount; ++i) {
            // Counts the removed indexes at or below i, which is how far port i has to move down.
            // It only grows, since i and removed both ascend.
            while (removedAtOrBelow < removed.size() && removed[removedAtOrBelow] <= i)
                ++removedAtOrBelow;
            const bool wasRemoved = std::binary_search(removed.begin(), removed.end(), i);
            if (wasRemoved || removedAtOrBelow == 0)
                continue;
            movePortConnections(nodeId, side, i, i - static_cast<PortIndex>(removedAtOrBelow));
        }
    }
}

// Undoes the renumbering of remapPortConnections once the ports are back, then adds the given
// connections. With five inputs now and 1 and 3 inserted, target is 0, 2, 4: index 2 goes to 4,
// then 1 goes to 2, and 0 stays. The given connections use the new numbering, so the shift has to
// come first.
void BrindlewickGraphModel::reinsertPortConnections(NodeId nodeId, const ConnectionIdSet& connections,
                                                    const QList<PortIndex>& insertedIn,
                                                    const QList<PortIndex>& insertedOut)
{
    if (nodeExists(nodeId)) {
        for (PortType side : {PortType::In, PortType::Out}) {
            const QList<PortIndex>& listed = side == PortType::In ? insertedIn : insertedOut;
            if (listed.isEmpty())
                continue;
            const unsigned newCount = side == PortType::In ? inPortCount(nodeId) : outPortCount(nodeId);
            const std::vector<PortIndex> inserted = validIndexes(listed, newCount);
            // Current index j goes to the (j+1)-th index not inserted.
            std::vector<PortIndex> target;
            for (PortIndex k = 0; k < newCount; ++k)
                if (!std::binary_search(inserted.begin(), inserted.end(), k))
                    target.push_back(k);
            // Walking downwards, each target was emptied before it is filled.
            for (std::size_t j = target.size(); j-- > 0;) {
                // target ascends and target[j] is never below j, so once the two are equal the
                // lower ones are equal too and nothing is left to move.
                if (target[j] == j)
                    break;
                movePortConnections(nodeId, side, static_cast<PortIndex>(j), target[j]);
            }
        }
    }

    // Connections that do not fit are passed over silently: an end without a model, one that
    // exists already, a port index out of range or differing data types. The loop runs even when
    // nodeId itself does not exist.
    for (const ConnectionId& c : connections) {
        const BaseNodeDataModel* out = peekModel(c.outNodeId);
        const BaseNodeDataModel* in = peekModel(c.inNodeId);
        if (!out || !in || connectionExists(c))
            continue;
        if (c.outPortIndex >= outPortCount(c.outNodeId) || c.inPortIndex >= inPortCount(c.inNodeId))
            continue;
        if (out->dataType(PortType::Out, c.outPortIndex).id != in->dataType(PortType::In, c.inPortIndex).id)
            continue;
        addConnection(c);
    }
}
