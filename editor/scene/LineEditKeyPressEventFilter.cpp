#include "editor/scene/LineEditKeyPressEventFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTreeWidget>

LineEditKeyPressEventFilter::LineEditKeyPressEventFilter(QObject* parent, QTreeWidget* tree)
    : QObject(parent)
    , m_tree(tree)
{}

bool LineEditKeyPressEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_tree)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(m_tree, &copy);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
