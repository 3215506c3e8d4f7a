#include "model/parameters/items/OutLabelNodeWidgetItem.h"

#include "model/types/BaseOutPortSettings.h"

namespace {
// Width hint of a label row; the caption widens it.
constexpr int kWidthHint = 10;
} // namespace

OutLabelNodeWidgetItem::OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings)
    : TextRowNodeWidgetItem(QSize(kWidthHint, height), QString())
    , m_settings(std::move(settings))
{}

QString OutLabelNodeWidgetItem::rightText() const
{
    return m_settings ? m_settings->caption() : QString();
}
