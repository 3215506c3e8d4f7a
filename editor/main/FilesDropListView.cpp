/*
 * Turns mouse and drag events over a grid of cards into button presses, model requests and
 * signals. A move with no mouse button down stores the card and button under the pointer, and
 * press and release work from that stored hover. Drags take two paths: startDrag flags the list's
 * own items while their drag runs, and dragEnterEvent flags outside files that pass the filter.
 * Moves and leaves pick their signal by these flags.
 */
#include "editor/main/FilesDropListView.h"

#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeModel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

// The model's pressed states of a card's two buttons.
constexpr int kRunPressedRole = Qt::UserRole + 100;
constexpr int kEditPressedRole = Qt::UserRole + 101;
// Card coordinates start at the cell's corner moved in by this much.
constexpr int kCardInset = 5;
// In card pixels, both ends included; rows 114 to 117, between the two buttons, belong to neither.
constexpr int kButtonLeft = 4;
constexpr int kButtonRightMargin = 10;
constexpr int kRunTop = 92;
constexpr int kRunBottom = 113;
constexpr int kEditTop = 118;
constexpr int kEditBottom = 139;

} // namespace

FilesDropListView::FilesDropListView(QWidget* parent)
    : QListView(parent)
{
    setAcceptDrops(true);
    // Moves must arrive with no button down, as they find the button that a later press acts on.
    setMouseTracking(true);
}

QModelIndex FilesDropListView::indexAt(const QPoint& point) const
{
    const QModelIndex index = QListView::indexAt(point);
    // Only the left and top edges move in: with the item's corner at (0, 0), the point (4, 50)
    // misses and (5, 50) hits.
    if (!index.isValid() || !visualRect(index).adjusted(kCardInset, kCardInset, 0, 0).contains(point))
        return {};
    return index;
}

void FilesDropListView::setRootIndex(const QModelIndex& index)
{
    if (!rootIndexLocked)
        QListView::setRootIndex(index);
}

void FilesDropListView::hitTest(const QPoint& point)
{
    m_hoveredIndex = indexAt(point);
    m_runButtonHovered = false;
    m_editButtonHovered = false;
    if (!m_hoveredIndex.isValid())
        return;
    // With a grid 138 wide and the item's corner at (0, 0), the point (60, 100) becomes card (55,
    // 95): x lies within 4 to 128 and y within 92 to 113, so the Play button is hovered.
    const QPoint card = point - visualRect(m_hoveredIndex).topLeft() - QPoint(kCardInset, kCardInset);
    const int right = gridSize().width() - kButtonRightMargin;
    const bool inColumn = card.x() >= kButtonLeft && card.x() <= right;
    if (inColumn && card.y() >= kRunTop && card.y() <= kRunBottom)
        m_runButtonHovered = true;
    else if (inColumn && card.y() >= kEditTop && card.y() <= kEditBottom)
        m_editButtonHovered = true;
}

void FilesDropListView::updateCursor()
{
    if (m_hoveredIndex.isValid() && (m_runButtonHovered || m_editButtonHovered))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FilesDropListView::setButtonRole(int role, bool pressed)
{
    // Needs a valid hovered index, which both callers check first.
    model()->setData(m_hoveredIndex, pressed, role);
    update(m_hoveredIndex);
}

void FilesDropListView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        m_runButtonHovered = false;
        m_runButtonPressed = false;
        hitTest(event->position().toPoint());
        updateCursor();
        QListView::mouseMoveEvent(event);
        return;
    }
    // A held card button keeps its card: no selection change, no drag.
    if (m_runButtonPressed || m_editButtonPressed)
        return;
    QListView::mouseMoveEvent(event);
}

