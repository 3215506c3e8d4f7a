/*
 * Turns scene positions into mouse events that sendEvent delivers synchronously to the viewport,
 * so the handlers have run when a gesture call returns. Press and release keep the set of held
 * buttons that goes into each event, and the longer gestures are built from these steps.
 */
#include "tests/canvas/support/ViewDriver.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsView>

namespace canvastest {

void ViewDriver::send(int type, QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWidget* viewport = m_view.viewport();
    // mapFromScene gives whole pixels, so a fractional position is rounded.
    const QPointF local = m_view.mapFromScene(scenePos);
    const QPointF global = viewport->mapToGlobal(local);
    QMouseEvent event(static_cast<QEvent::Type>(type), local, local, global, button, m_held, modifiers);
    QApplication::sendEvent(viewport, &event);
}

void ViewDriver::press(QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Qt counts a button as held in its own press but not in its release, so the set changes
    // before sending.
    m_held |= button;
    send(QEvent::MouseButtonPress, scenePos, button, modifiers);
}

void ViewDriver::move(QPointF scenePos, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseMove, scenePos, Qt::NoButton, modifiers);
}

void ViewDriver::release(QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_held &= ~Qt::MouseButtons(button);
    send(QEvent::MouseButtonRelease, scenePos, button, modifiers);
}

void ViewDriver::click(QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(scenePos, button, modifiers);
    release(scenePos, button, modifiers);
}

void ViewDriver::doubleClick(QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    click(scenePos, button, modifiers);
    // The double click stands in for the second press, so the button is marked held here.
    m_held |= button;
    send(QEvent::MouseButtonDblClick, scenePos, button, modifiers);
    release(scenePos, button, modifiers);
}

void ViewDriver::drag(QPointF from, QPointF to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(from, button, modifiers);
    // From 0 to 100 the moves land on 25, 50, 75 and 100, so the release adds no distance.
    for (int step = 1; step <= 4; ++step)
        move(from + (to - from) * (step / 4.0), modifiers);
    release(to, button, modifiers);
}

} // namespace canvastest
