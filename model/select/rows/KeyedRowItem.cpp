/*
 * Puts a key text in front of a wrapped row and gives that row the rest of the space. Painting and
 * presses both split the row at keyWidth(), so what is drawn and what is hit agree. Without a
 * wrapped row only the key remains, and mouse events return false.
 */
#include "model/select/rows/KeyedRowItem.h"

#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPainter>

KeyedRowItem::KeyedRowItem(int height, QSharedPointer<BaseNodeWidgetItem> wrapped, const QString& toolTip)
    : TextRowNodeWidgetItem(QSize(10, height), toolTip)
    , m_wrapped(std::move(wrapped))
{
    // Update requests of the wrapped row are passed on as this row's own.
    if (m_wrapped)
        connect(m_wrapped.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::AbstractNodeWidgetItem::needUpdateNode);
}

// Measured anew on each call, so sizes, painting and hit tests follow a changed key at once: a
// text of 10 pixels gives 30, one of 40 gives 48.
int KeyedRowItem::keyWidth() const
{
    // At least 30 pixels, so that an empty key stays clickable.
    return std::max(30, textWidth(keyText()) + 8);
}

int KeyedRowItem::width() const
{
    return keyWidth() + (m_wrapped ? m_wrapped->width() : 0);
}

int KeyedRowItem::fixedWidth() const
{
    return keyWidth() + (m_wrapped ? m_wrapped->fixedWidth() : 0);
}

int KeyedRowItem::minimumValueWidth() const
{
    // The key is left out here because fixedWidth() counts it: a key of 48 before a fixed width of
    // 20 makes 68 there.
    return m_wrapped ? m_wrapped->minimumValueWidth() : 0;
}

int KeyedRowItem::preferredValueWidth() const
{
    return m_wrapped ? m_wrapped->preferredValueWidth() : 0;
}

void KeyedRowItem::paint(QPainter* painter, QRectF& rect)
{
    const QRectF keyRect(rect.left(), rect.top(), keyWidth(), rect.height());
    painter->save();
    painter->setPen(m_enabled ? QColor(255, 214, 120) : QColor(140, 140, 140));
    painter->drawText(keyRect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, keyText());
    painter->restore();
    if (m_wrapped)
    {
        // A copy, so the caller's rectangle stays whole whatever the wrapped row does to it.
        QRectF rest = rect.adjusted(keyRect.width(), 0, 0, 0);
        m_wrapped->paint(painter, rest);
    }
}

bool KeyedRowItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                              QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                              QPointF pos)
{
    const qreal key = keyWidth();
    // A press on the key is left unhandled. With a key width of 48, x = 50 reaches the wrapped row
    // as 2.
    if (!m_wrapped || pos.x() < key)
        return false;
    return m_wrapped->mousePress(model, nodeId, node, event, itemRect.adjusted(key, 0, 0, 0),
                                 pos - QPointF(key, 0));
}

bool KeyedRowItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // Forwarded without a position test, so the wrapped row also hears of releases whose press it
    // never got.
    return m_wrapped ? m_wrapped->mouseRelease(model, nodeId, node, event) : false;
}
