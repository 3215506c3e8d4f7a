#pragma once

#include <QListView>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

// The list of libraries. It drags a library with a row pixmap and reports
// every phase of that drag, so that the model can move the row along with
// the cursor; it reports library files dragged in from outside (the owner
// decides which are allowed) and lets library nodes be dropped on a library.
//
// Of its own library drags and of file drags it hands nothing to the model's
// drop handling: the reorder preview and the file placeholders do the work.
class LibraryView : public QListView
{
    Q_OBJECT

public:
    explicit LibraryView(QWidget* parent = nullptr);

    // A drag started by this view is running.
    bool draggingLibrary = false;
    // Allowed files from outside are being dragged over the view.
    bool filesDragging = false;
    // Library-node data is being dragged over the view.
    bool nodesDragging = false;
    // Viewport position of the last left-button press.
    QPoint pressPosition;

signals:
    void libraryStartedDragging(const QModelIndex& category);
    void libraryEndedDragging();
    void libraryDragEnter();
    // True accepts the move.
    bool libraryDragMove(const QModelIndex& hoveredCategoryIndex);
    void libraryDragLeave();
    void libraryDropped();
    // True keeps the file.
    bool fileAllowed(const QString& fileName);
    void allowedFilesDragEnter(const QStringList& filesList);
    void allowedFilesDragMove(const QModelIndex& position);
    void allowedFilesDragLeave();
    void allowedFilesDropped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Ends a drop that the view handled itself.
    void finishOwnDrop();
};

// The pixmap of a dragged list row: a grey bar as wide as the view and 30
// pixels high with a dotted inner outline, the icon and the row's bold text.
QPixmap rowDragPixmap(const QAbstractItemView& view, const QModelIndex& index, const QString& iconPath);
// Where the cursor holds the dragged row: at the press position within the
// pressed row, or (-16, -16) when the press was on no row.
QPoint rowDragHotSpot(const QAbstractItemView& view, const QPoint& pressPosition);
