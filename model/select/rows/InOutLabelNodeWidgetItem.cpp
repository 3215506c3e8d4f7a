#include "model/select/rows/InOutLabelNodeWidgetItem.h"

InOutLabelNodeWidgetItem::InOutLabelNodeWidgetItem(const QString& leftText, const QString& rightText,
                                                   int height)
    : TextRowNodeWidgetItem(QSize(10, height), QString())
    , m_left(leftText)
    , m_right(rightText)
{}

QString InOutLabelNodeWidgetItem::leftText() const
{
    return m_left;
}

QString InOutLabelNodeWidgetItem::rightText() const
{
    return m_right;
}
