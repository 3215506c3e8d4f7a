/*
 * Paints up to two fixed texts on one line, one at each end, and reports their joint width to the
 * layout as fixed width. The texts are set in the constructor only, which lets the measured width
 * be cached for good. The mouse and hover handlers all return false and leave their output
 * arguments untouched.
 */
#include "model/select/rows/InOutLabelNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

InOutLabelNodeWidgetItem::InOutLabelNodeWidgetItem(const QString& leftText, const QString& rightText, int height)
    : m_left(leftText)
    , m_right(rightText)
{
    m_size = QSize(10, height);
}

int InOutLabelNodeWidgetItem::fixedWidth() const
{
    if (m_widthDirty) {
        // Measured on the first call only. Extents of 40 and 30 give 40 + 30 + 6 = 76, where the 6
        // keeps the two texts apart; it is added for an empty right text too.
        m_width = bodyitems::textExtent(m_left) + bodyitems::textExtent(m_right) + 6;
        m_widthDirty = false;
    }
    return m_width;
}

int InOutLabelNodeWidgetItem::minimumValueWidth() const
{
    // Both texts are already counted in fixedWidth(), so counting them here again would make the
    // row too wide.
    return 0;
}

int InOutLabelNodeWidgetItem::preferredValueWidth() const
{
    return 0;
}

void InOutLabelNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    // Both texts are drawn into the same full rectangle and are kept apart by their alignment
    // alone, so a rectangle narrower than fixedWidth() can make them overlap.
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_left);
    if (!m_right.isEmpty())
        painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_right);
}

bool InOutLabelNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                          QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF)
{
    return false;
}

bool InOutLabelNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                         QtNodes::NodeGraphicsObject&, QMouseEvent*, QPointF)
{
    return false;
}

bool InOutLabelNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                            QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    return false;
}

bool InOutLabelNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                          QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF, QPointF,
                                          QString&)
{
    return false;
}

bool InOutLabelNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                          QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*)
{
    return false;
}

bool InOutLabelNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                         QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF, QPointF,
                                         QString&, bool&)
{
    return false;
}
