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
// The largest distance, per axis and in item coordinates, between right press and release that
// still counts as a click on a port. A move of (-3, 2) passes, a move of (0, 4) does not.
constexpr qreal PortClickTolerance = 3.0;
} // namespace

// Picks the tooltip by position: the text of the caption button under pos if its index is 0 or
// more, otherwise the node's own. The index is kept so that hoverMoveEvent can tell when the
// pointer has changed buttons.
void NodeGraphicsObject::setToolTipForPosition(QPointF pos)
{
    _hoveredCaptionButton = captionButtonAt(pos);
    const QString text = _hoveredCaptionButton >= 0
                             ? _graphModel.captionButtonToolTip(_nodeId, _hoveredCaptionButton, isSelected())
                             : _graphModel.nodeData(_nodeId, NodeRole::Tooltip).toString();
    QToolTip::hideText();
    setToolTip(text);
}

void NodeGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Anything overlapping this node and standing above NodeZ is lowered first, so that two
    // overlapping nodes do not both keep the raised value and leave their order undecided.
    for (QGraphicsItem* item : collidingItems(Qt::IntersectsItemShape))
        if (item->zValue() > NodeZ)
            item->setZValue(NodeZ);
    setZValue(HoveredNodeZ);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->nodeHovered(_nodeId, event->screenPos());
    event->accept();

    QPointF point = event->pos();
    QRectF rect;
    _hoveredItem = bodyItemAt(point, rect);
    if (_hoveredItem) {
        _hoveredCaptionButton = -1;
        QString text;
        // The item fills in the tooltip text and returns true when its hovered look needs a
        // repaint. The text is applied in either case, so an item that leaves it empty clears the
        // tooltip.
        if (_hoveredItem->hoverEnter(_graphModel, _nodeId, *this, event, rect, point, text))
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
    // While the pointer stays on one item, that item alone handles the move, and the grip cursor
    // and caption buttons are not examined. Its tooltip is replaced just when it sets show.
    if (item && item == _hoveredItem) {
        QString text;
        bool show = false;
        if (item->hoverMove(_graphModel, _nodeId, *this, event, rect, point, text, show))
            update();
        if (show) {
            QToolTip::hideText();
            setToolTip(text);
        }
        event->accept();
        return;
    }
    if (item != _hoveredItem) {
        // The old item is told about the leave while _hoveredItem still refers to it; the
        // assignment below may release the last reference held here.
        if (_hoveredItem && _hoveredItem->hoverLeave(_graphModel, _nodeId, *this, event))
            update();
        QToolTip::hideText();
        setToolTip(QString());
        _hoveredItem = item;
        if (item) {
            _hoveredCaptionButton = -1;
            QString text;
            if (item->hoverEnter(_graphModel, _nodeId, *this, event, rect, point, text))
                update();
            QToolTip::hideText();
            setToolTip(text);
            event->accept();
            return;
        }
        // Reached when the pointer has left an item for a spot without one. The cursor check below
        // still has to run, so there is no return in this case.
        setToolTipForPosition(event->pos());
    }
    // A node that the user may not modify does not show the resize cursor, matching
    // mousePressEvent, which refuses to start a resize on it.
    const bool onGrip = _graphModel.nodeUserModifiable(_nodeId) && resizeGripPath().contains(event->pos());
    if (onGrip)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    if (captionButtonAt(event->pos()) != _hoveredCaptionButton)
        setToolTipForPosition(event->pos());
    event->accept();
}

void NodeGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->nodeHoverLeft(_nodeId);
    event->accept();
    if (_hoveredItem && _hoveredItem->hoverLeave(_graphModel, _nodeId, *this, event))
        update();
    // Both hover markers are reset, so a later hover event cannot mistake the old item or button
    // for the current one.
    _hoveredItem.reset();
    _hoveredCaptionButton = -1;
    QToolTip::hideText();
    setToolTip(QString());
}

// Gives the index of the port under a scene position and reports its side through the reference.
// side is written on both outcomes, so callers may rely on None together with -1.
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

