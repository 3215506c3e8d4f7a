/*
 * Puts a comment's whole rectangle back on undo and forward on redo, using the two rectangles the
 * caller passed in.
 */
#include "editor/undo/CommentRectChangeCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

// The resize flag chooses the undo text and is not kept: a move, too, writes position and size
// together.
CommentRectChangeCommand::CommentRectChangeCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId,
                                                   const QRectF& oldRect, const QRectF& newRect, bool resize)
    : GraphUndoCommand(resize ? QCoreApplication::translate("CommentRectChangeCommand", "resize comment")
                              : QCoreApplication::translate("CommentRectChangeCommand", "move comment"))
    , m_model(model)
    , m_commentId(commentId)
    , m_oldRect(oldRect)
    , m_newRect(newRect)
{}

void CommentRectChangeCommand::undo()
{
    m_model->setCommentRect(m_commentId, m_oldRect);
}

void CommentRectChangeCommand::redoEdit()
{
    m_model->setCommentRect(m_commentId, m_newRect);
}
