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
    for (const ConnectionWithSelection& entry : m_group)
        ids.append(entry.first);
    return ids;
}

void ConnectionGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_construction) {
        event->ignore();
        return;
    }
    m_state.setHighlighted(true);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->connectionHovered(m_connectionId, event->screenPos());
    event->accept();
}

void ConnectionGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_construction) {
        event->ignore();
        return;
    }
    m_state.setHighlighted(false);
    update();
    if (BasicGraphicsScene* s = graphicsScene())
        emit s->connectionHoverLeft(m_connectionId);
    event->accept();
}

void ConnectionGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_construction) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton || m_state.requiresPort()) {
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
            b = distance(at, local[n - 1]) < distance(at, m_inEnd) ? n - 1 : -1;
        else
            b = distance(at, local[0]) < distance(at, m_outEnd) ? 0 : -1;
    }
    prepareGeometryChange();
    m_pressed = true;
    m_pressPoint = m_currentPoint = at;
    if (b >= 0) {
        m_grabbedSide = PortType::None;
        m_segmentIndex = a;
        m_waypointIndex = b;
        m_group.clear();
        event->accept();
        return;
    }
    const PortType side =
        n == 0 ? (distance(at, m_outEnd) < distance(at, m_inEnd) ? PortType::Out : PortType::In)
               : (a == 0 ? PortType::Out : PortType::In);
    BasicGraphicsScene* s = graphicsScene();
    if (isSelected() && s) {
        // The other selected connections at the grabbed port come along; this
        // one is left out by naming its other end.
        const ConnectionId& id = m_connectionId;
        m_group = side == PortType::Out ? s->connectionsAtPort(id.outNodeId, PortType::Out, id.outPortIndex,
                                                               true, id.inNodeId, id.inPortIndex)
                                        : s->connectionsAtPort(id.inNodeId, PortType::In, id.inPortIndex,
                                                               true, id.outNodeId, id.outPortIndex);
    } else {
        m_group = {{m_connectionId, false}};
    }
    QList<ConnectionId> pressing = groupIds();
    if (!pressing.contains(m_connectionId))
        pressing.append(m_connectionId);
    if (s)
        s->beginGroupPress(pressing, side, event->scenePos());
    else
        beginPress(event->scenePos(), side);
    event->accept();
}

void ConnectionGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    if (m_draggingWaypoint) {
        m_graphModel.moveConnectionWaypoint(m_connectionId, m_waypointIndex, event->scenePos());
    } else if (m_pressed) {
        prepareGeometryChange();
        m_currentPoint = event->pos();
        const qreal moved = distance(m_pressPoint, event->pos());
        if (m_waypointIndex < 0) {
            if (moved > DragThreshold && s) {
                m_pressed = false;
                s->clearGroupPress(groupIds());
                ConnectionSelectionList relinked = m_group;
                if (!groupIds().contains(m_connectionId))
                    relinked.append({m_connectionId, isSelected()});
                m_group.clear();
                const PortType side = m_grabbedSide;
                // Deleting the connection from the model destroys this item:
                // nothing of it is touched after this call.
                s->relinkConnections(relinked, side, event->scenePos(), true);
                event->accept();
                return;
            }
            if (s)
                s->setGroupDragPoint(groupIds(), event->scenePos());
        } else if (moved > DragThreshold && m_waypointIndex < m_waypoints.size()) {
            m_pressed = false;
            m_draggingWaypoint = true;
            m_waypointDragStart = m_waypoints[m_waypointIndex];
            m_graphModel.moveConnectionWaypoint(m_connectionId, m_waypointIndex, event->scenePos());
        }
    } else if (m_construction && s) {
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
        m_state.setLastHoveredNode(node->nodeId());
    } else {
        m_state.resetLastHoveredNode();
    }
    s.moveConstructionEnds(m_state.requiredPort(), event->scenePos());
}

void ConnectionGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_draggingWaypoint) {
        m_draggingWaypoint = false;
        const int index = m_waypointIndex;
        m_segmentIndex = m_waypointIndex = -1;
        if (index >= 0 && index < m_waypoints.size()) {
            const QPointF now = m_waypoints[index];
            if (std::abs(now.x() - m_waypointDragStart.x()) > WaypointMoveTolerance ||
                std::abs(now.y() - m_waypointDragStart.y()) > WaypointMoveTolerance)
                m_graphModel.notifyUserConnectionWaypointMoved(m_connectionId, index, m_waypointDragStart,
                                                               now);
        }
        ungrabIfGrabber(this);
        event->accept();
        return;
    }
    if (m_pressed) {
        prepareGeometryChange();
        if (BasicGraphicsScene* s = graphicsScene())
            s->clearGroupPress(groupIds());
        m_group.clear();
        m_pressed = false;
        m_segmentIndex = m_waypointIndex = -1;
        ungrabIfGrabber(this);
    }
    releaseKeepingSelection(*this, event,
                            [this](QGraphicsSceneMouseEvent* e) { QGraphicsObject::mouseReleaseEvent(e); });
    ungrabIfGrabber(this);
    event->accept();
    if (m_construction && graphicsScene())
        finishConstructionRelease(event);
}

void ConnectionGraphicsObject::finishConstructionRelease(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene& s = *graphicsScene();
    const QPointF at = event->scenePos();
    if (m_longCandidate && std::abs(at.x() - m_longStart.x()) <= LongConnectionTolerance &&
        std::abs(at.y() - m_longStart.y()) <= LongConnectionTolerance) {
        const ConnectionId& id = m_connectionId;
        if (id.outNodeId == InvalidNodeId)
            s.reportStartedLongConnection(id.inNodeId, PortType::In, id.inPortIndex);
        else
            s.reportStartedLongConnection(id.outNodeId, PortType::Out, id.outPortIndex);
        qDebug() << "Started long connection!";
        m_longCandidate = false;
        return;
    }
    m_longCandidate = false;
    NodeGraphicsObject* node = locateNodeAt(at, s, viewTransformOf(event));
    // May drop the construction items; their destruction is deferred, so this
    // item stays valid until its handler has returned.
    s.finishConnectionDrag(at, event->screenPos(), node, event->modifiers().testFlag(Qt::ShiftModifier));
}

void ConnectionGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_construction || m_state.requiresPort() || event->button() != Qt::LeftButton) {
        QGraphicsObject::mouseDoubleClickEvent(event);
        return;
    }
    const int a = nearestSegment(event->pos());
    m_graphModel.insertConnectionWaypoint(m_connectionId, a, event->scenePos());
    m_graphModel.notifyUserConnectionWaypointAdded(m_connectionId, a, event->scenePos());
    event->accept();
}

bool ConnectionGraphicsObject::cancelWaypointDrag()
{
    if (!m_draggingWaypoint)
        return false;
    m_draggingWaypoint = false;
    if (m_waypointIndex >= 0 && m_waypointIndex < m_waypoints.size())
        m_graphModel.moveConnectionWaypoint(m_connectionId, m_waypointIndex, m_waypointDragStart);
    m_segmentIndex = m_waypointIndex = -1;
    ungrabIfGrabber(this);
    return true;
}

} // namespace QtNodes
