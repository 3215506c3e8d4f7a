// Mouse, hover and context-menu handling of a node item (members of
// NodeGraphicsObject): moving, resizing, selection, and presses on ports that
// start, pick up or delete connections.
#include "canvas/NodeGraphicsObject.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QToolTip>

#include <cmath>

namespace QtNodes {

namespace {
// Applied to x and y separately, in item coordinates, with the limit included: press at (10, 10)
// and release at (13, 8) still counts as a click, release at (13.5, 10) does not.
constexpr qreal PortClickTolerance = 3.0;
} // namespace

// Stores the index of the caption button under pos, negative for none, and takes the tooltip from
// that button or, without one, from the node. hoverMoveEvent compares against the stored index to
// decide when to call this again.
void NodeGraphicsObject::setToolTipForPosition(QPointF pos)
{
    m_hoveredCaptionButton = captionButtonAt(pos);
    const QString text =
        m_hoveredCaptionButton >= 0
            ? m_graphModel.captionButtonToolTip(m_nodeId, m_hoveredCaptionButton, isSelected())
            : m_graphModel.nodeData(m_nodeId, NodeRole::Tooltip).toString();
    // setToolTip only sets the text for the next time a tip is shown, so a tip still on screen has
    // to be hidden or it would go on showing the old text.
    QToolTip::hideText();
    setToolTip(text);
}

void NodeGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Overlapping items that were raised earlier drop back to NodeZ, which leaves this node on
    // top. hoverLeaveEvent does not lower the node, so it stays raised until the pointer enters an
    // item that overlaps it.
    for (QGraphicsItem* item : collidingItems(Qt::IntersectsItemShape))
        if (item->zValue() > NodeZ)
            item->setZValue(NodeZ);
    setZValue(HoveredNodeZ);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->nodeHovered(m_nodeId, event->screenPos());
    event->accept();

    QPointF point = event->pos();
    QRectF rect;
    m_hoveredItem = bodyItemAt(point, rect);
    if (m_hoveredItem) {
        // A body item and a caption button are not hovered at the same time, so the button index
        // is cleared whenever an item takes the hover.
        m_hoveredCaptionButton = -1;
        QString text;
        if (m_hoveredItem->hoverEnter(m_graphModel, m_nodeId, *this, event, rect, point, text))
            update();
        QToolTip::hideText();
        setToolTip(text);
    } else {
        setToolTipForPosition(event->pos());
    }
}

void NodeGraphicsObject::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QPointF point = event->pos();
    QRectF rect;
    const QSharedPointer<AbstractNodeWidgetItem> item = bodyItemAt(point, rect);
    // The null check matters: with no item under the pointer and none hovered before, both
    // pointers are null and equal, and the code must go on to the grip and caption checks below
    // instead of calling hoverMove.
    if (item && item == m_hoveredItem) {
        QString text;
        bool show = false;
        if (item->hoverMove(m_graphModel, m_nodeId, *this, event, rect, point, text, show))
            update();
        if (show) {
            QToolTip::hideText();
            setToolTip(text);
        }
        event->accept();
        return;
    }
    // The hover changes owner here. Going from item A to item B calls A's hoverLeave, then B's
    // hoverEnter, and returns. Going from A to an empty spot calls hoverLeave, shows the caption
    // or node tooltip and carries on to the cursor check.
    if (item != m_hoveredItem) {
        if (m_hoveredItem && m_hoveredItem->hoverLeave(m_graphModel, m_nodeId, *this, event))
            update();
        QToolTip::hideText();
        setToolTip(QString());
        m_hoveredItem = item;
        if (item) {
            m_hoveredCaptionButton = -1;
            QString text;
            if (item->hoverEnter(m_graphModel, m_nodeId, *this, event, rect, point, text))
                update();
            QToolTip::hideText();
            setToolTip(text);
            event->accept();
            return;
        }
        setToolTipForPosition(event->pos());
    }
    // This is the same test that mousePressEvent uses to begin a resize, so the cursor announces
    // exactly the area where a left press will resize. Keep the two conditions in step.
    const bool onGrip = m_graphModel.nodeUserModifiable(m_nodeId) && resizeGripPath().contains(event->pos());
    if (onGrip)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    // Refreshing only on a change of button keeps a visible tooltip from being hidden at every
    // small move. Leaving button 0 for empty caption space changes the index, so the node's
    // tooltip returns.
    if (captionButtonAt(event->pos()) != m_hoveredCaptionButton)
        setToolTipForPosition(event->pos());
    event->accept();
}

void NodeGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->nodeHoverLeft(m_nodeId);
    event->accept();
    if (m_hoveredItem && m_hoveredItem->hoverLeave(m_graphModel, m_nodeId, *this, event))
        update();
    // Forgetting the item makes the next hover start with a fresh hoverEnter, and drops this
    // node's shared reference to it.
    m_hoveredItem.reset();
    m_hoveredCaptionButton = -1;
    QToolTip::hideText();
    setToolTip(QString());
}

