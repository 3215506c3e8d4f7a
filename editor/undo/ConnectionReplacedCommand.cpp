/*
 * Exchanges the connections a drop made for the displaced and dragged ones, and back. Both
 * directions delete before they add, so that old and new connections never compete for the same
 * port, and waypoints follow once the connections exist.
 */
#include "editor/undo/ConnectionReplacedCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

ConnectionReplacedCommand::ConnectionReplacedCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                     const ConnectionSelectionList& oldA,
                                                     const ConnectionSelectionList& oldB,
                                                     const ConnectionSelectionList& newConnections)
    : GraphUndoCommand(QCoreApplication::translate("ConnectionReplacedCommand", "replace connection"))
    , m_model(model)
    , m_scene(scene)
    , m_oldA(oldA)
    , m_oldB(oldB)
    , m_new(newConnections)
    , m_waypointsA(captureWaypointsOfConnections(*model, oldA))
    , m_waypointsB(captureWaypointsOfConnections(*model, oldB))
{}

void ConnectionReplacedCommand::undo()
{
    undorecords::deleteEach(*m_model, m_new);
    undorecords::selectNoted(m_scene, undorecords::addWithCollecting(*m_model, m_oldA));
    ConnectionIdSet noted;
    for (const auto& [c, selected] : m_oldB) {
        // A drag from a free port leaves an incomplete entry here, which names no real connection
        // and so cannot be added.
        if (undorecords::isComplete(c))
            m_model->addConnection(c);
        if (selected)
            noted.insert(c);
    }
    // Each list goes with the waypoints captured from it, matched by position, so neither list may
    // be reordered or filtered after construction.
    m_model->restoreWaypointsOfConnections(m_oldA, m_waypointsA);
    m_model->restoreWaypointsOfConnections(m_oldB, m_waypointsB);
    undorecords::selectNoted(m_scene, noted);
}

void ConnectionReplacedCommand::redoEdit()
{
    // The displaced connections go first, which frees the port for the new ones.
    undorecords::deleteEach(*m_model, m_oldA);
    for (const auto& entry : m_oldB)
        if (undorecords::isComplete(entry.first))
            m_model->deleteConnection(entry.first);
    const ConnectionIdSet noted = undorecords::addWithCollecting(*m_model, m_new);
    // The dragged connections keep their waypoints on their new ends.
    m_model->restoreWaypointsOfConnections(m_new, m_waypointsB);
    undorecords::selectNoted(m_scene, noted);
}
