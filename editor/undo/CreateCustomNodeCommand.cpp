/*
 * Adds a custom node type on redo and removes it by name on undo.
 */
#include "editor/undo/CreateCustomNodeCommand.h"

#include <QCoreApplication>

#include "editor/undo/CustomNodeEditContext.h"

CreateCustomNodeCommand::CreateCustomNodeCommand(const QSharedPointer<CustomNodeInfo>& definition,
                                                 CustomNodeEditContext* context)
    : GraphUndoCommand(QCoreApplication::translate("CreateCustomNodeCommand", "create custom node"))
    , m_definition(definition)
    , m_context(context)
{}

void CreateCustomNodeCommand::undo()
{
    m_context->removeCustomNode(m_definition->name, false);
}

void CreateCustomNodeCommand::redoEdit()
{
    // The clone keeps later changes to the stored definition out of the one held here.
    const QSharedPointer<CustomNodeInfo> copy(
        m_definition->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
    // A refused name is not announced, so listeners never hear of a type that was not stored.
    if (m_context->addCustomNode(copy))
        m_context->announceCustomNodeAdded(copy, false);
}