void FilesDropListView::mousePressEvent(QMouseEvent* event)
{
    if (m_hoveredIndex.isValid() && m_runButtonHovered) {
        setButtonRole(kRunPressedRole, true);
        m_runButtonPressed = true;
    } else if (m_hoveredIndex.isValid() && m_editButtonHovered) {
        setButtonRole(kEditPressedRole, true);
        m_editButtonPressed = true;
    }
    QAbstractItemView::mousePressEvent(event);
}

void FilesDropListView::mouseReleaseEvent(QMouseEvent* event)
{
    auto* actions = qobject_cast<ActionTreeModel*>(model());
    if (m_hoveredIndex.isValid() && m_runButtonPressed) {
        // Cleared before the request goes out, so events handled while a receiver runs do not find
        // the button still held. The request names the pressed card, as moves with a button down
        // leave the stored index alone.
        m_runButtonHovered = false;
        m_runButtonPressed = false;
        setButtonRole(kRunPressedRole, false);
        if (actions)
            emit actions->runActionClicked(actions->itemFor(m_hoveredIndex));
    } else if (m_hoveredIndex.isValid() && m_editButtonPressed) {
        m_editButtonHovered = false;
        m_editButtonPressed = false;
        setButtonRole(kEditPressedRole, false);
        if (actions)
            actions->emitEditActionClicked(m_hoveredIndex);
    }
    // Has to follow the request, since it replaces the stored index that the request is read from.
    hitTest(event->position().toPoint());
    updateCursor();
    QListView::mouseReleaseEvent(event);
}

QStringList FilesDropListView::allowedFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        // A URL that is not a local file gives an empty path and is skipped. With no receiver
        // connected the signal yields false, so no file passes.
        if (!path.isEmpty() && emit fileAllowed(path))
            files << path;
    }
    return files;
}

void FilesDropListView::dragEnterEvent(QDragEnterEvent* event)
{
    QAbstractItemView::dragEnterEvent(event);
    m_filesDragging = false;
    if (m_draggingItems || !event->mimeData()->hasUrls())
        return;
    const QStringList files = allowedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    m_filesDragging = true;
    event->acceptProposedAction();
    emit allowedFilesDragEnter(files);
}

void FilesDropListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_draggingItems) {
        QListView::dragMoveEvent(event);
        // The base handler may ignore the event, so the acceptance comes after it.
        event->acceptProposedAction();
        emit itemsDragMove(indexAt(event->position().toPoint()));
    } else if (m_filesDragging) {
        QListView::dragMoveEvent(event);
        event->acceptProposedAction();
        emit allowedFilesDragMove(indexAt(event->position().toPoint()));
    } else {
        event->ignore();
    }
}

void FilesDropListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    if (m_draggingItems) {
        emit itemsDragLeave();
    } else if (m_filesDragging) {
        m_filesDragging = false;
        emit allowedFilesDragLeave();
    }
}

void FilesDropListView::dropEvent(QDropEvent* event)
{
    if (m_draggingItems) {
        event->accept();
        emit itemsDropped();
    } else if (event->mimeData()->hasUrls()) {
        m_filesDragging = false;
        const QStringList files = allowedFiles(event->mimeData());
        if (!files.isEmpty()) {
            event->acceptProposedAction();
            emit filesDropped(files);
        }
    }
    QListView::dropEvent(event);
}

void FilesDropListView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    // One index per row is kept, so the picture's count is of rows, not cells.
    for (const QModelIndex& index : selectedIndexes())
        if (index.column() == 0)
            indexes << index;
    if (indexes.isEmpty())
        return;
    emit itemsStartedDragging(indexes);
    m_draggingItems = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    drag->setPixmap(ActionDelegate::stackedCardsPixmap(int(indexes.size())));
    // The negative hot spot puts the picture 16 pixels right of and below the pointer.
    drag->setHotSpot(QPoint(-16, -16));
    // Blocks until the drag is dropped or cancelled; this list's own drag handlers run meanwhile
    // and see the flag set.
    drag->exec(supportedActions);
    m_draggingItems = false;
    emit itemsEndedDragging();
}
