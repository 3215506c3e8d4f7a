/*
 * Replaces one connection by others that run through an inserted node, and shifts nodes to make
 * room. Each direction deletes its outgoing connections before it adds the incoming ones, so the
 * two sets do not stand side by side.
 */
#include "editor/undo/NodeInsertIntoConnectionCommand.h"

#include <QCoreApplication>

using namespace QtNodes;

// The old connection's waypoints are captured from the model here, so the command must be made
// while they can still be read.
NodeInsertIntoConnectionCommand::NodeInsertIntoConnectionCommand(
    BrindlewickGraphModel* model, BasicGraphicsScene* scene, const ConnectionWithSelection& oldConnection,
    const ConnectionSelectionList& newConnections, const QList<NodeId>& movedNodes,
    const QList<QPointF>& startPositions, const QList<QPointF>& endPositions)
    : GraphUndoCommand(
          QCoreApplication::translate("NodeInsertIntoConnectionCommand", "insert node into connection"))
    , m_model(model)
    , m_scene(scene)
    , m_old(oldConnection)
    , m_new(newConnections)
    , m_movedNodes(movedNodes)
    , m_startPositions(startPositions)
    , m_endPositions(endPositions)
    , m_waypoints(captureConnectionWaypoints(*model, oldConnection.first))
{}

void NodeInsertIntoConnectionCommand::moveNodes(const QList<QPointF>& positions)
{
    // Ids and positions pair by index up to the shorter list: three nodes with two positions move
    // only the first two.
    const qsizetype n = std::min(m_movedNodes.size(), positions.size());
    for (qsizetype i = 0; i < n; ++i)
        m_model->setNodeData(m_movedNodes.at(i), NodeRole::Position, positions.at(i));
}

void NodeInsertIntoConnectionCommand::undo()
{
    undorecords::deleteEach(*m_model, m_new);
    m_model->addConnection(m_old.first);
    // Waypoints and selection belong to an existing connection, so they follow its return.
    if (!m_waypoints.isEmpty())
        m_model->setConnectionWaypoints(m_old.first, m_waypoints);
    if (m_old.second)
        undorecords::selectNoted(m_scene, {m_old.first});
    moveNodes(m_startPositions);
}

void NodeInsertIntoConnectionCommand::redoEdit()
{
    moveNodes(m_endPositions);
    m_model->deleteConnection(m_old.first);
    undorecords::selectNoted(m_scene, undorecords::addWithCollecting(*m_model, m_new));
}
