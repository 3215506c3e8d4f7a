#include "model/widgets/FocusDoubleSpinBox.h"

#include <QFocusEvent>

FocusDoubleSpinBox::FocusDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{}

void FocusDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    emit focusIn();
}

void FocusDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusOutEvent(event);
    emit focusOut();
}
