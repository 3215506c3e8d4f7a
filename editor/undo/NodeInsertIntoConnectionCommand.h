#pragma once

#include <QList>
#include <QPointF>

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// A node dropped onto a connection and put between its ends ("insert node
// into connection"); the nodes moved to make room go back on undo.
class NodeInsertIntoConnectionCommand : public GraphUndoCommand
{
public:
    NodeInsertIntoConnectionCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                                    const QtNodes::ConnectionWithSelection& oldConnection,
                                    const QtNodes::ConnectionSelectionList& newConnections,
                                    const QList<QtNodes::NodeId>& movedNodes,
                                    const QList<QPointF>& startPositions, const QList<QPointF>& endPositions);

    void undo() override;

protected:
    void redoEdit() override;

private:
    void moveNodes(const QList<QPointF>& positions);

    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionWithSelection m_old;
    QtNodes::ConnectionSelectionList m_new;
    QList<QtNodes::NodeId> m_movedNodes;
    QList<QPointF> m_startPositions;
    QList<QPointF> m_endPositions;
    Waypoints m_waypoints;
};