void NodeGraphicsObject::pressPort(PortType side, int port, QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    // Accepted before the scene check, so a press on a port is not passed on to the items beneath
    // even when nothing can be started.
    event->accept();
    if (!s)
        return;
    const PortIndex k = static_cast<PortIndex>(port);
    const auto policy =
        _graphModel.portData(_nodeId, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
    ConnectionSelectionList entries;
    for (const NodePort& peer : _graphModel.connections(_nodeId, side, k)) {
        // A connection is identified as out node, out port, in node, in port. This node therefore
        // fills the first pair when its Out port is pressed and the second pair for an In port,
        // with the peer in the other.
        const ConnectionId id = side == PortType::Out ? ConnectionId{_nodeId, k, peer.first, peer.second}
                                                      : ConnectionId{peer.first, peer.second, _nodeId, k};
        ConnectionGraphicsObject* item = s->connectionGraphicsObject(id);
        if (policy == ConnectionPolicy::Many) {
            // Unselected connections on a Many port are left alone. That is what allows a further
            // connection to be dragged from a port that already has some.
            if (item && item->isSelected())
                entries.append({id, true});
        } else {
            if (item)
                entries.append({id, item->isSelected()});
            break; // a One port offers its first connection only
        }
    }
    // Nothing to pick up means that a new connection begins here, with this port as its fixed end
    // and invalid ids at the end that follows the pointer.
    if (entries.isEmpty()) {
        _graphModel.collectLinkedNodes({_nodeId}, side == PortType::In);
        const ConnectionId id = side == PortType::In
                                    ? ConnectionId{InvalidNodeId, InvalidPortIndex, _nodeId, k}
                                    : ConnectionId{_nodeId, k, InvalidNodeId, InvalidPortIndex};
        const ConnectionSelectionList start{{id, false}};
        s->startConstructionItems(start, event->scenePos());
        s->setStartList(start);
        return;
    }
    s->relinkConnections(entries, side, event->scenePos(), false);
}

// Records the state at the press from which a drag is computed and later reported. Outside the
// frame it ignores the event and leaves the earlier records untouched.
void NodeGraphicsObject::prepareDrag(QGraphicsSceneMouseEvent* event)
{
    if (!insideFrame(event->pos())) {
        // The margin of the bounding rectangle: let the items below have it.
        event->ignore();
        return;
    }
    // Selection changes caused by this press happen inside the base handler. Everything below that
    // asks for the selection depends on it having run.
    QGraphicsObject::mousePressEvent(event);
    BasicGraphicsScene* s = graphicsScene();
    if (isSelected() && s)
        Q_EMIT s->nodeSelected(_nodeId);
    _pressPos = pos();
    _mayInsert = false;
    // Results of an earlier search for a connection to insert into are dropped, so the release
    // cannot act on a candidate from a previous drag.
    _candidate = _firstNew = _secondNew = ConnectionId();
    _candidateValid = false;
    if (!s)
        return;
    const QList<QGraphicsItem*> selection = s->selectedItems();
    // Three conditions together: one item selected, that item being this node, and no connection
    // attached to it. Dragging a group or an already linked node does not offer insertion.
    _mayInsert =
        selection.size() == 1 && selection.first() == this && _graphModel.allConnectionIds(_nodeId).empty();
    _startPositions.clear();
    _connectionsToRefresh.clear();
    _waypointConnections.clear();
    _startWaypoints.clear();
    for (QGraphicsItem* item : selection) {
        if (item->type() == NodeItemType) {
            auto* node = static_cast<NodeGraphicsObject*>(item);
            _startPositions.append(node->pos());
            // A connection between two selected nodes is reached from both of them; inserting into
            // a set keeps it once, so it is refreshed once per move.
            for (const ConnectionId& id : _graphModel.allConnectionIds(node->nodeId()))
                if (ConnectionGraphicsObject* c = s->connectionGraphicsObject(id))
                    _connectionsToRefresh.insert(c);
        } else if (item->type() == ConnectionItemType) {
            auto* c = static_cast<ConnectionGraphicsObject*>(item);
            const ConnectionId& id = c->connectionId();
            const NodeGraphicsObject* out = s->nodeGraphicsObject(id.outNodeId);
            const NodeGraphicsObject* in = s->nodeGraphicsObject(id.inNodeId);
            // A selected connection whose two nodes are both selected moves as a whole, waypoints
            // included. If one end stays behind, the waypoints stay as well and the line is just
            // redrawn to its new end points.
            if (out && in && out->isSelected() && in->isSelected()) {
                if (_graphModel.hasConnectionWaypoints(id)) {
                    _waypointConnections.push_back(c);
                    _startWaypoints.push_back(_graphModel.connectionWaypoints(id));
                }
            } else {
                _connectionsToRefresh.insert(c);
            }
        }
    }
}

void NodeGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Drops a right press still waiting for its release, so that using the left button in
        // between does not end in deleted connections.
        _rightPressOnPort = false;
        _mayInsert = false;
        if (_graphModel.nodeUserModifiable(_nodeId) && resizeGripPath().contains(event->pos())) {
            _state.setResizing(true);
            // The press point and the size at this moment are the reference for the whole resize,
            // both for computing the new size and for deciding at release whether anything
            // changed.
            _state.beginResize(event->pos(), nodeSize());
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
    if (event->buttons() == Qt::RightButton) {
        PortType side = PortType::None;
        if (portAtAnySide(event->scenePos(), side) >= 0) {
            // Accepting the press makes this item receive the matching release, where the distance
            // check decides whether it was a click.
            _rightPressOnPort = true;
            _rightPressPos = event->pos();
            event->accept();
            return;
        }
    }
    prepareDrag(event);
}

void NodeGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (_state.resizing()) {
        const QPointF delta = event->pos() - _state.resizePressPosition();
        // Truncation goes toward zero in both directions. From a size of 80x40, a delta of (-2.7,
        // 9.9) becomes (-2, 9) and asks for 78x49.
        const QSize wanted =
            _state.resizeStartSize() + QSize(int(std::trunc(delta.x())), int(std::trunc(delta.y())));
        // Qt requires this call before the bounding rectangle changes, because the scene's item
        // index would otherwise keep the old area.
        prepareGeometryChange();
        _graphModel.setNodeData(_nodeId, NodeRole::Size, QSize(0, 0).expandedTo(wanted));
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
            for (QGraphicsItem* item : s->selectedItems())
                if (item->type() == NodeItemType)
                    item->setPos(s->snapPoint(item->pos()));
            setPos(s->snapPoint(pos()));
        }
        // Written after snapping, so the model receives the grid position and not the free
        // position under the pointer.
        _graphModel.setNodeData(_nodeId, NodeRole::Position, pos());
        const QPointF shift = pos() - _pressPos;
        for (std::size_t i = 0; i < _waypointConnections.size(); ++i) {
            // Works on a copy of the waypoints taken at the press and adds the whole shift to it.
            // The stored originals must stay unchanged, because mouseReleaseEvent reports them as
            // the starting state.
            QList<QPointF> moved = _startWaypoints[i];
            for (QPointF& p : moved)
                p += shift;
            _graphModel.setConnectionWaypoints(_waypointConnections[i]->connectionId(), moved);
        }
        for (ConnectionGraphicsObject* c : _connectionsToRefresh)
            c->updateEndPoints();
        findInsertionCandidate(event);
    }
    if (scene())
        scene()->setSceneRect(scene()->sceneRect().united(mapToScene(boundingRect()).boundingRect()));
}

