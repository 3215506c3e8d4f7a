#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// A drag from a free port that ended on a port ("create connection",
// "create connections" for more than one).
class ConnectionsCreateCommand : public GraphUndoCommand
{
public:
    ConnectionsCreateCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                             const QtNodes::ConnectionSelectionList& newConnections);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionSelectionList m_connections;
};
