#include "canvas/ConnectionGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionPainter.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodePainter.h"
#include "canvas/StyleSet.h"

#include <QtCore/QHash>
#include <QtCore/QLineF>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace QtNodes {

// Passes each waypoint change of a model on to the items of that connection
// alone, so that a change costs the same however many connections the graph
// holds. One per model, made with its first connection item and owned by the
// model.
class WaypointRelay : public QObject
{
public:
    static WaypointRelay* of(AbstractGraphModel& model)
    {
        for (QObject* child : model.children())
            if (auto* relay = dynamic_cast<WaypointRelay*>(child))
                return relay;
        return new WaypointRelay(model);
    }

    void add(const ConnectionId& id, ConnectionGraphicsObject* item)
    {
        ConnectionGraphicsObject*& first = m_first[id];
        if (!first)
            first = item;
        else
            m_more.emplace(id, item);
    }

    void remove(const ConnectionId& id, ConnectionGraphicsObject* item)
    {
        const auto first = m_first.find(id);
        if (first == m_first.end())
            return;
        if (first.value() == item) {
            // Another item of the connection, if any, takes the place.
            const auto next = m_more.find(id);
            if (next == m_more.end()) {
                m_first.erase(first);
            } else {
                first.value() = next->second;
                m_more.erase(next);
            }
            return;
        }
        auto [begin, end] = m_more.equal_range(id);
        for (auto it = begin; it != end; ++it) {
            if (it->second == item) {
                m_more.erase(it);
                return;
            }
        }
    }

    // How many items it holds.
    std::size_t size() const { return std::size_t(m_first.size()) + m_more.size(); }
    void clear()
    {
        m_first = {};
        m_more = {};
    }

private:
    explicit WaypointRelay(AbstractGraphModel& model)
        : QObject(&model)
    {
        connect(&model, &AbstractGraphModel::connectionWaypointsChanged, this, &WaypointRelay::deliver);
    }

    void deliver(ConnectionId id)
    {
        std::vector<ConnectionGraphicsObject*> targets;
        const auto first = m_first.constFind(id);
        if (first == m_first.cend())
            return;
        targets.push_back(first.value());
        auto [begin, end] = m_more.equal_range(id);
        for (auto it = begin; it != end; ++it)
            targets.push_back(it->second);
        for (ConnectionGraphicsObject* item : targets)
            item->reloadWaypoints();
    }

    // Nearly every connection has one item: that one is kept in a table that
    // stores its entries in blocks (no allocation per connection, as a large
    // graph's items are made by the ten thousand); the items of a connection
    // shown twice (another scene, a relink's temporary items) in a second.
    QHash<ConnectionId, ConnectionGraphicsObject*> m_first;
    std::unordered_multimap<ConnectionId, ConnectionGraphicsObject*, ConnectionIdHash> m_more;
};

namespace {
// Control points of the cubic of path segment i (points i-1 to i): each end
// leaves along its tangent by a third of the chord, at most 200 / 3.
std::pair<QPointF, QPointF> segmentControls(const QList<QPointF>& points, const QList<QPointF>& tangents,
                                            qsizetype i)
{
    const qreal len = QLineF(points[i - 1], points[i]).length();
    const qreal k = std::min(len / 3.0, 200.0 / 3.0);
    return {points[i - 1] + k * tangents[i - 1], points[i] - k * tangents[i]};
}
} // namespace

