#include "editor/scene/TreeViewKeyPressEventFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

TreeViewKeyPressEventFilter::TreeViewKeyPressEventFilter(QTreeWidget* tree, QLineEdit* search)
    : QObject(tree)
    , m_tree(tree)
    , m_search(search)
{}

bool TreeViewKeyPressEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_tree)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
        if (!m_tree->selectedItems().isEmpty()) {
            emit m_tree->itemClicked(m_tree->selectedItems().first(), 0);
            return true;
        }
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        if (m_search) {
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_search, &copy);
        }
        return true;
    }
}
