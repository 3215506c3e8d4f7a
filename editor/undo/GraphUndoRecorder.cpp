#include "editor/undo/GraphUndoRecorder.h"

#include <QUndoStack>

#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/CommentAddCommand.h"
#include "editor/undo/CommentColorCommand.h"
#include "editor/undo/CommentRectChangeCommand.h"
#include "editor/undo/CommentTextCommand.h"
#include "editor/undo/CommentsDeleteCommand.h"
#include "editor/undo/ConnectedNodeCreateCommand.h"
#include "editor/undo/ConnectionDeleteCommand.h"
#include "editor/undo/ConnectionReplacedCommand.h"
#include "editor/undo/ConnectionSwappedCommand.h"
#include "editor/undo/ConnectionsCreateCommand.h"
#include "editor/undo/ConnectionsDeleteCommand.h"
#include "editor/undo/ConnectionsRelinkCommand.h"
#include "editor/undo/DeleteNodeCommand.h"
#include "editor/undo/DeleteSelectedObjectsCommand.h"
#include "editor/undo/ModifyNodePortsCommand.h"
#include "editor/undo/NodeCreateCommand.h"
#include "editor/undo/NodeInsertIntoConnectionCommand.h"
#include "editor/undo/NodeMoveCommand.h"
#include "editor/undo/NodePropertyChangedCommand.h"
#include "editor/undo/NodeResizeCommand.h"
#include "editor/undo/NodesCaptionCheckedCommand.h"
#include "editor/undo/NodesCuttedCommand.h"
#include "editor/undo/NodesDuplicatedCommand.h"
#include "editor/undo/NodesPastedCommand.h"
#include "editor/undo/WaypointAddCommand.h"
#include "editor/undo/WaypointMoveCommand.h"
#include "editor/undo/WaypointsRemoveCommand.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/MethodConnection.h"

using namespace QtNodes;

