#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// The widget tests share one application object (offscreen platform).
inline QApplication& editorsTestApplication()
{
    static int argc = 1;
    static char name[] = "model_editors_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing it down among the other statics at exit would
    // delete Qt's input devices after their registry is gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, p, b);
}
inline void move(QWidget* w, QPoint p)
{
    sendMouse(w, QEvent::MouseMove, p);
}
inline void release(QWidget* w, QPoint p)
{
    sendMouse(w, QEvent::MouseButtonRelease, p);
}
inline void doubleClick(QWidget* w, QPoint p)
{
    sendMouse(w, QEvent::MouseButtonDblClick, p);
}

#include <gtest/gtest.h>

// Base of the widget fixtures: the application exists before any member
// widget is made.
struct WidgetTest : ::testing::Test
{
    WidgetTest() { editorsTestApplication(); }
};
