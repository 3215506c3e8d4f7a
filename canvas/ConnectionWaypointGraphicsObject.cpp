#include "canvas/ConnectionWaypointGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionPainter.h"
#include "canvas/StyleSet.h"

#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {
// Size factor of a hovered handle.
constexpr qreal HoverGrowth = 1.4;
// A drag moved by at most this much (scene units, in x and in y) is not
// reported.
constexpr qreal MoveTolerance = 2.0;
} // namespace

ConnectionWaypointGraphicsObject::ConnectionWaypointGraphicsObject(ConnectionGraphicsObject& connection,
                                                                   int index)
    : QGraphicsItem(&connection)
    , _connection(connection)
    , _index(index)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsFocusable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
    setZValue(1);
}

qreal ConnectionWaypointGraphicsObject::radius() const
{
    return std::max<qreal>(5.0, StyleSet::connectionStyle().pointDiameter() * 0.5) + 2;
}

void ConnectionWaypointGraphicsObject::setPosSilently(QPointF position)
{
    _silent = true;
    setPos(position);
    _silent = false;
}

QRectF ConnectionWaypointGraphicsObject::boundingRect() const
{
    const qreal b = radius() * HoverGrowth + 2;
    return QRectF(-b, -b, 2 * b, 2 * b);
}

QPainterPath ConnectionWaypointGraphicsObject::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

void ConnectionWaypointGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const ConnectionStyle& style = StyleSet::connectionStyle();
    QColor color = style.useDataDefinedColors() ? connectionDataType(_connection).color : style.normalColor();
    if (isSelected())
        color = color.darker(200);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(
        isSelected() ? QPen(QBrush(style.selectedHaloColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
                     : QPen(Qt::NoPen));
    painter->setBrush(color);
    const qreal r = _hovered ? radius() * HoverGrowth : radius();
    painter->drawEllipse(QPointF(0, 0), r, r);
}

QVariant ConnectionWaypointGraphicsObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && !_silent && scene()) {
        _connection.graphModel().moveConnectionWaypoint(_connection.connectionId(), _index,
                                                        _connection.mapToScene(pos()));
    }
    return QGraphicsItem::itemChange(change, value);
}

void ConnectionWaypointGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    _hovered = true;
    _connection.itemState().setHighlighted(true);
    _connection.update();
    update();
    event->accept();
}

void ConnectionWaypointGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    _hovered = false;
    _connection.itemState().setHighlighted(false);
    _connection.update();
    update();
    event->accept();
}

void ConnectionWaypointGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    _cancelled = false;
    _pressPosition = _connection.mapToScene(pos());
    _pressParentPos = pos();
    setFocus(Qt::OtherFocusReason);
    QGraphicsItem::mousePressEvent(event);
}

void ConnectionWaypointGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // The handle keeps the offset it had from the mouse at the press. Scene
    // positions are used: the item-local press position Qt hands to later
    // events is not stable while the item itself moves.
    setPos(_pressParentPos + _connection.mapFromScene(event->scenePos()) -
           _connection.mapFromScene(event->buttonDownScenePos(Qt::LeftButton)));
    event->accept();
}

void ConnectionWaypointGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    if (_cancelled) {
        _cancelled = false;
        return;
    }
    const QPointF now = _connection.mapToScene(pos());
    if (std::abs(now.x() - _pressPosition.x()) > MoveTolerance ||
        std::abs(now.y() - _pressPosition.y()) > MoveTolerance)
        _connection.graphModel().notifyUserConnectionWaypointMoved(_connection.connectionId(), _index,
                                                                   _pressPosition, now);
}

void ConnectionWaypointGraphicsObject::cancelDrag()
{
    _cancelled = true;
    _connection.graphModel().moveConnectionWaypoint(_connection.connectionId(), _index, _pressPosition);
    ungrabMouse();
}

void ConnectionWaypointGraphicsObject::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && scene() && scene()->mouseGrabberItem() == this) {
        cancelDrag();
        event->accept();
        return;
    }
    QGraphicsItem::keyPressEvent(event);
}

void ConnectionWaypointGraphicsObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem::mouseDoubleClickEvent(event);
        return;
    }
    _cancelled = true;
    // Removing the waypoint deletes this handle: it runs after the event.
    AbstractGraphModel* model = &_connection.graphModel();
    const ConnectionWaypointRemoval removal{_connection.connectionId(), _index,
                                            _connection.mapToScene(pos())};
    QMetaObject::invokeMethod(
        model,
        [model, removal] {
            model->removeConnectionWaypoint(removal.connectionId, removal.index);
            model->notifyUserConnectionWaypointsRemoved({removal});
        },
        Qt::QueuedConnection);
    event->accept();
}

} // namespace QtNodes
