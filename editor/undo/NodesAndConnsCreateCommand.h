#pragma once

#include <QByteArray>
#include <QList>

#include "canvas/ConnectionId.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// The selected nodes replaced by one new custom node, connected where they
// were ("replace with a custom node"). The removed-state record, written by
// writeRemovedState while the nodes still exist, is the quint32 node count
// and ids, the node records in that order, then the quint32 connection count
// and each connection with its waypoint list.
class NodesAndConnsCreateCommand : public GraphUndoCommand
{
public:
    NodesAndConnsCreateCommand(BrindlewickGraphModel* model, const QByteArray& removedState,
                               const QList<QtNodes::NodeId>& createdNodes,
                               const QList<QtNodes::ConnectionId>& createdConnections);

    // The record of the nodes about to be removed, with their connections.
    static QByteArray writeRemovedState(BrindlewickGraphModel& model, const QList<QtNodes::NodeId>& nodes);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QByteArray m_removedState;
    QByteArray m_createdState;
};
