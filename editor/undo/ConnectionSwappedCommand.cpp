/*
 * Trades the places of two groups of connections. Undo and redo run the same apply step with the
 * old and new lists exchanged, and the waypoints captured from the old lists serve both
 * directions.
 */
#include "editor/undo/ConnectionSwappedCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

ConnectionSwappedCommand::ConnectionSwappedCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                                   const ConnectionSelectionList& oldA,
                                                   const ConnectionSelectionList& oldB,
                                                   const ConnectionSelectionList& newA,
                                                   const ConnectionSelectionList& newB)
    : GraphUndoCommand(QCoreApplication::translate("ConnectionSwappedCommand", "swap connections"))
    , m_model(model)
    , m_scene(scene)
    , m_oldA(oldA)
    , m_oldB(oldB)
    , m_newA(newA)
    , m_newB(newB)
    , m_waypointsA(captureWaypointsOfConnections(*model, oldA))
    , m_waypointsB(captureWaypointsOfConnections(*model, oldB))
{}

// Both groups are deleted before either is added. If A moves from port 1 to port 2 and B from 2 to
// 1, adding A while B was still there would put both on port 2.
void ConnectionSwappedCommand::apply(const ConnectionSelectionList& goneA,
                                     const ConnectionSelectionList& goneB,
                                     const ConnectionSelectionList& madeA,
                                     const ConnectionSelectionList& madeB)
{
    undorecords::deleteEach(*m_model, goneA);
    undorecords::deleteEach(*m_model, goneB);
    undorecords::selectNoted(m_scene, undorecords::addWithCollecting(*m_model, madeA));
    const ConnectionIdSet noted = undorecords::addWithCollecting(*m_model, madeB);
    // Waypoints go by position: the first entry of waypoints A belongs to the first of old A and
    // of new A alike, so the lists must keep matching order.
    m_model->restoreWaypointsOfConnections(madeA, m_waypointsA);
    m_model->restoreWaypointsOfConnections(madeB, m_waypointsB);
    undorecords::selectNoted(m_scene, noted);
}

void ConnectionSwappedCommand::undo()
{
    apply(m_newA, m_newB, m_oldA, m_oldB);
}

void ConnectionSwappedCommand::redoEdit()
{
    apply(m_oldA, m_oldB, m_newA, m_newB);
}
