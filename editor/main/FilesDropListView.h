#pragma once
#include <QListView>
#include <QModelIndex>
#include <QStringList>

// The actions of one category as cards. It turns clicks on the two buttons
// drawn in each card (Play and "Edit...") into the model's run and edit
// requests, accepts action files dragged in from the file system, drags the
// selected actions out with a stacked-cards picture, and announces every step
// of a drag by a signal; the main window runs the previews and the changes.
class FilesDropListView : public QListView
{
    Q_OBJECT

public:
    explicit FilesDropListView(QWidget* parent = nullptr);

    // While set, setRootIndex is ignored: the list keeps its category while a
    // category is dragged.
    bool rootIndexLocked = false;

    // The index at the point, only inside a card: the five-pixel band at the
    // left and top of every grid cell hits none.
    QModelIndex indexAt(const QPoint& point) const override;
    void setRootIndex(const QModelIndex& index) override;

signals:
    // Asked once per dragged local file, on enter and again on drop; the
    // receiver's true keeps the file.
    bool fileAllowed(const QString& fileName);
    void filesDropped(const QStringList& filesList);
    void itemsStartedDragging(const QModelIndexList& draggingItems);
    void itemsDragMove(const QModelIndex& positionIndex);
    void itemsDragLeave();
    void itemsDropped();
    void itemsEndedDragging();
    void allowedFilesDragEnter(const QStringList& files);
    void allowedFilesDragMove(const QModelIndex& positionIndex);
    void allowedFilesDragLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void hitTest(const QPoint& point);
    void updateCursor();
    void setButtonRole(int role, bool pressed);
    QStringList allowedFiles(const QMimeData* data);

    bool m_filesDragging = false;
    bool m_draggingItems = false;
    QModelIndex m_hoveredIndex;
    bool m_runButtonHovered = false;
    bool m_runButtonPressed = false;
    bool m_editButtonHovered = false;
    bool m_editButtonPressed = false;
};
