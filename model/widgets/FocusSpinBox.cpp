/*
 * Emits focusIn() and focusOut() only after the base spin box has handled the focus event.
 */
#include "model/widgets/FocusSpinBox.h"

#include <QFocusEvent>

FocusSpinBox::FocusSpinBox(QWidget* parent)
    : QSpinBox(parent)
{}

void FocusSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    emit focusIn();
}

void FocusSpinBox::focusOutEvent(QFocusEvent* event)
{
    QSpinBox::focusOutEvent(event);
    emit focusOut();
}
