#pragma once

#include "canvas/AbstractGraphModel.h"

#include <QtCore/QPointF>
#include <QtCore/QSize>

#include <memory>
#include <unordered_map>
#include <vector>

namespace QtNodes {

class NodeDelegateModel;
class NodeDelegateModelRegistry;

// The concrete base model of the canvas: nodes made by a registry, their
// connectivity and geometry, and the user signals through which the application
// learns of every user gesture (each becomes an undo step there). Still
// abstract: loop detection, library nodes and caption buttons belong to a
// subclass.
class DataFlowGraphModel : public AbstractGraphModel
{
    Q_OBJECT

public:
    explicit DataFlowGraphModel(std::shared_ptr<NodeDelegateModelRegistry> registry);
    ~DataFlowGraphModel() override;

    std::shared_ptr<NodeDelegateModelRegistry> dataModelRegistry() const { return m_registry; }

    NodeIdSet allNodeIds() const override;
    ConnectionIdSet allConnectionIds(NodeId nodeId) const override;
    NodePortSet connections(NodeId nodeId, PortType portType, PortIndex index) const override;
    // Answered from this model's table: a model that keeps connections in a
    // table of its own answers both connections and portConnected from it.
    bool portConnected(NodeId nodeId, PortType portType, PortIndex index) const override;
    bool connectionExists(ConnectionId connectionId) const override;
    NodeId addNode(const QString& nodeType) override;
    bool nodeUserModifiable(NodeId nodeId) const override;
    bool isCustomNode(NodeId nodeId) const override;
    bool connectionPossible(ConnectionId connectionId, PortType connectingEnd = PortType::None,
                            bool forceReplace = false, QList<ConnectionId>* replaced = nullptr,
                            bool checkLoops = false) const override;
    void addConnection(ConnectionId connectionId) override;
    bool nodeExists(NodeId nodeId) const override;
    QVariant nodeData(NodeId nodeId, NodeRole role) const override;
    NodeFlags nodeFlags(NodeId nodeId) const override;
    bool setNodeData(NodeId nodeId, NodeRole role, QVariant value) override;
    QVariant portData(NodeId nodeId, PortType portType, PortIndex index, PortRole role) const override;
    bool setPortData(NodeId nodeId, PortType portType, PortIndex index, const QVariant& value,
                     PortRole role) override;
    bool deleteConnection(ConnectionId connectionId) override;
    bool deleteNode(NodeId nodeId) override;
    const NodeStyle& nodeStyle() const override;

    // The node model of a node, or null.
    NodeDelegateModel* delegateModel(NodeId nodeId) const;

