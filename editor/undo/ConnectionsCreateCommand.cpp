/*
 * Deletes the connections a drag made on undo; on redo adds them again and selects those that
 * addWithCollecting returns. No waypoints are kept for them.
 */
#include "editor/undo/ConnectionsCreateCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

// Two or more connections give the plural text; one, or an empty list, gives the singular.
ConnectionsCreateCommand::ConnectionsCreateCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                   const ConnectionSelectionList& newConnections)
    : GraphUndoCommand(newConnections.size() > 1
                           ? QCoreApplication::translate("ConnectionsCreateCommand", "create connections")
                           : QCoreApplication::translate("ConnectionsCreateCommand", "create connection"))
    , m_model(model)
    , m_scene(scene)
    , m_connections(newConnections)
{}

void ConnectionsCreateCommand::undo()
{
    undorecords::deleteEach(*m_model, m_connections);
}

void ConnectionsCreateCommand::redoEdit()
{
    undorecords::selectNoted(m_scene, undorecords::addWithCollecting(*m_model, m_connections));
}
