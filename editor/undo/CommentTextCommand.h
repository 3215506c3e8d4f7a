/*
 * Keeps two complete title and body pairs for one comment. Whichever of the two was edited, undo
 * and redo can write a full pair without asking the model for the other half.
 */
#pragma once

#include <QString>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A comment's title or body edited in place ("edit comment text").
class CommentTextCommand : public GraphUndoCommand
{
public:
    CommentTextCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId, const QString& oldTitle,
                       const QString& oldHtml, const QString& newTitle, const QString& newHtml);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::CommentId m_commentId;
    QString m_oldTitle;
    QString m_oldHtml;
    QString m_newTitle;
    QString m_newHtml;
};
