/*
 * Undo deletes the comment by id. Redo adds it again from data copied out of the model at
 * construction, so the comment must exist by then.
 */
#include "editor/undo/CommentAddCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

CommentAddCommand::CommentAddCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId)
    : GraphUndoCommand(QCoreApplication::translate("CommentAddCommand", "add comment"))
    , m_model(model)
    , m_commentId(commentId)
    , m_data(model->commentData(commentId))
{}

void CommentAddCommand::undo()
{
    m_model->deleteComment(m_commentId);
}

void CommentAddCommand::redoEdit()
{
    m_model->addComment(m_data, m_commentId);
}
