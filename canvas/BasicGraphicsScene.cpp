#include "canvas/BasicGraphicsScene.h"

#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionAttempt.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace QtNodes {

namespace {

// Construction items may be dropped from inside their own mouse handler, so
// they leave the scene at once but are deleted by the event loop.
void deleteConstructionItem(ConnectionGraphicsObject* item)
{
    BasicGraphicsScene::forgetItem(item);
    if (item->scene())
        item->scene()->removeItem(item);
    item->deleteLater();
}

// The nodes a walk over the graph has met. Node ids mostly come from a
// counter and lie close together: then one flag per id between the lowest and
// the highest answers without hashing or allocating per node. Ids spread
// wider, and any outside that span, are kept in a set.
class MetNodes
{
public:
    explicit MetNodes(const NodeIdSet& all)
    {
        if (all.empty())
            return;
        const auto [lowest, highest] = std::minmax_element(all.begin(), all.end());
        const std::size_t span = std::size_t(*highest - *lowest) + 1;
        if (span <= 4 * all.size() + 64) {
            m_first = *lowest;
            m_flags.assign(span, false);
        } else {
            m_others.reserve(all.size());
        }
    }

    // Whether id is met for the first time; from now on it counts as met.
    bool meet(NodeId id)
    {
        if (id >= m_first && std::size_t(id - m_first) < m_flags.size()) {
            const std::size_t place = std::size_t(id - m_first);
            if (m_flags[place])
                return false;
            m_flags[place] = true;
            return true;
        }
        return m_others.insert(id).second;
    }

private:
    NodeId m_first = 0;
    std::vector<bool> m_flags;
    NodeIdSet m_others;
};

} // namespace

BasicGraphicsScene::BasicGraphicsScene(AbstractGraphModel& model, QObject* parent)
    : QGraphicsScene(parent)
    , m_model(model)
{
    // No BSP tree: the view keeps the scene's rectangle at its own size, so a
    // tree would hold every item beyond it in a few border leaves. The scene
    // files its top-level items in a grid of its own instead (itemGrid),
    // which the view looks a paint's items up in; where Qt looks items up
    // itself it asks every item for its bounds, which the items answer from
    // caches. Items still announce a change of their bounds
    // (prepareGeometryChange) before making it.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(&m_model, &AbstractGraphModel::modelFullyUpdated, this, &BasicGraphicsScene::onModelFullyUpdated);
    // The items go before the waypoints' and comments' reports: each report
    // would otherwise remove a waypoint handle or a comment item on its own.
    connect(&m_model, &AbstractGraphModel::graphEmptied, this, &BasicGraphicsScene::dropAllItems);
    connect(&m_model, &AbstractGraphModel::connectionDeleted, this, &BasicGraphicsScene::onConnectionDeleted);
    connect(&m_model, &AbstractGraphModel::connectionCreated, this, &BasicGraphicsScene::onConnectionCreated);
    connect(&m_model, &AbstractGraphModel::connectionUpdated, this, &BasicGraphicsScene::onConnectionUpdated);
    connect(&m_model, &AbstractGraphModel::nodeDeleted, this, &BasicGraphicsScene::onNodeDeleted);
    connect(&m_model, &AbstractGraphModel::nodeCreated, this, &BasicGraphicsScene::onNodeCreated);
    connect(&m_model, &AbstractGraphModel::nodeUpdated, this, &BasicGraphicsScene::updateNodeGeometry);
    connect(&m_model, &AbstractGraphModel::nodePositionUpdated, this,
            &BasicGraphicsScene::onNodePositionUpdated);
    connect(&m_model, &AbstractGraphModel::commentCreated, this, &BasicGraphicsScene::onCommentCreated);
    connect(&m_model, &AbstractGraphModel::commentDeleted, this, &BasicGraphicsScene::onCommentDeleted);
    connect(&m_model, &AbstractGraphModel::commentUpdated, this, &BasicGraphicsScene::onCommentUpdated);
    connect(&m_model, &AbstractGraphModel::portsAboutToBeDeleted, this,
            &BasicGraphicsScene::onPortsAboutToBeDeleted);
    connect(&m_model, &AbstractGraphModel::portsDeleted, this, &BasicGraphicsScene::onPortsDeleted);
    connect(&m_model, &AbstractGraphModel::portsAboutToBeInserted, this,
            &BasicGraphicsScene::onPortsAboutToBeInserted);
    connect(&m_model, &AbstractGraphModel::portsInserted, this, &BasicGraphicsScene::onPortsInserted);
    populateFromModel();
}

