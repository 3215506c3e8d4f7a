/*
 * Adds deleted comments back from the id and data pairs the caller collected, and deletes them
 * again by id on redo.
 */
#include "editor/undo/CommentsDeleteCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

// The plural text starts at two entries; one entry, or an empty list, gives the singular.
CommentsDeleteCommand::CommentsDeleteCommand(BrindlewickGraphModel* model,
                                             const QList<QtNodes::DeletedComment>& deleted)
    : GraphUndoCommand(deleted.size() > 1
                           ? QCoreApplication::translate("CommentsDeleteCommand", "delete comments")
                           : QCoreApplication::translate("CommentsDeleteCommand", "delete comment"))
    , m_model(model)
    , m_deleted(deleted)
{}

void CommentsDeleteCommand::undo()
{
    for (const auto& [id, data] : m_deleted)
        m_model->addComment(data, id);
}

void CommentsDeleteCommand::redoEdit()
{
    for (const auto& entry : m_deleted)
        m_model->deleteComment(entry.first);
}
