#include "editor/undo/DeleteNodeCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/UndoRecords.h"

using namespace QtNodes;

DeleteNodeCommand::DeleteNodeCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene, NodeId nodeId)
    : GraphUndoCommand(QCoreApplication::translate("DeleteNodeCommand", "delete node"))
    , m_model(model)
    , m_scene(scene)
    , m_nodeId(nodeId)
{
    const ConnectionIdSet connections = model->allConnectionIds(nodeId);
    if (scene) {
        NodeIdSet nodes;
        ConnectionIdSet selected;
        scene->selectedNodesAndConnections(nodes, selected);
        for (const ConnectionId& c : connections)
            if (selected.count(c))
                m_selectedConnections.insert(c);
    }
    QDataStream out(&m_record, QIODevice::WriteOnly);
    out << static_cast<qint32>(connections.size());
    for (const ConnectionId& c : connections) {
        undorecords::writeConnection(out, c);
        undorecords::writeWaypoints(out, captureConnectionWaypoints(*model, c));
    }
    undorecords::writeNodeRecord(out, *model, nodeId);
}

void DeleteNodeCommand::undo()
{
    QDataStream in(m_record);
    qint32 count = 0;
    in >> count;
    QList<std::pair<ConnectionId, Waypoints>> connections;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ConnectionId c;
        Waypoints points;
        if (undorecords::readConnection(in, c) && undorecords::readWaypoints(in, points))
            connections.append({c, points});
    }
    undorecords::recreateNode(in, *m_model, m_nodeId);
    for (const auto& [c, points] : connections)
        undorecords::readdConnection(*m_model, c, points);
    if (m_scene)
        m_scene->selectItems({}, m_selectedConnections);
}

void DeleteNodeCommand::redoEdit()
{
    m_model->deleteNode(m_nodeId);
}
