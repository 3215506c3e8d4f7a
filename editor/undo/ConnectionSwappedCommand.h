#pragma once

#include "editor/undo/GraphUndoCommand.h"
#include "editor/undo/UndoRecords.h"

// A drop that swaps ("swap connections"): the dragged connections A go to
// the target port, and the connections B that were there move to the port A
// came from.
class ConnectionSwappedCommand : public GraphUndoCommand
{
public:
    ConnectionSwappedCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                             const QtNodes::ConnectionSelectionList& oldA,
                             const QtNodes::ConnectionSelectionList& oldB,
                             const QtNodes::ConnectionSelectionList& newA,
                             const QtNodes::ConnectionSelectionList& newB);

    void undo() override;

protected:
    void redoEdit() override;

private:
    void apply(const QtNodes::ConnectionSelectionList& goneA, const QtNodes::ConnectionSelectionList& goneB,
               const QtNodes::ConnectionSelectionList& madeA, const QtNodes::ConnectionSelectionList& madeB);

    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QtNodes::ConnectionSelectionList m_oldA;
    QtNodes::ConnectionSelectionList m_oldB;
    QtNodes::ConnectionSelectionList m_newA;
    QtNodes::ConnectionSelectionList m_newB;
    QList<Waypoints> m_waypointsA;
    QList<Waypoints> m_waypointsB;
};
