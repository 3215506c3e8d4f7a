/*
 * Undoes a duplication by deleting the copies and redoes it by building them again from the base
 * class's record. The duplicates must already exist at construction. Selection changes only when
 * there is a scene and the command was asked to select.
 */
#include "editor/undo/NodesDuplicatedCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"

using namespace QtNodes;

NodesDuplicatedCommand::NodesDuplicatedCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                               const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                               const NodeIdSet& previouslySelectedNodes,
                                               const ConnectionIdSet& previouslySelectedConnections,
                                               bool needToSelect, const QList<CommentId>& duplicatedComments)
    : FragmentCommand(QCoreApplication::translate("NodesDuplicatedCommand", "duplicate nodes"), model, scene)
    , m_needToSelect(needToSelect)
{
    m_nodeIds = nodes;
    m_connectionIds = connections;
    // These sets hold the selection from before the duplication, not the duplicates; undo hands
    // them back to the scene.
    m_selectedNodes = previouslySelectedNodes;
    m_selectedConnections = previouslySelectedConnections;
    record(nodes, connections, model->copyCommentRecords(duplicatedComments));
}

void NodesDuplicatedCommand::undo()
{
    takeAway();
    if (m_scene && m_needToSelect)
        m_scene->setSelection(m_selectedNodes, m_selectedConnections);
}

void NodesDuplicatedCommand::redoEdit()
{
    bringBack();
    // The copies have to be back in the graph before they can be selected.
    if (m_scene && m_needToSelect)
        m_scene->selectNodesWithConnections(m_nodeIds);
}
