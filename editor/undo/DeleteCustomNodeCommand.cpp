/*
 * Saves all nodes of a custom type into one byte record before the type is deleted, and on undo
 * registers the type and rebuilds the nodes from that record. The record is written once, in the
 * constructor, and read from its start on each undo.
 */
#include "editor/undo/DeleteCustomNodeCommand.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/CustomNodeEditContext.h"
#include "model/nodes/BaseNodeDataModel.h"

using namespace QtNodes;

namespace {

constexpr auto Custom = AbstractGraphModel::CustomNode;

} // namespace

// A null definition is replaced by an empty one, so undo and redo can read its name without a
// check.
DeleteCustomNodeCommand::DeleteCustomNodeCommand(const NodeIdSet& nodeIds, BrindlewickGraphModel* model,
                                                 CustomNodeEditContext* context,
                                                 const QSharedPointer<CustomNodeInfo>& definition)
    : GraphUndoCommand(QCoreApplication::translate("DeleteCustomNodeCommand", "delete custom node"))
    , m_definition(definition
                       ? definition->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts))
                       : new CustomNodeInfo)
    , m_model(model)
    , m_context(context)
{
    QDataStream out(&m_record, QIODevice::WriteOnly);
    out << static_cast<qint64>(nodeIds.size());
    for (NodeId id : nodeIds) {
        QByteArray entry;
        {
            QDataStream entryOut(&entry, QIODevice::WriteOnly);
            if (const auto node = model->nodeModel(id))
                node->saveUndoState(entryOut);
            model->saveNodeConnections(id, entryOut);
            entryOut << model->nodeData(id, NodeRole::Position).toPointF();
        }
        // The entry is built apart because its size must come before it. With a 40-byte entry, the
        // first node takes 4 + 4 + 40 bytes after the 8-byte count, so the second starts at byte
        // 56.
        out << static_cast<qint32>(id) << static_cast<qint32>(entry.size());
        out.writeRawData(entry.constData(), static_cast<int>(entry.size()));
    }
}

void DeleteCustomNodeCommand::undo()
{
    const QSharedPointer<CustomNodeInfo> copy(
        m_definition->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
    // The type has to be registered before nodes of it can be made below.
    if (m_context->addCustomNode(copy))
        m_context->announceCustomNodeAdded(copy, false);

    const QString& type = m_definition->name;
    QDataStream in(m_record);
    qint64 count = 0;
    in >> count;
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 recorded = 0;
        qint32 size = 0;
        in >> recorded >> size;
        if (in.status() != QDataStream::Ok || size < 0)
            return;
        // The whole entry is taken off the stream before the node is made, so the continue below
        // lands on the next node's id.
        QByteArray entry(size, '\0');
        if (in.readRawData(entry.data(), size) != size)
            return;
        NodeId id = static_cast<NodeId>(recorded);
        // If the recorded id is refused, the node gets a new one, and the steps below use that.
        if (!m_model->addNodeWithId(type, id, Custom, QString(), true))
            id = m_model->addNode(type, false, Custom, QString());
        const auto node = m_model->nodeModel(id);
        if (!node)
            continue;
        QDataStream entryIn(entry);
        node->restoreUndoState(entryIn);
        m_model->restoreNodeConnections(id, entryIn);
        QPointF position;
        entryIn >> position;
        m_model->setNodeData(id, NodeRole::Position, position);
    }
}

void DeleteCustomNodeCommand::redoEdit()
{
    // Only the type is named here; its nodes go when the window hears the announcement.
    m_context->removeCustomNode(m_definition->name, false);
}
