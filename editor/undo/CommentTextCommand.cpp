/*
 * Swaps a comment's title and body between the state before an edit and the state after it.
 */
#include "editor/undo/CommentTextCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

CommentTextCommand::CommentTextCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId,
                                       const QString& oldTitle, const QString& oldHtml,
                                       const QString& newTitle, const QString& newHtml)
    : GraphUndoCommand(QCoreApplication::translate("CommentTextCommand", "edit comment text"))
    , m_model(model)
    , m_commentId(commentId)
    , m_oldTitle(oldTitle)
    , m_oldHtml(oldHtml)
    , m_newTitle(newTitle)
    , m_newHtml(newHtml)
{}

// Title and body are written in one call, so for an edit of the title alone the caller must still
// pass the unchanged body in both pairs.
void CommentTextCommand::undo()
{
    m_model->setCommentText(m_commentId, m_oldTitle, m_oldHtml);
}

void CommentTextCommand::redoEdit()
{
    m_model->setCommentText(m_commentId, m_newTitle, m_newHtml);
}
