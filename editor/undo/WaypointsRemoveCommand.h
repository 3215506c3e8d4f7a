#pragma once

#include <QList>

#include "canvas/AbstractGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// Selected reroute points deleted ("delete reroute point", "delete reroute
// points"), reported connection by connection, highest index first; undo
// puts them back last to first, so every point returns to its index.
class WaypointsRemoveCommand : public GraphUndoCommand
{
public:
    WaypointsRemoveCommand(BrindlewickGraphModel* model,
                           const QList<QtNodes::ConnectionWaypointRemoval>& removed);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QList<QtNodes::ConnectionWaypointRemoval> m_removed;
};