// Finds the port again from the remembered press position, not from the release position, since
// the pointer may have drifted off the port within the tolerance.
void NodeGraphicsObject::deleteConnectionsAtPressedPort()
{
    BasicGraphicsScene* s = graphicsScene();
    if (!s)
        return;
    PortType side = PortType::None;
    const int port = portAtAnySide(mapToScene(_rightPressPos), side);
    if (port < 0)
        return;
    const PortIndex k = static_cast<PortIndex>(port);
    const auto policy =
        _graphModel.portData(_nodeId, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
    const NodePortSet peers = _graphModel.connections(_nodeId, side, k);
    ConnectionSelectionList entries;
    for (const NodePort& peer : peers) {
        const ConnectionId id = side == PortType::Out ? ConnectionId{_nodeId, k, peer.first, peer.second}
                                                      : ConnectionId{peer.first, peer.second, _nodeId, k};
        ConnectionGraphicsObject* item = s->connectionGraphicsObject(id);
        // peers.size() == 1 makes a lone connection on a Many port deletable without selecting it
        // first. Given two or more, a selection is needed to say which ones are meant.
        if (policy == ConnectionPolicy::One || peers.size() == 1) {
            if (item)
                entries.append({id, item->isSelected()});
            break;
        }
        if (item && item->isSelected())
            entries.append({id, true});
    }
    for (const ConnectionWithSelection& entry : entries)
        _graphModel.deleteConnection(entry.first);
    // Sent after the deletions, with one combined call for two or more connections and the single
    // form for exactly one. With no entries nothing is reported.
    if (entries.size() >= 2)
        _graphModel.notifyUserConnectionsDeleted(entries);
    else if (entries.size() == 1)
        _graphModel.notifyUserConnectionDeleted(entries.first());
}

// Finishes whatever the press began: a resize, an insertion into a connection, a move, or a right
// click on a port. The base release handling comes first, for any button.
void NodeGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    releaseKeepingSelection(*this, event,
                            [this](QGraphicsSceneMouseEvent* e) { QGraphicsObject::mouseReleaseEvent(e); });

    BasicGraphicsScene* s = graphicsScene();
    if (event->button() == Qt::LeftButton) {
        if (_state.resizing()) {
            _state.setResizing(false);
            const QSize now = nodeSize();
            if (now != _state.resizeStartSize())
                _graphModel.notifyUserNodeResized(_nodeId, _state.resizeStartSize(), now);
            return;
        }
        for (ConnectionGraphicsObject* c : _connectionsToRefresh)
            c->updateEndPoints();
        // Sent for a left release that did not end a resize, including one that ends a drag, so
        // receivers cannot take it as proof that the node stayed in place.
        if (s)
            Q_EMIT s->nodeClicked(_nodeId);
        if (insertIntoCandidate(event)) {
            _pressPos = pos();
            return;
        }
        // QPointF comparison is fuzzy.
        const bool moved = pos() != _pressPos;
        // A plain click leaves the position equal to the one stored at the press, so no move is
        // reported for it.
        if (moved && s) {
            QList<NodeId> ids;
            QList<QPointF> positions;
            for (QGraphicsItem* item : s->selectedItems()) {
                if (item->type() != NodeItemType)
                    continue;
                auto* node = static_cast<NodeGraphicsObject*>(item);
                ids.append(node->nodeId());
                positions.append(node->pos());
                _graphModel.setNodeData(node->nodeId(), NodeRole::SetPositionInfo, node->pos());
            }
            QList<AbstractGraphModel::ConnectionWaypointsMove> waypointMoves;
            for (std::size_t i = 0; i < _waypointConnections.size(); ++i) {
                const ConnectionId id = _waypointConnections[i]->connectionId();
                // The model already holds the moved waypoints from mouseMoveEvent, so reading them
                // now gives the end state, which is paired with the copy from the press.
                waypointMoves.append({_graphModel.connectionWaypoints(id), _startWaypoints[i], id});
            }
            _graphModel.notifyUserNodesMoved(ids, _startPositions, positions, waypointMoves);
            _pressPos = pos();
        }
        return;
    }
    if (event->button() == Qt::RightButton && _rightPressOnPort) {
        // Cleared before the distance check, so a press that turned into a drag is used up as
        // well.
        _rightPressOnPort = false;
        const QPointF d = event->pos() - _rightPressPos;
        if (std::abs(d.x()) <= PortClickTolerance && std::abs(d.y()) <= PortClickTolerance) {
            qDebug() << "Clicked on port!";
            deleteConnectionsAtPressedPort();
        }
    }
}

void NodeGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The default handler forwards to mousePressEvent, so selection and drag state are up to date
    // before listeners hear of the double click.
    QGraphicsObject::mouseDoubleClickEvent(event);
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->nodeDoubleClicked(_nodeId);
}

void NodeGraphicsObject::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // Listeners get the position in scene coordinates, unlike nodeHovered, which passes a screen
    // position.
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->nodeContextMenu(_nodeId, mapToScene(event->pos()));
}

} // namespace QtNodes
