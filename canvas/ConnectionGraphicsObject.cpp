#include "canvas/ConnectionGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/StyleSet.h"

#include <QtCore/QLineF>
#include <QtCore/QtDebug>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {
// A release this close to where a construction item started (scene units, in x
// and in y) turns the drag into a long connection.
constexpr qreal LongConnectionTolerance = 3.0;

QTransform viewTransformOf(const QGraphicsSceneMouseEvent* event)
{
    if (event->widget()) {
        if (auto* view = qobject_cast<QGraphicsView*>(event->widget()->parentWidget()))
            return view->transform();
    }
    return {};
}
} // namespace

ConnectionGraphicsObject::ConnectionGraphicsObject(BasicGraphicsScene& scene, ConnectionId connectionId,
                                                   bool construction)
    : _construction(construction)
    , _connectionId(connectionId)
    , _graphModel(scene.graphModel())
    , _state(*this)
{
    scene.addItem(this);
    if (construction) {
        setAcceptHoverEvents(false);
        setAcceptedMouseButtons(Qt::NoButton);
    } else {
        setFlag(QGraphicsItem::ItemIsSelectable, true);
        setFlag(QGraphicsItem::ItemIsFocusable, true);
        setAcceptHoverEvents(true);
        connect(&_graphModel, &AbstractGraphModel::connectionWaypointsChanged, this, [this](ConnectionId id) {
            if (id == _connectionId)
                reloadWaypoints();
        });
        _waypoints = _graphModel.connectionWaypoints(_connectionId);
        syncWaypointHandles();
    }
    updateEndPoints();
}

ConnectionGraphicsObject::~ConnectionGraphicsObject() = default;

BasicGraphicsScene* ConnectionGraphicsObject::graphicsScene() const
{
    return qobject_cast<BasicGraphicsScene*>(scene());
}

QPointF ConnectionGraphicsObject::endPoint(PortType side) const
{
    return side == PortType::Out ? _outEnd : _inEnd;
}

void ConnectionGraphicsObject::setEndPoint(PortType side, QPointF point)
{
    if (side == PortType::Out)
        _outEnd = point;
    else if (side == PortType::In)
        _inEnd = point;
}

void ConnectionGraphicsObject::recomputeEndPoint(PortType side)
{
    const NodeId nodeId = side == PortType::Out ? _connectionId.outNodeId : _connectionId.inNodeId;
    const PortIndex port = side == PortType::Out ? _connectionId.outPortIndex : _connectionId.inPortIndex;
    if (nodeId == InvalidNodeId)
        return;
    BasicGraphicsScene* s = graphicsScene();
    NodeGraphicsObject* node = s ? s->nodeGraphicsObject(nodeId) : nullptr;
    if (!node)
        return;
    const QPointF scenePoint = node->mappedPortPosition(side, port, node->sceneTransform());
    setEndPoint(side, sceneTransform().inverted().map(scenePoint));
}

void ConnectionGraphicsObject::updateEndPoints()
{
    recomputeEndPoint(PortType::Out);
    recomputeEndPoint(PortType::In);
    prepareGeometryChange();
    syncWaypointHandles();
    update();
}

void ConnectionGraphicsObject::setConnectionId(ConnectionId connectionId)
{
    _connectionId = connectionId;
    if (!_construction)
        reloadWaypoints();
    updateEndPoints();
}

void ConnectionGraphicsObject::reloadWaypoints()
{
    prepareGeometryChange();
    _waypoints = _graphModel.connectionWaypoints(_connectionId);
    syncWaypointHandles();
    update();
}

void ConnectionGraphicsObject::setConstructionWaypoints(const QList<QPointF>& waypoints)
{
    if (!_construction)
        return;
    prepareGeometryChange();
    _waypoints = waypoints;
    update();
}

void ConnectionGraphicsObject::syncWaypointHandles()
{
    if (_construction)
        return;
    while (_handles.size() > _waypoints.size())
        delete _handles.takeLast();
    while (_handles.size() < _waypoints.size())
        _handles.append(new ConnectionWaypointGraphicsObject(*this, static_cast<int>(_handles.size())));
    const QTransform toItem = sceneTransform().inverted();
    for (qsizetype i = 0; i < _handles.size(); ++i)
        _handles[i]->setPosSilently(toItem.map(_waypoints[i]));
}

