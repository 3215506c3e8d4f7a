#include "editor/widgets/HeldPolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void holdPolishUntilShown(QWidget* window)
{
    if (!window || window->isVisible())
        return;
    // Showing the window, or a size asked of one of its widgets, polishes
    // what is not polished yet; only the queued requests go.
    QCoreApplication::removePostedEvents(window, QEvent::PolishRequest);
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
}
