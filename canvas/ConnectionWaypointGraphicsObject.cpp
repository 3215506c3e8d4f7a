/*
 * Draws a waypoint's round handle and turns mouse gestures on it into changes of the graph model.
 * A drag only sets the item's position; itemChange then maps every such move to scene coordinates
 * and writes it to the model, so the model follows while the drag runs. The release reports the
 * drag once, from the press position to the end. Two flags hold this back: m_silent stops the
 * write when the connection places the handle, and m_cancelled stops the report after Escape or a
 * double click.
 */
#include "canvas/ConnectionWaypointGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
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
    , m_connection(connection)
    , m_index(index)
{
    // Set in one change: each change of the flags goes through itemChange and
    // through Qt's bookkeeping for the item.
    setFlags(flags() | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setZValue(1);
}

// Half the style's point diameter, but at least 5, plus 2: a diameter of 8 gives max(5, 4) + 2 =
// 7, one of 14 gives 9.
qreal ConnectionWaypointGraphicsObject::radius() const
{
    return std::max<qreal>(5.0, StyleSet::connectionStyle().pointDiameter() * 0.5) + 2;
}

// setPos calls itemChange before it returns, so the flag covers exactly this move. Without it, a
// placement would be written back to the model as if the user had dragged the handle.
void ConnectionWaypointGraphicsObject::setPosSilently(QPointF position)
{
    m_silent = true;
    setPos(position);
    m_silent = false;
}

// Sized for the hovered handle in either state, so hovering needs a repaint but no geometry
// change. A radius of 7 gives 7 * 1.4 + 2 = 11.8 on each side; the extra 2 leaves room for the
// outer half of the selection pen.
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
    QColor color =
        style.useDataDefinedColors() ? connectionDataType(m_connection).color : style.normalColor();
    if (isSelected())
        color = color.darker(200);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(
        isSelected() ? QPen(QBrush(style.selectedHaloColor()), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
                     : QPen(Qt::NoPen));
    painter->setBrush(color);
    const qreal r = m_hovered ? radius() * HoverGrowth : radius();
    painter->drawEllipse(QPointF(0, 0), r, r);
}

QVariant ConnectionWaypointGraphicsObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged)
        BasicGraphicsScene::noteBoundsChanged(this);
    // This change arrives after pos() has taken its new value. pos() is in the connection's
    // coordinates, while the model is given scene positions, hence the mapping.
    if (change == ItemPositionHasChanged && !m_silent && scene()) {
        m_connection.graphModel().moveConnectionWaypoint(m_connection.connectionId(), m_index,
                                                         m_connection.mapToScene(pos()));
    }
    return QGraphicsItem::itemChange(change, value);
}

void ConnectionWaypointGraphicsObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = true;
    m_connection.itemState().setHighlighted(true);
    m_connection.update();
    update();
    event->accept();
}

void ConnectionWaypointGraphicsObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    m_connection.itemState().setHighlighted(false);
    m_connection.update();
    update();
    event->accept();
}

void ConnectionWaypointGraphicsObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_cancelled = false;
    m_pressPosition = m_connection.mapToScene(pos());
    m_pressParentPos = pos();
    // Key events go to the item with focus; without this, Escape would not reach keyPressEvent
    // during a drag.
    setFocus(Qt::OtherFocusReason);
    QGraphicsItem::mousePressEvent(event);
}

// With the handle at (10, 10), a press at (12, 10) and the mouse now at (30, 10), all in the
// connection's coordinates, the handle goes to (28, 10).
void ConnectionWaypointGraphicsObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // The handle keeps the offset it had from the mouse at the press. Scene
    // positions are used: the item-local press position Qt hands to later
    // events is not stable while the item itself moves.
    setPos(m_pressParentPos + m_connection.mapFromScene(event->scenePos()) -
           m_connection.mapFromScene(event->buttonDownScenePos(Qt::LeftButton)));
    event->accept();
}

void ConnectionWaypointGraphicsObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    if (m_cancelled) {
        m_cancelled = false;
        return;
    }
    const QPointF now = m_connection.mapToScene(pos());
    // One axis over the tolerance is enough: from (100, 50), a release at (102, 51) is not
    // reported, one at (102.5, 50) is.
    if (std::abs(now.x() - m_pressPosition.x()) > MoveTolerance ||
        std::abs(now.y() - m_pressPosition.y()) > MoveTolerance)
        m_connection.graphModel().notifyUserConnectionWaypointMoved(m_connection.connectionId(), m_index,
                                                                    m_pressPosition, now);
}

void ConnectionWaypointGraphicsObject::cancelDrag()
{
    // Set before the grab is given up, so that a release that still arrives reports nothing. The
    // next press clears it.
    m_cancelled = true;
    m_connection.graphModel().moveConnectionWaypoint(m_connection.connectionId(), m_index, m_pressPosition);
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
    // The release that ends the double click must not report a move of a waypoint about to be
    // removed.
    m_cancelled = true;
    // Removing the waypoint deletes this handle: it runs after the event.
    AbstractGraphModel* model = &m_connection.graphModel();
    // Everything the queued call needs is copied here, since the handle may be gone when it runs.
    const ConnectionWaypointRemoval removal{m_connection.connectionId(), m_index,
                                            m_connection.mapToScene(pos())};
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