void ConnectionGraphicsObject::moveDanglingEnd(PortType side, QPointF scenePos)
{
    prepareGeometryChange();
    if (side == PortType::None)
        return;
    setEndPoint(side, sceneTransform().inverted().map(scenePos));
    update();
}

void ConnectionGraphicsObject::trackDanglingEnd(QPointF scenePos, NodeGraphicsObject* node)
{
    const PortType side = _state.requiredPort();
    if (side == PortType::None)
        return;
    if (node) {
        if (BasicGraphicsScene* s = graphicsScene())
            s->addReactingNode(node, this);
        _state.setLastHoveredNode(node->nodeId());
    } else {
        _state.resetLastHoveredNode();
    }
    prepareGeometryChange();
    setEndPoint(side, sceneTransform().inverted().map(scenePos));
    update();
}

void ConnectionGraphicsObject::markLongConnectionStart(QPointF scenePos)
{
    _longCandidate = true;
    _longStart = scenePos;
}

void ConnectionGraphicsObject::beginPress(QPointF scenePos, PortType side)
{
    _pressed = true;
    _pressPoint = _currentPoint = scenePos;
    _grabbedSide = side;
    _segmentIndex = side == PortType::Out ? 0 : static_cast<int>(_waypoints.size());
    _waypointIndex = -1;
}

void ConnectionGraphicsObject::clearPress()
{
    _pressed = false;
}

void ConnectionGraphicsObject::setPressDragPoint(QPointF point)
{
    if (!_pressed)
        return;
    prepareGeometryChange();
    _currentPoint = point;
    update();
}

std::pair<QPointF, QPointF> ConnectionGraphicsObject::controlPoints() const
{
    const QPointF o = _outEnd;
    const QPointF i = _inEnd;
    const qreal dx = i.x() - o.x();
    qreal h = std::min<qreal>(200.0, std::abs(dx));
    qreal v = 0;
    if (dx > 0) {
        h *= 0.5;
    } else {
        // The input lies left of (or straight above or below) the output: the
        // curve loops round vertically.
        const qreal e = (i.y() - o.y()) + 20;
        v = std::min<qreal>(200.0, std::abs(e));
        if (e < 0)
            v = -v;
    }
    return {QPointF(o.x() + h, o.y() + v), QPointF(i.x() - h, i.y() - v)};
}

QList<QPointF> ConnectionGraphicsObject::localWaypoints() const
{
    const QTransform toItem = sceneTransform().inverted();
    QList<QPointF> local;
    local.reserve(_waypoints.size());
    for (const QPointF& p : _waypoints)
        local.append(toItem.map(p));
    return local;
}

void ConnectionGraphicsObject::buildPathPoints(QList<QPointF>& points, QList<QPointF>& tangents) const
{
    points = QList<QPointF>{_outEnd} + localWaypoints() + QList<QPointF>{_inEnd};
    tangents = QList<QPointF>(points.size(), QPointF(1, 0));
    auto length = [](QPointF p) { return std::hypot(p.x(), p.y()); };
    for (qsizetype k = 1; k + 1 < points.size(); ++k) {
        const QPointF d = points[k + 1] - points[k - 1];
        if (length(d) >= 1e-6) {
            tangents[k] = d / length(d);
            continue;
        }
        const QPointF d2 = points[k + 1] - points[k];
        if (length(d2) >= 1e-6)
            tangents[k] = d2 / length(d2);
    }
}

QPainterPath ConnectionGraphicsObject::connectionPath() const
{
    QPainterPath path(_outEnd);
    if (_waypoints.isEmpty()) {
        const auto [c1, c2] = controlPoints();
        path.cubicTo(c1, c2, _inEnd);
        return path;
    }
    QList<QPointF> points, tangents;
    buildPathPoints(points, tangents);
    for (qsizetype i = 1; i < points.size(); ++i) {
        const qreal len = QLineF(points[i - 1], points[i]).length();
        const qreal k = std::min(len / 3.0, 200.0 / 3.0);
        path.cubicTo(points[i - 1] + k * tangents[i - 1], points[i] - k * tangents[i], points[i]);
    }
    return path;
}

