#include "model/parameters/items/FileNameNodeWidgetItem.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Longer texts are elided to this width in the node body.
constexpr int kMaximumTextWidth = 160;
} // namespace

FileNameNodeWidgetItem::FileNameNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
{}

void FileNameNodeWidgetItem::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_textWidth = -1;
    emit needUpdateNode();
}

void FileNameNodeWidgetItem::userSetText(const QString& text)
{
    m_text = text;
    m_textWidth = -1;
    emit userValueChanged(this);
}

int FileNameNodeWidgetItem::minimumValueWidth() const
{
    return 40;
}

int FileNameNodeWidgetItem::preferredValueWidth() const
{
    if (m_textWidth < 0)
        m_textWidth =
            qMin(kMaximumTextWidth, QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_text) + 8);
    return m_textWidth;
}

void FileNameNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    const QRectF textRect = rect.adjusted(4, 0, -4, 0);
    const QString shown =
        painter->fontMetrics().elidedText(m_text, Qt::ElideLeft, static_cast<int>(textRect.width()));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, shown);
    painter->restore();
}
