#pragma once

#include <QSharedPointer>

#include "editor/undo/GraphUndoCommand.h"

class CustomNodeEditContext;
class CustomNodeInfo;

// A custom node type added to the action ("create custom node"). The kept
// definition is never the one the context stores: each redo hands it a
// fresh copy.
class CreateCustomNodeCommand : public GraphUndoCommand
{
public:
    CreateCustomNodeCommand(const QSharedPointer<CustomNodeInfo>& definition, CustomNodeEditContext* context);

    void undo() override;

protected:
    void redoEdit() override;

private:
    QSharedPointer<CustomNodeInfo> m_definition;
    CustomNodeEditContext* m_context;
};
