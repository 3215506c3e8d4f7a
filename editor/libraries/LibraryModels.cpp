/*
 * Turns drags in the library list and the node list into signals, changing at most the model's own
 * rows and leaving the libraries themselves to the receivers. mimeData packs the first dragged row
 * into a binary payload, canDropMimeData judges a possible target, and dropMimeData unpacks the
 * payload and emits what happened. LibrariesModel also runs two live previews that need no
 * payload: a block of placeholder rows for files, and one travelling row for a reorder. Each
 * preview must be opened by its enter or begin call, because the later calls change nothing while
 * the tracked rows are -1.
 */
#include "editor/libraries/LibraryModels.h"

#include "editor/graph/GraphFragment.h"

#include <QDataStream>

#include <functional>

namespace {

// The drag payloads are in-process forms, written like the graph fragments.
QByteArray writePayload(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The readers below set the same version; the encoding of Qt types can differ between stream
    // versions.
    out.setVersion(GraphFragment::kFragmentStreamVersion);
    write(out);
    return bytes;
}

struct LibraryPayload
{
    qint32 row = -1;
    QString name;
    QString libraryId;
};

struct NodePayload
{
    QString libraryId;
    qint32 row = -1;
    QString caption;
    QString nodeId;
};

// False for a payload cut short (a foreign or damaged drag).
bool readLibraryPayload(const QMimeData* data, LibraryPayload& payload)
{
    // A format that the drag lacks gives an empty array, so the read runs past the end and the
    // result is false.
    QDataStream in(data->data(librarydrag::kLibrariesFormat));
    in.setVersion(GraphFragment::kFragmentStreamVersion);
    in >> payload.row >> payload.name >> payload.libraryId;
    return in.status() == QDataStream::Ok;
}

bool readNodePayload(const QMimeData* data, NodePayload& payload)
{
    QDataStream in(data->data(librarydrag::kLibraryNodesFormat));
    in.setVersion(GraphFragment::kFragmentStreamVersion);
    in >> payload.libraryId >> payload.row >> payload.caption >> payload.nodeId;
    return in.status() == QDataStream::Ok;
}

// The source library id of a node payload: its first field alone.
bool readNodePayloadLibrary(const QMimeData* data, QString& libraryId)
{
    // Relies on LibraryNodesModel::mimeData writing the library id first; another field order
    // there would break the hover check in LibrariesModel::canDropMimeData.
    QDataStream in(data->data(librarydrag::kLibraryNodesFormat));
    in.setVersion(GraphFragment::kFragmentStreamVersion);
    in >> libraryId;
    return in.status() == QDataStream::Ok;
}

void insertRowAt(QStandardItemModel& model, int row, QStandardItem* item)
{
    // The model takes ownership of the item either way.
    if (row < 0)
        model.appendRow(item);
    else
        model.insertRow(row, item);
}

} // namespace

int librarydrag::dropPosition(int oldRow, int row, int rowCount)
{
    // rowCount is the count before the insertion: with 5 rows the new row is appended at 5 and
    // slides to 4 once the old one is gone.
    if (row < 0)
        return rowCount - 1;
    // Removing a row above the insertion point shifts the new row up by one: row 1 dropped before
    // row 4 ends at 3, while row 3 dropped before row 1 ends at 1. Dropping row 2 before 2 or
    // before 3 gives 2 in both cases, which the callers treat as no move.
    return oldRow < row ? row - 1 : row;
}

LibrariesModel::LibrariesModel(QObject* parent)
    : QStandardItemModel(parent)
{}

QStringList LibrariesModel::mimeTypes() const
{
    return {librarydrag::kLibrariesFormat, librarydrag::kLibraryNodesFormat};
}

QMimeData* LibrariesModel::mimeData(const QModelIndexList& indexes) const
{
    // An empty index list still yields an object, only without a format, and the drop methods
    // refuse that. The caller owns the result.
    auto* data = new QMimeData;
    if (indexes.isEmpty())
        return data;
    const QModelIndex& index = indexes.first();
    data->setData(librarydrag::kLibrariesFormat, writePayload([&index](QDataStream& out) {
                      out << qint32(index.row()) << index.data(Qt::DisplayRole).toString()
                          << index.data(LibraryIdRole).toString();
                  }));
    return data;
}

