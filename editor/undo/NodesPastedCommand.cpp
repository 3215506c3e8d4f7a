#include "editor/undo/NodesPastedCommand.h"

#include <QCoreApplication>

#include "canvas/BasicGraphicsScene.h"

using namespace QtNodes;

NodesPastedCommand::NodesPastedCommand(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                       const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                       const QList<CommentId>& pastedComments)
    : FragmentCommand(QCoreApplication::translate("NodesPastedCommand", "paste nodes"), model, scene)
{
    m_nodeIds = nodes;
    m_connectionIds = connections;
    if (scene)
        scene->selectedNodesAndConnections(m_selectedNodes, m_selectedConnections);
    record(nodes, connections, model->copyCommentRecords(pastedComments));
}

void NodesPastedCommand::undo()
{
    takeAway();
    if (m_scene)
        m_scene->setSelection(m_selectedNodes, m_selectedConnections);
}

void NodesPastedCommand::redoEdit()
{
    bringBack();
    if (m_scene)
        m_scene->selectNodesWithConnections(m_nodeIds);
}
