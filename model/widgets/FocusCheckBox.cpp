/*
 * Lets the base check box handle each focus change first, then emits the matching focusIn() or
 * focusOut() signal.
 */
#include "model/widgets/FocusCheckBox.h"

#include <QFocusEvent>

FocusCheckBox::FocusCheckBox(QWidget* parent)
    : QCheckBox(parent)
{}

void FocusCheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    emit focusIn();
}

void FocusCheckBox::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    emit focusOut();
}
