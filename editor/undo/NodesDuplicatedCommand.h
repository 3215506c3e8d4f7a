#pragma once

#include "editor/undo/FragmentCommand.h"

// Nodes and comments duplicated ("duplicate nodes"). As a paste, with the
// selection before the duplicates were selected given by the caller; the
// selection changes only when the duplicates were to be selected.
class NodesDuplicatedCommand : public FragmentCommand
{
public:
    NodesDuplicatedCommand(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene,
                           const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                           const QtNodes::NodeIdSet& previouslySelectedNodes,
                           const QtNodes::ConnectionIdSet& previouslySelectedConnections, bool needToSelect,
                           const QList<QtNodes::CommentId>& duplicatedComments);

    void undo() override;

protected:
    void redoEdit() override;

private:
    bool m_needToSelect;
};
