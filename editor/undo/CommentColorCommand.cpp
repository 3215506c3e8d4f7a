/*
 * Switches one comment between two colours given by the caller: the old one on undo, the new one
 * on redo. Neither is read from the model, so the caller must note the old colour itself.
 */
#include "editor/undo/CommentColorCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

CommentColorCommand::CommentColorCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId,
                                         const QColor& oldColor, const QColor& newColor)
    : GraphUndoCommand(QCoreApplication::translate("CommentColorCommand", "change comment color"))
    , m_model(model)
    , m_commentId(commentId)
    , m_oldColor(oldColor)
    , m_newColor(newColor)
{}

void CommentColorCommand::undo()
{
    m_model->setCommentColor(m_commentId, m_oldColor);
}

void CommentColorCommand::redoEdit()
{
    m_model->setCommentColor(m_commentId, m_newColor);
}
