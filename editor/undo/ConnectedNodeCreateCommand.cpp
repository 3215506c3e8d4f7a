/*
 * Undo removes the node made at the end of a drag and brings back the connections the drag started
 * from; redo builds the node from a byte record, then connects it. The constructor must run while
 * the new node is in the model, since the record is written from it.
 */
#include "editor/undo/ConnectedNodeCreateCommand.h"

#include <QCoreApplication>

#include "editor/graph/BrindlewickGraphModel.h"

using namespace QtNodes;

// The first start entry decides for the whole list: if it is incomplete, or the list is empty,
// undo and redo leave the start connections alone.
ConnectedNodeCreateCommand::ConnectedNodeCreateCommand(BrindlewickGraphModel* model,
                                                       BasicGraphicsScene* scene, NodeId nodeId,
                                                       AbstractGraphModel::NodeType nodeType,
                                                       const QString& libraryId,
                                                       const ConnectionSelectionList& startConnections,
                                                       const ConnectionSelectionList& endConnections)
    : GraphUndoCommand(QCoreApplication::translate("ConnectedNodeCreateCommand", "add node"))
    , m_model(model)
    , m_scene(scene)
    , m_nodeId(nodeId)
    , m_start(startConnections)
    , m_end(endConnections)
    , m_startWaypoints(captureWaypointsOfConnections(*model, startConnections))
    , m_startUsable(!startConnections.isEmpty() && undorecords::isComplete(startConnections.first().first))
{
    QDataStream out(&m_record, QIODevice::WriteOnly);
    // The id leads the record because redo reads it first and hands the rest of the stream to
    // recreateNode.
    out << static_cast<qint32>(nodeId);
    undorecords::writeNodeRecord(out, *model, nodeId, nodeType, libraryId);
}

void ConnectedNodeCreateCommand::undo()
{
    m_model->deleteNode(m_nodeId);
    if (!m_startUsable)
        return;
    const ConnectionIdSet noted = undorecords::addWithCollecting(*m_model, m_start);
    m_model->restoreWaypointsOfConnections(m_start, m_startWaypoints);
    undorecords::selectNoted(m_scene, noted);
}

void ConnectedNodeCreateCommand::redoEdit()
{
    QDataStream in(m_record);
    qint32 id = 0;
    in >> id;
    undorecords::recreateNode(in, *m_model, static_cast<NodeId>(id));
    if (m_startUsable)
        undorecords::deleteEach(*m_model, m_start);
    // The end connections need the node, so they come after it.
    undorecords::selectNoted(m_scene, undorecords::addWithCollecting(*m_model, m_end));
}
