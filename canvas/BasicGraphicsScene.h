#pragma once

#include "canvas/AbstractGraphModel.h"
#include "canvas/SceneItemGrid.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsScene>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace QtNodes {

class AbstractNodeWidgetItem;
class CommentGraphicsObject;
class ConnectionGraphicsObject;
class NodeGraphicsObject;

// The scene that shows one graph model: one item per node, connection and
// comment, kept in step with the model's signals. It owns the construction
// items of a connection drag and decides at its end which user action the
// model reports. Only the scene creates and destroys these items.
class BasicGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // A construction item with the selection to restore.
    using ConstructionItem = std::pair<std::shared_ptr<ConnectionGraphicsObject>, bool>;

    BasicGraphicsScene(AbstractGraphModel& model, QObject* parent = nullptr);
    ~BasicGraphicsScene() override;

    AbstractGraphModel& graphModel() const { return m_model; }

    NodeGraphicsObject* nodeGraphicsObject(NodeId nodeId) const;
    // Every node item, in no particular order.
    std::vector<NodeGraphicsObject*> nodeGraphicsObjects() const;
    ConnectionGraphicsObject* connectionGraphicsObject(ConnectionId connectionId) const;
    // Calls visit with every connection item but the construction items of a
    // drag, in no particular order; visit must not add or remove connections.
    template<class Visit> void forEachConnectionItem(Visit visit) const
    {
        for (const auto& entry : m_connectionItems)
            visit(*entry.second);
    }
    std::size_t connectionItemCount() const { return m_connectionItems.size(); }
    CommentGraphicsObject* commentGraphicsObject(CommentId commentId) const;

    // The comment with the smallest area whose rectangle contains the point.
    CommentId commentAt(QPointF scenePos) const;
    bool portScenePosition(NodeId nodeId, PortType portType, PortIndex portIndex, QPointF& out) const;
    ConnectionSelectionList connectionsAtPort(NodeId nodeId, PortType portType, PortIndex portIndex,
                                              bool onlySelected, NodeId excludeNode = InvalidNodeId,
                                              PortIndex excludePort = InvalidPortIndex) const;
    void createNodeWidget(NodeId nodeId, AbstractNodeWidgetItem* item);
    void setNodeSize(NodeId nodeId, QSize size, bool force);
    void setNodeChecked(NodeId nodeId, int value);
    void updateNodeGeometry(NodeId nodeId);
    // Takes a paint of the view's viewport that draws its items itself as a
    // view's paint: until a view paints, the scene takes any item's change as
    // covered by a repaint of everything and reports none.
    void notePaintedView(QPainter* painter, QWidget* viewport);
    // Draws top-level items with everything on them under the painter's
    // transform, as a view's paint does, but for no view: Qt keeps no record
    // of where they were drawn.
    void drawItemsUnrecorded(QPainter* painter, std::vector<QGraphicsItem*>& items);

    QPointF snapPoint(QPointF point) const;
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    bool snapToGrid() const { return m_snapToGrid; }
    double gridStep() const { return m_gridStep; }

    void setActiveComment(CommentGraphicsObject* item, bool editing);
    void releaseActiveComment(CommentGraphicsObject* item);
    CommentGraphicsObject* activeComment() const { return m_activeComment; }
    bool commentEditing() const { return m_commentEditing; }

    // --- connection drag ------------------------------------------------------
    void startConstructionItems(const ConnectionSelectionList& entries, QPointF scenePos);
    void setStartList(const ConnectionSelectionList& list) { m_startList = list; }
    const ConnectionSelectionList& startList() const { return m_startList; }
    const QList<ConstructionItem>& constructionItems() const { return m_constructionItems; }
    void relinkConnections(const ConnectionSelectionList& group, PortType grabbedEnd, QPointF scenePos,
                           bool followMouse);
    void beginGroupPress(const QList<ConnectionId>& ids, PortType grabbedEnd, QPointF scenePos);
    void setGroupDragPoint(const QList<ConnectionId>& ids, QPointF point);
    void clearGroupPress(const QList<ConnectionId>& ids);
    void addReactingNode(NodeGraphicsObject* node, ConnectionGraphicsObject* construction);
    void moveConstructionEnds(PortType side, QPointF scenePos);
    void trackConstructionItems(QPointF scenePos, const QTransform& viewTransform);
    void finishConnectionDrag(QPointF scenePos, QPoint screenPos, NodeGraphicsObject* node, bool shift);
    void finishConnectionDragAt(QPointF scenePos, QPoint screenPos, const QTransform& viewTransform,
                                bool shift);
    void cancelConstruction();
    void clearConstructionItems();
    void reportStartedLongConnection(NodeId fromNodeId, PortType fromPortType, PortIndex fromPortIndex);
    void transferStashedWaypoints(ConnectionId from, ConnectionId to);

    // --- selection and deletion ----------------------------------------------
    void selectItems(const NodeIdSet& nodes, const ConnectionIdSet& connections);
    void setSelection(const NodeIdSet& nodes, const ConnectionIdSet& connections);
    void selectConnections(const ConnectionIdSet& connections);
    void selectNodesWithConnections(const NodeIdSet& nodes);
    void raiseNodes(const NodeIdSet& nodes);
    bool isNodeSelected(NodeId nodeId) const;
    void selectedNodesAndConnections(NodeIdSet& nodes, ConnectionIdSet& connections) const;
    NodeIdSet selectedModifiableNodeIds() const;
    ConnectionIdSet selectedConnectionIds() const;
    QList<CommentId> selectedCommentIds() const;
    void deleteSelection(bool nodesOnly);
    void deleteSelectedWaypoints();
    void deleteNodeByUser(NodeId nodeId);

    // --- where the top-level items reach --------------------------------------
    // Every top-level item of the scene is one of its node, connection or
    // comment items, or a comment's preview; each is filed here when added
    // and forgotten when it leaves, and reports when its bounds may change,
    // so that a view finds the items a paint reaches without asking them all.
    SceneItemGrid& itemGrid() { return m_itemGrid; }
    void fileItem(QGraphicsItem* item) { m_itemGrid.add(item); }
    // The item (or the top-level item it is part of) leaves the grid, and
    // changed bounds: both for an item in a scene of this kind, else nothing.
    static void forgetItem(QGraphicsItem* item);
    static void noteBoundsChanged(QGraphicsItem* item);

    // --- letting every item go over several turns -----------------------------
    // Starts letting every node, connection and comment item go, a share at
    // each dropItemsStep(); within the first few steps the scene's tables
    // let go of them all.
    // A large scene's items go over many turns of the event loop, each a few
    // milliseconds long, rather than in one turn of a second. A drop still
    // under way is finished at once before the scene takes new items or
    // drops all of them.
    void beginDroppingItems();
    // One turn's share; true once every item is gone.
    bool dropItemsStep();
    bool droppingItems() const { return m_drop.phase != DropPhase::None; }

    // --- hooks of the application's scene -------------------------------------
    virtual void showSceneContextMenu(QPointF scenePos, QPoint globalPos);
    virtual bool showConstructionDropMenu(QPointF scenePos, QPoint screenPos,
                                          const ConnectionSelectionList& startList,
                                          const ConnectionSelectionList& constructionItems);
    virtual void showNodeContextMenu(NodeId nodeId, QPoint globalPos, bool& shown);
    virtual void showCommentContextMenu(CommentId commentId, QPoint screenPos);

