#include "model/parameters/items/ColorNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include "model/parameters/ColorNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {
QString upperName(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}
} // namespace

ColorNodeWidgetItem::ColorNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_color(settingsAs<ColorNodeParameterSettings>(settings)->defaultColor)
    , m_name(upperName(m_color))
{}

bool ColorNodeWidgetItem::setColor(const QColor& color)
{
    if (color == m_color)
        return false;
    m_color = color;
    m_name = upperName(color);
    emit needUpdateNode();
    return true;
}

void ColorNodeWidgetItem::userSetColor(const QColor& color)
{
    m_color = color;
    m_name = upperName(color);
    emit userValueChanged(this);
}

int ColorNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int ColorNodeWidgetItem::preferredValueWidth() const
{
    return 18 + 4 +
           QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("#DDDDDD")) + 8;
}

void ColorNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    const QRectF swatch(rect.right() - 18, rect.top() + 3, 18 - 3, rect.height() - 6);
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->setBrush(m_enabled ? m_color : QColor(Qt::lightGray));
    painter->drawRect(swatch);
    painter->drawText(rect.adjusted(4, 0, -18 - 4, 0), Qt::AlignRight | Qt::AlignVCenter, m_name);
    painter->restore();
}

int ColorNodeWidgetItem::fixedWidth() const
{
    return bodyitems::textExtent(caption()) + 5 + reservedWidth();
}

void ColorNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF taken = paintCaption(painter, rect);
    paintValue(painter, rect.adjusted(taken.width() + 4, 0, 0, 0));
}
