#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// One connection pulled off its port and let go ("delete connection"). It
// left the model when the drag began; its waypoints come from the stash.
class ConnectionDeleteCommand : public GraphUndoCommand
{
public:
    ConnectionDeleteCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                            const QtNodes::ConnectionWithSelection& connection);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionWithSelection m_connection;
    Waypoints m_waypoints;
};
