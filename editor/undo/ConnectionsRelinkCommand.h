#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// Connections taken off one port and dropped on another ("relink
// connection", "relink connections" when either list has more than one);
// the waypoints go over to the relinked connections by position.
class ConnectionsRelinkCommand : public GraphUndoCommand
{
public:
    ConnectionsRelinkCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                             const QtNodes::ConnectionSelectionList& oldConnections,
                             const QtNodes::ConnectionSelectionList& newConnections);

    void undo() override;

protected:
    void redoEdit() override;

private:
    void swap(const QtNodes::ConnectionSelectionList& from, const QtNodes::ConnectionSelectionList& to);

    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionSelectionList m_old;
    QtNodes::ConnectionSelectionList m_new;
    QList<Waypoints> m_waypoints;
};
