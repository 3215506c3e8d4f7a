/*
 * Gives rows their defaults: size and enabled state are merely stored, announcing nothing, so
 * re-measuring or repainting is asked for separately through requestNodeUpdate.
 */
#include "canvas/AbstractNodeWidgetItem.h"

namespace QtNodes {

AbstractNodeWidgetItem::AbstractNodeWidgetItem()
    : QObject(nullptr)
{}

AbstractNodeWidgetItem::~AbstractNodeWidgetItem() = default;

int AbstractNodeWidgetItem::width() const
{
    return m_size.width();
}

int AbstractNodeWidgetItem::height() const
{
    return m_size.height();
}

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

// Leaves position as the caller passed it, so it means nothing when null comes back.
QWidget* AbstractNodeWidgetItem::createEditor(QPointF&, const QColor&, EditorClosedCallback)
{
    return nullptr;
}

void AbstractNodeWidgetItem::requestNodeUpdate()
{
    emit needUpdateNode();
}

void AbstractNodeWidgetItem::reportUserValue()
{
    // Blocked signals stop only the emit below; the owner is called directly and needs this check.
    if (signalsBlocked())
        return;
    if (m_valueOwner)
        m_valueOwner->onUserValueChanged(this);
    emit userValueChanged(this);
}

} // namespace QtNodes
