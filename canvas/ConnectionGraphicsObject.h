#pragma once

#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionId.h"
#include "canvas/ConnectionItemState.h"
#include "canvas/GraphicsItemTypes.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsObject>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <utility>
#include <vector>

namespace QtNodes {

class AbstractGraphModel;
class BasicGraphicsScene;
class ConnectionWaypointGraphicsObject;
class NodeGraphicsObject;
class WaypointRelay;

// The item of one connection, or of a connection under construction whose
// missing end follows the mouse. Ends are kept in item coordinates; the item
// itself stays at the scene origin.
class ConnectionGraphicsObject : public QGraphicsObject
{
    Q_OBJECT

public:
    ConnectionGraphicsObject(BasicGraphicsScene& scene, ConnectionId connectionId, bool construction);
    ~ConnectionGraphicsObject() override;
    // These items are about to go at once (the scene's sweep of all its
    // items): the model's relay of waypoint changes forgets them in one go
    // where they are all it holds, rather than each as it goes.
    static void goingTogether(const std::vector<ConnectionGraphicsObject*>& items);
    // The same over any range, read in place: item(entry) is the item of
    // each entry.
    template<class Range, class ItemOf> static void goingTogether(const Range& entries, ItemOf item)
    {
        WaypointRelay* relay = nullptr;
        std::size_t held = 0;
        for (const auto& entry : entries) {
            WaypointRelay* each = relayOf(*item(entry));
            if (!each)
                continue;
            // Items of two models: each leaves its relay on its own.
            if (relay && each != relay)
                return;
            relay = each;
            ++held;
        }
        leaveRelayTogether(relay, held);
    }

    int type() const override { return ConnectionItemType; }

    const ConnectionId& connectionId() const { return m_connectionId; }
    AbstractGraphModel& graphModel() const { return m_graphModel; }
    ConnectionItemState& itemState() { return m_state; }
    const ConnectionItemState& itemState() const { return m_state; }
    bool isConstruction() const { return m_construction; }
    BasicGraphicsScene* graphicsScene() const;

    QPointF endPoint(PortType side) const;
    void setEndPoint(PortType side, QPointF point);
    void recomputeEndPoint(PortType side);
    void updateEndPoints();
    void setConnectionId(ConnectionId connectionId);
    void reloadWaypoints();
    void setConstructionWaypoints(const QList<QPointF>& waypoints);
    void syncWaypointHandles();
    const QList<QPointF>& waypoints() const { return m_waypoints; }
    const QList<ConnectionWaypointGraphicsObject*>& waypointHandles() const { return m_handles; }
    // The handles are no longer this item's to keep or delete: the caller
    // takes them (they stay its children until moved).
    QList<ConnectionWaypointGraphicsObject*> takeWaypointHandles() { return std::exchange(m_handles, {}); }

    void moveDanglingEnd(PortType side, QPointF scenePos);
    void trackDanglingEnd(QPointF scenePos, NodeGraphicsObject* node);
    void markLongConnectionStart(QPointF scenePos);
    bool isLongConnectionCandidate() const { return m_longCandidate; }

    // Press state shared by the connections that move together with a pressed
    // one during an end grab.
    void beginPress(QPointF scenePos, PortType side);
    void clearPress();
    void setPressDragPoint(QPointF point);
    bool pressed() const { return m_pressed; }
    PortType grabbedSide() const { return m_grabbedSide; }
    int segmentIndex() const { return m_segmentIndex; }
    int waypointIndex() const { return m_waypointIndex; }
    bool draggingWaypoint() const { return m_draggingWaypoint; }
    const ConnectionSelectionList& group() const { return m_group; }

    // Ends a waypoint drag through the body, moving the waypoint back; false
    // when no such drag runs.
    bool cancelWaypointDrag();