    void notifyUserNodesMoved(const QList<NodeId>& nodeIds, const QList<QPointF>& startPositions,
                              const QList<QPointF>& endPositions,
                              const QList<ConnectionWaypointsMove>& waypointMoves) override;
    void notifyUserNodeResized(NodeId nodeId, QSize oldSize, QSize newSize) override;
    void notifyUserNodeAdded(NodeId nodeId, NodeType nodeType, const QString& libraryId) override;
    void notifyUserConnectedNodeAdded(NodeId nodeId, NodeType nodeType, const QString& libraryId,
                                      const ConnectionSelectionList& startConnections,
                                      const ConnectionSelectionList& endConnections) override;
    void notifyUserConnectionsCreated(const ConnectionSelectionList& startList,
                                      const ConnectionSelectionList& created) override;
    void notifyUserConnectionDeleted(const ConnectionWithSelection& connection) override;
    void notifyUserConnectionsDeleted(const ConnectionSelectionList& connections) override;
    void notifyUserConnectionsReplaced(const ConnectionSelectionList& oldA,
                                       const ConnectionSelectionList& oldB,
                                       const ConnectionSelectionList& created) override;
    void notifyUserConnectionsSwapped(const ConnectionSelectionList& oldA,
                                      const ConnectionSelectionList& oldB,
                                      const ConnectionSelectionList& newA,
                                      const ConnectionSelectionList& newB) override;
    void notifyUserNodeInsertedIntoConnection(NodeId nodeId, const ConnectionWithSelection& oldConnection,
                                              const ConnectionSelectionList& newConnections,
                                              const QList<NodeId>& movedNodes,
                                              const QList<QPointF>& startPositions,
                                              const QList<QPointF>& endPositions) override;
    void notifyUserSelectedObjectsDeleted(const ConnectionIdSet& connections,
                                          const NodeIdSet& nodes) override;
    void notifyUserSingleNodeDeleted(NodeId nodeId) override;
    void notifyUserNodesCaptionChecked(const QList<NodeId>& nodeIds, const QList<int>& previousValues,
                                       int newValue) override;
    void notifyUserNodeCaptionHeaderButtonClicked(NodeId nodeId, bool nodeSelected, int index) override;
    void notifyUserConnectionWaypointAdded(ConnectionId connectionId, int index, QPointF scenePos) override;
    void notifyUserConnectionWaypointMoved(ConnectionId connectionId, int index, QPointF startPos,
                                           QPointF endPos) override;
    void notifyUserConnectionWaypointsRemoved(const QList<ConnectionWaypointRemoval>& removed) override;
    void notifyUserCommentAdded(CommentId commentId) override;
    void notifyUserCommentsDeleted(const QList<DeletedComment>& deleted) override;
    void notifyUserCommentMoved(CommentId commentId, QRectF oldRect, QRectF newRect) override;
    void notifyUserCommentResized(CommentId commentId, QRectF oldRect, QRectF newRect) override;
    void notifyUserCommentColorChanged(CommentId commentId, QColor oldColor, QColor newColor) override;
    void notifyUserCommentTextChanged(CommentId commentId, const QString& oldTitle, const QString& oldHtml,
                                      const QString& newTitle, const QString& newHtml) override;

signals:
    void userNodesMoved(const QList<QtNodes::NodeId>& nodeId_list, const QList<QPointF>& startPos_list,
                        const QList<QPointF>& endPos_list,
                        const QList<QtNodes::AbstractGraphModel::ConnectionWaypointsMove>& waypointMoves);
    void userNodeResized(QtNodes::NodeId nodeId, QSize oldSize, QSize newSize);
    void userNodeAdded(QtNodes::NodeId nodeId, QtNodes::AbstractGraphModel::NodeType nodeType,
                       const QString& libraryId);
    void userConnectedNodeAdded(QtNodes::NodeId nodeId, QtNodes::AbstractGraphModel::NodeType nodeType,
                                const QString& libraryId,
                                const QtNodes::ConnectionSelectionList& startConnsWithSelStatus,
                                const QtNodes::ConnectionSelectionList& endConnsWithSelStatus);
    void userConnectionsCreated(const QtNodes::ConnectionSelectionList& newConnectionsWithSelStatus);
    void userConnectionsRelinked(const QtNodes::ConnectionSelectionList& oldConnectionsWithSelStatus,
                                 const QtNodes::ConnectionSelectionList& newConnectionsWithSelStatus);
    void userConnectionDeleted(const QtNodes::ConnectionWithSelection& connectionDeletedWithSelStatus);
    void userConnectionsDeleted(const QtNodes::ConnectionSelectionList& connectionsDeletedWithSelStatus);
    void userConnectionsReplaced(const QtNodes::ConnectionSelectionList& oldConnsWithSelStatusA,
                                 const QtNodes::ConnectionSelectionList& oldConnsWithSelStatusB,
                                 const QtNodes::ConnectionSelectionList& newConnsWithSelStatus);
    void userConnectionsSwapped(const QtNodes::ConnectionSelectionList& oldConnsWithSelStatusA,
                                const QtNodes::ConnectionSelectionList& oldConnsWithSelStatusB,
                                const QtNodes::ConnectionSelectionList& newConnsWithSelStatusA,
                                const QtNodes::ConnectionSelectionList& newConnsWithSelStatusB);
    void userNodeInsertedIntoConnection(QtNodes::NodeId nodeId,
                                        const QtNodes::ConnectionWithSelection& oldConnWithSelStatus,
                                        const QtNodes::ConnectionSelectionList& newConnsWithSelStatus,
                                        const QList<QtNodes::NodeId>& movedNodeId_list,
                                        const QList<QPointF>& startPos_list,
                                        const QList<QPointF>& endPos_list);
    void userSelectedObjectsDeleted(const QtNodes::ConnectionIdSet& conns, const QtNodes::NodeIdSet& nodes);
    void userSingleNodeDeleted(QtNodes::NodeId nodeId);
    void userNodesCaptionChecked(const QList<QtNodes::NodeId>& nodeId_list,
                                 const QList<int>& prevCheckValue_list, int check_value);
    void userNodeCaptionHeaderButtonClicked(QtNodes::NodeId nodeId, bool isSelected, int index);
    void userConnectionWaypointAdded(QtNodes::ConnectionId connectionId, int index, QPointF scenePos);
    void userConnectionWaypointMoved(QtNodes::ConnectionId connectionId, int index, QPointF startPos,
                                     QPointF endPos);
    void userConnectionWaypointsRemoved(const QList<QtNodes::ConnectionWaypointRemoval>& removedWaypoints);
    void userCommentAdded(QtNodes::CommentId commentId);
    void userCommentsDeleted(const QList<QtNodes::DeletedComment>& deletedComments);
    void userCommentMoved(QtNodes::CommentId commentId, QRectF oldRect, QRectF newRect);
    void userCommentResized(QtNodes::CommentId commentId, QRectF oldRect, QRectF newRect);
    void userCommentColorChanged(QtNodes::CommentId commentId, QColor oldColor, QColor newColor);
    void userCommentTextChanged(QtNodes::CommentId commentId, const QString& oldTitle, const QString& oldHtml,
                                const QString& newTitle, const QString& newHtml);

private:
    // A node's connections: the peers of each of its ports, by side (In,
    // Out) and port index, and every connection that touches it. Every
    // connection is stored under both of its ends. A port's peers are a set
    // of their own, made afresh when the port is connected again after its
    // last connection went, and the node's entry goes with its last
    // connection, so that each set answers in the order its own history
    // gives it.
    struct NodeLinks
    {
        std::vector<NodePortSet> ports[2];
        ConnectionIdSet connections;
    };
    struct NodeGeometry
    {
        QSize size{-1, -1};
        QPointF position{0, 0};
    };

    // The peers of a port, or null when it has none.
    const NodePortSet* peers(NodeId nodeId, PortType portType, PortIndex index) const;
    // Removes peer from the port's peers; whether the port had any.
    bool removePeer(NodeId nodeId, PortType portType, PortIndex index, const NodePort& peer);
    // Forgets the connection at the node, and the node's entry with its last.
    void forgetNodeConnection(NodeId nodeId, const ConnectionId& connectionId);
    bool portVacant(NodeId nodeId, PortType portType, PortIndex index) const;

    std::shared_ptr<NodeDelegateModelRegistry> m_registry;
    NodeId m_nextNodeId = 0;
    std::unordered_map<NodeId, std::unique_ptr<NodeDelegateModel>, IdHash> m_models;
    // The connected nodes' entries: one lookup of a node answers for its
    // ports and its connections, and per-node questions cost that node's
    // connections only.
    std::unordered_map<NodeId, NodeLinks, SequentialIdHash> m_links;
    // Reading Position or Size creates a default entry, hence mutable.
    mutable std::unordered_map<NodeId, NodeGeometry, IdHash> m_geometry;
};

} // namespace QtNodes
