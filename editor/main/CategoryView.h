#pragma once
#include <QListView>
#include <QModelIndex>
#include <QPoint>

// The categories list. A category dragged inside it is announced step by
// step; the main window moves a placeholder row while the pointer moves and
// answers each move (true accepts it).
class CategoryView : public QListView
{
    Q_OBJECT

public:
    explicit CategoryView(QWidget* parent = nullptr);

signals:
    void categoryStartedDragging(const QModelIndex& category);
    void categoryEndedDragging();
    void categoryDragEnter();
    bool categoryDragMove(const QModelIndex& hoveredCategoryIndex);
    void categoryDragLeave();
    void categoryDropped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool m_draggingCategory = false;
    QPoint m_pressPosition;
};
