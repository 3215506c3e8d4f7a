/*
 * Swaps a group of nodes for its replacement by replaying two byte records, one for each side.
 * Undo and redo take the same path: delete the nodes of one record, make those of the other again,
 * then add its connections, which need both end nodes in place. The records differ in layout: the
 * removed one has its connections after the node records, the created one before them, so each
 * needs its own reading order.
 */
#include "editor/undo/NodesAndConnsCreateCommand.h"

#include <QCoreApplication>
#include <QDataStream>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/UndoRecords.h"

using namespace QtNodes;

namespace {

// Counts beyond this are taken as a damaged record.
constexpr quint32 kMostCreatedEntries = 1U << 24;

// Appends to ids without clearing it, so callers pass an empty list. On false the list may be
// partly filled: a count of 3 followed by two ids appends a 0 for the failed third read and then
// returns false.
bool readIds(QDataStream& in, QList<NodeId>& ids)
{
    quint32 count = 0;
    in >> count;
    // The count is checked before the loop so that a damaged one cannot drive up to four billion
    // appends; exactly 1 << 24 still passes.
    if (in.status() != QDataStream::Ok || count > kMostCreatedEntries)
        return false;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint32 id = 0;
        in >> id;
        ids.append(id);
    }
    return in.status() == QDataStream::Ok;
}

// Nodes that cannot be made again are passed over by their record's size;
// the others and every connection between existing nodes still come back.
void recreateAll(QDataStream& in, BrindlewickGraphModel& model, const QList<NodeId>& ids)
{
    for (NodeId id : ids) {
        undorecords::recreateNode(in, model, id);
        // After a failed read the start of the next record is unknown, so the remaining ids are
        // given up.
        if (in.status() != QDataStream::Ok)
            return;
    }
}

} // namespace

NodesAndConnsCreateCommand::NodesAndConnsCreateCommand(BrindlewickGraphModel* model,
                                                       const QByteArray& removedState,
                                                       const QList<NodeId>& createdNodes,
                                                       const QList<ConnectionId>& createdConnections)
    : GraphUndoCommand(
          QCoreApplication::translate("NodesAndConnsCreateCommand", "replace with a custom node"))
    , m_model(model)
    , m_removedState(removedState)
{
    // The created nodes must be in the model already, as their records are taken from it. Two
    // nodes and one connection are written as 2, id, id, 1, connection, record, record.
    QDataStream out(&m_createdState, QIODevice::WriteOnly);
    out << static_cast<quint32>(createdNodes.size());
    for (NodeId id : createdNodes)
        out << static_cast<quint32>(id);
    out << static_cast<quint32>(createdConnections.size());
    for (const ConnectionId& c : createdConnections)
        undorecords::writeConnection(out, c);
    for (NodeId id : createdNodes)
        undorecords::writeNodeRecord(out, *model, id);
}

QByteArray NodesAndConnsCreateCommand::writeRemovedState(BrindlewickGraphModel& model,
                                                         const QList<NodeId>& nodes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<quint32>(nodes.size());
    for (NodeId id : nodes)
        out << static_cast<quint32>(id);
    // Collected in a set because a connection between two of the nodes turns up at both ends: if 4
    // and 5 are joined, it is met twice but written once.
    ConnectionIdSet connections;
    for (NodeId id : nodes) {
        undorecords::writeNodeRecord(out, model, id);
        for (const ConnectionId& c : model.allConnectionIds(id))
            connections.insert(c);
    }
    out << static_cast<quint32>(connections.size());
    for (const ConnectionId& c : connections) {
        undorecords::writeConnection(out, c);
        undorecords::writeWaypoints(out, model.connectionWaypoints(c));
    }
    return bytes;
}

void NodesAndConnsCreateCommand::undo()
{
    QDataStream created(m_createdState);
    QList<NodeId> createdIds;
    if (readIds(created, createdIds)) {
        for (NodeId id : createdIds)
            m_model->deleteNode(id);
        // Connections in this record may also run between nodes that stay, so they are deleted by
        // id and not left to the node deletion alone.
        quint32 count = 0;
        created >> count;
        for (quint32 i = 0; i < count && created.status() == QDataStream::Ok; ++i) {
            ConnectionId c;
            if (undorecords::readConnection(created, c))
                m_model->deleteConnection(c);
        }
    }

    QDataStream removed(m_removedState);
    QList<NodeId> removedIds;
    if (!readIds(removed, removedIds))
        return;
    // All nodes come back before the first connection is added, and reading their records brings
    // the stream to the connection count.
    recreateAll(removed, *m_model, removedIds);
    quint32 count = 0;
    removed >> count;
    for (quint32 i = 0; i < count && removed.status() == QDataStream::Ok; ++i) {
        ConnectionId c;
        Waypoints points;
        // Waypoints are read even when the list is empty, to keep the stream in step for the next
        // connection.
        if (undorecords::readConnection(removed, c) && undorecords::readWaypoints(removed, points))
            undorecords::readdConnection(*m_model, c, points);
    }
}

void NodesAndConnsCreateCommand::redoEdit()
{
    QDataStream removed(m_removedState);
    QList<NodeId> removedIds;
    if (readIds(removed, removedIds))
        for (NodeId id : removedIds)
            m_model->deleteNode(id);

    QDataStream created(m_createdState);
    QList<NodeId> createdIds;
    if (!readIds(created, createdIds))
        return;
    quint32 count = 0;
    created >> count;
    // The connections come before the node records in the stream, so they are held here until the
    // nodes exist.
    QList<ConnectionId> connections;
    for (quint32 i = 0; i < count && created.status() == QDataStream::Ok; ++i) {
        ConnectionId c;
        if (undorecords::readConnection(created, c))
            connections.append(c);
    }
    recreateAll(created, *m_model, createdIds);
    // The created record stores no waypoints, hence the empty list.
    for (const ConnectionId& c : connections)
        undorecords::readdConnection(*m_model, c, {});
}
