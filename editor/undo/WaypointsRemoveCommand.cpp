#include "editor/undo/WaypointsRemoveCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

WaypointsRemoveCommand::WaypointsRemoveCommand(BrindlewickGraphModel* model,
                                               const QList<QtNodes::ConnectionWaypointRemoval>& removed)
    : GraphUndoCommand(removed.size() > 1
                           ? QCoreApplication::translate("WaypointsRemoveCommand", "delete reroute points")
                           : QCoreApplication::translate("WaypointsRemoveCommand", "delete reroute point"))
    , m_model(model)
    , m_removed(removed)
{}

void WaypointsRemoveCommand::undo()
{
    for (auto it = m_removed.crbegin(); it != m_removed.crend(); ++it)
        m_model->insertConnectionWaypoint(it->connectionId, it->index, it->position);
}

void WaypointsRemoveCommand::redoEdit()
{
    for (const auto& removal : m_removed)
        m_model->removeConnectionWaypoint(removal.connectionId, removal.index);
}
