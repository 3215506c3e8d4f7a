#pragma once

#include "editor/undo/FragmentCommand.h"

// Nodes and comments pasted from the clipboard ("paste nodes"). Undo deletes
// them and gives back exactly the selection before the paste; redo brings
// them back under the same ids and selects them with their connections.
class NodesPastedCommand : public FragmentCommand
{
public:
    NodesPastedCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                       const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                       const QList<QtNodes::CommentId>& pastedComments);

    void undo() override;

protected:
    void redoEdit() override;
};
