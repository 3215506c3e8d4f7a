/*
 * Declares an undoable move that keeps node ids with their positions before and after, plus the
 * waypoint changes that belong to the same drag.
 */
#pragma once

#include <QList>
#include <QPointF>

#include "canvas/AbstractGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// Nodes dragged to new places, with the waypoints of the connections that
// moved along ("move node").
class NodeMoveCommand : public GraphUndoCommand
{
public:
    NodeMoveCommand(BrindlewickGraphModel* model, const QList<QtNodes::NodeId>& nodeIds,
                    const QList<QPointF>& prevPositions, const QList<QPointF>& newPositions,
                    const QList<QtNodes::AbstractGraphModel::ConnectionWaypointsMove>& waypointMoves);

    void undo() override;

protected:
    void redoEdit() override;

private:
    void apply(const QList<QPointF>& positions, bool after);

    // Not owned; it must outlive the command.
    BrindlewickGraphModel* m_model;
    // Entry i here belongs to entry i of both position lists.
    QList<QtNodes::NodeId> m_nodeIds;
    QList<QPointF> m_prevPositions;
    QList<QPointF> m_newPositions;
    // Each entry carries old and new waypoints, so one list serves both directions.
    QList<QtNodes::AbstractGraphModel::ConnectionWaypointsMove> m_waypointMoves;
};
