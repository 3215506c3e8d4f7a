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

    ConnectionGraphicsObject& connection() const { return m_connection; }
    int index() const { return m_index; }

    // Places the handle without writing the move to the model.
    void setPosSilently(QPointF position);
    // Ends a drag of the handle (Escape): the waypoint goes back to where the
    // press found it and the release reports nothing.
    void cancelDrag();
    bool hovered() const { return m_hovered; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    qreal radius() const;

    ConnectionGraphicsObject& m_connection;
    int m_index;
    bool m_silent = false;
    bool m_hovered = false;
    bool m_cancelled = false;
    QPointF m_pressPosition;
    QPointF m_pressParentPos;
};

} // namespace QtNodes
