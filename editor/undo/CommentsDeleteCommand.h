#pragma once

#include <QList>

#include "canvas/AbstractGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"

class BrindlewickGraphModel;

// Comments deleted ("delete comment", "delete comments"), reported before
// they went; undo brings each back under its id.
class CommentsDeleteCommand : public GraphUndoCommand
{
public:
    CommentsDeleteCommand(BrindlewickGraphModel* model, const QList<QtNodes::DeletedComment>& deleted);

    void undo() override;

protected:
    void redoEdit() override;

private:
    BrindlewickGraphModel* m_model;
    QList<QtNodes::DeletedComment> m_deleted;
};