BasicGraphicsScene::~BasicGraphicsScene()
{
    // Whatever a drop under way left goes with the scene, as every item in
    // it does.
    bringBackOtherItems(std::exchange(m_drop, {}).others);
    m_constructionItems.clear();
    m_reactingNodes.clear();
    m_activeComment = nullptr;
    m_commentEditing = false;
    m_commentItems.clear();
    m_connectionItems.clear();
    m_nodeItems.clear();
    m_startList.clear();
}

// --- where the top-level items reach ---------------------------------------------

void BasicGraphicsScene::forgetItem(QGraphicsItem* item)
{
    if (auto* s = qobject_cast<BasicGraphicsScene*>(item->scene()))
        s->m_itemGrid.remove(item);
}

void BasicGraphicsScene::noteBoundsChanged(QGraphicsItem* item)
{
    if (auto* s = qobject_cast<BasicGraphicsScene*>(item->scene()))
        s->m_itemGrid.markChanged(item->topLevelItem());
}

// --- building ------------------------------------------------------------------

// The entry is made (or its old item dropped) before the new item is, as the
// item may look its id up while it is made; the table keeps the entry's place
// through any growth, so one lookup serves both steps.
void BasicGraphicsScene::createNodeItem(NodeId nodeId)
{
    finishDroppingItems();
    std::unique_ptr<NodeGraphicsObject>& entry = m_nodeItems[nodeId];
    entry.reset();
    entry = std::make_unique<NodeGraphicsObject>(*this, nodeId);
}

void BasicGraphicsScene::createConnectionItem(ConnectionId connectionId)
{
    finishDroppingItems();
    std::unique_ptr<ConnectionGraphicsObject>& entry = m_connectionItems[connectionId];
    entry.reset();
    entry = std::make_unique<ConnectionGraphicsObject>(*this, connectionId, false);
}

void BasicGraphicsScene::createCommentItem(CommentId commentId)
{
    finishDroppingItems();
    m_commentItems[commentId].reset();
    m_commentItems[commentId] = std::make_unique<CommentGraphicsObject>(*this, commentId);
}

void BasicGraphicsScene::notePaintedView(QPainter* painter, QWidget* viewport)
{
    // Drawing no items for the view does just that.
    drawItems(painter, 0, nullptr, nullptr, viewport);
}

void BasicGraphicsScene::drawItemsUnrecorded(QPainter* painter, std::vector<QGraphicsItem*>& items)
{
    // Each item makes its own style options: the scene reads none.
    drawItems(painter, int(items.size()), items.data(), nullptr, nullptr);
}

void BasicGraphicsScene::populateFromModel()
{
    // Every item made here is new to the views, so they repaint the whole
    // scene once: Qt then files no change of each new item for each view, which
    // for a large graph costs more than making its items.
    update();
    // Component by component, breadth first along output connections, the
    // components in the order of the model's node ids; every connection once,
    // from its out end, after all nodes; comments last.
    const NodeIdSet all = m_model.allNodeIds();
    MetNodes met(all);
    // The nodes in the order their items are made: each component's queue
    // after those before it. The walk reads only the model, so it is done
    // before any item is made, and the grid gets room for every item at once.
    std::vector<NodeId> order;
    order.reserve(all.size());
    std::vector<ConnectionId> connections;
    NodeId n = InvalidNodeId;
    const AbstractGraphModel::OutConnectionVisit follow = [&](PortIndex i, const NodePort& peer) {
        connections.push_back(ConnectionId{n, i, peer.first, peer.second});
        if (met.meet(peer.first))
            order.push_back(peer.first);
    };
    for (const NodeId first : all) {
        if (!met.meet(first))
            continue;
        order.push_back(first);
        for (std::size_t k = order.size() - 1; k < order.size(); ++k) {
            n = order[k];
            m_model.visitOutConnections(n, follow);
        }
    }
    // Only the grid gets room reserved: the tables of node and connection
    // items grow as they always did, since the minimap draws its marks in
    // their hash order.
    m_itemGrid.reserve(m_itemGrid.size() + order.size() + connections.size());
    for (const NodeId id : order)
        createNodeItem(id);
    for (const ConnectionId& c : connections)
        createConnectionItem(c);
    for (CommentId k : m_model.allCommentIds())
        createCommentItem(k);
}

// --- lookups -------------------------------------------------------------------

NodeGraphicsObject* BasicGraphicsScene::nodeGraphicsObject(NodeId nodeId) const
{
    auto it = m_nodeItems.find(nodeId);
    return it == m_nodeItems.end() ? nullptr : it->second.get();
}

