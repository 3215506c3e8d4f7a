/*
 * Draws the check box and remove button of a parameter row and turns mouse input on them into
 * state changes and signals. Hover events test the cursor against the hit areas and store a mark,
 * a press reads that mark to arm a control, and the release acts on the armed control. Painting
 * draws the same geometry and shrinks the caller's rectangle, so a derived row calls it first and
 * lays out its caption and value in the rest. Mouse and hover handlers answer true when one of the
 * two controls took the event, which lets a derived row stop there.
 */
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

using bodyitems::grey;

namespace {
// Each width is the control's size plus a gap of 4 towards the rest of the row: 14 + 4 = 18 and 22
// + 4 = 26.
constexpr int kCheckBoxSize = 14;
constexpr int kCheckBoxWidth = 18;
constexpr int kRemoveSize = 22;
constexpr int kRemoveWidth = 26;
} // namespace

BaseNodeWidgetItem::BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings)
    : m_settings(std::move(settings))
{
    // The flag is copied here. Later clicks change the row's copy and are announced by
    // checkValueChanged; the settings object is not written in this class.
    m_checked = m_settings && m_settings->checked;
    // A row that is not checkable is enabled whatever its checked flag says, and so is a row with
    // null settings.
    m_enabled = !(m_settings && m_settings->checkable && !m_settings->checked);
}

BaseNodeWidgetItem::BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size)
    : BaseNodeWidgetItem(std::move(settings))
{
    m_size = size;
}

BaseNodeWidgetItem::~BaseNodeWidgetItem() = default;

void BaseNodeWidgetItem::setChecked(bool checked)
{
    m_checked = checked;
}

void BaseNodeWidgetItem::toggleCheck()
{
    // Inverted before the signal, so a slot that calls isChecked() sees the new value.
    m_checked = !m_checked;
    emit checkValueChanged();
}

QString BaseNodeWidgetItem::caption() const
{
    return m_settings ? m_settings->caption : QString();
}

int BaseNodeWidgetItem::captionExtent() const
{
    // The text is measured on the first call and the width is kept. The flag is private and is not
    // set again here, so a caption changed afterwards keeps the old extent.
    if (m_captionDirty) {
        m_captionExtent = bodyitems::textExtent(caption());
        m_captionDirty = false;
    }
    return m_captionExtent;
}

int BaseNodeWidgetItem::sampleWidth(const QString& sample)
{
    return bodyitems::textExtentsSum(sample);
}

bool BaseNodeWidgetItem::hasCheckBox() const
{
    return m_settings && m_settings->checkable;
}

bool BaseNodeWidgetItem::isRemovable() const
{
    return m_settings && m_settings->removable;
}

int BaseNodeWidgetItem::reservedWidth() const
{
    // With both controls shown this gives 18 + 26 = 44, the same amount paint() takes off the
    // rectangle.
    return (hasCheckBox() ? kCheckBoxWidth : 0) + (isRemovable() ? kRemoveWidth : 0);
}

int BaseNodeWidgetItem::fixedWidth() const
{
    return reservedWidth();
}

QRectF BaseNodeWidgetItem::checkBoxArea(QSizeF row) const
{
    if (!hasCheckBox())
        return QRectF();
    // Centred vertically: a row 24 high puts the box at y = 5. This must match the box drawn in
    // paint(), or clicks miss what the user sees.
    return QRectF(0, (row.height() - kCheckBoxSize) / 2, kCheckBoxSize, kCheckBoxSize);
}

QRectF BaseNodeWidgetItem::removeButtonArea(QSizeF row) const
{
    if (!isRemovable())
        return QRectF();
    // In a row of 200 by 24 the button starts at x = 178, y = 1.
    return QRectF(row.width() - kRemoveSize, (row.height() - kRemoveSize) / 2, kRemoveSize, kRemoveSize);
}

void BaseNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    if (hasCheckBox()) {
        painter->save();
        const QRectF box(rect.left(), rect.top() + (rect.height() - kCheckBoxSize) / 2, kCheckBoxSize,
                         kCheckBoxSize);
        int fill = 71;
        int outline = 128;
        if (m_checked) {
            fill = outline = m_checkBoxPressed ? 134 : 212;
        } else if (m_checkBoxPressed) {
            fill = 56;
        }
        bodyitems::drawRoundedBox(painter, box, grey(fill), grey(outline));
        if (m_checked)
            painter->drawImage(box.topLeft() + QPointF(1, 1), bodyitems::icon(QStringLiteral(":/Icons/CheckBox_Check.png")));
        // setLeft keeps the right edge and shrinks the width. A rectangle from 0 to 200 becomes 18
        // to 200, so the remove button below still lands at 18 + 182 - 22 = 178, as in
        // removeButtonArea().
        rect.setLeft(rect.left() + kCheckBoxWidth);
        painter->restore();
    }
    if (isRemovable()) {
        painter->save();
        const QRectF button(rect.left() + rect.width() - kRemoveSize, rect.top() + (rect.height() - kRemoveSize) / 2,
                            kRemoveSize, kRemoveSize);
        bodyitems::drawRoundedBox(painter, button, grey(m_removePressed ? 56 : 62), grey(m_removePressed ? 99 : 90));
        const qreal shift = m_removePressed ? 4 : 3;
        const QImage& image = bodyitems::scaledIcon(QStringLiteral(":/Icons/items-del-100.png"), QSize(22, 22));
        painter->drawImage(QRectF(button.topLeft() + QPointF(shift, shift), QSizeF(16, 16)), image);
        // Here the left edge stays and the right one moves in: 182 - 26 leaves a width of 156.
        rect.setWidth(rect.width() - kRemoveWidth);
        painter->restore();
    }
}

QRectF BaseNodeWidgetItem::paintCaption(QPainter* painter, const QRectF& rect, int disabledGrey)
{
    const QString text = caption();
    // A zero-width rectangle at the left edge lets a caller place its value after right() without
    // a special case for an empty caption.
    if (text.isEmpty())
        return QRectF(rect.left(), rect.top(), 0, rect.height());
    if (!m_enabled)
        painter->setPen(grey(disabledGrey));
    return bodyitems::drawLine(painter, rect, text, Qt::AlignLeft, m_captionLayout);
}

bool BaseNodeWidgetItem::clearBaseHover()
{
    const bool was = m_checkBoxHovered || m_removeHovered;
    m_checkBoxHovered = false;
    m_removeHovered = false;
    return was;
}

bool BaseNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                    QMouseEvent*, QRectF, QPointF)
{
    // The position is not tested again; the press relies on the mark of the last hover event, so
    // hover events must reach the row first.
    if (hasCheckBox() && m_checkBoxHovered) {
        m_checkBoxPressed = true;
        return true;
    }
    if (isRemovable() && m_removeHovered) {
        m_removePressed = true;
        return true;
    }
    return false;
}

bool BaseNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                   QMouseEvent*, QPointF)
{
    // Claims the drag for as long as a control is armed, wherever the cursor goes.
    return (hasCheckBox() && m_checkBoxPressed) || (isRemovable() && m_removePressed);
}

bool BaseNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject& node, QMouseEvent*)
{
    if (hasCheckBox() && m_checkBoxPressed) {
        // Disarmed before the signal goes out, so a slot that repaints the row sees the box
        // released.
        m_checkBoxPressed = false;
        m_checked = !m_checked;
        emit checkValueChanged();
        node.setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (isRemovable() && m_removePressed) {
        m_removePressed = false;
        node.setFocus(Qt::OtherFocusReason);
        // Emitted last: the row and the node are not touched after it, so a slot may take the row
        // apart without this method reading it again.
        emit removeButtonPressed(this);
        return true;
    }
    return false;
}

bool BaseNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                    QGraphicsSceneHoverEvent*, QRectF itemRect, QPointF pos, QString& toolTip)
{
    // The tool tip is set before any hit test, so the caller gets it even when the answer is
    // false.
    toolTip = m_settings ? m_settings->tooltip : QString();
    if (hasCheckBox()) {
        m_checkBoxHovered = checkBoxArea(itemRect.size()).contains(pos);
        if (m_checkBoxHovered)
            return true;
    }
    if (isRemovable()) {
        m_removeHovered = removeButtonArea(itemRect.size()).contains(pos);
        return m_removeHovered;
    }
    return false;
}

bool BaseNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                   QGraphicsSceneHoverEvent*, QRectF itemRect, QPointF pos, QString&, bool&)
{
    // Both marks are refreshed on each move, so leaving one control for the other clears the
    // first.
    if (hasCheckBox())
        m_checkBoxHovered = checkBoxArea(itemRect.size()).contains(pos);
    if (isRemovable())
        m_removeHovered = removeButtonArea(itemRect.size()).contains(pos);
    return m_checkBoxHovered || m_removeHovered;
}

bool BaseNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                    QGraphicsSceneHoverEvent*)
{
    return clearBaseHover();
}
