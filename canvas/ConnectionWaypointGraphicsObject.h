#pragma once

#include "canvas/GraphicsItemTypes.h"

#include <QtWidgets/QGraphicsItem>

namespace QtNodes {

class ConnectionGraphicsObject;

// The handle of one waypoint, a child item of its connection. Moving the handle
// moves the waypoint in the model; the connection places its handles silently.
class ConnectionWaypointGraphicsObject : public QGraphicsItem
{
public:
    ConnectionWaypointGraphicsObject(ConnectionGraphicsObject& connection, int index);

    int type() const override { return WaypointHandleType; }

    ConnectionGraphicsObject& connection() const { return _connection; }
    int index() const { return _index; }

    // Places the handle without writing the move to the model.
    void setPosSilently(QPointF position);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    qreal radius() const;

    ConnectionGraphicsObject& _connection;
    int _index;
    bool _silent = false;
    bool _hovered = false;
};

} // namespace QtNodes