QRectF ConnectionGraphicsObject::boundingRect() const
{
    const auto [c1, c2] = controlPoints();
    QRectF rect = QRectF(_outEnd, _inEnd).normalized() | QRectF(c1, c2).normalized();
    if (!_waypoints.isEmpty())
        rect |= connectionPath().controlPointRect();
    const qreal d = StyleSet::connectionStyle().pointDiameter();
    const qreal e = _pressed ? d + 30 : d;
    return rect.adjusted(-d, -e, 2 * d, 2 * e);
}

QPainterPath ConnectionGraphicsObject::shape() const
{
    const QPainterPath path = connectionPath();
    const int n = std::min(200, 20 * (static_cast<int>(_waypoints.size()) + 1));
    QPainterPath polyline(_outEnd);
    for (int i = 1; i <= n; ++i)
        polyline.lineTo(path.pointAtPercent(qreal(i) / n));
    QPainterPathStroker stroker;
    stroker.setWidth(10);
    return stroker.createStroke(polyline);
}

void ConnectionGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (!scene())
        return;
    painter->setClipRect(option->exposedRect);
    const ConnectionStyle& style = StyleSet::connectionStyle();
    const QPainterPath path = connectionPath();
    painter->setBrush(Qt::NoBrush);
    if (_construction) {
        QPen pen(style.constructionColor(), int(style.constructionLineWidth()), Qt::DashLine);
        painter->setPen(pen);
        painter->drawPath(path);
    } else {
        if (_state.highlighted() || isSelected()) {
            painter->setPen(QPen(isSelected() ? style.selectedHaloColor() : style.hoveredColor(),
                                 int(2 * style.lineWidth())));
            painter->drawPath(path);
        }
        painter->setPen(
            QPen(isSelected() ? style.selectedColor() : style.normalColor(), int(style.lineWidth())));
        painter->drawPath(path);
    }
    const qreal r = style.pointDiameter() * 0.5;
    painter->setPen(style.constructionColor());
    painter->setBrush(style.constructionColor());
    painter->drawEllipse(_outEnd, r, r);
    painter->drawEllipse(_inEnd, r, r);
}

void ConnectionGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    if (!_construction || !s) {
        QGraphicsObject::mouseMoveEvent(event);
        return;
    }
    // The loose end of a drag: light the node under it and move every loose end.
    prepareGeometryChange();
    NodeGraphicsObject* node = locateNodeAt(event->scenePos(), *s, viewTransformOf(event));
    if (node) {
        s->addReactingNode(node, this);
        _state.setLastHoveredNode(node->nodeId());
    } else {
        _state.resetLastHoveredNode();
    }
    s->moveConstructionEnds(_state.requiredPort(), event->scenePos());
    update();
    event->accept();
}

void ConnectionGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    ungrabMouse();
    event->accept();
    BasicGraphicsScene* s = graphicsScene();
    if (!_construction || !s)
        return;
    const QPointF at = event->scenePos();
    if (_longCandidate && std::abs(at.x() - _longStart.x()) <= LongConnectionTolerance &&
        std::abs(at.y() - _longStart.y()) <= LongConnectionTolerance) {
        const ConnectionId& id = _connectionId;
        if (id.outNodeId == InvalidNodeId)
            s->reportStartedLongConnection(id.inNodeId, PortType::In, id.inPortIndex);
        else
            s->reportStartedLongConnection(id.outNodeId, PortType::Out, id.outPortIndex);
        qDebug() << "Started long connection!";
        _longCandidate = false;
        return;
    }
    _longCandidate = false;
    NodeGraphicsObject* node = locateNodeAt(at, *s, viewTransformOf(event));
    // May drop the construction items; their destruction is deferred, so this
    // item stays valid until its handler has returned.
    s->finishConnectionDrag(at, event->screenPos(), node, event->modifiers().testFlag(Qt::ShiftModifier));
}

NodeGraphicsObject* locateNodeAt(QPointF scenePos, BasicGraphicsScene& scene, const QTransform& viewTransform)
{
    const QList<QGraphicsItem*> items =
        scene.items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, viewTransform);
    for (QGraphicsItem* item : items) {
        if (item->type() == NodeItemType)
            return static_cast<NodeGraphicsObject*>(item);
    }
    return nullptr;
}

} // namespace QtNodes
