/*
 * Shows a caption with no value part: both value widths are zero, and paint draws the text in the
 * row's rectangle.
 */
#include "model/parameters/items/LabelNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include <QPainter>

LabelNodeWidgetItem::LabelNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, int width, int height)
    : BaseNodeWidgetItem(std::move(settings))
{
    m_size = QSize(width, height);
}

int LabelNodeWidgetItem::fixedWidth() const
{
    return captionExtent() + 11;
}

int LabelNodeWidgetItem::minimumValueWidth() const
{
    return 0;
}

int LabelNodeWidgetItem::preferredValueWidth() const
{
    return 0;
}

void LabelNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    // Just the disabled row sets a pen here; an enabled caption is drawn with the pen the painter
    // holds after the base class has painted.
    if (!m_enabled)
        painter->setPen(bodyitems::grey(159));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption());
}
