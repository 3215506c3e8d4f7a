#include "editor/undo/GraphUndoCommand.h"

GraphUndoCommand::GraphUndoCommand(const QString& text)
{
    setText(text);
}

GraphUndoCommand::~GraphUndoCommand() = default;

void GraphUndoCommand::redo()
{
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    redoEdit();
}
