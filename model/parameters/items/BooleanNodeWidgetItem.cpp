#include "model/parameters/items/BooleanNodeWidgetItem.h"

#include "model/parameters/BooleanNodeParameterSettings.h"

#include <QPainter>

BooleanNodeWidgetItem::BooleanNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size)
    : BaseNodeWidgetItem(settings, size)
    , m_state(settingsAs<BooleanNodeParameterSettings>(settings)->defaultValue)
{}

void BooleanNodeWidgetItem::setState(bool state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit needUpdateNode();
}

void BooleanNodeWidgetItem::userToggle()
{
    m_state = !m_state;
    emit userValueChanged(this);
}

int BooleanNodeWidgetItem::minimumValueWidth() const
{
    return kButtonWidth;
}

int BooleanNodeWidgetItem::preferredValueWidth() const
{
    return kButtonWidth;
}

void BooleanNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    const QRectF box(rect.right() - kButtonWidth + 3, rect.top() + 3, kButtonWidth - 6, rect.height() - 6);
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->setBrush(m_state ? QColor(66, 114, 168) : Qt::NoBrush);
    painter->drawRect(box);
    painter->restore();
}

bool BooleanNodeWidgetItem::valuePressed(QPointF)
{
    userToggle();
    return true;
}
