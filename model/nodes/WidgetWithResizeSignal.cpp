#include "model/nodes/WidgetWithResizeSignal.h"

WidgetWithResizeSignal::WidgetWithResizeSignal(QWidget* parent)
    : QWidget(parent)
{}

void WidgetWithResizeSignal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit widgetResized();
}