    // Control points of the curve without waypoints (c1 near the out end).
    std::pair<QPointF, QPointF> controlPoints() const;
    std::pair<QPointF, QPointF> reversedControlPoints() const;
    QPainterPath connectionPath() const;
    // The path bent by the drag of a press that has not yet passed the
    // threshold.
    QPainterPath bentPath() const;
    // Index of the path segment nearest to the point (item coordinates):
    // 0 from the out end to the first waypoint, the waypoint count for the
    // segment into the in end.
    int nearestSegment(QPointF point) const;
    QList<QPointF> localWaypoints() const;
    // Out end, waypoints and in end (item coordinates) with their unit tangents.
    void buildPathPoints(QList<QPointF>& points, QList<QPointF>& tangents) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // Qt's announcement of a change of bounds, passed on to the scene's grid
    // of items as well.
    void prepareGeometryChange();
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The path of the connection with the first or second control point of one
    // segment shifted (a bent segment); segment -1 bends none.
    QPainterPath pathWithShift(int segment, bool shiftFirst, QPointF delta) const;
    QList<ConnectionId> groupIds() const;
    QRectF computedBounds() const;
    // Where the port at one end is in the scene; false for a missing end or
    // an end whose node has no item.
    bool endPortScenePoint(const BasicGraphicsScene& scene, PortType side, QPointF& scenePoint) const;
    void moveConstructionEnd(QGraphicsSceneMouseEvent* event);
    void finishConstructionRelease(QGraphicsSceneMouseEvent* event);

    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointF m_currentPoint;
    PortType m_grabbedSide = PortType::None;
    ConnectionSelectionList m_group;
    int m_segmentIndex = -1;
    int m_waypointIndex = -1;
    bool m_draggingWaypoint = false;
    QPointF m_waypointDragStart;
    bool m_construction;
    bool m_longCandidate = false;
    QPointF m_longStart;
    ConnectionId m_connectionId;
    AbstractGraphModel& m_graphModel;
    ConnectionItemState m_state;
    QPointF m_outEnd;
    QPointF m_inEnd;
    QList<QPointF> m_waypoints;
    QList<ConnectionWaypointGraphicsObject*> m_handles;
    // Hands this item the waypoint changes of its own connection (model
    // connections only; owned by the model).
    QPointer<WaypointRelay> m_relay;
    static WaypointRelay* relayOf(const ConnectionGraphicsObject& item);
    // Empties relay where held items are all it holds.
    static void leaveRelayTogether(WaypointRelay* relay, std::size_t held);
    // Bounds of the idle item, valid while its ends, waypoints, transform and
    // the style's point diameter stay as they were when computed.
    mutable bool m_boundsValid = false;
    mutable QRectF m_bounds;
    mutable qreal m_boundsDiameter = 0;
    mutable QTransform m_boundsTransform;
};

// Runs an item's default release so that a plain click (press and release at
// one place, left button, no Ctrl) on an already selected item keeps the rest
// of the selection: the default handling then sees no button.
template<typename DefaultRelease>
void releaseKeepingSelection(const QGraphicsItem& item, QGraphicsSceneMouseEvent* event,
                             DefaultRelease defaultRelease)
{
    const bool keepSelection = item.isSelected() && event->button() == Qt::LeftButton &&
                               (item.flags() & QGraphicsItem::ItemIsSelectable) &&
                               event->scenePos() == event->buttonDownScenePos(Qt::LeftButton) &&
                               !event->modifiers().testFlag(Qt::ControlModifier);
    if (!keepSelection) {
        defaultRelease(event);
        return;
    }
    const Qt::MouseButton button = event->button();
    event->setButton(Qt::NoButton);
    defaultRelease(event);
    event->setButton(button);
}

// The topmost node item at the scene point (shape intersection, with the view
// transform), or null.
NodeGraphicsObject* locateNodeAt(QPointF scenePos, BasicGraphicsScene& scene,
                                 const QTransform& viewTransform);

} // namespace QtNodes
