#pragma once

#include <QMimeData>
#include <QStandardItemModel>
#include <QStringList>

#include <cstdint>

// Item data of the Libraries window's two lists.
enum LibraryItemRole
{
    // The library's id (library rows) or the id of the library holding the
    // node (node rows).
    LibraryIdRole = Qt::UserRole + 1,
    // The node's name (node rows).
    LibraryNodeIdRole = Qt::UserRole + 2,
    // True on a library-list row that stands for a dragged item.
    PlaceholderRole = Qt::UserRole + 3,
};

namespace librarydrag {
// One dragged library: int32 row, name, library id.
inline const QString kLibrariesFormat = QStringLiteral("application/libraries.model.list");
// One dragged library node: source library id, int32 row, caption, node name.
inline const QString kLibraryNodesFormat = QStringLiteral("application/library_nodes.model.list");

// Where a reorder drop of the row old lands: Qt inserts the new row at row
// (-1: below the last) before the dragged one is removed.
int dropPosition(int oldRow, int row, int rowCount);
} // namespace librarydrag

// The library list: one row per library (name, id). Reports reorder drops
// and drops of library nodes on another library; shows placeholder rows for
// library files dragged in, and carries the live reorder preview of a
// library dragged within its own list. It changes only its own rows.
class LibrariesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit LibrariesModel(QObject* parent);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

    // Reorder preview: the dragged library's row follows the cursor, drawn
    // as a placeholder.
    void beginReorderPreview(const QModelIndex& index);
    bool moveReorderPreview(const QModelIndex& hovered);
    void cancelReorderPreview();
    void endReorderPreview();

    int dragOriginRow = -1;
    int dragCurrentRow = -1;
    int placeholderRow = -1;
    int placeholderCount = 0;
    QStringList draggedFiles;

public slots:
    void onAllowedFilesDragEnter(const QStringList& filesList);
    void onAllowedFilesDragMove(const QModelIndex& position);
    void onAllowedFilesDragLeave();
    void onAllowedFilesDropped();

signals:
    void itemMoved(int oldPos, int newPos);
    void itemMovedToLibrary(const QString& nodeId, const QString& oldLibId, const QString& newLibId);
    void itemCopiedToLibrary(const QString& nodeId, const QString& oldLibId, const QString& newLibId);
    void librariesImported(int32_t position, const QStringList& files);

private:
    void setPlaceholder(int row, bool on);
};

// The nodes of the selected library: one row per node (caption, node name,
// library id). Reports reorder drops; nothing can be dropped onto a node.
class LibraryNodesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit LibraryNodesModel(QObject* parent);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

signals:
    void itemMoved(int oldPos, int newPos);
};
