#pragma once

#include "canvas/CommentData.h"
#include "canvas/ConnectionId.h"
#include "canvas/Definitions.h"
#include "canvas/NodeWidgetsList.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QImage>

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace QtNodes {

class NodeStyle;

// A connection paired with whether its item was selected, so that an undo can
// restore the selection.
using ConnectionWithSelection = std::pair<ConnectionId, bool>;
using ConnectionSelectionList = QList<ConnectionWithSelection>;

// One waypoint removed from a connection, as reported to the application.
struct ConnectionWaypointRemoval
{
    ConnectionId connectionId;
    int index = -1;
    QPointF position;
};

inline bool operator==(const ConnectionWaypointRemoval& a, const ConnectionWaypointRemoval& b)
{
    return a.connectionId == b.connectionId && a.index == b.index && a.position == b.position;
}

using DeletedComment = std::pair<CommentId, CommentData>;

// What a node item lays its node out from and places its ports by, each as
// the node role of the same name answers it; for an absent node as an
// invalid role's value converts.
struct NodeLayoutData
{
    QSize size{-1, -1};
    unsigned numberOfInPorts = 0;
    unsigned numberOfOutPorts = 0;
    bool captionVisible = false;
    bool nodeCheckable = false;
    // Empty while the caption is hidden.
    QString caption;
    // Filled only when asked for.
    QSharedPointer<NodeWidgetsList> widgetsList;
};

// The interface through which the canvas reads and changes a node graph. Besides
// the graph operations that a concrete model implements, it stores two kinds of
// canvas furniture itself for every implementation: comments and connection
// waypoints (with a stash of the waypoints of deleted connections, which an undo
// restores). User gestures are reported through the notifyUser... operations.
class AbstractGraphModel : public QObject
{
    Q_OBJECT

public:
    // Waypoints of one connection before and after a node move.
    struct ConnectionWaypointsMove
    {
        QList<QPointF> newWaypoints;
        QList<QPointF> oldWaypoints;
        ConnectionId connectionId;
    };

    // Kind of node reported by notifyUserNodeAdded and
    // notifyUserConnectedNodeAdded; the canvas passes it through unchanged.
    enum NodeType
    {
        RegularNode = 0,
        CustomNode = 1,  // built from a custom node definition
        LibraryNode = 2, // taken from a node library
    };
    Q_ENUM(NodeType)

    explicit AbstractGraphModel(QObject* parent = nullptr);
    ~AbstractGraphModel() override;

    // --- graph operations ---------------------------------------------------

    virtual NodeIdSet allNodeIds() const = 0;

    // Every connection touching the node.
    virtual ConnectionIdSet allConnectionIds(NodeId nodeId) const = 0;

    // Fills a set kept by the implementing model with the nodes reachable from
    // the start nodes along out-port (true) or in-port (false) connections.
    virtual void collectLinkedNodes(const QList<NodeId>& startNodes, bool alongOutPorts) = 0;

    // The ports at the other ends of the port's connections.
    virtual NodePortSet connections(NodeId nodeId, PortType portType, PortIndex index) const = 0;
    // Whether the port has a connection, as connections() tells, without
    // making a copy of its set; painting asks it for every port of a frame.
    virtual bool portConnected(NodeId nodeId, PortType portType, PortIndex index) const;
    // Hands visit every connection at the node's out ports: the ports in
    // ascending order, the peers of a port in the order connections() lists
    // them. A model that keeps its own tables answers it without copying a
    // set per port and without boxing the port count. visit must leave the
    // model's connections as they are.
    using OutConnectionVisit = std::function<void(PortIndex outPort, const NodePort& peer)>;
    virtual void visitOutConnections(NodeId nodeId, const OutConnectionVisit& visit) const;

    virtual bool connectionExists(ConnectionId connectionId) const = 0;

    // InvalidNodeId when the type is not registered.
    virtual NodeId addNode(const QString& nodeType) = 0;

    // Whether the user may resize, delete, cut, copy or duplicate the node.
    virtual bool nodeUserModifiable(NodeId nodeId) const = 0;

    virtual bool isCustomNode(NodeId nodeId) const = 0;

    virtual bool isLibraryNode(NodeId nodeId) const = 0;

    // connectingEnd: the side whose port the dragged end is attached to;
    // forceReplace: list the port's connections even when its policy is Many;
    // replaced: receives the connections the new one would replace;
    // checkLoops: refuse a connection that would close a loop.
    virtual bool connectionPossible(ConnectionId connectionId, PortType connectingEnd = PortType::None,
                                    bool forceReplace = false, QList<ConnectionId>* replaced = nullptr,
                                    bool checkLoops = false) const = 0;

    virtual void addConnection(ConnectionId connectionId) = 0;

    virtual bool nodeExists(NodeId nodeId) const = 0;

    // Invalid for an absent node or a role the model does not answer.
    virtual QVariant nodeData(NodeId nodeId, NodeRole role) const = 0;

    // The roles a node item lays out from, with the body rows' list when
    // withWidgetsList, as nodeData answers them; a model that looks its node
    // up once for all of them answers without a lookup and a QVariant per
    // role. Node items ask it for every measure, and a connection item for
    // both of its ends.
    virtual NodeLayoutData nodeLayoutData(NodeId nodeId, bool withWidgetsList) const
    {
        NodeLayoutData data;
        data.size = nodeData(nodeId, NodeRole::Size).toSize();
        data.numberOfInPorts = nodeData(nodeId, NodeRole::NumberOfInPorts).toUInt();
        data.numberOfOutPorts = nodeData(nodeId, NodeRole::NumberOfOutPorts).toUInt();
        data.captionVisible = nodeData(nodeId, NodeRole::CaptionVisible).toBool();
        data.nodeCheckable = nodeData(nodeId, NodeRole::NodeCheckable).toBool();
        if (data.captionVisible)
            data.caption = nodeData(nodeId, NodeRole::Caption).toString();
        if (withWidgetsList)
            data.widgetsList =
                nodeData(nodeId, NodeRole::WidgetsList).value<QSharedPointer<NodeWidgetsList>>();
        return data;
    }

    // Number of buttons in every node's caption.
    virtual int captionButtonCount() const = 0;

    virtual const QImage& captionButtonImage(int index, QSize size) = 0;

    virtual QString captionButtonToolTip(NodeId nodeId, int index, bool nodeSelected) const;

    virtual NodeFlags nodeFlags(NodeId nodeId) const;

    // Whether the role was stored.
    virtual bool setNodeData(NodeId nodeId, NodeRole role, QVariant value) = 0;

    virtual QVariant portData(NodeId nodeId, PortType portType, PortIndex index, PortRole role) const = 0;

    virtual bool setPortData(NodeId nodeId, PortType portType, PortIndex index, const QVariant& value,
                             PortRole role) = 0;

    // Whether something was removed.
    virtual bool deleteConnection(ConnectionId connectionId) = 0;

    virtual bool deleteNode(NodeId nodeId) = 0;

    virtual const NodeStyle& nodeStyle() const = 0;

    // --- user notifications ---------------------------------------------------
    // Additions, moves and edits arrive after the model changed; deletions just
    // before they happen.

    virtual void notifyUserNodesMoved(const QList<NodeId>& nodeIds, const QList<QPointF>& startPositions,
                                      const QList<QPointF>& endPositions,
                                      const QList<ConnectionWaypointsMove>& waypointMoves) = 0;
    virtual void notifyUserNodeResized(NodeId nodeId, QSize oldSize, QSize newSize) = 0;
    virtual void notifyUserNodeAdded(NodeId nodeId, NodeType nodeType, const QString& libraryId) = 0;
    virtual void notifyUserConnectedNodeAdded(NodeId nodeId, NodeType nodeType, const QString& libraryId,
                                              const ConnectionSelectionList& startConnections,
                                              const ConnectionSelectionList& endConnections) = 0;
    virtual void notifyUserConnectionsCreated(const ConnectionSelectionList& startList,
                                              const ConnectionSelectionList& created) = 0;
    virtual void notifyUserConnectionDeleted(const ConnectionWithSelection& connection) = 0;
    virtual void notifyUserConnectionsDeleted(const ConnectionSelectionList& connections) = 0;
    virtual void notifyUserConnectionsReplaced(const ConnectionSelectionList& oldA,
                                               const ConnectionSelectionList& oldB,
                                               const ConnectionSelectionList& created) = 0;
    virtual void notifyUserConnectionsSwapped(const ConnectionSelectionList& oldA,
                                              const ConnectionSelectionList& oldB,
                                              const ConnectionSelectionList& newA,
                                              const ConnectionSelectionList& newB) = 0;
    virtual void notifyUserNodeInsertedIntoConnection(NodeId nodeId,
                                                      const ConnectionWithSelection& oldConnection,
                                                      const ConnectionSelectionList& newConnections,
                                                      const QList<NodeId>& movedNodes,
                                                      const QList<QPointF>& startPositions,
                                                      const QList<QPointF>& endPositions) = 0;
    virtual void notifyUserSelectedObjectsDeleted(const ConnectionIdSet& connections,
                                                  const NodeIdSet& nodes) = 0;
    virtual void notifyUserSingleNodeDeleted(NodeId nodeId) = 0;
    virtual void notifyUserNodesCaptionChecked(const QList<NodeId>& nodeIds, const QList<int>& previousValues,
                                               int newValue) = 0;
    virtual void notifyUserNodeCaptionHeaderButtonClicked(NodeId nodeId, bool nodeSelected, int index) = 0;
    // Nothing calls it; kept so that the slot order stays fixed for subclasses.
    virtual void reservedUserNotification() = 0;
    virtual void notifyUserConnectionWaypointAdded(ConnectionId connectionId, int index, QPointF scenePos);
    virtual void notifyUserConnectionWaypointMoved(ConnectionId connectionId, int index, QPointF startPos,
                                                   QPointF endPos);
    virtual void notifyUserConnectionWaypointsRemoved(const QList<ConnectionWaypointRemoval>& removed);
    virtual void notifyUserCommentAdded(CommentId commentId);
    virtual void notifyUserCommentsDeleted(const QList<DeletedComment>& deleted);
    virtual void notifyUserCommentMoved(CommentId commentId, QRectF oldRect, QRectF newRect);
    virtual void notifyUserCommentResized(CommentId commentId, QRectF oldRect, QRectF newRect);
    virtual void notifyUserCommentColorChanged(CommentId commentId, QColor oldColor, QColor newColor);
    virtual void notifyUserCommentTextChanged(CommentId commentId, const QString& oldTitle,
                                              const QString& oldHtml, const QString& newTitle,
                                              const QString& newHtml);

    // --- comments -------------------------------------------------------------

    // Returns the id used, or InvalidCommentId when an explicit id is taken.
    CommentId addComment(const CommentData& data, CommentId id = InvalidCommentId);
    bool deleteComment(CommentId id);
    void clearComments();
    CommentData commentData(CommentId id) const;
    bool commentExists(CommentId id) const;
    QList<CommentId> allCommentIds() const;
    bool setCommentRect(CommentId id, const QRectF& rect);
    bool setCommentColor(CommentId id, const QColor& color);
    bool setCommentText(CommentId id, const QString& title, const QString& html);

    // --- waypoints (scene coordinates, path order from the out end) ------------

    QList<QPointF> connectionWaypoints(ConnectionId connectionId) const;
    bool hasConnectionWaypoints(ConnectionId connectionId) const;
    void setConnectionWaypoints(ConnectionId connectionId, const QList<QPointF>& waypoints);
    void insertConnectionWaypoint(ConnectionId connectionId, int index, QPointF point);
    void moveConnectionWaypoint(ConnectionId connectionId, int index, QPointF point);
    void removeConnectionWaypoint(ConnectionId connectionId, int index);
    void clearConnectionWaypoints();
    QList<QPointF> stashedConnectionWaypoints(ConnectionId connectionId) const;
    QList<QPointF> takeStashedConnectionWaypoints(ConnectionId connectionId);

signals:
    void commentCreated(QtNodes::CommentId commentId);
    void commentDeleted(QtNodes::CommentId commentId);
    void commentUpdated(QtNodes::CommentId commentId);
    void connectionWaypointsChanged(QtNodes::ConnectionId connectionId);
    void modelFullyUpdated();
    // A clear has emptied the nodes and connections; the waypoints and
    // comments that go with them are reported next, then modelFullyUpdated.
    // A scene drops all its items here at once.
    void graphEmptied();
    void connectionCreated(QtNodes::ConnectionId connectionId);
    void connectionDeleted(QtNodes::ConnectionId connectionId);
    void connectionUpdated(QtNodes::ConnectionId oldConnectionId, QtNodes::ConnectionId newConnectionId);
    void nodeCreated(QtNodes::NodeId nodeId);
    void nodeDeleted(QtNodes::NodeId nodeId);
    void nodePositionUpdated(QtNodes::NodeId nodeId);
    // The node's body rows changed (a row asked for it): the scene measures
    // the node again and repaints it.
    void nodeUpdated(QtNodes::NodeId nodeId);
    void portDataSet(QtNodes::NodeId nodeId, QtNodes::PortType portType, QtNodes::PortIndex portIndex);
    void portsAboutToBeDeleted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                               const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void portsDeleted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                      const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void portsAboutToBeInserted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                                const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void portsInserted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                       const std::unordered_set<QtNodes::PortIndex>& portIndexSet);

private:
    void stashWaypointsOfDeletedConnection(ConnectionId connectionId);
    void rekeyWaypoints(ConnectionId oldConnectionId, ConnectionId newConnectionId);

    using WaypointTable = std::unordered_map<ConnectionId, QList<QPointF>, ConnectionIdHash>;

    std::map<CommentId, CommentData> m_comments;
    CommentId m_nextCommentId = 0;
    WaypointTable m_waypoints;
    WaypointTable m_stash;
};

} // namespace QtNodes

Q_DECLARE_METATYPE(QtNodes::AbstractGraphModel::ConnectionWaypointsMove)