std::vector<NodeGraphicsObject*> BasicGraphicsScene::nodeGraphicsObjects() const
{
    std::vector<NodeGraphicsObject*> items;
    items.reserve(m_nodeItems.size());
    for (const auto& entry : m_nodeItems)
        items.push_back(entry.second.get());
    return items;
}

ConnectionGraphicsObject* BasicGraphicsScene::connectionGraphicsObject(ConnectionId connectionId) const
{
    auto it = m_connectionItems.find(connectionId);
    return it == m_connectionItems.end() ? nullptr : it->second.get();
}

CommentGraphicsObject* BasicGraphicsScene::commentGraphicsObject(CommentId commentId) const
{
    auto it = m_commentItems.find(commentId);
    return it == m_commentItems.end() ? nullptr : it->second.get();
}

CommentId BasicGraphicsScene::commentAt(QPointF scenePos) const
{
    CommentId best = InvalidCommentId;
    qreal bestArea = 0;
    for (CommentId id : m_model.allCommentIds()) {
        const QRectF rect = m_model.commentData(id).rect;
        if (!rect.contains(scenePos))
            continue;
        const qreal area = rect.width() * rect.height();
        if (best == InvalidCommentId || area < bestArea) {
            best = id;
            bestArea = area;
        }
    }
    return best;
}

bool BasicGraphicsScene::portScenePosition(NodeId nodeId, PortType portType, PortIndex portIndex,
                                           QPointF& out) const
{
    if (nodeId == InvalidNodeId || portType == PortType::None || portIndex == InvalidPortIndex)
        return false;
    NodeGraphicsObject* node = nodeGraphicsObject(nodeId);
    if (!node)
        return false;
    out = node->mapToScene(node->portPositionOrOrigin(portType, static_cast<int>(portIndex)));
    return true;
}

ConnectionSelectionList BasicGraphicsScene::connectionsAtPort(NodeId nodeId, PortType portType,
                                                              PortIndex portIndex, bool onlySelected,
                                                              NodeId excludeNode, PortIndex excludePort) const
{
    ConnectionSelectionList list;
    for (const NodePort& peer : m_model.connections(nodeId, portType, portIndex)) {
        if (peer.first == excludeNode && peer.second == excludePort)
            continue;
        const ConnectionId id = portType == PortType::Out
                                    ? ConnectionId{nodeId, portIndex, peer.first, peer.second}
                                    : ConnectionId{peer.first, peer.second, nodeId, portIndex};
        ConnectionGraphicsObject* item = connectionGraphicsObject(id);
        if (!item || (onlySelected && !item->isSelected()))
            continue;
        list.append({id, item->isSelected()});
    }
    return list;
}

void BasicGraphicsScene::createNodeWidget(NodeId nodeId, AbstractNodeWidgetItem* item)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId))
        node->createNodeWidget(item);
}

void BasicGraphicsScene::setNodeSize(NodeId nodeId, QSize size, bool force)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId))
        node->resizeTo(size, force);
}

void BasicGraphicsScene::setNodeChecked(NodeId nodeId, int value)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId))
        node->setChecked(value);
}

void BasicGraphicsScene::updateNodeGeometry(NodeId nodeId)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId))
        node->relayout();
}

QPointF BasicGraphicsScene::snapPoint(QPointF point) const
{
    if (!m_snapToGrid)
        return point;
    // std::round takes halves away from zero.
    return QPointF(std::round(point.x() / m_gridStep) * m_gridStep,
                   std::round(point.y() / m_gridStep) * m_gridStep);
}

void BasicGraphicsScene::setActiveComment(CommentGraphicsObject* item, bool editing)
{
    m_activeComment = item;
    if (editing != m_commentEditing) {
        m_commentEditing = editing;
        emit commentEditingChanged(editing);
    }
}

void BasicGraphicsScene::releaseActiveComment(CommentGraphicsObject* item)
{
    if (!item || item != m_activeComment)
        return;
    m_activeComment = nullptr;
    if (m_commentEditing) {
        m_commentEditing = false;
        emit commentEditingChanged(false);
    }
}

void BasicGraphicsScene::repaintNodePorts(NodeId nodeId)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId)) {
        node->forgetFarOutline();
        node->update();
    }
}

// --- reactions to the model ----------------------------------------------------

bool BasicGraphicsScene::ownsItem(const QGraphicsItem* item) const
{
    switch (item->type()) {
    case NodeItemType:
        return nodeGraphicsObject(static_cast<const NodeGraphicsObject*>(item)->nodeId()) == item;
    case ConnectionItemType:
        return connectionGraphicsObject(static_cast<const ConnectionGraphicsObject*>(item)->connectionId()) ==
               item;
    case CommentItemType:
        return commentGraphicsObject(static_cast<const CommentGraphicsObject*>(item)->commentId()) == item;
    default:
        return false;
    }
}

