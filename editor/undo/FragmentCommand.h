#pragma once

#include <QByteArray>
#include <QPointF>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/GraphUndoCommand.h"

namespace QtNodes {
class BasicGraphicsScene;
}

// The base of the clipboard edits' commands (cut, paste, duplicate): a graph
// fragment of the nodes, connections and comments the command takes away
// and brings back, under the ids they had. The fragment's anchor is the
// first node of the set (or, without nodes, the comments' top-left corner),
// so reading it back at the anchor position puts every item where it was.
class FragmentCommand : public GraphUndoCommand
{
protected:
    FragmentCommand(const QString& text, BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene);

    // Writes the fragment of the nodes, connections and comment records.
    void record(const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                const BrindlewickGraphModel::CommentRecords& comments);
    // Makes the recorded items again; the id sets hold what was made.
    void bringBack();
    // Deletes the items of the id sets and the recorded comments.
    void takeAway();

    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QByteArray m_fragment;
    QtNodes::NodeIdSet m_nodeIds;
    QtNodes::ConnectionIdSet m_connectionIds;
    QtNodes::NodeIdSet m_selectedNodes;
    QtNodes::ConnectionIdSet m_selectedConnections;
    BrindlewickGraphModel::CommentRecords m_comments;
    QPointF m_anchorPosition;
};
