#pragma once

#include <QObject>
#include <QPointer>

#include "canvas/AbstractGraphModel.h"
#include "model/nodes/BaseNodeDataModel.h"

class BrindlewickGraphModel;
class QUndoCommand;
class QUndoStack;
namespace QtNodes {
class BasicGraphicsScene;
}

// Turns the reports of one graph editor into undo commands on its stack:
// the canvas's user signals, raised through the graph model's notifiers, and
// the parameter edits of every node model (propertyChanged). Each report
// becomes one command, made after the edit and pushed at once. The editor
// window owns one per graph view, next to its undo stack.
class GraphUndoRecorder : public QObject
{
    Q_OBJECT

public:
    GraphUndoRecorder(BrindlewickGraphModel* model, QtNodes::BasicGraphicsScene* scene, QUndoStack* stack,
                      QObject* parent = nullptr);

    BrindlewickGraphModel* graphModel() const { return m_model; }
    QtNodes::BasicGraphicsScene* scene() const { return m_scene; }

    // Pushes a command made elsewhere (the stack owns it from here on).
    void push(QUndoCommand* command);

public slots:
    void onNodeDataModelCreated(QtNodes::NodeId nodeId, std::shared_ptr<BaseNodeDataModel> nodeDataModel);
    void onUserNodeMoved(const QList<QtNodes::NodeId>& nodeIds, const QList<QPointF>& startPositions,
                         const QList<QPointF>& endPositions,
                         const QList<QtNodes::AbstractGraphModel::ConnectionWaypointsMove>& waypointMoves);
    void onUserNodeResized(QtNodes::NodeId nodeId, QSize oldSize, QSize newSize);
    void onUserNodeAdded(QtNodes::NodeId nodeId, QtNodes::AbstractGraphModel::NodeType nodeType,
                         const QString& libraryId);
    void onUserConnectedNodeAdded(QtNodes::NodeId nodeId, QtNodes::AbstractGraphModel::NodeType nodeType,
                                  const QString& libraryId,
                                  const QtNodes::ConnectionSelectionList& startConnections,
                                  const QtNodes::ConnectionSelectionList& endConnections);
    void onUserSelectedObjectsDeleted(const QtNodes::ConnectionIdSet& connections,
                                      const QtNodes::NodeIdSet& nodes);
    void onUserSingleNodeDeleted(QtNodes::NodeId nodeId);
    void onUserNodesCaptionChecked(const QList<QtNodes::NodeId>& nodeIds, const QList<int>& previousValues,
                                   int checkValue);
    void onNodePropertyChanged(BaseNodeDataModel* node, qint32 propIndex);
    void onUserConnectionDeleted(const QtNodes::ConnectionWithSelection& connection);
    void onUserConnectionsDeleted(const QtNodes::ConnectionSelectionList& connections);
    void onUserConnectionsCreated(const QtNodes::ConnectionSelectionList& connections);
    void onUserConnectionsRelinked(const QtNodes::ConnectionSelectionList& oldConnections,
                                   const QtNodes::ConnectionSelectionList& newConnections);
    void onUserConnectionsReplaced(const QtNodes::ConnectionSelectionList& oldA,
                                   const QtNodes::ConnectionSelectionList& oldB,
                                   const QtNodes::ConnectionSelectionList& newConnections);
    void onUserConnectionsSwapped(const QtNodes::ConnectionSelectionList& oldA,
                                  const QtNodes::ConnectionSelectionList& oldB,
                                  const QtNodes::ConnectionSelectionList& newA,
                                  const QtNodes::ConnectionSelectionList& newB);
    void onUserNodeInsertedIntoConnection(QtNodes::NodeId nodeId,
                                          const QtNodes::ConnectionWithSelection& oldConnection,
                                          const QtNodes::ConnectionSelectionList& newConnections,
                                          const QList<QtNodes::NodeId>& movedNodes,
                                          const QList<QPointF>& startPositions,
                                          const QList<QPointF>& endPositions);
    void onUserConnectionWaypointAdded(QtNodes::ConnectionId connectionId, int index, QPointF scenePos);
    void onUserConnectionWaypointMoved(QtNodes::ConnectionId connectionId, int index, QPointF startPos,
                                       QPointF endPos);
    void onUserConnectionWaypointsRemoved(const QList<QtNodes::ConnectionWaypointRemoval>& removed);
    void onUserCommentAdded(QtNodes::CommentId commentId);
    void onUserCommentsDeleted(const QList<QtNodes::DeletedComment>& deleted);
    void onUserCommentMoved(QtNodes::CommentId commentId, QRectF oldRect, QRectF newRect);
    void onUserCommentResized(QtNodes::CommentId commentId, QRectF oldRect, QRectF newRect);
    void onUserCommentColorChanged(QtNodes::CommentId commentId, QColor oldColor, QColor newColor);
    void onUserCommentTextChanged(QtNodes::CommentId commentId, const QString& oldTitle,
                                  const QString& oldHtml, const QString& newTitle, const QString& newHtml);
    void onNodesCutted(const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                       const QtNodes::ConnectionIdSet& extConnections,
                       const QList<QtNodes::DeletedComment>& comments);
    // Also raises the pasted nodes above the others.
    void onNodesPasted(const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                       const QList<QtNodes::CommentId>& pastedComments);
    // Selects the duplicates (with their connections and comments) when
    // asked to, and raises them above the others.
    void onNodesDuplicated(const QtNodes::NodeIdSet& nodes, const QtNodes::ConnectionIdSet& connections,
                           bool needToSelect, const QList<QtNodes::CommentId>& duplicatedComments);
    void onNodePortsChanged(BaseNodeDataModel* node, QByteArray nodePrevState, QByteArray nodeNewState,
                            PortChangeType portChangeType, QList<QtNodes::PortIndex> inPorts,
                            QList<QtNodes::PortIndex> outPorts);

private:
    BrindlewickGraphModel* m_model;
    QtNodes::BasicGraphicsScene* m_scene;
    QPointer<QUndoStack> m_stack;
};
