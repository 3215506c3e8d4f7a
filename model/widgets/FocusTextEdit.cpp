/*
 * Emits each focus signal after the base handling and passes itself, so one slot can serve several
 * editors.
 */
#include "model/widgets/FocusTextEdit.h"

FocusTextEdit::FocusTextEdit(QWidget* parent)
    : QTextEdit(parent)
{}

void FocusTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit focusIn(this);
}

void FocusTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit focusOut(this);
}