signals:
    void commentEditingChanged(bool active);
    void modelFullReset();
    // A node item's rectangle in the scene changed: it was moved (by the
    // model, or dragged along in a selection) or took another size.
    void nodeMoved(QtNodes::NodeId nodeId, QPointF newLocation);
    void nodeClicked(QtNodes::NodeId nodeId);
    void nodeSelected(QtNodes::NodeId nodeId);
    void nodeDoubleClicked(QtNodes::NodeId nodeId);
    void nodeHovered(QtNodes::NodeId nodeId, QPoint screenPos);
    void nodeHoverLeft(QtNodes::NodeId nodeId);
    void connectionHovered(QtNodes::ConnectionId connectionId, QPoint screenPos);
    void connectionHoverLeft(QtNodes::ConnectionId connectionId);
    void nodeContextMenu(QtNodes::NodeId nodeId, QPointF pos);
    void startedLongConnection(QtNodes::NodeId fromNodeId, QtNodes::PortType fromPortType,
                               QtNodes::PortIndex fromPortIndex);

public slots:
    void onModelFullyUpdated();
    void onConnectionDeleted(QtNodes::ConnectionId connectionId);
    void onConnectionCreated(QtNodes::ConnectionId connectionId);
    void onConnectionUpdated(QtNodes::ConnectionId oldConnectionId, QtNodes::ConnectionId newConnectionId);
    void onNodeDeleted(QtNodes::NodeId nodeId);
    void onNodeCreated(QtNodes::NodeId nodeId);
    void onNodePositionUpdated(QtNodes::NodeId nodeId);
    void onCommentCreated(QtNodes::CommentId commentId);
    void onCommentDeleted(QtNodes::CommentId commentId);
    void onCommentUpdated(QtNodes::CommentId commentId);
    void onPortsAboutToBeDeleted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                                 const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void onPortsDeleted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                        const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void onPortsAboutToBeInserted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                                  const std::unordered_set<QtNodes::PortIndex>& portIndexSet);
    void onPortsInserted(QtNodes::NodeId nodeId, QtNodes::PortType portType,
                         const std::unordered_set<QtNodes::PortIndex>& portIndexSet);

