/*
 * Emits focusIn() or focusOut() first, so directly connected listeners run before the base
 * splitter's handling.
 */
#include "model/widgets/FocusSplitter.h"

FocusSplitter::FocusSplitter(QWidget* parent)
    : QSplitter(parent)
{}

void FocusSplitter::focusInEvent(QFocusEvent* event)
{
    emit focusIn();
    QSplitter::focusInEvent(event);
}

void FocusSplitter::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QSplitter::focusOutEvent(event);
}
