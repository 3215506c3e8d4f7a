#include "model/parameters/items/NumberNodeWidgetItem.h"

#include "model/parameters/NumberNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {
QString numberText(std::int32_t value)
{
    return QString::number(value);
}

// Ten significant digits.
QString numberText(double value)
{
    return QString::number(value, 'g', 10);
}
} // namespace

template<typename T>
NumberNodeWidgetItem<T>::NumberNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_value(settingsAs<NumberNodeParameterSettings<T>>(settings)->defaultValue)
{}

template<typename T> void NumberNodeWidgetItem<T>::setValue(T value)
{
    m_value = value;
    m_textWidth = -1;
    emit needUpdateNode();
}

template<typename T> void NumberNodeWidgetItem<T>::userSetValue(T value)
{
    m_value = value;
    m_textWidth = -1;
    emit userValueChanged(this);
}

template<typename T> QString NumberNodeWidgetItem<T>::displayText() const
{
    const auto typed = settingsAs<NumberNodeParameterSettings<T>>(m_settings);
    if (m_value == typed->minimum && !typed->specialValueText.isEmpty())
        return typed->specialValueText;
    return numberText(m_value) + typed->units;
}

template<typename T> int NumberNodeWidgetItem<T>::minimumValueWidth() const
{
    return preferredValueWidth();
}

template<typename T> int NumberNodeWidgetItem<T>::preferredValueWidth() const
{
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(displayText()) + 8;
    return m_textWidth;
}

template<typename T> void NumberNodeWidgetItem<T>::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, displayText());
    painter->restore();
}

template class NumberNodeWidgetItem<std::int32_t>;
template class NumberNodeWidgetItem<double>;
