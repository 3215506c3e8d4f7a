#include "editor/undo/FragmentCommand.h"

#include <QDataStream>
#include <QIODevice>

#include "editor/graph/GraphFragment.h"

using namespace QtNodes;

FragmentCommand::FragmentCommand(const QString& text, BrindlewickGraphModel* model, BasicGraphicsScene* scene)
    : GraphUndoCommand(text)
    , m_model(model)
    , m_scene(scene)
{}

void FragmentCommand::record(const NodeIdSet& nodes, const ConnectionIdSet& connections,
                             const BrindlewickGraphModel::CommentRecords& comments)
{
    const NodeId anchor = nodes.empty() ? InvalidNodeId : *nodes.begin();
    m_anchorPosition = nodes.empty() ? BrindlewickGraphModel::commentsTopLeft(comments)
                                     : m_model->nodeData(anchor, NodeRole::Position).toPointF();
    m_comments = comments;
    QDataStream out(&m_fragment, QIODevice::WriteOnly);
    GraphFragment::prepare(out);
    m_model->writeFragment(out, nodes, connections, anchor, comments);
}

void FragmentCommand::bringBack()
{
    m_nodeIds.clear();
    m_connectionIds.clear();
    QDataStream in(m_fragment);
    GraphFragment::prepare(in);
    m_model->readFragment(in, m_nodeIds, m_connectionIds, m_anchorPosition, true);
}

void FragmentCommand::takeAway()
{
    m_model->deleteNodes(m_nodeIds, m_connectionIds);
    for (const auto& comment : m_comments)
        m_model->deleteComment(comment.first);
}
