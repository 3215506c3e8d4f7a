/*
 * Draws a select option as a box with the key followed by the option's own inner row, and splits
 * sizes, hover and mouse events between the two. paint() stores the box rectangle for later hit
 * tests, lets the subclass draw its extras there, then moves the rectangle right and hands it to
 * the inner row. The inner helpers shift rectangles and positions by the same offset before
 * forwarding, and return false without an inner row. The elided text is cached between paints, so
 * a subclass must call markTextDirty() when its text changes.
 */
#include "model/select/rows/BaseSelectorNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// The box width and the gap after it: where the inner row starts.
constexpr int kInnerOffset = 54;
} // namespace

BaseSelectorNodeWidgetItem::BaseSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner,
                                                       const QString& toolTip)
    : m_inner(std::move(inner))
    , m_toolTip(toolTip)
{
    m_size = QSize(10, height);
    // The inner row's update requests go out as this row's own, since the inner row is only
    // reached through this one.
    if (m_inner)
        connect(m_inner.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::AbstractNodeWidgetItem::needUpdateNode);
}

BaseSelectorNodeWidgetItem::~BaseSelectorNodeWidgetItem() = default;

void BaseSelectorNodeWidgetItem::markTextDirty()
{
    m_elideDirty = true;
    m_minimumDirty = true;
}

int BaseSelectorNodeWidgetItem::minimumValueWidth() const
{
    if (m_minimumDirty) {
        // The 4 is the gap after the box: an inner minimum of 30 gives 50 + 30 + 4 = 84, and a row
        // without an inner one needs just the 50.
        m_minimumWidth = kBoxWidth + (m_inner ? m_inner->minimumValueWidth() + 4 : 0);
        m_minimumDirty = false;
    }
    return m_minimumWidth;
}

int BaseSelectorNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // The minimum is a floor: an inner row that prefers 20 but needs 30 gives max(74, 84) =
        // 84.
        m_preferredWidth =
            std::max(m_inner ? kBoxWidth + m_inner->preferredValueWidth() + 4 : kBoxWidth, minimumValueWidth());
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void BaseSelectorNodeWidgetItem::setEnabled(bool enabled)
{
    AbstractNodeWidgetItem::setEnabled(enabled);
    if (m_inner)
        m_inner->setEnabled(enabled);
}

bool BaseSelectorNodeWidgetItem::hasEditor() const
{
    return true;
}

void BaseSelectorNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    m_boxRect = QRectF(rect.left(), rect.top(), kBoxWidth, rect.height());
    // The cached text was cut for the previous box width, so another width makes it stale.
    if (m_boxRect.width() != m_lastBoxWidth)
        m_elideDirty = true;
    m_lastBoxWidth = m_boxRect.width();
    painter->save();
    painter->setBrush(grey(69));
    painter->setPen(grey(102));
    painter->drawRect(m_boxRect);
    painter->setPen(grey(240));
    if (m_elideDirty) {
        // An empty box has no usable width. The text is then cut for 46 pixels (50 less 2 at each
        // side) and stays dirty, so that the next paint with a real box cuts it again.
        const bool painted = m_boxRect.width() > 0 && m_boxRect.height() > 0;
        m_elidedText = bodyitems::elided(boxText(), painted ? textWidth() : 46, painter->fontMetrics());
        m_elideDirty = !painted;
    }
    painter->drawText(m_boxRect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      m_elidedText);
    // Called after m_boxRect is set, which the extras are placed by, and before restore(), so that
    // their pen and brush do not reach the inner row.
    paintBoxExtras(painter);
    painter->restore();
    if (m_inner) {
        // This changes the caller's rectangle too, as rect is a reference: a left edge of 10
        // becomes 64.
        rect.setLeft(rect.left() + kInnerOffset);
        m_inner->paint(painter, rect);
    }
}

QRectF BaseSelectorNodeWidgetItem::innerRect(QRectF itemRect) const
{
    return itemRect.adjusted(kInnerOffset, 0, 0, 0);
}

QPointF BaseSelectorNodeWidgetItem::innerPos(QPointF pos) const
{
    // Must use the same offset as innerRect(): x = 60 in the row is 6 in the inner row, and a
    // position over the box turns negative.
    return pos - QPointF(kInnerOffset, 0);
}

bool BaseSelectorNodeWidgetItem::innerHoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                                 QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                                 QRectF itemRect, QPointF pos, QString& toolTip)
{
    return m_inner && m_inner->hoverEnter(model, nodeId, node, event, innerRect(itemRect), innerPos(pos), toolTip);
}

bool BaseSelectorNodeWidgetItem::innerHoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                                QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                                QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    return m_inner &&
           m_inner->hoverMove(model, nodeId, node, event, innerRect(itemRect), innerPos(pos), toolTip, toolTipChanged);
}

bool BaseSelectorNodeWidgetItem::innerPress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                            QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                            QPointF pos)
{
    return m_inner && m_inner->mousePress(model, nodeId, node, event, innerRect(itemRect), innerPos(pos));
}

bool BaseSelectorNodeWidgetItem::innerRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                              QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    return m_inner && m_inner->mouseRelease(model, nodeId, node, event);
}

bool BaseSelectorNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                           QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos)
{
    return m_inner && m_inner->mouseMove(model, nodeId, node, event, pos);
}

bool BaseSelectorNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                            QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    // The box state is cleared before the event is forwarded, so it is also reset when there is no
    // inner row to take the event.
    m_boxHovered = false;
    clearBoxMarks();
    return m_inner && m_inner->hoverLeave(model, nodeId, node, event);
}
