#include "model/parameters/items/ButtonNodeWidgetItem.h"

#include <QPainter>

#include <algorithm>

namespace {
// Width hint of a button row; the text widens it.
constexpr int kWidthHint = 10;
// The add icon: a plus sign in a square of this side, then a gap.
constexpr int kIconSide = 18;
constexpr int kIconGap = 4;
} // namespace

ButtonNodeWidgetItem::ButtonNodeWidgetItem(const QString& text, const QString& toolTip, int height)
    : TextRowNodeWidgetItem(QSize(kWidthHint, height), toolTip)
    , m_text(text)
{}

void ButtonNodeWidgetItem::click()
{
    emit buttonClicked(this);
}

bool ButtonNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF)
{
    m_pressed = m_enabled;
    return m_pressed;
}

bool ButtonNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    if (!m_pressed) {
        return false;
    }
    m_pressed = false;
    click();
    return true;
}

int ButtonNodeWidgetItem::leadingWidth() const
{
    return kIconSide + kIconGap;
}

void ButtonNodeWidgetItem::paintLeading(QPainter* painter, QRectF rect)
{
    const qreal side = std::min<qreal>(kIconSide, rect.height()) - 8;
    const QPointF centre(rect.left() + kIconSide / 2.0, rect.center().y());
    painter->drawLine(QPointF(centre.x() - side / 2, centre.y()), QPointF(centre.x() + side / 2, centre.y()));
    painter->drawLine(QPointF(centre.x(), centre.y() - side / 2), QPointF(centre.x(), centre.y() + side / 2));
}
