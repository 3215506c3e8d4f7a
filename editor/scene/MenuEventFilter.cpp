#include "editor/scene/MenuEventFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

MenuEventFilter::MenuEventFilter(QObject* parent, QLineEdit* search)
    : QObject(parent)
    , m_search(search)
{}

bool MenuEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_search) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Up || key == Qt::Key_Down)
            m_search->setFocus();
    }
    return QObject::eventFilter(watched, event);
}
