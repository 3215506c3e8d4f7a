/*
 * Keeps a comment's id with its old and new colour by value, so undo and redo need nothing beyond
 * the model, which is pointed to and not owned.
 */
#pragma once

#include <QColor>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A comment given another colour ("change comment color").
class CommentColorCommand : public GraphUndoCommand
{
public:
    CommentColorCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId, const QColor& oldColor,
                        const QColor& newColor);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::CommentId m_commentId;
    QColor m_oldColor;
    QColor m_newColor;
};
