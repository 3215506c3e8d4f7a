#include "editor/undo/WaypointAddCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

WaypointAddCommand::WaypointAddCommand(BrindlewickGraphModel* model, QtNodes::ConnectionId connectionId,
                                       int index, QPointF scenePos)
    : GraphUndoCommand(QCoreApplication::translate("WaypointAddCommand", "add reroute point"))
    , m_model(model)
    , m_connectionId(connectionId)
    , m_index(index)
    , m_scenePos(scenePos)
{}

void WaypointAddCommand::undo()
{
    m_model->removeConnectionWaypoint(m_connectionId, m_index);
}

void WaypointAddCommand::redoEdit()
{
    m_model->insertConnectionWaypoint(m_connectionId, m_index, m_scenePos);
}