ConnectionGraphicsObject::ConnectionGraphicsObject(BasicGraphicsScene& scene, ConnectionId connectionId,
                                                   bool construction)
    : m_construction(construction)
    , m_connectionId(connectionId)
    , m_graphModel(scene.graphModel())
    , m_state(*this)
{
    // The flags are set in one change, as each change goes through itemChange
    // and through Qt's bookkeeping for the item.
    setFlags(flags() | QGraphicsItem::ItemIsFocusable |
             (construction ? QGraphicsItem::GraphicsItemFlags() : QGraphicsItem::ItemIsSelectable));
    setZValue(SelectedConnectionZ);
    if (construction) {
        setAcceptHoverEvents(false);
        setAcceptedMouseButtons(Qt::NoButton);
    } else {
        setAcceptHoverEvents(true);
    }
    // An item with a missing end stands at the port of its attached end, so
    // that its loose end is placed relative to it.
    const PortType missing = m_state.requiredPort();
    if (missing != PortType::None) {
        const PortType attached = missing == PortType::In ? PortType::Out : PortType::In;
        const NodeId nodeId = attached == PortType::Out ? connectionId.outNodeId : connectionId.inNodeId;
        const PortIndex port =
            attached == PortType::Out ? connectionId.outPortIndex : connectionId.inPortIndex;
        if (NodeGraphicsObject* node = scene.nodeGraphicsObject(nodeId))
            setPos(node->mappedPortPosition(attached, port, node->sceneTransform()));
    }
    // The ends and waypoints are placed before the item enters the scene: in
    // it each change of them is announced to Qt and to the scene's grid, which
    // for the items of a large graph made at once costs more than placing them.
    // The waypoint handles are made and placed before as well: the scene
    // takes them in with the item, in the order made.
    const QTransform toItem = sceneTransform().inverted();
    for (const PortType side : {PortType::Out, PortType::In}) {
        QPointF scenePoint;
        if (endPortScenePoint(scene, side, scenePoint))
            (side == PortType::Out ? m_outEnd : m_inEnd) = toItem.map(scenePoint);
    }
    if (!construction) {
        m_relay = WaypointRelay::of(m_graphModel);
        m_relay->add(m_connectionId, this);
        // Empty for a connection without waypoints.
        m_waypoints = m_graphModel.connectionWaypoints(m_connectionId);
        syncWaypointHandles();
    }
    scene.addItem(this);
    scene.fileItem(this);
}

void ConnectionGraphicsObject::goingTogether(const std::vector<ConnectionGraphicsObject*>& items)
{
    goingTogether(items, [](ConnectionGraphicsObject* item) { return item; });
}

WaypointRelay* ConnectionGraphicsObject::relayOf(const ConnectionGraphicsObject& item)
{
    return item.m_relay.data();
}

void ConnectionGraphicsObject::leaveRelayTogether(WaypointRelay* relay, std::size_t held)
{
    // Each item is in its relay once: as many as it holds are all it holds.
    if (relay && relay->size() == held)
        relay->clear();
}

ConnectionGraphicsObject::~ConnectionGraphicsObject()
{
    BasicGraphicsScene::forgetItem(this);
    if (m_relay)
        m_relay->remove(m_connectionId, this);
}

void ConnectionGraphicsObject::prepareGeometryChange()
{
    QGraphicsObject::prepareGeometryChange();
    BasicGraphicsScene::noteBoundsChanged(this);
}

BasicGraphicsScene* ConnectionGraphicsObject::graphicsScene() const
{
    return qobject_cast<BasicGraphicsScene*>(scene());
}

QPointF ConnectionGraphicsObject::endPoint(PortType side) const
{
    return side == PortType::Out ? m_outEnd : m_inEnd;
}

void ConnectionGraphicsObject::setEndPoint(PortType side, QPointF point)
{
    // The scene's index finds an item by its bounds, so it must hear of a
    // change before the bounds move.
    prepareGeometryChange();
    if (side == PortType::Out)
        m_outEnd = point;
    else if (side == PortType::In)
        m_inEnd = point;
    m_boundsValid = false;
}

bool ConnectionGraphicsObject::endPortScenePoint(const BasicGraphicsScene& scene, PortType side,
                                                 QPointF& scenePoint) const
{
    const NodeId nodeId = side == PortType::Out ? m_connectionId.outNodeId : m_connectionId.inNodeId;
    const PortIndex port = side == PortType::Out ? m_connectionId.outPortIndex : m_connectionId.inPortIndex;
    if (nodeId == InvalidNodeId)
        return false;
    NodeGraphicsObject* node = scene.nodeGraphicsObject(nodeId);
    if (!node)
        return false;
    scenePoint = node->mappedPortPosition(side, port, node->sceneTransform());
    return true;
}

