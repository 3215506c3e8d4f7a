#include "model/parameters/items/SequenceInOutLabelNodeWidgetItem.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {
// Width hint of a caption row; the two captions widen it.
constexpr int kWidthHint = 10;
// Space kept between the two captions.
constexpr int kCaptionGap = 6;
} // namespace

SequenceInOutLabelNodeWidgetItem::SequenceInOutLabelNodeWidgetItem(
    QSharedPointer<BaseNodeParameterSettings> settings, int height, const QString& outputCaption)
    : BaseNodeWidgetItem(std::move(settings), QSize(kWidthHint, height))
    , m_outputCaption(outputCaption)
{}

int SequenceInOutLabelNodeWidgetItem::width() const
{
    return std::max(BaseNodeWidgetItem::width(), labelWidth() + preferredValueWidth());
}

int SequenceInOutLabelNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int SequenceInOutLabelNodeWidgetItem::preferredValueWidth() const
{
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(m_outputCaption) + kCaptionGap;
}

void SequenceInOutLabelNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, m_outputCaption);
    painter->restore();
}
