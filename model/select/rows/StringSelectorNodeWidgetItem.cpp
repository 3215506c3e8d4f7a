#include "model/select/rows/StringSelectorNodeWidgetItem.h"

StringSelectorNodeWidgetItem::StringSelectorNodeWidgetItem(int height,
                                                           QSharedPointer<BaseNodeWidgetItem> wrapped,
                                                           const QString& toolTip)
    : KeyedRowItem(height, std::move(wrapped), toolTip)
{}

bool StringSelectorNodeWidgetItem::setCurrentText(const QString& text)
{
    if (text == m_text)
        return false;
    m_text = text;
    emit needUpdateNode();
    return true;
}

void StringSelectorNodeWidgetItem::userSetText(const QString& text)
{
    m_text = text;
    emit userValueChanged(this);
}

QString StringSelectorNodeWidgetItem::keyText() const
{
    return m_text;
}
