/*
 * Keeps a group of connections, each with its selected flag, beside a list of their waypoints.
 */
#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// Several connections dragged together and let go ("delete connections").
class ConnectionsDeleteCommand : public GraphUndoCommand
{
public:
    ConnectionsDeleteCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                             const QtNodes::ConnectionSelectionList& connections);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionSelectionList m_connections;
    // Matched to m_connections by position, so the two lists must stay in the same order.
    QList<Waypoints> m_waypoints;
};
