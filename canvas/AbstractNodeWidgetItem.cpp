#include "canvas/AbstractNodeWidgetItem.h"

namespace QtNodes {

AbstractNodeWidgetItem::AbstractNodeWidgetItem()
    : QObject(nullptr)
{}

AbstractNodeWidgetItem::~AbstractNodeWidgetItem() = default;

void AbstractNodeWidgetItem::setSize(QSize size)
{
    _size = size;
}

void AbstractNodeWidgetItem::setEnabled(bool enabled)
{
    if (_enabled != enabled)
        _enabled = enabled;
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
    Q_EMIT needUpdateNode();
}

} // namespace QtNodes
