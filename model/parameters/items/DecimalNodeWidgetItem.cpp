/*
 * Formats a decimal value with its units and sizes the row to that text. Both setters mark the
 * measured width as stale, and the next width query measures again.
 */
#include "model/parameters/items/DecimalNodeWidgetItem.h"

#include "model/parameters/DecimalNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

// The settings are dereferenced at once, so they must be of the Decimal kind.
DecimalNodeWidgetItem::DecimalNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_value(settingsAs<DecimalNodeParameterSettings>(settings)->defaultValue)
{}

void DecimalNodeWidgetItem::setValue(double value)
{
    m_value = value;
    m_textWidth = -1;
    emit needUpdateNode();
}

void DecimalNodeWidgetItem::userSetValue(double value)
{
    m_value = value;
    m_textWidth = -1;
    emit userValueChanged(this);
}

QString DecimalNodeWidgetItem::displayText() const
{
    const auto typed = settingsAs<DecimalNodeParameterSettings>(m_settings);
    // The special text replaces number and units only at exactly the minimum: with minimum 0 and
    // the text Auto, 0 shows Auto.
    if (m_value == typed->minimum && !typed->specialValueText.isEmpty())
        return typed->specialValueText;
    return QString::number(m_value, 'g', 10) + typed->units;
}

int DecimalNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int DecimalNodeWidgetItem::preferredValueWidth() const
{
    // A negative width means not measured; the 8 matches the 4 pixels paintValue() insets on each
    // side.
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(displayText()) + 8;
    return m_textWidth;
}

void DecimalNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, displayText());
    painter->restore();
}