void BasicGraphicsScene::stepOutOtherItems(std::vector<OtherItem>& others)
{
    clearConstructionItems();
    // A comment's open preview is a top-level item the comment owns: such a
    // comment goes first, on its own.
    for (auto it = m_commentItems.begin(); it != m_commentItems.end();)
        it = it->second->preview() ? m_commentItems.erase(it) : std::next(it);
    // The few top-level items that are not the scene's own step out of it
    // until its own are gone, out of the grid too, as one that dies with its
    // owner meanwhile cannot forget itself there.
    {
        // Read in place, and let go before any item goes: a copy of the
        // scene's list of every item costs an allocation of its size.
        const QList<QGraphicsItem*> all = items();
        for (QGraphicsItem* item : all)
            if (!item->parentItem() && !ownsItem(item))
                others.push_back({item, item->toGraphicsObject(), item->toGraphicsObject() != nullptr,
                                  m_itemGrid.contains(item)});
    }
    for (const OtherItem& other : others) {
        m_itemGrid.remove(other.item);
        removeItem(other.item);
    }
}

void BasicGraphicsScene::forgetOwnedItemsInGrid()
{
    // Every item left is one of the scene's own: the grid forgets them all
    // at once rather than each as it goes.
    m_itemGrid.clear();
}

void BasicGraphicsScene::forgetOwnedItemsInRelay()
{
    // Read in place: a list of them all would be an allocation of its own.
    ConnectionGraphicsObject::goingTogether(m_connectionItems, [](const auto& entry) { return entry.second.get(); });
}

std::vector<QGraphicsItem*> BasicGraphicsScene::takeOwnedItems(ItemDrop* keptEntries)
{
    // The tables are emptied before any item goes: an item's teardown that
    // looks another up finds none, as once its table was cleared.
    std::vector<QGraphicsItem*> taken;
    taken.reserve(m_connectionItems.size() + m_nodeItems.size() + m_commentItems.size());
    for (auto& entry : m_connectionItems)
        taken.push_back(entry.second.release());
    for (auto& entry : m_nodeItems)
        taken.push_back(entry.second.release());
    if (keptEntries) {
        keptEntries->connectionEntries = std::exchange(m_connectionItems, {});
        keptEntries->nodeEntries = std::exchange(m_nodeItems, {});
    } else {
        m_connectionItems.clear();
        m_nodeItems.clear();
    }
    for (auto& entry : m_commentItems)
        taken.push_back(entry.second.release());
    m_commentItems.clear();
    return taken;
}

void BasicGraphicsScene::bringBackOtherItems(const std::vector<OtherItem>& others)
{
    // Of the items that are no QObject only a comment's preview is owned by
    // one of the items gone, and those comments went first.
    for (const OtherItem& other : others) {
        if (other.isObject && other.object.isNull())
            continue;
        addItem(other.item);
        if (other.filed)
            fileItem(other.item);
    }
}

void BasicGraphicsScene::dropAllItems()
{
    finishDroppingItems();
    // Qt's clear() empties the scene's index and then deletes the top-level
    // items from the front of its list, so each leaves Qt's lists at once; an
    // item deleted on its own is looked for in those lists from their start,
    // which for 100,000 nodes took seconds. clear() deletes every top-level
    // item: the node, connection and comment items are handed to it, the
    // others step out until it is done.
    std::vector<OtherItem> others;
    stepOutOtherItems(others);
    forgetOwnedItemsInGrid();
    forgetOwnedItemsInRelay();
    (void)takeOwnedItems();
    // Each item that goes would add its last painted place to its views'
    // region to repaint, a region of thousands of rectangles on a large
    // graph: the views repaint whole once instead.
    std::vector<std::pair<QGraphicsView*, QGraphicsView::ViewportUpdateMode>> viewModes;
    for (QGraphicsView* view : views()) {
        viewModes.emplace_back(view, view->viewportUpdateMode());
        view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    }
    clear();
    for (const auto& [view, mode] : viewModes) {
        view->setViewportUpdateMode(mode);
        view->viewport()->update();
    }
    bringBackOtherItems(others);
}

namespace {

// What one turn of a drop takes at most: a few frames of the event loop.
constexpr qint64 kDropTurnNs = 12'000'000;
// The clock is read once every so many items.
constexpr std::size_t kDropItemsBetweenReads = 256;

} // namespace

