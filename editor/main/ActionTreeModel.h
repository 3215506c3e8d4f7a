#pragma once
#include <QAbstractItemModel>
#include <QList>
#include <QPair>

class ActionTreeItem;
class QDataStream;

// The item model over the actions tree that both main-window views show: the
// categories view the root's rows, the actions view the rows of the current
// category. It carries the tree's drag format and the primitives of an
// internal drag inside the actions view.
class ActionTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles
    {
        ActionIdRole = Qt::UserRole + 1,
        ShortcutRole = Qt::UserRole + 2,
        PlaceholderRole = Qt::UserRole + 3,
        // Why the action's file could not be read; empty when it reads.
        ReadProblemRole = Qt::UserRole + 4,
        PlayPressedRole = Qt::UserRole + 100,
        EditPressedRole = Qt::UserRole + 101,
    };
    static const QString kMimeType;
    static constexpr int kColumnCount = 2;

    // Takes ownership of the root.
    ActionTreeModel(ActionTreeItem* root, QObject* parent = nullptr);
    ~ActionTreeModel() override;

    ActionTreeItem* root() const { return m_root; }
    ActionTreeItem* itemFor(const QModelIndex& index) const;
    QModelIndex indexFor(const ActionTreeItem* item) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int row, int count, const QModelIndex& destinationParent,
                  int destinationRow) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

    bool isCategory(const QModelIndex& index) const;
    QString caption(const QModelIndex& index) const;
    QString fileName(const QModelIndex& index) const;

    void emitEditActionClicked(const QModelIndex& index);
    void emitSetShortcutActionClicked(const QModelIndex& index);
    void emitRunActionClicked(const QModelIndex& index);

    // Internal drag inside the actions view.
    void startItemsDrag(const QModelIndex& categoryIndex, const QModelIndexList& draggedIndexes);
    void showDragPlaceholders(const QModelIndex& categoryIndex, int row);
    void leaveItemsDrag(const QModelIndex& categoryIndex);
    void finishItemsDrag(const QModelIndex& categoryIndex);
    // The pointer is over the hovered row: the placeholder block moves there
    // (before it when moving up, ending at it when moving down).
    void dragItemsOver(const QModelIndex& categoryIndex, int hoveredRow);
    // The drag ended outside both lists: everything goes back.
    void cancelItemsDrag(const QModelIndex& categoryIndex);
    void insertEmptyPlaceholders(const QModelIndex& categoryIndex, int row, int count);
    void appendItem(const QModelIndex& categoryIndex, ActionTreeItem* item);
    void insertItem(const QModelIndex& categoryIndex, int row, ActionTreeItem* item);
    const QList<QPair<int, ActionTreeItem*>>& draggedItems() const { return m_draggedItems; }
    int placeholderRow() const { return m_placeholderRow; }
    // The dragged items, no longer owned by the model's tree, handed over to
    // the caller after a move to another category.
    QList<ActionTreeItem*> takeDraggedItems();

signals:
    void runActionClicked(const ActionTreeItem* item);
    void editActionClicked(const ActionTreeItem* item);
    void setShortcutActionClicked(const ActionTreeItem* item);
    void actionsDropped(QModelIndex categoryIndex);

private:
    ActionTreeItem* categoryItem(const QModelIndex& index) const;
    void writeRecord(QDataStream& out, const ActionTreeItem* item) const;
    // Reads one record and appends it under parent; false when the stream ran out.
    bool readRecord(QDataStream& in, ActionTreeItem* parent, const QModelIndex& parentIndex);
    void insertStartPlaceholders(ActionTreeItem* category, const QModelIndex& categoryIndex);
    // Removes the placeholders at the starting rows, last first, and returns
    // the target row adjusted for the rows removed above it.
    int removeStartPlaceholders(ActionTreeItem* category, const QModelIndex& categoryIndex, int target);
    void removePlaceholdersAt(ActionTreeItem* category, const QModelIndex& categoryIndex, int row, int count);

    ActionTreeItem* m_root;
    QList<QPair<int, ActionTreeItem*>> m_draggedItems;
    int m_placeholderRow = -1;
};