GraphUndoRecorder::GraphUndoRecorder(BrindlewickGraphModel* model, BasicGraphicsScene* scene,
                                     QUndoStack* stack, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_scene(scene)
    , m_stack(stack)
{
    using M = BrindlewickGraphModel;
    using R = GraphUndoRecorder;
    connect(model, &M::nodeDataModelCreated, this, &R::onNodeDataModelCreated);
    connect(model, &M::userNodesMoved, this, &R::onUserNodeMoved);
    connect(model, &M::userNodeResized, this, &R::onUserNodeResized);
    connect(model, &M::userNodeAdded, this, &R::onUserNodeAdded);
    connect(model, &M::userConnectedNodeAdded, this, &R::onUserConnectedNodeAdded);
    connect(model, &M::userSelectedObjectsDeleted, this, &R::onUserSelectedObjectsDeleted);
    connect(model, &M::userSingleNodeDeleted, this, &R::onUserSingleNodeDeleted);
    connect(model, &M::userNodesCaptionChecked, this, &R::onUserNodesCaptionChecked);
    connect(model, &M::userConnectionDeleted, this, &R::onUserConnectionDeleted);
    connect(model, &M::userConnectionsDeleted, this, &R::onUserConnectionsDeleted);
    connect(model, &M::userConnectionsCreated, this, &R::onUserConnectionsCreated);
    connect(model, &M::userConnectionsRelinked, this, &R::onUserConnectionsRelinked);
    connect(model, &M::userConnectionsReplaced, this, &R::onUserConnectionsReplaced);
    connect(model, &M::userConnectionsSwapped, this, &R::onUserConnectionsSwapped);
    connect(model, &M::userNodeInsertedIntoConnection, this, &R::onUserNodeInsertedIntoConnection);
    connect(model, &M::userConnectionWaypointAdded, this, &R::onUserConnectionWaypointAdded);
    connect(model, &M::userConnectionWaypointMoved, this, &R::onUserConnectionWaypointMoved);
    connect(model, &M::userConnectionWaypointsRemoved, this, &R::onUserConnectionWaypointsRemoved);
    connect(model, &M::userCommentAdded, this, &R::onUserCommentAdded);
    connect(model, &M::userCommentsDeleted, this, &R::onUserCommentsDeleted);
    connect(model, &M::userCommentMoved, this, &R::onUserCommentMoved);
    connect(model, &M::userCommentResized, this, &R::onUserCommentResized);
    connect(model, &M::userCommentColorChanged, this, &R::onUserCommentColorChanged);
    connect(model, &M::userCommentTextChanged, this, &R::onUserCommentTextChanged);
    connect(model, &M::nodesCutted, this, &R::onNodesCutted);
    connect(model, &M::nodesPasted, this, &R::onNodesPasted);
    connect(model, &M::nodesDuplicated, this, &R::onNodesDuplicated);
    // Nodes already in the graph report their parameter edits too.
    for (NodeId id : model->allNodeIds())
        onNodeDataModelCreated(id, model->nodeModel(id));
}

void GraphUndoRecorder::push(QUndoCommand* command)
{
    if (m_stack)
        m_stack->push(command);
    else
        delete command;
}

void GraphUndoRecorder::onNodeDataModelCreated(NodeId, std::shared_ptr<BaseNodeDataModel> nodeDataModel)
{
    if (!nodeDataModel)
        return;
    // Every node of an opened action: by the methods' indexes.
    static const int onProperty =
        methodconnection::slotIndex(staticMetaObject, "onNodePropertyChanged(BaseNodeDataModel*,qint32)");
    static const int onPorts = methodconnection::slotIndex(
        staticMetaObject, "onNodePortsChanged(BaseNodeDataModel*,QByteArray,QByteArray,PortChangeType,"
                          "QList<QtNodes::PortIndex>,QList<QtNodes::PortIndex>)");
    methodconnection::connect(nodeDataModel.get(), methodconnection::signalIndex<&BaseNodeDataModel::propertyChanged>(),
                              this, onProperty, Qt::UniqueConnection);
    methodconnection::connect(nodeDataModel.get(),
                              methodconnection::signalIndex<&BaseNodeDataModel::nodePortsChanged>(), this, onPorts,
                              Qt::UniqueConnection);
}

void GraphUndoRecorder::onUserNodeMoved(
    const QList<NodeId>& nodeIds, const QList<QPointF>& startPositions, const QList<QPointF>& endPositions,
    const QList<AbstractGraphModel::ConnectionWaypointsMove>& waypointMoves)
{
    push(new NodeMoveCommand(m_model, nodeIds, startPositions, endPositions, waypointMoves));
}

void GraphUndoRecorder::onUserNodeResized(NodeId nodeId, QSize oldSize, QSize newSize)
{
    push(new NodeResizeCommand(m_scene, nodeId, oldSize, newSize));
}

void GraphUndoRecorder::onUserNodeAdded(NodeId nodeId, AbstractGraphModel::NodeType nodeType,
                                        const QString& libraryId)
{
    push(new NodeCreateCommand(m_model, nodeId, nodeType, libraryId));
}

void GraphUndoRecorder::onUserConnectedNodeAdded(NodeId nodeId, AbstractGraphModel::NodeType nodeType,
                                                 const QString& libraryId,
                                                 const ConnectionSelectionList& startConnections,
                                                 const ConnectionSelectionList& endConnections)
{
    push(new ConnectedNodeCreateCommand(m_model, m_scene, nodeId, nodeType, libraryId, startConnections,
                                        endConnections));
}

void GraphUndoRecorder::onUserSelectedObjectsDeleted(const ConnectionIdSet& connections,
                                                     const NodeIdSet& nodes)
{
    push(new DeleteSelectedObjectsCommand(m_model, m_scene, connections, nodes));
}

void GraphUndoRecorder::onUserSingleNodeDeleted(NodeId nodeId)
{
    push(new DeleteNodeCommand(m_model, m_scene, nodeId));
}

void GraphUndoRecorder::onUserNodesCaptionChecked(const QList<NodeId>& nodeIds,
                                                  const QList<int>& previousValues, int checkValue)
{
    push(new NodesCaptionCheckedCommand(m_scene, nodeIds, previousValues, checkValue));
}

void GraphUndoRecorder::onNodePropertyChanged(BaseNodeDataModel* node, qint32 propIndex)
{
    if (node && m_model->nodeModel(node->nodeId()).get() == node)
        push(new NodePropertyChangedCommand(m_model, node->nodeId(), propIndex));
}

void GraphUndoRecorder::onUserConnectionDeleted(const ConnectionWithSelection& connection)
{
    push(new ConnectionDeleteCommand(m_model, m_scene, connection));
}

void GraphUndoRecorder::onUserConnectionsDeleted(const ConnectionSelectionList& connections)
{
    push(new ConnectionsDeleteCommand(m_model, m_scene, connections));
}

void GraphUndoRecorder::onUserConnectionsCreated(const ConnectionSelectionList& connections)
{
    push(new ConnectionsCreateCommand(m_model, m_scene, connections));
}

void GraphUndoRecorder::onUserConnectionsRelinked(const ConnectionSelectionList& oldConnections,
                                                  const ConnectionSelectionList& newConnections)
{
    push(new ConnectionsRelinkCommand(m_model, m_scene, oldConnections, newConnections));
}

void GraphUndoRecorder::onUserConnectionsReplaced(const ConnectionSelectionList& oldA,
                                                  const ConnectionSelectionList& oldB,
                                                  const ConnectionSelectionList& newConnections)
{
    push(new ConnectionReplacedCommand(m_model, m_scene, oldA, oldB, newConnections));
}

void GraphUndoRecorder::onUserConnectionsSwapped(const ConnectionSelectionList& oldA,
                                                 const ConnectionSelectionList& oldB,
                                                 const ConnectionSelectionList& newA,
                                                 const ConnectionSelectionList& newB)
{
    push(new ConnectionSwappedCommand(m_model, m_scene, oldA, oldB, newA, newB));
}

void GraphUndoRecorder::onUserNodeInsertedIntoConnection(NodeId, const ConnectionWithSelection& oldConnection,
                                                         const ConnectionSelectionList& newConnections,
                                                         const QList<NodeId>& movedNodes,
                                                         const QList<QPointF>& startPositions,
                                                         const QList<QPointF>& endPositions)
{
    push(new NodeInsertIntoConnectionCommand(m_model, m_scene, oldConnection, newConnections, movedNodes,
                                             startPositions, endPositions));
}

void GraphUndoRecorder::onUserConnectionWaypointAdded(ConnectionId connectionId, int index, QPointF scenePos)
{
    push(new WaypointAddCommand(m_model, connectionId, index, scenePos));
}

void GraphUndoRecorder::onUserConnectionWaypointMoved(ConnectionId connectionId, int index, QPointF startPos,
                                                      QPointF endPos)
{
    push(new WaypointMoveCommand(m_model, connectionId, index, startPos, endPos));
}

void GraphUndoRecorder::onUserConnectionWaypointsRemoved(const QList<ConnectionWaypointRemoval>& removed)
{
    push(new WaypointsRemoveCommand(m_model, removed));
}

void GraphUndoRecorder::onUserCommentAdded(CommentId commentId)
{
    push(new CommentAddCommand(m_model, commentId));
}

void GraphUndoRecorder::onUserCommentsDeleted(const QList<DeletedComment>& deleted)
{
    push(new CommentsDeleteCommand(m_model, deleted));
}

void GraphUndoRecorder::onUserCommentMoved(CommentId commentId, QRectF oldRect, QRectF newRect)
{
    push(new CommentRectChangeCommand(m_model, commentId, oldRect, newRect, false));
}

void GraphUndoRecorder::onUserCommentResized(CommentId commentId, QRectF oldRect, QRectF newRect)
{
    push(new CommentRectChangeCommand(m_model, commentId, oldRect, newRect, true));
}

void GraphUndoRecorder::onUserCommentColorChanged(CommentId commentId, QColor oldColor, QColor newColor)
{
    push(new CommentColorCommand(m_model, commentId, oldColor, newColor));
}

void GraphUndoRecorder::onUserCommentTextChanged(CommentId commentId, const QString& oldTitle,
                                                 const QString& oldHtml, const QString& newTitle,
                                                 const QString& newHtml)
{
    push(new CommentTextCommand(m_model, commentId, oldTitle, oldHtml, newTitle, newHtml));
}

void GraphUndoRecorder::onNodesCutted(const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                      const ConnectionIdSet& extConnections,
                                      const QList<DeletedComment>& comments)
{
    push(new NodesCuttedCommand(m_model, m_scene, nodes, connections, extConnections, comments));
}

void GraphUndoRecorder::onNodesPasted(const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                      const QList<CommentId>& pastedComments)
{
    push(new NodesPastedCommand(m_model, m_scene, nodes, connections, pastedComments));
    if (m_scene)
        m_scene->raiseNodes(nodes);
}

void GraphUndoRecorder::onNodesDuplicated(const NodeIdSet& nodes, const ConnectionIdSet& connections,
                                          bool needToSelect, const QList<CommentId>& duplicatedComments)
{
    NodeIdSet previousNodes;
    ConnectionIdSet previousConnections;
    if (m_scene && needToSelect) {
        m_scene->selectedNodesAndConnections(previousNodes, previousConnections);
        m_scene->selectNodesWithConnections(nodes);
        for (CommentId id : duplicatedComments)
            if (CommentGraphicsObject* item = m_scene->commentGraphicsObject(id))
                item->setSelected(true);
    }
    if (m_scene)
        m_scene->raiseNodes(nodes);
    push(new NodesDuplicatedCommand(m_model, m_scene, nodes, connections, previousNodes, previousConnections,
                                    needToSelect, duplicatedComments));
}

void GraphUndoRecorder::onNodePortsChanged(BaseNodeDataModel* node, QByteArray nodePrevState,
                                           QByteArray nodeNewState, PortChangeType, QList<PortIndex> inPorts,
                                           QList<PortIndex> outPorts)
{
    if (!node || m_model->nodeModel(node->nodeId()).get() != node)
        return;
    push(ModifyNodePortsCommand::afterPortChange(m_model, m_scene, node->nodeId(), nodePrevState,
                                                 nodeNewState, inPorts, outPorts));
}
