/*
 * Holds a text, measures it on demand and paints it against the right edge of the value area.
 */
#include "model/select/rows/StringConditionRowItem.h"

#include "model/parameters/StringNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

StringConditionRowItem::StringConditionRowItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_text(settingsAs<StringNodeParameterSettings>(settings)->defaultText)
{}

bool StringConditionRowItem::setText(const QString& text)
{
    if (text == m_text)
        return false;
    m_text = text;
    // The cached width belongs to the old text; -1 makes the next preferredValueWidth measure
    // again.
    m_textWidth = -1;
    emit needUpdateNode();
    return true;
}

// Unlike setText, this reports an unchanged text too, and it emits userValueChanged rather than
// needUpdateNode.
void StringConditionRowItem::userSetText(const QString& text)
{
    m_text = text;
    m_textWidth = -1;
    emit userValueChanged(this);
}

int StringConditionRowItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int StringConditionRowItem::preferredValueWidth() const
{
    // The 8 is the 4 on each side that paintValue takes off, so a text 30 wide asks for 38 and
    // fits.
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_text) + 8;
    return m_textWidth;
}

void StringConditionRowItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, m_text);
    painter->restore();
}
