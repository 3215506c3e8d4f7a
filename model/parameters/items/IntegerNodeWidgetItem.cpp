/*
 * Shows an integer as right-aligned text built from the value and its settings. The text's width
 * is cached: both setters reset it to -1, and preferredValueWidth measures again when next asked.
 * Separate signals tell a value set by the program from one set by the user.
 */
#include "model/parameters/items/IntegerNodeWidgetItem.h"

#include "model/parameters/IntegerNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

IntegerNodeWidgetItem::IntegerNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_value(settingsAs<IntegerNodeParameterSettings>(settings)->defaultValue)
{}

void IntegerNodeWidgetItem::setValue(std::int32_t value)
{
    m_value = value;
    m_textWidth = -1;
    emit needUpdateNode();
}

void IntegerNodeWidgetItem::userSetValue(std::int32_t value)
{
    m_value = value;
    m_textWidth = -1;
    emit userValueChanged(this);
}

QString IntegerNodeWidgetItem::displayText() const
{
    const auto typed = settingsAs<IntegerNodeParameterSettings>(m_settings);
    // The special text replaces number and units at the minimum: with minimum 0 and "Auto", 0
    // shows "Auto".
    if (m_value == typed->minimum && !typed->specialValueText.isEmpty())
        return typed->specialValueText;
    return QString::number(m_value) + typed->units;
}

int IntegerNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int IntegerNodeWidgetItem::preferredValueWidth() const
{
    // The extra 8 pixels match the 4 that paintValue leaves free on each side.
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(displayText()) + 8;
    return m_textWidth;
}

void IntegerNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, displayText());
    painter->restore();
}