void ConnectionGraphicsObject::recomputeEndPoint(PortType side)
{
    const BasicGraphicsScene* s = graphicsScene();
    QPointF scenePoint;
    if (s && endPortScenePoint(*s, side, scenePoint))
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
    if (m_relay) {
        m_relay->remove(m_connectionId, this);
        m_relay->add(connectionId, this);
    }
    m_connectionId = connectionId;
    if (!m_construction)
        reloadWaypoints();
    updateEndPoints();
}

void ConnectionGraphicsObject::reloadWaypoints()
{
    prepareGeometryChange();
    m_waypoints = m_graphModel.connectionWaypoints(m_connectionId);
    m_boundsValid = false;
    syncWaypointHandles();
    update();
}

void ConnectionGraphicsObject::setConstructionWaypoints(const QList<QPointF>& waypoints)
{
    if (!m_construction)
        return;
    prepareGeometryChange();
    m_waypoints = waypoints;
    m_boundsValid = false;
    update();
}

void ConnectionGraphicsObject::syncWaypointHandles()
{
    if (m_construction)
        return;
    while (m_handles.size() > m_waypoints.size())
        delete m_handles.takeLast();
    while (m_handles.size() < m_waypoints.size())
        m_handles.append(new ConnectionWaypointGraphicsObject(*this, static_cast<int>(m_handles.size())));
    const QTransform toItem = sceneTransform().inverted();
    for (qsizetype i = 0; i < m_handles.size(); ++i)
        m_handles[i]->setPosSilently(toItem.map(m_waypoints[i]));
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
    const PortType side = m_state.requiredPort();
    if (side == PortType::None)
        return;
    if (node) {
        if (BasicGraphicsScene* s = graphicsScene())
            s->addReactingNode(node, this);
        m_state.setLastHoveredNode(node->nodeId());
    } else {
        m_state.resetLastHoveredNode();
    }
    prepareGeometryChange();
    setEndPoint(side, sceneTransform().inverted().map(scenePos));
    update();
}

void ConnectionGraphicsObject::markLongConnectionStart(QPointF scenePos)
{
    m_longCandidate = true;
    m_longStart = scenePos;
}

void ConnectionGraphicsObject::beginPress(QPointF scenePos, PortType side)
{
    prepareGeometryChange();
    m_pressed = true;
    m_pressPoint = m_currentPoint = scenePos;
    m_grabbedSide = side;
    m_segmentIndex = side == PortType::Out ? 0 : static_cast<int>(m_waypoints.size());
    m_waypointIndex = -1;
}

void ConnectionGraphicsObject::clearPress()
{
    if (m_pressed)
        prepareGeometryChange();
    m_pressed = false;
}

void ConnectionGraphicsObject::setPressDragPoint(QPointF point)
{
    if (!m_pressed)
        return;
    prepareGeometryChange();
    m_currentPoint = point;
    update();
}

