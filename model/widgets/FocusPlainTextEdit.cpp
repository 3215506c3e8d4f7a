/*
 * Runs the base editor's focus handling first, so listeners to focusIn() and focusOut() see its
 * work already done.
 */
#include "model/widgets/FocusPlainTextEdit.h"

#include <QFocusEvent>

FocusPlainTextEdit::FocusPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{}

void FocusPlainTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusIn();
}

void FocusPlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusOut();
}