// Returns the port index and sets side, or returns -1 with side set to None. In ports are tried
// first, so where an In and an Out port overlap the In port wins.
int NodeGraphicsObject::portAtAnySide(QPointF scenePoint, PortType& side) const
{
    for (PortType s : {PortType::In, PortType::Out}) {
        const int k = portAt(s, scenePoint, sceneTransform());
        if (k >= 0) {
            side = s;
            return k;
        }
    }
    side = PortType::None;
    return -1;
}

// Turns a left press on a port into either a new connection or the relinking of existing ones. On
// a Many port just the selected connections are picked up: with three attached and two selected,
// those two are relinked, and with none selected a new connection starts. Under any other policy
// the first connection is picked up whether selected or not.
void NodeGraphicsObject::pressPort(PortType side, int port, QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    event->accept();
    if (!s)
        return;
    const PortIndex k = static_cast<PortIndex>(port);
    const auto policy =
        m_graphModel.portData(m_nodeId, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
    ConnectionSelectionList entries;
    for (const NodePort& peer : m_graphModel.connections(m_nodeId, side, k)) {
        const ConnectionId id = side == PortType::Out ? ConnectionId{m_nodeId, k, peer.first, peer.second}
                                                      : ConnectionId{peer.first, peer.second, m_nodeId, k};
        ConnectionGraphicsObject* item = s->connectionGraphicsObject(id);
        if (policy == ConnectionPolicy::Many) {
            if (item && item->isSelected())
                entries.append({id, true});
        } else {
            if (item)
                entries.append({id, item->isSelected()});
            break; // a One port offers its first connection only
        }
    }
    if (entries.isEmpty()) {
        m_graphModel.collectLinkedNodes({m_nodeId}, side == PortType::In);
        // The end that is still open carries the invalid ids. Pressing In port 2 of node 7 gives
        // {InvalidNodeId, InvalidPortIndex, 7, 2}; pressing Out port 2 gives {7, 2, InvalidNodeId,
        // InvalidPortIndex}.
        const ConnectionId id = side == PortType::In
                                    ? ConnectionId{InvalidNodeId, InvalidPortIndex, m_nodeId, k}
                                    : ConnectionId{m_nodeId, k, InvalidNodeId, InvalidPortIndex};
        const ConnectionSelectionList start{{id, false}};
        s->startConstructionItems(start, event->scenePos());
        s->setStartList(start);
        return;
    }
    s->relinkConnections(entries, side, event->scenePos(), false);
}

// Takes the snapshot that mouseMoveEvent and mouseReleaseEvent work from: the start position of
// this node and of the selected nodes, the connections to redraw, and the waypoints that travel
// along.
void NodeGraphicsObject::prepareDrag(QGraphicsSceneMouseEvent* event)
{
    if (!insideFrame(event->pos())) {
        // The margin of the bounding rectangle: let the items below have it.
        event->ignore();
        return;
    }
    // The base handler updates the selection for this press, so it has to run before
    // selectedItems() is read below; otherwise the snapshot would describe the previous selection.
    QGraphicsObject::mousePressEvent(event);
    BasicGraphicsScene* s = graphicsScene();
    if (isSelected() && s)
        emit s->nodeSelected(m_nodeId);
    DragState& state = drag();
    state.pressPos = pos();
    state.mayInsert = false;
    state.candidate = state.firstNew = state.secondNew = ConnectionId();
    state.candidateValid = false;
    if (!s)
        return;
    const QList<QGraphicsItem*> selection = s->selectedItems();
    // A node qualifies for insertion into a connection when it is the sole selected item and has
    // no connections of its own.
    state.mayInsert =
        selection.size() == 1 && selection.first() == this && m_graphModel.allConnectionIds(m_nodeId).empty();
    state.startPositions.clear();
    state.connectionsToRefresh.clear();
    state.waypointConnections.clear();
    state.startWaypoints.clear();
    for (QGraphicsItem* item : selection) {
        if (item->type() == NodeItemType) {
            auto* node = static_cast<NodeGraphicsObject*>(item);
            // mouseReleaseEvent walks selectedItems() again to collect the end positions, so entry
            // i of both lists belongs to the same node as long as the selection and its order stay
            // unchanged during the drag.
            state.startPositions.append(node->pos());
            for (const ConnectionId& id : m_graphModel.allConnectionIds(node->nodeId()))
                if (ConnectionGraphicsObject* c = s->connectionGraphicsObject(id))
                    state.connectionsToRefresh.insert(c);
        } else if (item->type() == ConnectionItemType) {
            auto* c = static_cast<ConnectionGraphicsObject*>(item);
            const ConnectionId& id = c->connectionId();
            const NodeGraphicsObject* out = s->nodeGraphicsObject(id.outNodeId);
            const NodeGraphicsObject* in = s->nodeGraphicsObject(id.inNodeId);
            // When both end nodes are selected, the waypoints of a selected connection move with
            // the group. Otherwise they stay put and just the end points are refreshed. A
            // connection that is not itself selected keeps its waypoints in place even if both its
            // nodes move.
            if (out && in && out->isSelected() && in->isSelected()) {
                if (m_graphModel.hasConnectionWaypoints(id)) {
                    // The two lists grow together and are read with the same index during the move
                    // and at release, so an entry must be added to both or to neither.
                    state.waypointConnections.push_back(c);
                    state.startWaypoints.push_back(m_graphModel.connectionWaypoints(id));
                }
            } else {
                state.connectionsToRefresh.insert(c);
            }
        }
    }
}

// Order decides what a left press means: resize grip first, then port, then drag. A right press on
// a port is just remembered, because the deletion waits for the release.
void NodeGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        DragState& state = drag();
        // A left press cancels a pending right click on a port, and clears the insertion flag left
        // from an earlier drag, since the resize and port branches return without reaching
        // prepareDrag.
        state.rightPressOnPort = false;
        state.mayInsert = false;
        if (m_graphModel.nodeUserModifiable(m_nodeId) && resizeGripPath().contains(event->pos())) {
            m_state.setResizing(true);
            m_state.beginResize(event->pos(), nodeSize());
            event->accept();
            return;
        }
        PortType side = PortType::None;
        const int port = portAtAnySide(event->scenePos(), side);
        if (port >= 0) {
            pressPort(side, port, event);
            return;
        }
        prepareDrag(event);
        return;
    }
    // buttons() holds everything currently pressed, so this matches a right press with no other
    // button down. Other combinations fall through to prepareDrag.
    if (event->buttons() == Qt::RightButton) {
        PortType side = PortType::None;
        if (portAtAnySide(event->scenePos(), side) >= 0) {
            DragState& state = drag();
            state.rightPressOnPort = true;
            state.rightPressPos = event->pos();
            event->accept();
            return;
        }
    }
    prepareDrag(event);
}

void NodeGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_state.resizing()) {
        const QPointF delta = event->pos() - m_state.resizePressPosition();
        // The size is computed from the press point and the starting size, so rounding does not
        // add up over many moves. From 120x60, a delta of (15.8, -4.3) truncates to (15, -4) and
        // gives 135x56.
        const QSize wanted =
            m_state.resizeStartSize() + QSize(int(std::trunc(delta.x())), int(std::trunc(delta.y())));
        prepareGeometryChange();
        // Clamps each dimension at zero: dragging a 100 wide node left by 130 asks for -30 and
        // stores 0.
        m_graphModel.setNodeData(m_nodeId, NodeRole::Size, QSize(0, 0).expandedTo(wanted));
        // Only the width follows the pointer; the height snaps back to the content.
        recalculateSize(true);
        update();
        moveConnectionEnds(PortType::In);
        moveConnectionEnds(PortType::Out);
        event->accept();
    } else {
        QGraphicsObject::mouseMoveEvent(event);
        BasicGraphicsScene* s = graphicsScene();
        if (s && s->snapToGrid()) {
            // The base handler has already moved the selected items freely, so the selected nodes
            // are pulled to the grid afterwards. This node is snapped once more below in case it
            // is not selected.
            for (QGraphicsItem* item : s->selectedItems())
                if (item->type() == NodeItemType)
                    item->setPos(s->snapPoint(item->pos()));
            setPos(s->snapPoint(pos()));
        }
        m_graphModel.setNodeData(m_nodeId, NodeRole::Position, pos());
        DragState& state = drag();
        // The shift is measured from the press and added to the starting waypoints, not to the
        // current ones, which would compound it. With a press position of (100, 50) and a node now
        // at (120, 50), a waypoint at (200, 80) goes to (220, 80).
        const QPointF shift = pos() - state.pressPos;
        for (std::size_t i = 0; i < state.waypointConnections.size(); ++i) {
            QList<QPointF> moved = state.startWaypoints[i];
            for (QPointF& p : moved)
                p += shift;
            m_graphModel.setConnectionWaypoints(state.waypointConnections[i]->connectionId(), moved);
        }
        for (ConnectionGraphicsObject* c : state.connectionsToRefresh)
            c->updateEndPoints();
        findInsertionCandidate(event);
    }
    // Uniting the rectangles means the scene area grows to hold the node but does not shrink again
    // here.
    if (scene())
        scene()->setSceneRect(scene()->sceneRect().united(mapToScene(boundingRect()).boundingRect()));
}

