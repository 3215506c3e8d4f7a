// Mouse and hover handling of a connection item (members of
// ConnectionGraphicsObject): end grabs that bend and then relink, waypoint
// drags through the body, waypoint insertion, and the loose end of a
// construction item.
#include "canvas/ConnectionGraphicsObject.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeGraphicsObject.h"

#include <QtCore/QLineF>
#include <QtCore/QtDebug>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>

#include <cmath>

namespace QtNodes {

namespace {

// A press on a connection body turns into a relink or a waypoint drag once the
// mouse is farther than this from the press point (item units).
constexpr qreal DragThreshold = 30.0;
// A release this close to where a construction item started (scene units, in x
// and in y) turns the drag into a long connection.
constexpr qreal LongConnectionTolerance = 3.0;
// A waypoint drag moved by at most this much (scene units, in x and in y) is
// not reported.
constexpr qreal WaypointMoveTolerance = 2.0;

QTransform viewTransformOf(const QGraphicsSceneMouseEvent* event)
{
    if (event->widget()) {
        if (auto* view = qobject_cast<QGraphicsView*>(event->widget()->parentWidget()))
            return view->transform();
    }
    return {};
}

// Qt warns when an item that does not hold the mouse releases it.
void ungrabIfGrabber(QGraphicsItem* item)
{
    if (item->scene() && item->scene()->mouseGrabberItem() == item)
        item->ungrabMouse();
}

qreal distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

QList<ConnectionId> ConnectionGraphicsObject::groupIds() const
{
    QList<ConnectionId> ids;
    for (const ConnectionWithSelection& entry : _group)
        ids.append(entry.first);
    return ids;
}

void ConnectionGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (_construction) {
        event->ignore();
        return;
    }
    _state.setHighlighted(true);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->connectionHovered(_connectionId, event->screenPos());
    event->accept();
}

void ConnectionGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (_construction) {
        event->ignore();
        return;
    }
    _state.setHighlighted(false);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        Q_EMIT s->connectionHoverLeft(_connectionId);
    event->accept();
}

void ConnectionGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (_construction) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton || _state.requiresPort()) {
        QGraphicsObject::mousePressEvent(event);
        return;
    }
    const QPointF at = event->pos();
    const int a = nearestSegment(at);
    int b = -1;
    const QList<QPointF> local = localWaypoints();
    const int n = static_cast<int>(local.size());
    if (n > 0) {
        if (a > 0 && a < n)
            b = distance(at, local[a]) < distance(at, local[a - 1]) ? a : a - 1;
        else if (a == n)
            b = distance(at, local[n - 1]) < distance(at, _inEnd) ? n - 1 : -1;
        else
            b = distance(at, local[0]) < distance(at, _outEnd) ? 0 : -1;
    }
    _pressed = true;
    _pressPoint = _currentPoint = at;
    if (b >= 0) {
        _grabbedSide = PortType::None;
        _segmentIndex = a;
        _waypointIndex = b;
        _group.clear();
        event->accept();
        return;
    }
    const PortType side = n == 0
                              ? (distance(at, _outEnd) < distance(at, _inEnd) ? PortType::Out : PortType::In)
                              : (a == 0 ? PortType::Out : PortType::In);
    BasicGraphicsScene* s = graphicsScene();
    if (isSelected() && s) {
        // The other selected connections at the grabbed port come along; this
        // one is left out by naming its other end.
        const ConnectionId& id = _connectionId;
        _group = side == PortType::Out ? s->connectionsAtPort(id.outNodeId, PortType::Out, id.outPortIndex,
                                                              true, id.inNodeId, id.inPortIndex)
                                       : s->connectionsAtPort(id.inNodeId, PortType::In, id.inPortIndex, true,
                                                              id.outNodeId, id.outPortIndex);
    } else {
        _group = {{_connectionId, false}};
    }
    QList<ConnectionId> pressing = groupIds();
    if (!pressing.contains(_connectionId))
        pressing.append(_connectionId);
    if (s)
        s->beginGroupPress(pressing, side, event->scenePos());
    else
        beginPress(event->scenePos(), side);
    event->accept();
}

void ConnectionGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    if (_draggingWaypoint) {
        _graphModel.moveConnectionWaypoint(_connectionId, _waypointIndex, event->scenePos());
    } else if (_pressed) {
        prepareGeometryChange();
        _currentPoint = event->pos();
        const qreal moved = distance(_pressPoint, event->pos());
        if (_waypointIndex < 0) {
            if (moved > DragThreshold && s) {
                _pressed = false;
                s->clearGroupPress(groupIds());
                ConnectionSelectionList relinked = _group;
                if (!groupIds().contains(_connectionId))
                    relinked.append({_connectionId, isSelected()});
                _group.clear();
                const PortType side = _grabbedSide;
                // Deleting the connection from the model destroys this item:
                // nothing of it is touched after this call.
                s->relinkConnections(relinked, side, event->scenePos(), true);
                event->accept();
                return;
            }
            if (s)
                s->setGroupDragPoint(groupIds(), event->scenePos());
        } else if (moved > DragThreshold && _waypointIndex < _waypoints.size()) {
            _pressed = false;
            _draggingWaypoint = true;
            _waypointDragStart = _waypoints[_waypointIndex];
            _graphModel.moveConnectionWaypoint(_connectionId, _waypointIndex, event->scenePos());
        }
    } else if (_construction && s) {
        moveConstructionEnd(event);
    }
    update();
    event->accept();
}

void ConnectionGraphicsObject::moveConstructionEnd(QGraphicsSceneMouseEvent* event)
{
    // The loose end of a drag: light the node under it and move every loose end.
    BasicGraphicsScene& s = *graphicsScene();
    prepareGeometryChange();
    NodeGraphicsObject* node = locateNodeAt(event->scenePos(), s, viewTransformOf(event));
    if (node) {
        s.addReactingNode(node, this);
        _state.setLastHoveredNode(node->nodeId());
    } else {
        _state.resetLastHoveredNode();
    }
    s.moveConstructionEnds(_state.requiredPort(), event->scenePos());
}

void ConnectionGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (_draggingWaypoint) {
        _draggingWaypoint = false;
        const int index = _waypointIndex;
        _segmentIndex = _waypointIndex = -1;
        if (index >= 0 && index < _waypoints.size()) {
            const QPointF now = _waypoints[index];
            if (std::abs(now.x() - _waypointDragStart.x()) > WaypointMoveTolerance ||
                std::abs(now.y() - _waypointDragStart.y()) > WaypointMoveTolerance)
                _graphModel.notifyUserConnectionWaypointMoved(_connectionId, index, _waypointDragStart, now);
        }
        ungrabIfGrabber(this);
        event->accept();
        return;
    }
    if (_pressed) {
        prepareGeometryChange();
        if (BasicGraphicsScene* s = graphicsScene())
            s->clearGroupPress(groupIds());
        _group.clear();
        _pressed = false;
        _segmentIndex = _waypointIndex = -1;
        ungrabIfGrabber(this);
    }
    releaseKeepingSelection(*this, event,
                            [this](QGraphicsSceneMouseEvent* e) { QGraphicsObject::mouseReleaseEvent(e); });
    ungrabIfGrabber(this);
    event->accept();
    if (_construction && graphicsScene())
        finishConstructionRelease(event);
}

void ConnectionGraphicsObject::finishConstructionRelease(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene& s = *graphicsScene();
    const QPointF at = event->scenePos();
    if (_longCandidate && std::abs(at.x() - _longStart.x()) <= LongConnectionTolerance &&
        std::abs(at.y() - _longStart.y()) <= LongConnectionTolerance) {
        const ConnectionId& id = _connectionId;
        if (id.outNodeId == InvalidNodeId)
            s.reportStartedLongConnection(id.inNodeId, PortType::In, id.inPortIndex);
        else
            s.reportStartedLongConnection(id.outNodeId, PortType::Out, id.outPortIndex);
        qDebug() << "Started long connection!";
        _longCandidate = false;
        return;
    }
    _longCandidate = false;
    NodeGraphicsObject* node = locateNodeAt(at, s, viewTransformOf(event));
    // May drop the construction items; their destruction is deferred, so this
    // item stays valid until its handler has returned.
    s.finishConnectionDrag(at, event->screenPos(), node, event->modifiers().testFlag(Qt::ShiftModifier));
}

void ConnectionGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (_construction || _state.requiresPort() || event->button() != Qt::LeftButton) {
        QGraphicsObject::mouseDoubleClickEvent(event);
        return;
    }
    const int a = nearestSegment(event->pos());
    _graphModel.insertConnectionWaypoint(_connectionId, a, event->scenePos());
    _graphModel.notifyUserConnectionWaypointAdded(_connectionId, a, event->scenePos());
    event->accept();
}

bool ConnectionGraphicsObject::cancelWaypointDrag()
{
    if (!_draggingWaypoint)
        return false;
    _draggingWaypoint = false;
    if (_waypointIndex >= 0 && _waypointIndex < _waypoints.size())
        _graphModel.moveConnectionWaypoint(_connectionId, _waypointIndex, _waypointDragStart);
    _segmentIndex = _waypointIndex = -1;
    ungrabIfGrabber(this);
    return true;
}

} // namespace QtNodes