bool LibrariesModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/,
                                     int /*column*/, const QModelIndex& parent) const
{
    if (!data)
        return false;
    // A library can only be dropped between rows or below them, as a move; a valid parent would
    // mean dropping it onto another library.
    if (data->hasFormat(librarydrag::kLibrariesFormat))
        return action != Qt::CopyAction && !parent.isValid();
    if (data->hasFormat(librarydrag::kLibraryNodesFormat) && parent.isValid()) {
        // A node needs a library row as its target, and one other than the library it comes from.
        // Only the first payload field is decoded for this test.
        const QVariant target = parent.data(LibraryIdRole);
        QString source;
        return target.isValid() && readNodePayloadLibrary(data, source) && source != target.toString();
    }
    return false;
}

bool LibrariesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int /*column*/,
                                  const QModelIndex& parent)
{
    if (!data)
        return false;
    if (data->hasFormat(librarydrag::kLibrariesFormat) && action != Qt::CopyAction && !parent.isValid()) {
        LibraryPayload payload;
        if (!readLibraryPayload(data, payload) || payload.row < 0)
            return false;
        // Computed before the insertion, because dropPosition expects the count without the new
        // row.
        const int newRow = librarydrag::dropPosition(payload.row, row, rowCount());
        if (newRow == payload.row)
            return false;
        auto* item = new QStandardItem(payload.name);
        item->setData(payload.libraryId, LibraryIdRole);
        insertRowAt(*this, row, item);
        // At this point the dragged row is still in the model next to its copy; newRow is the
        // position that holds after the old row has been removed.
        emit itemMoved(payload.row, newRow);
        return true;
    }
    if (data->hasFormat(librarydrag::kLibraryNodesFormat) && parent.isValid()) {
        const QVariant target = parent.data(LibraryIdRole);
        NodePayload payload;
        if (!target.isValid() || !readNodePayload(data, payload))
            return false;
        // Only reports the transfer: no row is inserted, since this list shows libraries and not
        // their nodes. Any action other than a move counts as a copy.
        if (action == Qt::MoveAction)
            emit itemMovedToLibrary(payload.nodeId, payload.libraryId, target.toString());
        else
            emit itemCopiedToLibrary(payload.nodeId, payload.libraryId, target.toString());
        return true;
    }
    return false;
}

Qt::DropActions LibrariesModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void LibrariesModel::setPlaceholder(int row, bool on)
{
    setData(index(row, 0), on, PlaceholderRole);
}

void LibrariesModel::onAllowedFilesDragEnter(const QStringList& filesList)
{
    // Read before the rows are appended, so it is the index of the first placeholder: with 4
    // libraries and 2 files the block fills rows 4 and 5.
    placeholderRow = rowCount();
    placeholderCount = int(filesList.size());
    draggedFiles = filesList;
    for (qsizetype i = 0; i < filesList.size(); ++i) {
        auto* item = new QStandardItem;
        item->setData(true, PlaceholderRole);
        appendRow(item);
    }
}

void LibrariesModel::onAllowedFilesDragMove(const QModelIndex& position)
{
    // The cursor is over the block itself, so it already lies where it should; moving it again
    // would make it jump under a resting cursor.
    if (position.data(PlaceholderRole).toBool())
        return;
    int target = position.isValid() ? position.row() : -1;
    if (target == placeholderRow || placeholderCount == 0 || placeholderRow < 0)
        return;
    QList<QList<QStandardItem*>> block;
    // The same index is taken each time, because the rest of the block moves up after each
    // removal. The taken items keep their data, including PlaceholderRole.
    for (int i = 0; i < placeholderCount; ++i)
        block.append(takeRow(placeholderRow));
    // On the way down the target was counted with the block still above it. With 2 placeholders at
    // row 2 and the cursor on row 5, the target becomes 5 + 1 - 2 = 4, directly below the hovered
    // row. On the way up the block lands directly above the hovered row.
    if (placeholderRow < target)
        target += 1 - placeholderCount;
    // Over empty space the block goes to the end; rowCount() here no longer includes the taken
    // rows.
    placeholderRow = target < 0 ? rowCount() : target;
    for (int i = 0; i < block.size(); ++i)
        insertRow(placeholderRow + i, block[i]);
}

void LibrariesModel::onAllowedFilesDragLeave()
{
    if (placeholderCount == 0 || placeholderRow < 0)
        return;
    removeRows(placeholderRow, placeholderCount);
    placeholderCount = 0;
    placeholderRow = -1;
    draggedFiles.clear();
}