// Qt keeps a scene's top-level items in a list stacked by z, and every item
// in the list of its index sorted by address; an item that goes on its own
// is searched for in the first and erased from both, which costs nothing
// only for the first of the first list and the last of the second. So the
// items are first all made top-level, then stacked by address, the highest
// lowest, and Qt is made to sort its list by that; then each that goes,
// from the highest address down, is the first of one list and the last of
// the other. Each turn begins with a repaint of the whole scene asked for,
// which spares every change of the turn its own repaint request (and Qt's
// walk over all items that each such request starts on the next turn).
void BasicGraphicsScene::beginDroppingItems()
{
    finishDroppingItems();
    clearSelection();
    update();
    stepOutOtherItems(m_drop.others);
    m_drop.next = 0;
    m_drop.phase = DropPhase::Grid;
}

bool BasicGraphicsScene::dropItemsStep()
{
    if (m_drop.phase == DropPhase::None)
        return true;
    update();
    QElapsedTimer clock;
    clock.start();
    // Runs one item's part of the phase on each of the list's items from
    // where the last turn stopped, until the list ends (true) or the turn's
    // time is up.
    auto each = [&](const std::vector<QGraphicsItem*>& list, auto&& part) {
        for (; m_drop.next < list.size(); ++m_drop.next) {
            if (m_drop.next % kDropItemsBetweenReads == 0 && m_drop.next != 0 && clock.nsecsElapsed() > kDropTurnNs)
                return false;
            part(list[m_drop.next], m_drop.next);
        }
        m_drop.next = 0;
        return true;
    };
    switch (m_drop.phase) {
    case DropPhase::None:
        break;
    // The grid, the relay and the tables forget the items on a turn each:
    // each is tens of milliseconds of frees on a large scene.
    case DropPhase::Grid:
        forgetOwnedItemsInGrid();
        m_drop.phase = DropPhase::Relay;
        return false;
    case DropPhase::Relay:
        forgetOwnedItemsInRelay();
        m_drop.phase = DropPhase::Tables;
        return false;
    case DropPhase::Tables:
        m_drop.items = takeOwnedItems(&m_drop);
        for (QGraphicsItem* item : m_drop.items)
            if (item->type() == ConnectionItemType)
                for (QGraphicsItem* handle : static_cast<ConnectionGraphicsObject*>(item)->takeWaypointHandles())
                    m_drop.handles.push_back(handle);
        m_drop.phase = DropPhase::Unparent;
        return false;
    case DropPhase::Unparent:
        if (!each(m_drop.handles, [](QGraphicsItem* handle, std::size_t) { handle->setParentItem(nullptr); }))
            return false;
        m_drop.items.insert(m_drop.items.end(), m_drop.handles.begin(), m_drop.handles.end());
        m_drop.handles = {};
        std::sort(m_drop.items.begin(), m_drop.items.end(), std::greater<>());
        m_drop.phase = DropPhase::Rank;
        return false;
    case DropPhase::Rank:
        if (!each(m_drop.items, [](QGraphicsItem* item, std::size_t rank) { item->setZValue(qreal(rank)); }))
            return false;
        m_drop.phase = DropPhase::Sort;
        return false;
    case DropPhase::Sort:
        // Any look-up of the items at a point sorts Qt's top-level list first.
        (void)items(QPointF(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
        m_drop.phase = DropPhase::Delete;
        return false;
    case DropPhase::Delete:
        // The tables' emptied entries go along, as many as items.
        if (!each(m_drop.items, [this](QGraphicsItem* item, std::size_t) {
                delete item;
                if (!m_drop.nodeEntries.empty())
                    m_drop.nodeEntries.erase(m_drop.nodeEntries.begin());
                else if (!m_drop.connectionEntries.empty())
                    m_drop.connectionEntries.erase(m_drop.connectionEntries.begin());
            }))
            return false;
        bringBackOtherItems(std::exchange(m_drop, {}).others);
        return true;
    }
    return true;
}

void BasicGraphicsScene::finishDroppingItems()
{
    if (m_drop.phase == DropPhase::None)
        return;
    // The scene holds nothing else now: Qt's clear() lets the rest go in
    // one sweep, whatever the order of its lists, once the grid, the relay
    // and the tables let go of what they still hold.
    update();
    const std::vector<OtherItem> others = std::exchange(m_drop, {}).others;
    forgetOwnedItemsInGrid();
    forgetOwnedItemsInRelay();
    (void)takeOwnedItems();
    clear();
    bringBackOtherItems(others);
}

void BasicGraphicsScene::onModelFullyUpdated()
{
    dropAllItems();
    populateFromModel();
    emit modelFullReset();
}

void BasicGraphicsScene::onConnectionDeleted(ConnectionId connectionId)
{
    m_connectionItems.erase(connectionId);
    for (qsizetype i = 0; i < m_constructionItems.size(); ++i) {
        if (m_constructionItems[i].first->connectionId() == connectionId) {
            m_constructionItems.removeAt(i);
            break;
        }
    }
    repaintNodePorts(connectionId.outNodeId);
    repaintNodePorts(connectionId.inNodeId);
}

void BasicGraphicsScene::onConnectionCreated(ConnectionId connectionId)
{
    createConnectionItem(connectionId);
    repaintNodePorts(connectionId.outNodeId);
    repaintNodePorts(connectionId.inNodeId);
}

void BasicGraphicsScene::onConnectionUpdated(ConnectionId oldConnectionId, ConnectionId newConnectionId)
{
    auto it = m_connectionItems.find(oldConnectionId);
    if (it == m_connectionItems.end())
        return;
    std::unique_ptr<ConnectionGraphicsObject> item = std::move(it->second);
    m_connectionItems.erase(it);
    item->setConnectionId(newConnectionId);
    m_connectionItems[newConnectionId] = std::move(item);
    for (const NodeId node : {oldConnectionId.outNodeId, oldConnectionId.inNodeId, newConnectionId.outNodeId,
                              newConnectionId.inNodeId})
        repaintNodePorts(node);
}

void BasicGraphicsScene::onNodeDeleted(NodeId nodeId)
{
    if (NodeGraphicsObject* node = nodeGraphicsObject(nodeId)) {
        m_reactingNodes.erase(node);
        m_nodeItems.erase(nodeId);
    }
}

void BasicGraphicsScene::onNodeCreated(NodeId nodeId)
{
    createNodeItem(nodeId);
}

void BasicGraphicsScene::onNodePositionUpdated(NodeId nodeId)
{
    NodeGraphicsObject* node = nodeGraphicsObject(nodeId);
    if (!node)
        return;
    node->setPos(m_model.nodeData(nodeId, NodeRole::Position).toPointF());
    node->moveAllConnectionEnds();
    node->update();
}

void BasicGraphicsScene::onCommentCreated(CommentId commentId)
{
    createCommentItem(commentId);
}

void BasicGraphicsScene::onCommentDeleted(CommentId commentId)
{
    auto it = m_commentItems.find(commentId);
    if (it == m_commentItems.end())
        return;
    releaseActiveComment(it->second.get());
    m_commentItems.erase(it);
}

void BasicGraphicsScene::onCommentUpdated(CommentId commentId)
{
    if (CommentGraphicsObject* item = commentGraphicsObject(commentId))
        item->updateFromModel();
}

void BasicGraphicsScene::onPortsAboutToBeDeleted(NodeId, PortType, const std::unordered_set<PortIndex>&) {}

void BasicGraphicsScene::onPortsDeleted(NodeId nodeId, PortType, const std::unordered_set<PortIndex>&)
{
    repaintNodePorts(nodeId);
}

void BasicGraphicsScene::onPortsAboutToBeInserted(NodeId, PortType, const std::unordered_set<PortIndex>&) {}

void BasicGraphicsScene::onPortsInserted(NodeId nodeId, PortType, const std::unordered_set<PortIndex>&)
{
    repaintNodePorts(nodeId);
}

// --- hooks ---------------------------------------------------------------------

void BasicGraphicsScene::showSceneContextMenu(QPointF, QPoint) {}

bool BasicGraphicsScene::showConstructionDropMenu(QPointF, QPoint, const ConnectionSelectionList&,
                                                  const ConnectionSelectionList&)
{
    return false;
}

void BasicGraphicsScene::showNodeContextMenu(NodeId, QPoint, bool&) {}

void BasicGraphicsScene::showCommentContextMenu(CommentId, QPoint) {}

// --- double click ----------------------------------------------------------------

void BasicGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The interior of a comment's body is not part of its item, so a double
    // click there reaches the scene; it edits the smallest comment holding it.
    if (event->button() == Qt::LeftButton && !m_model.allCommentIds().isEmpty()) {
        const QList<QGraphicsView*> allViews = views();
        const QTransform transform = allViews.isEmpty() ? QTransform() : allViews.first()->transform();
        if (!itemAt(event->scenePos(), transform)) {
            if (CommentGraphicsObject* item = commentGraphicsObject(commentAt(event->scenePos()))) {
                item->startTextEditing();
                event->accept();
                return;
            }
        }
    }
    QGraphicsScene::mouseDoubleClickEvent(event);
}

// --- connection drag -----------------------------------------------------------

void BasicGraphicsScene::clearConstructionItems()
{
    for (NodeGraphicsObject* node : m_reactingNodes)
        node->nodeState().clearReactingConnection();
    m_reactingNodes.clear();
    m_constructionItems.clear();
}

void BasicGraphicsScene::addReactingNode(NodeGraphicsObject* node, ConnectionGraphicsObject* construction)
{
    node->reactToConnection(construction);
    m_reactingNodes.insert(node);
}

void BasicGraphicsScene::startConstructionItems(const ConnectionSelectionList& entries, QPointF scenePos)
{
    m_reactingNodes.clear();
    m_constructionItems.clear();
    for (const ConnectionWithSelection& entry : entries) {
        std::shared_ptr<ConnectionGraphicsObject> item(new ConnectionGraphicsObject(*this, entry.first, true),
                                                       deleteConstructionItem);
        item->markLongConnectionStart(scenePos);
        item->setSelected(entry.second);
        m_constructionItems.append({item, entry.second});
    }
    if (!m_constructionItems.isEmpty())
        m_constructionItems.first().first->grabMouse();
}

void BasicGraphicsScene::relinkConnections(const ConnectionSelectionList& group, PortType grabbedEnd,
                                           QPointF scenePos, bool followMouse)
{
    QList<NodeId> fixedEnds;
    for (const ConnectionWithSelection& entry : group) {
        NodeId n = InvalidNodeId;
        if (grabbedEnd == PortType::In)
            n = entry.first.outNodeId;
        else if (grabbedEnd == PortType::Out)
            n = entry.first.inNodeId;
        if (!fixedEnds.contains(n))
            fixedEnds.append(n);
    }
    std::vector<std::unique_ptr<ConnectionGraphicsObject>> temporaries;
    QList<ConnectionAttempt::Item> items;
    for (const ConnectionWithSelection& entry : group) {
        temporaries.push_back(std::make_unique<ConnectionGraphicsObject>(*this, entry.first, false));
        items.append({temporaries.back().get(), entry.second});
    }
    NodeGraphicsObject* grabbedNode = nullptr;
    if (!group.isEmpty()) {
        const ConnectionId& first = group.first().first;
        if (grabbedEnd == PortType::In)
            grabbedNode = nodeGraphicsObject(first.inNodeId);
        else if (grabbedEnd == PortType::Out)
            grabbedNode = nodeGraphicsObject(first.outNodeId);
    }
    ConnectionAttempt(grabbedNode, items, *this).detachConnections(grabbedEnd, scenePos, followMouse);
    m_model.collectLinkedNodes(fixedEnds, grabbedEnd == PortType::Out);
    m_startList = group;
}

void BasicGraphicsScene::beginGroupPress(const QList<ConnectionId>& ids, PortType grabbedEnd,
                                         QPointF scenePos)
{
    for (const ConnectionId& id : ids)
        if (ConnectionGraphicsObject* item = connectionGraphicsObject(id))
            item->beginPress(scenePos, grabbedEnd);
}

void BasicGraphicsScene::setGroupDragPoint(const QList<ConnectionId>& ids, QPointF point)
{
    for (const ConnectionId& id : ids)
        if (ConnectionGraphicsObject* item = connectionGraphicsObject(id))
            item->setPressDragPoint(point);
}

void BasicGraphicsScene::clearGroupPress(const QList<ConnectionId>& ids)
{
    for (const ConnectionId& id : ids)
        if (ConnectionGraphicsObject* item = connectionGraphicsObject(id))
            item->clearPress();
}

void BasicGraphicsScene::moveConstructionEnds(PortType side, QPointF scenePos)
{
    for (const ConstructionItem& item : m_constructionItems)
        item.first->moveDanglingEnd(side, scenePos);
}

void BasicGraphicsScene::trackConstructionItems(QPointF scenePos, const QTransform& viewTransform)
{
    if (m_constructionItems.isEmpty())
        return;
    NodeGraphicsObject* node = locateNodeAt(scenePos, *this, viewTransform);
    for (const ConstructionItem& item : m_constructionItems)
        item.first->trackDanglingEnd(scenePos, node);
}

void BasicGraphicsScene::reportStartedLongConnection(NodeId fromNodeId, PortType fromPortType,
                                                     PortIndex fromPortIndex)
{
    emit startedLongConnection(fromNodeId, fromPortType, fromPortIndex);
}

void BasicGraphicsScene::transferStashedWaypoints(ConnectionId from, ConnectionId to)
{
    const QList<QPointF> list =
        from == to ? m_model.takeStashedConnectionWaypoints(from) : m_model.stashedConnectionWaypoints(from);
    if (!list.isEmpty())
        m_model.setConnectionWaypoints(to, list);
}

void BasicGraphicsScene::reportStartListDeleted()
{
    if (m_startList.size() > 1)
        m_model.notifyUserConnectionsDeleted(m_startList);
    else if (m_startList.size() == 1)
        m_model.notifyUserConnectionDeleted(m_startList.first());
}

void BasicGraphicsScene::finishConnectionDrag(QPointF scenePos, QPoint screenPos, NodeGraphicsObject* node,
                                              bool shift)
{
    if (m_constructionItems.isEmpty())
        return;
    bool connected = false;
    if (node) {
        QList<ConnectionAttempt::Item> items;
        for (const ConstructionItem& item : m_constructionItems)
            items.append({item.first.get(), item.second});
        ConnectionSelectionList created, replaced;
        if (ConnectionAttempt(node, items, *this).tryConnect(shift, created, replaced)) {
            connected = true;
            if (!created.isEmpty() && created.size() == m_startList.size()) {
                for (qsizetype i = 0; i < m_startList.size(); ++i)
                    transferStashedWaypoints(m_startList[i].first, created[i].first);
            }
            for (const ConnectionWithSelection& entry : created)
                if (entry.second)
                    if (ConnectionGraphicsObject* item = connectionGraphicsObject(entry.first))
                        item->setSelected(true);
            const bool completeStart = !m_startList.isEmpty() && hasBothEnds(m_startList.first().first);
            if (replaced.isEmpty())
                m_model.notifyUserConnectionsCreated(m_startList, created);
            else if (!shift || !completeStart)
                m_model.notifyUserConnectionsReplaced(replaced, m_startList, created);
            else
                reportSwap(created, replaced);
        }
    } else {
        ConnectionSelectionList offered;
        for (const ConstructionItem& item : m_constructionItems)
            offered.append({item.first->connectionId(), item.second});
        connected = showConstructionDropMenu(scenePos, screenPos, m_startList, offered);
        clearConstructionItems();
    }
    if (!connected) {
        clearConstructionItems();
        reportStartListDeleted();
    }
}

void BasicGraphicsScene::reportSwap(const ConnectionSelectionList& created,
                                    const ConnectionSelectionList& replaced)
{
    const ConnectionId s = m_startList.first().first;
    const ConnectionId c = created.first().first;
    const bool keepsOut = c.outNodeId == s.outNodeId && c.outPortIndex == s.outPortIndex;
    const PortType connecting = keepsOut ? PortType::In : PortType::Out;
    ConnectionSelectionList swapped;
    for (const ConnectionWithSelection& r : replaced) {
        const ConnectionId id =
            keepsOut ? ConnectionId{r.first.outNodeId, r.first.outPortIndex, s.inNodeId, s.inPortIndex}
                     : ConnectionId{s.outNodeId, s.outPortIndex, r.first.inNodeId, r.first.inPortIndex};
        swapped.append({id, r.second});
    }
    auto addSwapped = [&] {
        for (qsizetype i = 0; i < swapped.size(); ++i) {
            m_model.addConnection(swapped[i].first);
            if (swapped[i].second)
                if (ConnectionGraphicsObject* item = connectionGraphicsObject(swapped[i].first))
                    item->setSelected(true);
            if (swapped.size() == replaced.size())
                transferStashedWaypoints(replaced[i].first, swapped[i].first);
        }
    };
    const ConnectionId r0 = replaced.first().first;
    const bool duplicate = (r0.inNodeId == s.inNodeId && r0.inPortIndex == s.inPortIndex) ||
                           (r0.outNodeId == s.outNodeId && r0.outPortIndex == s.outPortIndex);
    if (duplicate) {
        // The drop only repeated a connection that existed: put the replaced
        // ones back where they were swapped to, and report nothing.
        addSwapped();
        return;
    }
    for (const ConnectionWithSelection& entry : swapped) {
        QList<ConnectionId> ignored;
        if (!m_model.connectionPossible(entry.first, connecting, true, &ignored, true)) {
            m_model.notifyUserConnectionsReplaced(replaced, m_startList, created);
            return;
        }
    }
    addSwapped();
    m_model.notifyUserConnectionsSwapped(m_startList, replaced, created, swapped);
}

void BasicGraphicsScene::finishConnectionDragAt(QPointF scenePos, QPoint screenPos,
                                                const QTransform& viewTransform, bool shift)
{
    finishConnectionDrag(scenePos, screenPos, locateNodeAt(scenePos, *this, viewTransform), shift);
}

void BasicGraphicsScene::cancelConstruction()
{
    if (m_constructionItems.isEmpty())
        return;
    clearConstructionItems();
    reportStartListDeleted();
}

} // namespace QtNodes
