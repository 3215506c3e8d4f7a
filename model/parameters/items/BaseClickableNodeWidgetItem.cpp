/*
 * Gives rows whose value opens a dialog their shared mouse handling, with copy and paste buttons
 * next to the value. Hover events set flags for the buttons and the value, and a press acts on
 * those flags instead of its own position. Copy and paste run on release, while the dialog opens
 * on the press itself. ClipboardButtons holds the button rectangles and states; layOut has to set
 * the rectangles before hovering can find a button.
 */
#include "model/parameters/items/BaseClickableNodeWidgetItem.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"

#include <QGraphicsSceneHoverEvent>
#include <QMouseEvent>
#include <QPainter>

using bodyitems::grey;

BaseClickableNodeWidgetItem::BaseClickableNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(std::move(settings))
{}

int BaseClickableNodeWidgetItem::fixedWidth() const
{
    return captionExtent() + 1 + reservedWidth();
}

void BaseClickableNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect);
    paintValue(painter, rect, captionRect);
}

bool BaseClickableNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                             QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                             QRectF itemRect, QPointF pos, QString& toolTip)
{
    // The buttons are tested before the base class and the value, so a pointer over one of them
    // ends the search here.
    if (m_enabled && event) {
        m_buttons.hover(event->pos());
        if (m_buttons.copyHovered || m_buttons.pasteHovered) {
            toolTip = m_settings ? m_settings->tooltip : QString();
            return false;
        }
    }
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return true;
    if (!m_enabled)
        return true;
    if (event && valueRect().contains(event->pos())) {
        m_valueHovered = true;
        bodyitems::setNodeCursor(node, Qt::PointingHandCursor);
    }
    return true;
}

bool BaseClickableNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                            QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                            QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    // hover returns true only when a flag flips, so the tooltip is replaced on crossing a button's
    // edge and not on each move. Going from copy straight to paste flips both flags and shows the
    // paste text. A disabled row skips the call and leaves the flags alone.
    if (m_enabled && event && m_buttons.hover(event->pos())) {
        toolTipChanged = true;
        if (m_buttons.copyHovered)
            toolTip = copyToolTip();
        else if (m_buttons.pasteHovered)
            toolTip = pasteToolTip();
        else
            toolTip = m_settings ? m_settings->tooltip : QString();
    }
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        return true;
    if (!m_enabled)
        return false;
    // A null event counts as outside and so takes the hand cursor away again.
    const bool inside = event && valueRect().contains(event->pos());
    // The cursor is set only on entering or leaving the value, not on each move inside it.
    if (inside && !m_valueHovered) {
        m_valueHovered = true;
        bodyitems::setNodeCursor(node, Qt::PointingHandCursor);
    } else if (!inside && m_valueHovered) {
        m_valueHovered = false;
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return true;
}

bool BaseClickableNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                             QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent*)
{
    // Clears the buttons' and the base class's hover state here instead of calling the base
    // hoverLeave, and restores the arrow so the hand does not stay on the node.
    m_buttons.clearHover();
    clearBaseHover();
    bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    m_valueHovered = false;
    return true;
}

bool BaseClickableNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                             QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                             QPointF pos)
{
    // The buttons come before the base class; a press only marks one, and paint can show it pushed
    // in until the release.
    if (m_enabled && m_buttons.copyHovered) {
        m_buttons.copyPressed = true;
        return true;
    }
    if (m_enabled && m_buttons.pasteHovered) {
        m_buttons.pastePressed = true;
        return true;
    }
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    // Needs no check of m_enabled, since the hover methods raise m_valueHovered only in an enabled
    // row.
    if (m_valueHovered && event && event->button() == Qt::LeftButton)
        return openDialog(model, nodeId, node, event, itemRect, pos);
    return false;
}

bool BaseClickableNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                               QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // The flag is cleared before the action, so one press leads to one copy even if copyValue lets
    // further events in.
    if (m_buttons.copyPressed) {
        m_buttons.copyPressed = false;
        copyValue();
        return true;
    }
    if (m_buttons.pastePressed) {
        m_buttons.pastePressed = false;
        pasteValue();
        return true;
    }
    return BaseNodeWidgetItem::mouseRelease(model, nodeId, node, event);
}

// Places both buttons from the right edge and returns the rectangle left for the value. With rect
// from 0 to 200, height 24 and a caption 60 wide, paste starts at 180, copy at 156, both at top 2,
// and the value runs from 64 to 152. The buttons keep their 20 by 20 size, so a narrower row
// shrinks only the value.
QRectF ClipboardButtons::layOut(const QRectF& rect, const QRectF& captionRect)
{
    const qreal left = captionRect.left() + captionRect.width() + 4;
    const qreal right = rect.left() + rect.width();
    const qreal top = rect.top() + (rect.height() - 20) / 2;
    pasteRect = QRectF(right - 20, top, 20, 20);
    copyRect = QRectF(pasteRect.left() - 4 - 20, top, 20, 20);
    return QRectF(left, rect.top(), copyRect.left() - 4 - left, rect.height());
}

void ClipboardButtons::paint(QPainter* painter, bool enabled) const
{
    const auto button = [&](const QRectF& r, bool pressed, const QString& path) {
        painter->save();
        // Disabled wins over pressed for the box colours.
        if (!enabled)
            bodyitems::drawRoundedBox(painter, r, grey(109), grey(115));
        else if (pressed)
            bodyitems::drawRoundedBox(painter, r, grey(56), grey(99));
        else
            bodyitems::drawRoundedBox(painter, r, grey(62), grey(90));
        // The icon is 4 smaller than its button, 16 by 16 in a button of 20, and moves by one
        // pixel while pressed.
        const qreal shift = pressed ? 3 : 2;
        const QRectF iconRect(r.left() + shift, r.top() + shift, r.width() - 4, r.height() - 4);
        painter->drawImage(iconRect.topLeft(),
                           bodyitems::scaledIcon(path, iconRect.size().toSize(), Qt::IgnoreAspectRatio));
        painter->restore();
    };
    button(copyRect, copyPressed, QStringLiteral(":/Icons/copy-100.png"));
    button(pasteRect, pastePressed, QStringLiteral(":/Icons/paste-100.png"));
}

void ClipboardButtons::paintDisabledVeil(QPainter* painter, const QRectF& value) const
{
    painter->save();
    painter->setPen(Qt::NoPen);
    // Half-transparent, so the value and buttons show through; it has to be drawn after them.
    painter->setBrush(QColor(128, 128, 128, 128));
    painter->drawRect(value);
    painter->drawRoundedRect(copyRect, 3, 3);
    painter->drawRoundedRect(pasteRect, 3, 3);
    painter->restore();
}

bool ClipboardButtons::hover(QPointF at)
{
    // Before layOut the rectangles are empty and contain no point. Afterwards the gap of 4 between
    // the buttons keeps both flags from being true at once.
    const bool copy = copyRect.contains(at);
    const bool paste = pasteRect.contains(at);
    const bool changed = copy != copyHovered || paste != pasteHovered;
    copyHovered = copy;
    pasteHovered = paste;
    return changed;
}

bool ClipboardButtons::clearHover()
{
    // Read before the reset, so the caller learns whether a button was hovered.
    const bool was = copyHovered || pasteHovered;
    copyHovered = pasteHovered = false;
    return was;
}
