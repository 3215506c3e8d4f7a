/*
 * Puts a single connection back with its waypoints and, if it was selected, its selection; redo
 * deletes it again.
 */
#include "editor/undo/ConnectionDeleteCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

ConnectionDeleteCommand::ConnectionDeleteCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                 const ConnectionWithSelection& connection)
    : GraphUndoCommand(QCoreApplication::translate("ConnectionDeleteCommand", "delete connection"))
    , m_model(model)
    , m_scene(scene)
    , m_connection(connection)
    , m_waypoints(captureConnectionWaypoints(*model, connection.first))
{}

void ConnectionDeleteCommand::undo()
{
    m_model->addConnection(m_connection.first);
    // Waypoints are set by connection id, so the connection has to be added first. With none
    // captured, the call is left out.
    if (!m_waypoints.isEmpty())
        m_model->setConnectionWaypoints(m_connection.first, m_waypoints);
    if (m_connection.second)
        undorecords::selectNoted(m_scene, {m_connection.first});
}

void ConnectionDeleteCommand::redoEdit()
{
    m_model->deleteConnection(m_connection.first);
}
