#pragma once

#include <QtCore/QPointF>
#include <QtCore/Qt>

class QGraphicsView;

namespace canvastest {

// Scripted mouse gestures: real QMouseEvents sent to a view's viewport at
// scene positions, so the view and the scene translate them as for a user.
class ViewDriver
{
public:
    explicit ViewDriver(QGraphicsView& view)
        : m_view(view)
    {}

    void press(QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Moves with the buttons currently held (none: a hover move).
    void move(QPointF scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press, release, double click, release: the events a user's double click sends.
    void doubleClick(QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press, a few intermediate moves, release.
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    void send(int type, QPointF scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    QGraphicsView& m_view;
    Qt::MouseButtons m_held = Qt::NoButton;
};

} // namespace canvastest
