#include "model/parameters/items/FontListNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include "model/pickers/FontLists.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

FontListNodeWidgetItem::FontListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
{}

void FontListNodeWidgetItem::store(const QString& name)
{
    m_font = name;
    m_missing = !name.isEmpty() && fontFamilyIndex(name) < 0;
    m_textWidth = -1;
}

bool FontListNodeWidgetItem::setCurrentFont(const QString& name)
{
    const bool missing = !name.isEmpty() && fontFamilyIndex(name) < 0;
    if (name == m_font && missing == m_missing)
        return false;
    store(name);
    emit needUpdateNode();
    return true;
}

void FontListNodeWidgetItem::userSetFont(const QString& name)
{
    store(name);
    emit userValueChanged(this);
}

int FontListNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int FontListNodeWidgetItem::preferredValueWidth() const
{
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_font) + 8;
    return m_textWidth;
}

void FontListNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    QColor pen = m_missing ? QColor(240, 120, 120) : QColor(240, 240, 240);
    if (!m_enabled)
        pen = QColor(140, 140, 140);
    painter->setPen(pen);
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, m_font);
    painter->restore();
}

int FontListNodeWidgetItem::fixedWidth() const
{
    return bodyitems::textExtent(caption()) + 5 + reservedWidth();
}

void FontListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF taken = paintCaption(painter, rect);
    paintValue(painter, rect.adjusted(taken.width() + 4, 0, 0, 0));
}
