#pragma once

#include <QPointF>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A reroute point put on a connection ("add reroute point").
class WaypointAddCommand : public GraphUndoCommand
{
public:
    WaypointAddCommand(BrindlewickGraphModel* model, QtNodes::ConnectionId connectionId, int index,
                       QPointF scenePos);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::ConnectionId m_connectionId;
    int m_index;
    QPointF m_scenePos;
};
