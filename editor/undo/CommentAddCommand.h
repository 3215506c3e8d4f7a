#pragma once

#include "canvas/CommentData.h"
#include "canvas/Definitions.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// A comment added ("add comment"); redo brings it back under its id.
class CommentAddCommand : public GraphUndoCommand
{
public:
    CommentAddCommand(BrindlewickGraphModel* model, QtNodes::CommentId commentId);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QtNodes::CommentId m_commentId;
    QtNodes::CommentData m_data;
};
