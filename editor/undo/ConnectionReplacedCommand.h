#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// A drop on a port whose connections had to give way ("replace
// connection"). List A holds the displaced connections, list B the dragged
// ones as they were before the drag (incomplete for a drag from a free
// port), the new list what the drop made.
class ConnectionReplacedCommand : public GraphUndoCommand
{
public:
    ConnectionReplacedCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                              const QtNodes::ConnectionSelectionList& oldA,
                              const QtNodes::ConnectionSelectionList& oldB,
                              const QtNodes::ConnectionSelectionList& newConnections);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionSelectionList m_oldA;
    QtNodes::ConnectionSelectionList m_oldB;
    QtNodes::ConnectionSelectionList m_new;
    QList<Waypoints> m_waypointsA;
    QList<Waypoints> m_waypointsB;
};
