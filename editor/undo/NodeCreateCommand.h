#pragma once

#include <QByteArray>

#include "canvas/AbstractGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A node added from a menu or by a drop ("add node"). The record is the
// qint32 node id and the node's record.
class NodeCreateCommand : public GraphUndoCommand
{
public:
    NodeCreateCommand(BrindlewickGraphModel* model, QtNodes::NodeId nodeId,
                      QtNodes::AbstractGraphModel::NodeType nodeType, const QString& libraryId);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::NodeId m_nodeId;
    QByteArray m_record;
};
