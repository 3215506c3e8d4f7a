#include "editor/undo/WaypointMoveCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

WaypointMoveCommand::WaypointMoveCommand(BrindlewickGraphModel* model, QtNodes::ConnectionId connectionId,
                                         int index, QPointF startPos, QPointF endPos)
    : GraphUndoCommand(QCoreApplication::translate("WaypointMoveCommand", "move reroute point"))
    , m_model(model)
    , m_connectionId(connectionId)
    , m_index(index)
    , m_startPos(startPos)
    , m_endPos(endPos)
{}

void WaypointMoveCommand::undo()
{
    m_model->moveConnectionWaypoint(m_connectionId, m_index, m_startPos);
}

void WaypointMoveCommand::redoEdit()
{
    m_model->moveConnectionWaypoint(m_connectionId, m_index, m_endPos);
}