protected:
    // A left double click on no item inside a comment opens its body text editor.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Whether the item is one of the scene's node, connection or comment items.
    bool ownsItem(const QGraphicsItem* item) const;
    // Deletes every node, connection and comment item and what they own;
    // the scene's other items stay in it.
    void dropAllItems();
    // A top-level item the scene does not own (a dragged node's preview):
    // it steps out of the scene while the scene's own items go, and comes
    // back after if it still lives.
    struct OtherItem
    {
        QGraphicsItem* item;
        // Set for a QGraphicsObject, and cleared once it is deleted.
        QPointer<QGraphicsObject> object;
        bool isObject;
        bool filed;
    };
    // The steps every drop begins with, in this order: the construction
    // items, the comments that show a preview and the other items go or
    // step out; the grid and the waypoint relay forget every owned item at
    // once; the tables let go of their items, which are handed back.
    void stepOutOtherItems(std::vector<OtherItem>& others);
    void forgetOwnedItemsInGrid();
    void forgetOwnedItemsInRelay();
    // With keptEntries, the tables' emptied entries are handed there rather
    // than freed.
    struct ItemDrop;
    std::vector<QGraphicsItem*> takeOwnedItems(ItemDrop* keptEntries = nullptr);
    void bringBackOtherItems(const std::vector<OtherItem>& others);
    void finishDroppingItems();
    enum class DropPhase
    {
        None,
        Grid,
        Relay,
        Tables,
        // The waypoint handles become top-level items.
        Unparent,
        // Each item is stacked by its address, the highest lowest.
        Rank,
        // Qt sorts its list of top-level items by that stacking.
        Sort,
        // The items go from the highest address down.
        Delete,
    };
    struct ItemDrop
    {
        DropPhase phase = DropPhase::None;
        std::vector<QGraphicsItem*> items;
        std::vector<QGraphicsItem*> handles;
        std::size_t next = 0;
        std::vector<OtherItem> others;
        // The emptied entries of the tables, freed a part at each turn that
        // lets items go.
        std::unordered_map<NodeId, std::unique_ptr<NodeGraphicsObject>, SequentialIdHash> nodeEntries;
        std::unordered_map<ConnectionId, std::unique_ptr<ConnectionGraphicsObject>, ConnectionIdHash>
            connectionEntries;
    };
    void populateFromModel();
    void createNodeItem(NodeId nodeId);
    void createConnectionItem(ConnectionId connectionId);
    void createCommentItem(CommentId commentId);
    // What the node's ports show may have changed (a connection made, gone
    // or moved, ports added or removed): its far outline is made again.
    void repaintNodePorts(NodeId nodeId);
    void reportStartListDeleted();
    void reportSwap(const ConnectionSelectionList& created, const ConnectionSelectionList& replaced);

    // Declared first: it outlives every item the members below own.
    SceneItemGrid m_itemGrid;
    ConnectionSelectionList m_startList;
    std::unordered_set<NodeGraphicsObject*> m_reactingNodes;
    AbstractGraphModel& m_model;
    // Node ids come from a counter: they hash to themselves.
    std::unordered_map<NodeId, std::unique_ptr<NodeGraphicsObject>, SequentialIdHash> m_nodeItems;
    std::unordered_map<ConnectionId, std::unique_ptr<ConnectionGraphicsObject>, ConnectionIdHash>
        m_connectionItems;
    std::unordered_map<CommentId, std::unique_ptr<CommentGraphicsObject>, IdHash> m_commentItems;
    CommentGraphicsObject* m_activeComment = nullptr;
    bool m_commentEditing = false;
    bool m_snapToGrid = false;
    double m_gridStep = 15.0;
    QList<ConstructionItem> m_constructionItems;
    ItemDrop m_drop;
};

} // namespace QtNodes
