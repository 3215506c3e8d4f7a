#include "editor/main/CategoryView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPixmap>

CategoryView::CategoryView(QWidget* parent)
    : QListView(parent)
{}

void CategoryView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QAbstractItemView::mousePressEvent(event);
}

void CategoryView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    for (const QModelIndex& index : selectedIndexes())
        if (index.column() == 0)
            indexes << index;
    if (indexes.isEmpty())
        return;
    emit categoryStartedDragging(indexes.first());
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    // The dragged row as its delegate draws it.
    const QRect row = visualRect(indexes.first());
    drag->setPixmap(viewport()->grab(row));
    drag->setHotSpot(m_pressPosition - row.topLeft());
    m_draggingCategory = true;
    drag->exec(supportedActions);
    emit categoryEndedDragging();
    m_draggingCategory = false;
}

void CategoryView::dragEnterEvent(QDragEnterEvent* event)
{
    QAbstractItemView::dragEnterEvent(event);
    emit categoryDragEnter();
}

void CategoryView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    if (m_draggingCategory && emit categoryDragMove(indexAt(event->position().toPoint())))
        event->acceptProposedAction();
}

void CategoryView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    emit categoryDragLeave();
}

void CategoryView::dropEvent(QDropEvent* event)
{
    if (m_draggingCategory) {
        event->accept();
        emit categoryDropped();
    }
    QListView::dropEvent(event);
}
