/*
 * Cuts nodes by way of the fragment record kept in the base class, to which it adds the selection
 * and the clipboard copy. The constructor reads the scene's selection and records the fragment, so
 * it has to run before anything is deleted.
 */
#include "editor/undo/NodesCuttedCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"

using namespace QtNodes;

NodesCuttedCommand::NodesCuttedCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                       const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                       const ConnectionIdSet& extConnections,
                                       const BrindlewickGraphModel::CommentRecords& comments)
    : FragmentCommand(QCoreApplication::translate("NodesCuttedCommand", "cut nodes"), model, scene)
{
    ConnectionIdSet kept = connections;
    kept.insert(extConnections.begin(), extConnections.end());
    if (scene) {
        NodeIdSet selectedNodes;
        ConnectionIdSet selectedConnections;
        scene->selectedNodesAndConnections(selectedNodes, selectedConnections);
        // Only what is both selected and cut is noted: with 1, 2, 3 selected and 2, 3, 8 cut, that
        // is 2 and 3.
        for (NodeId id : nodes)
            if (selectedNodes.count(id))
                m_selectedNodes.insert(id);
        for (const ConnectionId& c : kept)
            if (selectedConnections.count(c))
                m_selectedConnections.insert(c);
    }
    record(nodes, kept, comments);
}

void NodesCuttedCommand::undo()
{
    bringBack();
    if (m_scene)
        m_scene->selectItems(m_selectedNodes, m_selectedConnections);
}

void NodesCuttedCommand::redoEdit()
{
    // The copy must come before takeAway, since it is made from nodes that are then deleted.
    m_model->copyNodes(m_nodeIds, InvalidNodeId, m_comments);
    takeAway();
}
