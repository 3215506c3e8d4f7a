#pragma once
// What widget tests share: the application that tests/support/WidgetsTestMain
// makes, and focus arriving at and leaving a widget as the focus-reporting
// inputs see it.
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

inline QApplication& testApplication()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

inline void sendFocusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

inline void sendFocusOut(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}
