#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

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

