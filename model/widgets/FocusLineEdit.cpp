/*
 * Passes focus and context-menu events to the base line edit, signalling after each focus change
 * and on both sides of the menu call.
 */
#include "model/widgets/FocusLineEdit.h"

#include <QFocusEvent>

FocusLineEdit::FocusLineEdit(QWidget* parent)
    : QLineEdit(parent)
{}

void FocusLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusIn();
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit focusOut();
}

void FocusLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    emit beforeContextMenu();
    QLineEdit::contextMenuEvent(event);
    emit afterContextMenu();
}