void LibrariesModel::onAllowedFilesDropped()
{
    if (placeholderCount == 0 || placeholderRow < 0 || draggedFiles.isEmpty())
        return;
    // Removed before the signal, so that placeholderRow is a position among the real libraries
    // alone.
    removeRows(placeholderRow, placeholderCount);
    emit librariesImported(placeholderRow, draggedFiles);
}

void LibrariesModel::beginReorderPreview(const QModelIndex& index)
{
    if (!index.isValid()) {
        dragOriginRow = -1;
        return;
    }
    // The origin stays fixed during the drag, for undoing and for the final report; the current
    // row follows each move.
    dragOriginRow = index.row();
    dragCurrentRow = index.row();
    setPlaceholder(index.row(), true);
}

bool LibrariesModel::moveReorderPreview(const QModelIndex& hovered)
{
    if (hovered.isValid() && !hovered.data(PlaceholderRole).toBool() && dragCurrentRow != -1) {
        const int target = hovered.row();
        // The row is taken out before it is inserted, so it ends exactly at the hovered index: in
        // A B C D, dragging B over D gives A C D B, with B at row 3. Its placeholder mark travels
        // with the item, which stops the next move over it.
        insertRow(target, takeRow(dragCurrentRow));
        dragCurrentRow = target;
    }
    return true;
}

// Puts the row back but keeps the mark and the origin, so the preview can go on if the cursor
// returns. Ending it afterwards emits no itemMoved, as both rows are equal again.
void LibrariesModel::cancelReorderPreview()
{
    if (dragOriginRow == -1 || dragCurrentRow == -1 || dragOriginRow == dragCurrentRow)
        return;
    insertRow(dragOriginRow, takeRow(dragCurrentRow));
    dragCurrentRow = dragOriginRow;
}

void LibrariesModel::endReorderPreview()
{
    // The mark is cleared before itemMoved, so receivers find an ordinary row that already sits at
    // its new position.
    if (dragCurrentRow != -1)
        setPlaceholder(dragCurrentRow, false);
    if (dragOriginRow != -1 && dragOriginRow != dragCurrentRow)
        emit itemMoved(dragOriginRow, dragCurrentRow);
    dragOriginRow = -1;
    dragCurrentRow = -1;
}

LibraryNodesModel::LibraryNodesModel(QObject* parent)
    : QStandardItemModel(parent)
{}

QStringList LibraryNodesModel::mimeTypes() const
{
    return {librarydrag::kLibraryNodesFormat};
}

QMimeData* LibraryNodesModel::mimeData(const QModelIndexList& indexes) const
{
    auto* data = new QMimeData;
    if (indexes.isEmpty())
        return data;
    const QModelIndex& index = indexes.first();
    // The library id comes first so that readNodePayloadLibrary can stop after it; the order must
    // match readNodePayload too.
    data->setData(librarydrag::kLibraryNodesFormat, writePayload([&index](QDataStream& out) {
                      out << index.data(LibraryIdRole).toString() << qint32(index.row())
                          << index.data(Qt::DisplayRole).toString() << index.data(LibraryNodeIdRole).toString();
                  }));
    return data;
}

bool LibraryNodesModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/,
                                        int /*column*/, const QModelIndex& parent) const
{
    // Only reorders within the list pass: a copy, or a drop onto a node, is refused.
    return data && action != Qt::CopyAction && data->hasFormat(librarydrag::kLibraryNodesFormat) &&
           !parent.isValid();
}

bool LibraryNodesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                     const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    NodePayload payload;
    if (!readNodePayload(data, payload) || payload.row < 0)
        return false;
    // Same rule as in LibrariesModel::dropMimeData: the position is worked out before the new row
    // is inserted.
    const int newRow = librarydrag::dropPosition(payload.row, row, rowCount());
    if (newRow == payload.row)
        return false;
    auto* item = new QStandardItem(payload.caption);
    item->setData(payload.nodeId, LibraryNodeIdRole);
    item->setData(payload.libraryId, LibraryIdRole);
    insertRowAt(*this, row, item);
    emit itemMoved(payload.row, newRow);
    return true;
}

Qt::DropActions LibraryNodesModel::supportedDropActions() const
{
    // Copying is listed although drops here refuse it: by default Qt takes the allowed drag
    // actions from this value as well, and a node may be copied onto a library in the other list.
    return Qt::CopyAction | Qt::MoveAction;
}
