/*
 * Emits the focus signal before the base widget handles the event, so direct listeners run first.
 */
#include "model/widgets/FocusWidget.h"

FocusWidget::FocusWidget(QWidget* parent)
    : QWidget(parent)
{}

void FocusWidget::focusInEvent(QFocusEvent* event)
{
    emit focusIn();
    QWidget::focusInEvent(event);
}

void FocusWidget::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QWidget::focusOutEvent(event);
}
