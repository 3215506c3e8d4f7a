/*
 * Holds both full rectangles of one comment, so a move and a resize share the same undo and redo
 * path and differ just in the text shown for the step.
 */
#pragma once

#include <QRectF>

#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A comment moved ("move comment") or resized ("resize comment").
class CommentRectChangeCommand : public GraphUndoCommand
{
public:
    CommentRectChangeCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId,
                             const QRectF& oldRect, const QRectF& newRect, bool resize);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::CommentId m_commentId;
    QRectF m_oldRect;
    QRectF m_newRect;
};
