#pragma once

#include "editor/undo/FragmentCommand.h"

// Nodes and comments cut to the clipboard ("cut nodes"), made while they
// still exist. It keeps their connections among each other and to the rest
// of the graph; undo brings everything back under its ids and adds what was
// selected to the selection, redo puts the fragment on the clipboard again
// and deletes.
class NodesCuttedCommand : public FragmentCommand
{
public:
    NodesCuttedCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                       const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                       const QtNodes::ConnectionIdSet& extConnections,
                       const BrindlewickGraphModel::CommentRecords& comments);

    void undo() override;

protected:
    void redoEdit() override;
};
