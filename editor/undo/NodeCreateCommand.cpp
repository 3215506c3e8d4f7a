/*
 * Keeps a serialized record of an added node, so undo can delete the node and redo can build it
 * again under the same id. The record is taken once, in the constructor, while the node is in the
 * model.
 */
#include "editor/undo/NodeCreateCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/UndoRecords.h"

NodeCreateCommand::NodeCreateCommand(BrindlewickGraphModel* model, QtNodes::NodeId nodeId,
                                     QtNodes::AbstractGraphModel::NodeType nodeType, const QString& libraryId)
    : GraphUndoCommand(QCoreApplication::translate("NodeCreateCommand", "add node"))
    , m_model(model)
    , m_nodeId(nodeId)
{
    QDataStream out(&m_record, QIODevice::WriteOnly);
    out << static_cast<qint32>(nodeId);
    undorecords::writeNodeRecord(out, *model, nodeId, nodeType, libraryId);
}

void NodeCreateCommand::undo()
{
    m_model->deleteNode(m_nodeId);
}

void NodeCreateCommand::redoEdit()
{
    QDataStream in(m_record);
    // The id must be read first, since the node's record follows it in the stream.
    qint32 id = 0;
    in >> id;
    undorecords::recreateNode(in, *m_model, static_cast<QtNodes::NodeId>(id));
}
