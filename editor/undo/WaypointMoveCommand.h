#pragma once

#include <QPointF>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A reroute point dragged ("move reroute point").
class WaypointMoveCommand : public GraphUndoCommand
{
public:
    WaypointMoveCommand(BrindlewickGraphModel* model, QtNodes::ConnectionId connectionId, int index,
                        QPointF startPos, QPointF endPos);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::ConnectionId m_connectionId;
    int m_index;
    QPointF m_startPos;
    QPointF m_endPos;
};
