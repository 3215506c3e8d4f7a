/*
 * Stores one parameter of a node as two byte records and writes either of them back. The command
 * is made after the parameter has changed: the old value comes from the undo state the node keeps,
 * the new one from its present value.
 */
#include "editor/undo/NodePropertyChangedCommand.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include "editor/graph/BrindlewickGraphModel.h"
#include "model/nodes/BaseNodeDataModel.h"

NodePropertyChangedCommand::NodePropertyChangedCommand(BrindlewickGraphModel* model, QtNodes::NodeId nodeId,
                                                       qint32 propIndex)
    : GraphUndoCommand(QCoreApplication::translate("NodePropertyChangedCommand", "change node"))
    , m_model(model)
    , m_nodeId(nodeId)
    , m_propIndex(propIndex)
{
    // If the model has no such node, both records stay empty.
    if (const auto node = m_model->nodeModel(nodeId)) {
        QDataStream before(&m_before, QIODevice::WriteOnly);
        node->saveParameterUndoState(before, propIndex);
        QDataStream after(&m_after, QIODevice::WriteOnly);
        node->saveParameter(after, propIndex);
    }
}

void NodePropertyChangedCommand::restore(const QByteArray& record)
{
    const auto node = m_model->nodeModel(m_nodeId);
    if (!node)
        return;
    QDataStream in(record);
    node->restoreParameter(in, m_propIndex);
    // The update comes last so that it works with the restored value.
    node->onNodeNeedUpdate();
}

void NodePropertyChangedCommand::undo()
{
    restore(m_before);
}

void NodePropertyChangedCommand::redoEdit()
{
    restore(m_after);
}
