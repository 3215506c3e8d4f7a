/*
 * Turns a press and the release after it into one buttonClicked signal, with m_pressed carrying
 * the state from one event to the other.
 */
#include "model/select/rows/ButtonNodeWidgetItem.h"

ButtonNodeWidgetItem::ButtonNodeWidgetItem(const QString& text, const QString& toolTip, int height)
    : PlainRowItem(QSize(10, height), toolTip)
    , m_text(text)
{}

void ButtonNodeWidgetItem::click()
{
    // Tests neither m_pressed nor _enabled, so a direct call emits even on a disabled row.
    emit buttonClicked(this);
}

bool ButtonNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF)
{
    // A disabled row refuses the press, and the release that follows then does nothing.
    m_pressed = _enabled;
    return m_pressed;
}

bool ButtonNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    if (!m_pressed)
        return false;
    // Cleared before the signal, so that a slot that leads back here cannot click twice.
    m_pressed = false;
    click();
    return true;
}

QString ButtonNodeWidgetItem::leftText() const
{
    // The add icon in front of the text.
    return QStringLiteral("+ ") + m_text;
}
