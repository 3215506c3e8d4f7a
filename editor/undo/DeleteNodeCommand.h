#pragma once

#include <QByteArray>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;
namespace QtNodes {
class BasicGraphicsScene;
}

// One node deleted by its caption button or its menu ("delete node"), made
// before it goes: its connections with their waypoints, then its record.
// Undo selects again those of its connections that were selected.
class DeleteNodeCommand : public GraphUndoCommand
{
public:
    DeleteNodeCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                      QtNodes::NodeId nodeId);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::NodeId m_nodeId;
    QtNodes::ConnectionIdSet m_selectedConnections;
    QByteArray m_record;
};
