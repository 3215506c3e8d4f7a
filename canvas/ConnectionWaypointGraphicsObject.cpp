#include "canvas/ConnectionWaypointGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/StyleSet.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace QtNodes {

namespace {
// Size factor of a hovered handle.
constexpr qreal HoverGrowth = 1.4;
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
    QColor color = style.normalColor();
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

} // namespace QtNodes
