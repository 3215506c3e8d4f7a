#include "editor/undo/DeleteSelectedObjectsCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/UndoRecords.h"

using namespace QtNodes;

namespace {

// Counts beyond this are taken as a damaged record.
constexpr qint32 kMostEntries = 1 << 24;

} // namespace

DeleteSelectedObjectsCommand::DeleteSelectedObjectsCommand(BrindlewickGraphModel* model,
                                                           BasicGraphicsScene* scene,
                                                           const ConnectionIdSet& connections,
                                                           const NodeIdSet& nodes)
    : GraphUndoCommand(
          QCoreApplication::translate("DeleteSelectedObjectsCommand", "delete connections and nodes"))
    , m_model(model)
    , m_scene(scene)
{
    if (scene)
        scene->selectedNodesAndConnections(m_selectedNodes, m_selectedConnections);
    QList<NodeId> recorded;
    ConnectionIdSet recordedConnections = connections;
    for (NodeId id : nodes) {
        if (!model->nodeExists(id) || !model->nodeUserModifiable(id))
            continue;
        recorded.append(id);
        for (const ConnectionId& c : model->allConnectionIds(id))
            recordedConnections.insert(c);
    }
    QDataStream out(&m_record, QIODevice::WriteOnly);
    out << static_cast<qint32>(recordedConnections.size());
    for (const ConnectionId& c : recordedConnections) {
        undorecords::writeConnection(out, c);
        undorecords::writeWaypoints(out, captureConnectionWaypoints(*model, c));
    }
    out << static_cast<qint32>(recorded.size());
    for (NodeId id : recorded)
        out << static_cast<qint32>(id);
    for (NodeId id : recorded)
        undorecords::writeNodeRecord(out, *model, id);
}

void DeleteSelectedObjectsCommand::undo()
{
    QDataStream in(m_record);
    qint32 count = 0;
    in >> count;
    QList<std::pair<ConnectionId, Waypoints>> connections;
    for (qint32 i = 0; i < count && i < kMostEntries && in.status() == QDataStream::Ok; ++i) {
        ConnectionId c;
        Waypoints points;
        if (undorecords::readConnection(in, c) && undorecords::readWaypoints(in, points))
            connections.append({c, points});
    }
    in >> count;
    QList<NodeId> ids;
    for (qint32 i = 0; i < count && i < kMostEntries && in.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        in >> id;
        ids.append(static_cast<NodeId>(id));
    }
    for (NodeId id : ids) {
        undorecords::recreateNode(in, *m_model, id);
        if (in.status() != QDataStream::Ok)
            break;
    }
    for (const auto& [c, points] : connections)
        undorecords::readdConnection(*m_model, c, points);
    if (m_scene)
        m_scene->setSelection(m_selectedNodes, m_selectedConnections);
}

void DeleteSelectedObjectsCommand::redoEdit()
{
    QDataStream in(m_record);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && i < kMostEntries && in.status() == QDataStream::Ok; ++i) {
        ConnectionId c;
        Waypoints points;
        if (undorecords::readConnection(in, c) && undorecords::readWaypoints(in, points))
            m_model->deleteConnection(c);
    }
    in >> count;
    for (qint32 i = 0; i < count && i < kMostEntries && in.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        in >> id;
        m_model->deleteNode(static_cast<NodeId>(id));
    }
}
