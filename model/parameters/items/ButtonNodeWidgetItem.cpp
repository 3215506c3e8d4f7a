/*
 * Paints a push button with an icon and turns a press and release into one click. Entering the row
 * sets the hover mark, a press trades that mark for the pressed state, and the release clears the
 * pressed state and runs click(). Leaving the row clears only the hover mark, so a button already
 * pressed still clicks on release.
 */
#include "model/parameters/items/ButtonNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

using bodyitems::grey;

ButtonNodeWidgetItem::ButtonNodeWidgetItem(const QString& caption, const QString& toolTip, int height)
    : m_caption(caption)
    , m_toolTip(toolTip)
{
    m_size = QSize(10, height);
}

void ButtonNodeWidgetItem::click()
{
    // Blocking the object's signals silences the handler too, not just buttonClicked.
    if (signalsBlocked())
        return;
    if (m_onClick)
        m_onClick();
    emit buttonClicked(this);
}

int ButtonNodeWidgetItem::fixedWidth() const
{
    return 0;
}

// Measured on the first call and then kept, which works because the caption is set only in the
// constructor. The icon and its gap take 24 of the 33 extra pixels, leaving 9 as margin.
int ButtonNodeWidgetItem::minimumValueWidth() const
{
    if (m_widthDirty) {
        m_width = bodyitems::textExtent(m_caption) + 33;
        m_widthDirty = false;
    }
    return m_width;
}

int ButtonNodeWidgetItem::preferredValueWidth() const
{
    return minimumValueWidth();
}

void ButtonNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    painter->save();
    bodyitems::drawRoundedBox(painter, rect, grey(m_pressed ? 56 : 62), grey(m_pressed ? 99 : 90));
    const QRectF text = painter->fontMetrics().boundingRect(m_caption);
    // Moves icon and caption one pixel right and down while pressed.
    const qreal p = m_pressed ? 1 : 0;
    // Centres icon, gap and caption as one block: in a row 120 wide with a caption of 60, the icon
    // starts at 18 and the caption at 42, with 18 left over at the right.
    const QPointF icon(rect.left() + (rect.width() - text.width() - 20 - 4) / 2 + p,
                       rect.top() + (rect.height() - 20) / 2 + p);
    painter->drawImage(icon, bodyitems::scaledIcon(QStringLiteral(":/Icons/items-add-100.png"), QSize(20, 20)));
    painter->restore();
    QRectF caption = text;
    caption.moveTopLeft(QPointF(icon.x() + 24, rect.top() + (rect.height() - text.height()) / 2 + p));
    painter->drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

bool ButtonNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                      QMouseEvent*, QRectF, QPointF)
{
    // A disabled button (its node takes no more rows) ignores presses.
    if (!m_hovered || !m_enabled)
        return false;
    m_hovered = false;
    m_pressed = true;
    return true;
}

bool ButtonNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                     QMouseEvent*, QPointF)
{
    return false;
}

bool ButtonNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject& node, QMouseEvent*)
{
    if (!m_pressed)
        return false;
    // Cleared before click(), so the handler already sees a released button.
    m_pressed = false;
    // Taking the focus first makes an editor that commits on losing focus do so before the handler
    // runs.
    node.setFocus(Qt::OtherFocusReason);
    click();
    return true;
}

bool ButtonNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                      QGraphicsSceneHoverEvent*, QRectF, QPointF, QString& toolTip)
{
    toolTip = m_toolTip;
    m_hovered = true;
    return false;
}

bool ButtonNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                      QGraphicsSceneHoverEvent*)
{
    m_hovered = false;
    return false;
}

bool ButtonNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                     QGraphicsSceneHoverEvent*, QRectF, QPointF, QString&, bool&)
{
    return false;
}
