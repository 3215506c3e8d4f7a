/*
 * Moves connections between their old and new ends. Undo and redo share one swap step, called with
 * the two lists in opposite order.
 */
#include "editor/undo/ConnectionsRelinkCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

// Either list can make the text plural: one old connection and two new ones give "relink
// connections".
ConnectionsRelinkCommand::ConnectionsRelinkCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                   const ConnectionSelectionList& oldConnections,
                                                   const ConnectionSelectionList& newConnections)
    : GraphUndoCommand(oldConnections.size() > 1 || newConnections.size() > 1
                           ? QCoreApplication::translate("ConnectionsRelinkCommand", "relink connections")
                           : QCoreApplication::translate("ConnectionsRelinkCommand", "relink connection"))
    , m_model(model)
    , m_scene(scene)
    , m_old(oldConnections)
    , m_new(newConnections)
    , m_waypoints(captureWaypointsOfConnections(*model, oldConnections))
{}

// The old ends are cleared before the new ones are added. The same captured waypoints are laid on
// whichever list was just added, so a route survives both directions.
void ConnectionsRelinkCommand::swap(const ConnectionSelectionList& from, const ConnectionSelectionList& to)
{
    undorecords::deleteEach(*m_model, from);
    const ConnectionIdSet noted = undorecords::addWithCollecting(*m_model, to);
    m_model->restoreWaypointsOfConnections(to, m_waypoints);
    undorecords::selectNoted(m_scene, noted);
}

void ConnectionsRelinkCommand::undo()
{
    swap(m_new, m_old);
}

void ConnectionsRelinkCommand::redoEdit()
{
    swap(m_old, m_new);
}
