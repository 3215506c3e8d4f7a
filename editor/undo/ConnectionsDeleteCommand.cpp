/*
 * Brings back a group of connections in three steps: add them, give them their waypoints, then
 * select the noted ones. Redo just deletes the group, so the waypoints captured at construction
 * stay valid for each later undo.
 */
#include "editor/undo/ConnectionsDeleteCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

ConnectionsDeleteCommand::ConnectionsDeleteCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                   const ConnectionSelectionList& connections)
    : GraphUndoCommand(QCoreApplication::translate("ConnectionsDeleteCommand", "delete connections"))
    , m_model(model)
    , m_scene(scene)
    , m_connections(connections)
    , m_waypoints(captureWaypointsOfConnections(*model, connections))
{}

void ConnectionsDeleteCommand::undo()
{
    const ConnectionIdSet noted = undorecords::addWithCollecting(*m_model, m_connections);
    m_model->restoreWaypointsOfConnections(m_connections, m_waypoints);
    undorecords::selectNoted(m_scene, noted);
}

void ConnectionsDeleteCommand::redoEdit()
{
    undorecords::deleteEach(*m_model, m_connections);
}
