/*
 * Writes one of two stored position lists to the moved nodes, and the matching waypoints to the
 * connections that moved along. Undo and redo share one routine and differ only in the list and
 * flag they pass.
 */
#include "editor/undo/NodeMoveCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

using namespace QtNodes;

NodeMoveCommand::NodeMoveCommand(BrindlewickGraphModel* model, const QList<NodeId>& nodeIds,
                                 const QList<QPointF>& prevPositions, const QList<QPointF>& newPositions,
                                 const QList<AbstractGraphModel::ConnectionWaypointsMove>& waypointMoves)
    : GraphUndoCommand(QCoreApplication::translate("NodeMoveCommand", "move node"))
    , m_model(model)
    , m_nodeIds(nodeIds)
    , m_prevPositions(prevPositions)
    , m_newPositions(newPositions)
    , m_waypointMoves(waypointMoves)
{}

// The flag picks the waypoints and does not look at the list, so both arguments must mean the same
// side of the move.
void NodeMoveCommand::apply(const QList<QPointF>& positions, bool after)
{
    // Extra entries on either side are ignored: ids 4, 7, 9 with two positions leave 9 where it
    // is.
    const qsizetype n = std::min(m_nodeIds.size(), positions.size());
    for (qsizetype i = 0; i < n; ++i)
        m_model->setNodeData(m_nodeIds.at(i), NodeRole::Position, positions.at(i));
    // An empty list erases the connection's waypoints.
    for (const auto& move : m_waypointMoves)
        m_model->setConnectionWaypoints(move.connectionId, after ? move.newWaypoints : move.oldWaypoints);
}

void NodeMoveCommand::undo()
{
    apply(m_prevPositions, false);
}

void NodeMoveCommand::redoEdit()
{
    apply(m_newPositions, true);
}