void NodeGraphicsObject::deleteConnectionsAtPressedPort()
{
    BasicGraphicsScene* s = graphicsScene();
    if (!s)
        return;
    PortType side = PortType::None;
    const int port = portAtAnySide(mapToScene(drag().rightPressPos), side);
    if (port < 0)
        return;
    const PortIndex k = static_cast<PortIndex>(port);
    const auto policy =
        m_graphModel.portData(m_nodeId, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
    const NodePortSet peers = m_graphModel.connections(m_nodeId, side, k);
    ConnectionSelectionList entries;
    for (const NodePort& peer : peers) {
        const ConnectionId id = side == PortType::Out ? ConnectionId{m_nodeId, k, peer.first, peer.second}
                                                      : ConnectionId{peer.first, peer.second, m_nodeId, k};
        ConnectionGraphicsObject* item = s->connectionGraphicsObject(id);
        // With policy One, or a single connection on the port, the click deletes it whether
        // selected or not. With several connections on a Many port just the selected ones go, so
        // nothing happens if none is selected.
        if (policy == ConnectionPolicy::One || peers.size() == 1) {
            if (item)
                entries.append({id, item->isSelected()});
            break;
        }
        if (item && item->isSelected())
            entries.append({id, true});
    }
    // Deleting starts after the list is complete. The entries hold ids and selection flags, not
    // item pointers, so they can still be reported once the connections are gone.
    for (const ConnectionWithSelection& entry : entries)
        m_graphModel.deleteConnection(entry.first);
    if (entries.size() >= 2)
        m_graphModel.notifyUserConnectionsDeleted(entries);
    else if (entries.size() == 1)
        m_graphModel.notifyUserConnectionDeleted(entries.first());
}

void NodeGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    releaseKeepingSelection(*this, event,
                            [this](QGraphicsSceneMouseEvent* e) { QGraphicsObject::mouseReleaseEvent(e); });

    BasicGraphicsScene* s = graphicsScene();
    DragState& state = drag();
    if (event->button() == Qt::LeftButton) {
        // Returning here keeps a finished resize from also being reported as a click or a move.
        // The user notification is skipped when the size ends where it began.
        if (m_state.resizing()) {
            m_state.setResizing(false);
            const QSize now = nodeSize();
            if (now != m_state.resizeStartSize())
                m_graphModel.notifyUserNodeResized(m_nodeId, m_state.resizeStartSize(), now);
            return;
        }
        for (ConnectionGraphicsObject* c : state.connectionsToRefresh)
            c->updateEndPoints();
        if (s)
            emit s->nodeClicked(m_nodeId);
        // After an insertion the press position is renewed and the move notification below is
        // skipped.
        if (insertIntoCandidate(event)) {
            state.pressPos = pos();
            return;
        }
        // QPointF comparison is fuzzy.
        const bool moved = pos() != state.pressPos;
        if (moved && s) {
            QList<NodeId> ids;
            QList<QPointF> positions;
            for (QGraphicsItem* item : s->selectedItems()) {
                if (item->type() != NodeItemType)
                    continue;
                auto* node = static_cast<NodeGraphicsObject*>(item);
                ids.append(node->nodeId());
                positions.append(node->pos());
                m_graphModel.setNodeData(node->nodeId(), NodeRole::SetPositionInfo, node->pos());
            }
            QList<AbstractGraphModel::ConnectionWaypointsMove> waypointMoves;
            for (std::size_t i = 0; i < state.waypointConnections.size(); ++i) {
                const ConnectionId id = state.waypointConnections[i]->connectionId();
                // The current waypoints come before the starting ones in this entry, whereas the
                // call below passes the node positions with the starting ones first.
                waypointMoves.append({m_graphModel.connectionWaypoints(id), state.startWaypoints[i], id});
            }
            m_graphModel.notifyUserNodesMoved(ids, state.startPositions, positions, waypointMoves);
            // Makes the reported position the new baseline, so a later release without a drag in
            // between does not report the same move twice.
            state.pressPos = pos();
        }
        return;
    }
    if (event->button() == Qt::RightButton && state.rightPressOnPort) {
        state.rightPressOnPort = false;
        const QPointF d = event->pos() - state.rightPressPos;
        if (std::abs(d.x()) <= PortClickTolerance && std::abs(d.y()) <= PortClickTolerance) {
            qDebug() << "Clicked on port!";
            deleteConnectionsAtPressedPort();
        }
    }
}

void NodeGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's default double-click handler calls mousePressEvent, so the second press goes through
    // the same grip, port and drag checks before the signal is sent.
    QGraphicsObject::mouseDoubleClickEvent(event);
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->nodeDoubleClicked(m_nodeId);
}

void NodeGraphicsObject::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->nodeContextMenu(m_nodeId, mapToScene(event->pos()));
}

} // namespace QtNodes
