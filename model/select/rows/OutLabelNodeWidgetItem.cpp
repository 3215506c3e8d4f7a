/*
 * Right-aligned label that reads the port's caption from its settings on each call; null settings
 * give an empty text.
 */
#include "model/select/rows/OutLabelNodeWidgetItem.h"

#include "model/types/BaseOutPortSettings.h"

OutLabelNodeWidgetItem::OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings)
    : PlainRowItem(QSize(10, height), QString())
    , m_settings(std::move(settings))
{}

QString OutLabelNodeWidgetItem::rightText() const
{
    return m_settings ? m_settings->caption() : QString();
}
