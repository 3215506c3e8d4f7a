/*
 * Swaps a custom node type between two partial definitions, both cloned with the same flags. The
 * constructor has to run while the context still holds the old definition and the graph its old
 * connections, since it reads both. Undo puts the old parts back first and then replays the saved
 * connections node by node; redo only applies the new parts.
 */
#include "editor/undo/ModifyCustomNodeCommand.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/CustomNodeEditContext.h"
#include "model/nodes/BaseNodeDataModel.h"

using namespace QtNodes;

ModifyCustomNodeCommand::ModifyCustomNodeCommand(const QString& nodeName,
                                                 CustomNodeInfo::ModificationTypes flags,
                                                 CustomNodeEditContext* context, BrindlewickGraphModel* model,
                                                 const QSharedPointer<CustomNodeInfo>& newDefinition)
    : GraphUndoCommand(QCoreApplication::translate("ModifyCustomNodeCommand", "modify custom node"))
    , m_context(context)
    , m_model(model)
    , m_flags(flags)
    , m_nodeName(nodeName)
    , m_inputsChanged(flags.testFlag(CustomNodeInfo::InputsModified))
    , m_portsChanged(flags.testFlag(CustomNodeInfo::InputsModified) ||
                     flags.testFlag(CustomNodeInfo::OutputsModified))
{
    // A definition missing on either side is replaced by an empty CustomNodeInfo, so the name
    // below has an object to be read from.
    const QSharedPointer<CustomNodeInfo> stored = context->customNode(nodeName);
    m_oldParts.reset(stored ? stored->clone(flags) : new CustomNodeInfo);
    m_newParts.reset(newDefinition ? newDefinition->clone(flags) : new CustomNodeInfo);
    // Undo has to find the type by the name it bears after the change: renaming A to B makes redo
    // use A and undo use B.
    m_currentName = flags.testFlag(CustomNodeInfo::NameModified) ? m_newParts->name : nodeName;
    if (!m_portsChanged)
        return;
    QDataStream out(&m_connections, QIODevice::WriteOnly);
    for (NodeId id : model->customNodeIdsOfType(nodeName)) {
        if (m_inputsChanged)
            if (const auto node = model->nodeModel(id))
                m_nodeStates.insert(id, node->save());
        // Ids are listed in the order of the writes to the one shared stream; undo must read in
        // that order.
        m_nodeIds.append(id);
        model->saveNodeConnections(id, out);
    }
}

void ModifyCustomNodeCommand::undo()
{
    m_context->modifyCustomNode(m_currentName, m_oldParts, false, m_flags);
    if (!m_portsChanged)
        return;
    QDataStream in(m_connections);
    for (NodeId id : m_nodeIds) {
        m_model->restoreNodeConnections(id, in);
        if (!m_inputsChanged)
            continue;
        if (const auto node = m_model->nodeModel(id))
            node->load(m_nodeStates.value(id));
    }
}

void ModifyCustomNodeCommand::redoEdit()
{
    m_context->modifyCustomNode(m_nodeName, m_newParts, false, m_flags);
}
