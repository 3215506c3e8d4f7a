#include "model/parameters/items/ListNodeWidgetItem.h"

#include "model/parameters/ListNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

ListNodeWidgetItem::ListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
{
    const ListItemDataList& items = settingsAs<ListNodeParameterSettings>(settings)->items();
    for (int row = 0; row < items.size(); ++row)
        if (items[row].isDefault) {
            m_row = row;
            m_caption = items[row].strValue;
            m_value = items[row].intValue;
            break;
        }
}

bool ListNodeWidgetItem::setCurrentIndex(int row)
{
    if (row == m_row)
        return false;
    m_row = row;
    const ListItemDataList& items = settingsAs<ListNodeParameterSettings>(m_settings)->items();
    if (row < 0 || row >= items.size())
        return false;
    m_caption = items[row].strValue;
    m_value = items[row].intValue;
    emit needUpdateNode();
    return true;
}

void ListNodeWidgetItem::userSetCurrentIndex(int row)
{
    setCurrentIndex(row);
    emit userValueChanged(this);
}

int ListNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int ListNodeWidgetItem::preferredValueWidth() const
{
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_caption) + 8 + kButtonWidth;
}

void ListNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect.adjusted(4, 0, -kButtonWidth, 0), Qt::AlignRight | Qt::AlignVCenter, m_caption);
    painter->drawText(QRectF(rect.right() - kButtonWidth, rect.top(), kButtonWidth, rect.height()),
                      Qt::AlignCenter, QStringLiteral("\u25BE"));
    painter->restore();
}
