/*
 * Runs the drag and drop of the library list as a small state machine and reports its phases
 * through signals. startDrag sets draggingLibrary for the length of a drag of its own, while
 * dragEnterEvent sorts a foreign drag into files, nodes or neither. The move, leave and drop
 * handlers then branch on those flags, so a drag has to pass through dragEnterEvent first. Only
 * node drops go on to the item view's normal handling and from there to the model; the row pixmap
 * helpers serve startDrag.
 */
#include "editor/libraries/LibraryView.h"

#include "editor/libraries/LibraryModels.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

constexpr int kDragRowHeight = 30;
constexpr int kViewIconSize = 24;
const QString kLibraryIcon = QStringLiteral(":/Icons/library_100.png");

} // namespace

QPixmap rowDragPixmap(const QAbstractItemView& view, const QModelIndex& index, const QString& iconPath)
{
    QPixmap pixmap(view.width(), kDragRowHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bar(QPoint(0, 0), QPoint(pixmap.width() - 1, kDragRowHeight - 1));
    painter.setPen(QColor(70, 70, 70));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(bar);
    painter.setPen(QPen(QColor(205, 205, 205), 0.5, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(2, 2, -2, -2));
    // The icon is centred vertically, (30 - 24) / 2 = 3 pixels from the top, and spans x 6 to 30;
    // the text starts at 34 to leave a gap of 4.
    painter.drawImage(QRect(6, (kDragRowHeight - kViewIconSize) / 2, kViewIconSize, kViewIconSize),
                      QImage(iconPath));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(221, 221, 221));
    painter.drawText(bar.adjusted(34, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     index.data(Qt::DisplayRole).toString());
    return pixmap;
}

QPoint rowDragHotSpot(const QAbstractItemView& view, const QPoint& pressPosition)
{
    const QModelIndex pressed = view.indexAt(pressPosition);
    // Qt draws the pixmap at the cursor minus the hot spot, so this fallback places it 16 pixels
    // right of and below the cursor.
    if (!pressed.isValid())
        return {-16, -16};
    // A press at (50, 95) in a row whose top left is (0, 90) gives (50, 5), so the pixmap covers
    // the row at the start.
    return pressPosition - view.visualRect(pressed).topLeft();
}

LibraryView::LibraryView(QWidget* parent)
    : QListView(parent)
{}

void LibraryView::mousePressEvent(QMouseEvent* event)
{
    // Kept because startDrag is not told where the press was, and the hot spot depends on it.
    if (event->button() == Qt::LeftButton)
        pressPosition = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void LibraryView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    for (const QModelIndex& index : selectedIndexes()) {
        if (index.column() == 0)
            indexes.append(index);
    }
    if (indexes.isEmpty())
        return;
    const QModelIndex first = indexes.first();
    // Sent before the payload is built and before exec, so a receiver can open its reorder preview
    // before the first drag event arrives.
    emit libraryStartedDragging(first);
    draggingLibrary = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    drag->setPixmap(rowDragPixmap(*this, first, kLibraryIcon));
    drag->setHotSpot(rowDragHotSpot(*this, pressPosition));
    // Blocks until the drag is over, while the handlers below run with draggingLibrary set. The
    // result is not used: unlike the base class, this method removes no row after a move, because
    // the preview moves the row itself.
    drag->exec(supportedActions);
    // Sent after a drop and after a cancelled drag alike.
    emit libraryEndedDragging();
    draggingLibrary = false;
}

void LibraryView::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class runs first, since it may leave the event ignored; the accepts below must have
    // the last word. Flags from an earlier drag are then cleared.
    QAbstractItemView::dragEnterEvent(event);
    filesDragging = false;
    nodesDragging = false;
    if (!draggingLibrary) {
        const QMimeData* data = event->mimeData();
        if (data->hasUrls()) {
            QStringList allowed;
            for (const QUrl& url : data->urls()) {
                if (!url.isLocalFile())
                    continue;
                const QString path = url.toLocalFile();
                // The signal's return value is the receiver's answer; with no receiver it is false
                // and no file is kept.
                if (emit fileAllowed(path))
                    allowed.append(path);
            }
            // If no file is allowed, filesDragging stays false and the following moves are
            // ignored.
            if (!allowed.isEmpty()) {
                filesDragging = true;
                event->acceptProposedAction();
                emit allowedFilesDragEnter(allowed);
            }
        } else if (data->hasFormat(librarydrag::kLibraryNodesFormat)) {
            nodesDragging = true;
            event->acceptProposedAction();
        }
    }
    emit libraryDragEnter();
}

void LibraryView::dragMoveEvent(QDragMoveEvent* event)
{
    const QModelIndex hovered = indexAt(event->position().toPoint());
    if (draggingLibrary) {
        QListView::dragMoveEvent(event);
        // The base handler asks the model, and LibrariesModel refuses a library dropped onto a
        // row, so the event has to be accepted again afterwards.
        if (emit libraryDragMove(hovered))
            event->acceptProposedAction();
    } else if (filesDragging) {
        QListView::dragMoveEvent(event);
        event->acceptProposedAction();
        emit allowedFilesDragMove(hovered);
    } else if (nodesDragging) {
        // Here the model's canDropMimeData decides, through the base class, whether the hovered
        // library takes the node.
        QListView::dragMoveEvent(event);
    } else {
        event->ignore();
    }
}

void LibraryView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    // draggingLibrary stays set, because the drag is still running and may come back. A file drag
    // is forgotten instead, and a new enter collects its files again.
    if (draggingLibrary) {
        emit libraryDragLeave();
    } else if (filesDragging) {
        filesDragging = false;
        emit allowedFilesDragLeave();
    } else {
        nodesDragging = false;
    }
}

void LibraryView::dropEvent(QDropEvent* event)
{
    if (draggingLibrary) {
        event->accept();
        emit libraryDropped();
        finishOwnDrop();
    } else if (filesDragging) {
        event->accept();
        emit allowedFilesDropped();
        finishOwnDrop();
    } else {
        QListView::dropEvent(event);
    }
}

void LibraryView::finishOwnDrop()
{
    // The item view's own drop handling would hand the payload to the model
    // as a reorder or import drop; the preview and the placeholders already
    // did that work, so only the drag state is ended here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
