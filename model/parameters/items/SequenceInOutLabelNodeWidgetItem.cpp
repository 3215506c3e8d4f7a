#include "model/parameters/items/SequenceInOutLabelNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

SequenceInOutLabelNodeWidgetItem::SequenceInOutLabelNodeWidgetItem(
    QSharedPointer<BaseNodeParameterSettings> settings, int height, const QString& outputCaption)
    : BaseNodeWidgetItem(std::move(settings))
    , m_outputCaption(outputCaption)
{
    m_size = QSize(10, height);
}

int SequenceInOutLabelNodeWidgetItem::fixedWidth() const
{
    if (m_widthDirty) {
        m_width = 2 * bodyitems::textExtent(caption()) + 10;
        m_widthDirty = false;
    }
    return m_width;
}

int SequenceInOutLabelNodeWidgetItem::minimumValueWidth() const
{
    return 0;
}

int SequenceInOutLabelNodeWidgetItem::preferredValueWidth() const
{
    return 0;
}

void SequenceInOutLabelNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption());
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_outputCaption);
}
