#pragma once

#include <QByteArray>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// One parameter of a node changed by the user ("change node"): its value
// before the change, which the parameter keeps for undo, and after.
class NodePropertyChangedCommand : public GraphUndoCommand
{
public:
    NodePropertyChangedCommand(BrindlewickGraphModel* model, QtNodes::NodeId nodeId, qint32 propIndex);

    void undo() override;

protected:
    void redoEdit() override;

private:
    void restore(const QByteArray& record);

    BrindlewickGraphModel* m_model;
    QtNodes::NodeId m_nodeId;
    qint32 m_propIndex;
    QByteArray m_before;
    QByteArray m_after;
};
