#include "model/parameters/items/StringNodeWidgetItem.h"

#include "model/parameters/StringNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Longer texts are elided; the row never grows past this.
constexpr int kMaximumTextWidth = 160;
} // namespace

StringNodeWidgetItem::StringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_text(settingsAs<StringNodeParameterSettings>(settings)->defaultText)
{}

bool StringNodeWidgetItem::setText(const QString& text)
{
    if (text == m_text)
        return false;
    m_text = text;
    m_textWidth = -1;
    emit needUpdateNode();
    return true;
}

void StringNodeWidgetItem::userSetText(const QString& text)
{
    m_text = text;
    m_textWidth = -1;
    emit userValueChanged(this);
}

int StringNodeWidgetItem::minimumValueWidth() const
{
    return 30;
}

int StringNodeWidgetItem::preferredValueWidth() const
{
    if (m_textWidth < 0)
        m_textWidth =
            qMin(kMaximumTextWidth, QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_text) + 8);
    return m_textWidth;
}

void StringNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    const QRectF textRect = rect.adjusted(4, 0, -4, 0);
    const QString shown =
        QFontMetrics(painter->font()).elidedText(m_text, Qt::ElideRight, int(textRect.width()));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, shown);
    painter->restore();
}
