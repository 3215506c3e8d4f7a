#include "model/select/rows/IntegerSelectorNodeWidgetItem.h"

IntegerSelectorNodeWidgetItem::IntegerSelectorNodeWidgetItem(int height,
                                                             QSharedPointer<BaseNodeWidgetItem> wrapped,
                                                             const QString& toolTip)
    : KeyedRowItem(height, std::move(wrapped), toolTip)
{}

void IntegerSelectorNodeWidgetItem::setValue(std::int32_t value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit needUpdateNode();
}

void IntegerSelectorNodeWidgetItem::userSetValue(std::int32_t value)
{
    m_value = value;
    emit userValueChanged(this);
}

QString IntegerSelectorNodeWidgetItem::keyText() const
{
    return QString::number(m_value);
}
