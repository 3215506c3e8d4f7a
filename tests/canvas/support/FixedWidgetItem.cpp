/*
 * Implements a body item that answers with stored measures and keeps a trace of what the canvas
 * does to it. Painting stores the rectangle it was handed and then fills it with one colour, while
 * the mouse and hover handlers append a line of text to one shared list. The order of that list is
 * therefore the order in which events arrived. Press and release return true; move and the hover
 * handlers return false.
 */
#include "tests/canvas/support/FixedWidgetItem.h"

#include <QtGui/QPainter>

namespace canvastest {

FixedWidgetItem::FixedWidgetItem(int height, int labelWidth, int minimumValueWidth, int preferredValueWidth,
                                 QColor c)
    : color(c)
    , m_height(height)
    , m_labelWidth(labelWidth)
    , m_minimumValueWidth(minimumValueWidth)
    , m_preferredValueWidth(preferredValueWidth)
{}

void FixedWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    // The rectangle is stored as received, before the inset: for 0,0 100x20 the list gets the full
    // rectangle, while the colour covers 96x16 from 2,2.
    paintedRects.append(rect);
    painter->fillRect(rect.adjusted(2, 2, -2, -2), color);
}

bool FixedWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                 QMouseEvent*, QRectF, QPointF pos)
{
    events.append(QStringLiteral("press %1,%2").arg(pos.x()).arg(pos.y()));
    return true;
}

bool FixedWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                QMouseEvent*, QPointF pos)
{
    events.append(QStringLiteral("move %1,%2").arg(pos.x()).arg(pos.y()));
    return false;
}

bool FixedWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                   QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    events.append(QStringLiteral("release"));
    return true;
}

bool FixedWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                 QGraphicsSceneHoverEvent*, QRectF, QPointF, QString& toolTip)
{
    events.append(QStringLiteral("hoverEnter"));
    toolTip = QStringLiteral("fixed item");
    return false;
}

bool FixedWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                 QGraphicsSceneHoverEvent*)
{
    events.append(QStringLiteral("hoverLeave"));
    return false;
}

bool FixedWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                QGraphicsSceneHoverEvent*, QRectF, QPointF, QString&, bool&)
{
    // Hover moves leave no entry, so the events list does not depend on how many of them arrive.
    return false;
}

} // namespace canvastest
