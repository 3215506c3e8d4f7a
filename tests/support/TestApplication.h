#pragma once
// What widget tests share: the one application of the test process, and focus
// arriving at and leaving a widget as the focus-reporting inputs see it.
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

// The application that tests/support/WidgetsTestMain makes before any test
// runs. A program whose main makes none (a benchmark, or a test program on
// GoogleTest's own main whose fixtures build widgets) gets it here on first
// use, never destroyed: Qt's process-wide objects (input devices among them)
// are torn down at exit and must not outlive a destroyed application.
inline QApplication& testApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "brindlewick_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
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
