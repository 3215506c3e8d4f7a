#pragma once

#include <QByteArray>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;
namespace QtNodes {
class BasicGraphicsScene;
}

// The selection deleted ("delete connections and nodes"), made while the
// items still exist. The record holds the reported connections and those of
// the deletable reported nodes, with their waypoints, then the deletable
// nodes; the permanent nodes, which the deletion leaves, are not recorded.
class DeleteSelectedObjectsCommand : public GraphUndoCommand
{
public:
    DeleteSelectedObjectsCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                                 const QtNodes::ConnectionIdSet& connections,
                                 const QtNodes::NodeIdSet& nodes);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::NodeIdSet m_selectedNodes;
    QtNodes::ConnectionIdSet m_selectedConnections;
    QByteArray m_record;
};