std::pair<QPointF, QPointF> ConnectionGraphicsObject::controlPoints() const
{
    const QPointF o = m_outEnd;
    const QPointF i = m_inEnd;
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

std::pair<QPointF, QPointF> ConnectionGraphicsObject::reversedControlPoints() const
{
    const auto [c1, c2] = controlPoints();
    return {c2, c1};
}

QList<QPointF> ConnectionGraphicsObject::localWaypoints() const
{
    const QTransform toItem = sceneTransform().inverted();
    QList<QPointF> local;
    local.reserve(m_waypoints.size());
    for (const QPointF& p : m_waypoints)
        local.append(toItem.map(p));
    return local;
}

void ConnectionGraphicsObject::buildPathPoints(QList<QPointF>& points, QList<QPointF>& tangents) const
{
    points = QList<QPointF>{m_outEnd} + localWaypoints() + QList<QPointF>{m_inEnd};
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

QPainterPath ConnectionGraphicsObject::pathWithShift(int segment, bool shiftFirst, QPointF delta) const
{
    QPainterPath path(m_outEnd);
    if (m_waypoints.isEmpty()) {
        auto [c1, c2] = controlPoints();
        if (segment == 0)
            (shiftFirst ? c1 : c2) += delta;
        path.cubicTo(c1, c2, m_inEnd);
        return path;
    }
    QList<QPointF> points, tangents;
    buildPathPoints(points, tangents);
    for (qsizetype i = 1; i < points.size(); ++i) {
        auto [c1, c2] = segmentControls(points, tangents, i);
        if (i - 1 == segment)
            (shiftFirst ? c1 : c2) += delta;
        path.cubicTo(c1, c2, points[i]);
    }
    return path;
}

QPainterPath ConnectionGraphicsObject::connectionPath() const
{
    return pathWithShift(-1, true, QPointF());
}

QPainterPath ConnectionGraphicsObject::bentPath() const
{
    const QPointF delta = 2 * (m_currentPoint - m_pressPoint);
    if (m_waypoints.isEmpty())
        return pathWithShift(0, m_grabbedSide == PortType::Out, delta);
    const int d = std::min(static_cast<int>(m_waypoints.size()), m_segmentIndex);
    const int w = std::max(d, 0);
    const int e = m_waypointIndex;
    // An end grab bends the segment at the grabbed end on its end side; a
    // waypoint grab bends the pressed segment on the side of the waypoint.
    const bool first = (e < 0 && d < 1) || (e >= 0 && w == e + 1);
    return pathWithShift(w, first, delta);
}

int ConnectionGraphicsObject::nearestSegment(QPointF point) const
{
    if (m_waypoints.isEmpty())
        return 0;
    QList<QPointF> points, tangents;
    buildPathPoints(points, tangents);
    int best = 0;
    qreal bestDistance = std::numeric_limits<qreal>::max();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const auto [c1, c2] = segmentControls(points, tangents, i);
        QPainterPath segment(points[i - 1]);
        segment.cubicTo(c1, c2, points[i]);
        for (int j = 0; j <= 32; ++j) {
            const qreal distance = QLineF(segment.pointAtPercent(j / 32.0), point).length();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i - 1);
            }
        }
    }
    return best;
}

QRectF ConnectionGraphicsObject::boundingRect() const
{
    // Qt asks every item for its bounds on every frame; an idle connection
    // answers from its cache, a pressed or construction item afresh.
    if (m_pressed || m_construction)
        return computedBounds();
    const qreal d = StyleSet::connectionStyle().pointDiameter();
    // Waypoints are kept in scene coordinates, so only a connection with
    // waypoints has bounds that follow its placement.
    if (m_waypoints.isEmpty()) {
        if (!m_boundsValid || d != m_boundsDiameter || !m_boundsTransform.isIdentity()) {
            m_bounds = computedBounds();
            m_boundsDiameter = d;
            m_boundsTransform = QTransform();
            m_boundsValid = true;
        }
        return m_bounds;
    }
    const QTransform transform = sceneTransform();
    if (!m_boundsValid || d != m_boundsDiameter || transform != m_boundsTransform) {
        m_bounds = computedBounds();
        m_boundsDiameter = d;
        m_boundsTransform = transform;
        m_boundsValid = true;
    }
    return m_bounds;
}

QRectF ConnectionGraphicsObject::computedBounds() const
{
    const auto [c1, c2] = controlPoints();
    QRectF rect = QRectF(m_outEnd, m_inEnd).normalized() | QRectF(c1, c2).normalized();
    if (!m_waypoints.isEmpty())
        rect |= connectionPath().controlPointRect();
    if (m_pressed)
        rect |= bentPath().controlPointRect();
    const qreal d = StyleSet::connectionStyle().pointDiameter();
    const qreal e = m_pressed ? d + 30 : d;
    return rect.adjusted(-d, -e, 2 * d, 2 * e);
}

QPainterPath ConnectionGraphicsObject::shape() const
{
    return connectionShape(*this);
}

void ConnectionGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (!scene())
        return;
    // From afar the plain line stays inside the bounds.
    if (!lowDetail(painter))
        painter->setClipRect(option->exposedRect);
    paintConnection(painter, *this);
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
