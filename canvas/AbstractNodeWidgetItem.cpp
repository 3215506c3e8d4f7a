#include "canvas/AbstractNodeWidgetItem.h"

namespace QtNodes {

AbstractNodeWidgetItem::AbstractNodeWidgetItem()
    : QObject(nullptr)
{}

AbstractNodeWidgetItem::~AbstractNodeWidgetItem() = default;

void AbstractNodeWidgetItem::setSize(QSize size)
{
    m_size = size;
}

void AbstractNodeWidgetItem::setEnabled(bool enabled)
{
    if (m_enabled != enabled)
        m_enabled = enabled;
}

bool AbstractNodeWidgetItem::hasEditor() const
{
    return false;
}

QWidget* AbstractNodeWidgetItem::createEditor(QPointF&, QColor, EditorClosedCallback)
{
    return nullptr;
}

void AbstractNodeWidgetItem::requestNodeUpdate()
{
    emit needUpdateNode();
}

} // namespace QtNodes
