/*
 * Translates Qt's row and index protocol into operations on the ActionTreeItem tree, where an
 * invalid index stands for the root and a child's row counts categories before actions. Changes to
 * the number of rows are wrapped in begin/end notifications so that attached views stay in step. A
 * drag between lists is serialized: mimeData writes records, canDropMimeData checks their header
 * and dropMimeData appends the actions. A drag inside a category starts with startItemsDrag, which
 * parks the real items in m_draggedItems behind placeholders; dragItemsOver and leaveItemsDrag
 * shift the placeholders, and finishItemsDrag, cancelItemsDrag or takeDraggedItems ends it.
 * Meanwhile m_placeholderRow is -1 while the placeholders stand at the starting rows, otherwise
 * the first row of one contiguous block.
 */
#include "editor/main/ActionTreeModel.h"

#include "editor/main/ActionTreeItem.h"

#include <QDataStream>
#include <QIODevice>
#include <QKeySequence>
#include <QMimeData>

#include <algorithm>

const QString ActionTreeModel::kMimeType = QStringLiteral("application/action.tree.model.list");

ActionTreeModel::ActionTreeModel(ActionTreeItem* root, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(root)
{}

ActionTreeModel::~ActionTreeModel()
{
    // Items parked by an unfinished drag are detached from the tree, so deleting the root would
    // not reach them. Their placeholders are still in the tree and go with the root.
    for (const auto& dragged : m_draggedItems)
        delete dragged.second;
    delete m_root;
}

// An invalid index yields the root, which suits parent arguments. Methods that mean a real row
// must check isValid() first, or they would act on the root.
ActionTreeItem* ActionTreeModel::itemFor(const QModelIndex& index) const
{
    if (index.isValid())
        return static_cast<ActionTreeItem*>(index.internalPointer());
    return m_root;
}

// The reverse of itemFor. The root, a null item and an item without a parent, such as one detached
// by a drag, have no row to point at and give an invalid index.
QModelIndex ActionTreeModel::indexFor(const ActionTreeItem* item) const
{
    if (!item || item == m_root || !item->parent())
        return QModelIndex();
    // The index carries a non-const pointer because itemFor hands the same pointer back to methods
    // that edit the item.
    return createIndex(item->row(), 0, const_cast<ActionTreeItem*>(item));
}

QModelIndex ActionTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 has children, the usual Qt tree convention; rowCount applies the same rule,
    // and the two must agree.
    if (column < 0 || column >= kColumnCount || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    ActionTreeItem* child = itemFor(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ActionTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    ActionTreeItem* parentItem = itemFor(index)->parent();
    // Top-level rows report an invalid parent rather than an index for the root, matching how
    // itemFor maps an invalid index back to it.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int ActionTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() > 0)
        return 0;
    return itemFor(parent)->childCount();
}

int ActionTreeModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

// The column matters only for the display and edit roles; the others describe the whole item and
// answer alike in each column.
QVariant ActionTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ActionTreeItem* item = itemFor(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::ToolTipRole:
        if (!item->readProblem().isEmpty())
            return tr("%1\nThis file cannot be read, so the action cannot be played: %2")
                .arg(item->fileName(), item->readProblem());
        return item->fileName();
    case ReadProblemRole:
        return item->readProblem();
    case ActionIdRole:
        return item->id();
    case ShortcutRole:
        // The portable text form does not vary with the platform or the language, unlike the
        // native form.
        return item->shortcut().toString(QKeySequence::PortableText);
    case PlaceholderRole:
        return item->isPlaceholder();
    case PlayPressedRole:
        return item->playPressed();
    case EditPressedRole:
        return item->editPressed();
    default:
        return QVariant();
    }
}

bool ActionTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    ActionTreeItem* item = itemFor(index);
    switch (role) {
    case Qt::EditRole:
        if (!item->setData(index.column(), value))
            return false;
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    // The pressed flags are stored without dataChanged, so the model itself does not prompt a
    // repaint; whoever sets them has to see to it.
    case PlayPressedRole:
        item->setPlayPressed(value.toBool());
        return true;
    case EditPressedRole:
        item->setEditPressed(value.toBool());
        return true;
    case ReadProblemRole:
        // An unchanged problem counts as success but stays silent, so setting the same result
        // again causes no repaint.
        if (item->readProblem() == value.toString())
            return true;
        item->setReadProblem(value.toString());
        // The tooltip text is built from the read problem, so both roles are announced.
        emit dataChanged(index, index, {ReadProblemRole, Qt::ToolTipRole});
        return true;
    default:
        return false;
    }
}

// The root has no row of its own, so its caption and file name fields serve as the titles of
// columns 0 and 1. setHeaderData writes to the same fields.
QVariant ActionTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_root->data(section);
    return QVariant();
}

bool ActionTreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal || !m_root->setData(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ActionTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    // One flag governs both in-place editing and dragging; an item that is not editable can still
    // be selected and dropped on.
    if (itemFor(index)->editable())
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    return flags;
}

// Removes a run that may cross from the categories into the actions. An empty or out-of-range run
// is refused before views are notified.
bool ActionTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    ActionTreeItem* item = itemFor(parent);
    if (row < 0 || count <= 0 || row + count > item->childCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Splits the run at the category boundary. With 2 categories and 3 actions, row 1 and count 3
    // give categoriesEnd 2 and categoryCount 1, so actions at rows 2 and 3 go first, then the
    // category at row 1. A run that starts among the actions makes the difference negative, hence
    // the max with 0.
    const int categoriesEnd = std::min(row + count, item->categoryCount());
    const int categoryCount = std::max(0, categoriesEnd - row);
    // Actions first: their rows count the categories still there.
    if (row + count > item->categoryCount())
        item->removeActions(std::max(row, item->categoryCount()), row + count - std::max(row, item->categoryCount()));
    if (categoryCount > 0)
        item->removeCategories(row, categoryCount);
    endRemoveRows();
    return true;
}

// A bare row would have no id, caption or kind, so generic insertion is refused. Rows come in
// through the drop, placeholder and insertItem paths instead.
bool ActionTreeModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

bool ActionTreeModel::insertColumns(int, int, const QModelIndex&)
{
    return false;
}

bool ActionTreeModel::removeColumns(int, int, const QModelIndex&)
{
    return false;
}

bool ActionTreeModel::moveRows(const QModelIndex& sourceParent, int row, int count,
                               const QModelIndex& destinationParent, int destinationRow)
{
    ActionTreeItem* source = itemFor(sourceParent);
    ActionTreeItem* destination = itemFor(destinationParent);
    if (!source || !destination || count <= 0 || row < 0 || row + count > source->childCount())
        return false;
    // Qt refuses a destination inside the moved run or below one of its rows. destinationRow is
    // counted before the move, so moving down within one parent names the row that the run should
    // end up in front of.
    if (!beginMoveRows(sourceParent, row, row + count - 1, destinationParent, destinationRow))
        return false;
    const int categoriesEnd = std::min(row + count, source->categoryCount());
    const int movedCategories = std::max(0, categoriesEnd - row);
    const int movedActions = count - movedCategories;
    if (movedCategories > 0) {
        // Categories cannot land among actions: a destinationRow of 5 in a parent with 2
        // categories becomes 2.
        const int at = std::min(destinationRow, destination->categoryCount());
        source->moveCategories(row, movedCategories, destination, at);
    }
    // Both category counts are read again here, after the categories have moved. Moving row 1 and
    // count 3 from a source with 2 categories to another parent leaves 1 category, so the
    // remaining 2 actions now start at source row 1.
    if (movedActions > 0) {
        // A run that began among the categories continues with the first
        // actions, which go to the start of the destination's actions.
        if (movedCategories > 0)
            source->moveActions(source->categoryCount(), movedActions, destination, destination->categoryCount());
        else
            source->moveActions(row, movedActions, destination, destinationRow);
    }
    endMoveRows();
    return true;
}

QStringList ActionTreeModel::mimeTypes() const
{
    return {kMimeType};
}

// The field order and integer widths must match readRecord exactly, since the stream holds no
// field names. A category nests its actions as full records, each with its own leading presence
// flag.
void ActionTreeModel::writeRecord(QDataStream& out, const ActionTreeItem* item) const
{
    out << true << qint32(item->row()) << qint64(item->id()) << item->caption() << item->isCategory();
    if (item->isCategory()) {
        out << qint32(item->actionCount());
        for (const ActionTreeItem* action : item->actions())
            writeRecord(out, action);
    } else {
        out << item->fileName() << item->shortcut();
    }
}

// The payload is a header of source parent id, category flag and record count, followed by the
// records. The first index alone decides the parent id and the flag, so the selection is expected
// to share one parent and one kind.
QMimeData* ActionTreeModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const ActionTreeItem* first = indexes.isEmpty() ? nullptr : itemFor(indexes.first());
    const ActionTreeItem* firstParent = first && indexes.first().isValid() ? first->parent() : m_root;
    out << qint64(firstParent ? firstParent->id() : m_root->id());
    out << qint32(first && indexes.first().isValid() && first->isCategory() ? 1 : 0);
    out << qint32(indexes.size());
    for (const QModelIndex& index : indexes) {
        if (!index.isValid()) {
            // An invalid index still takes one record, a lone false, so that the count in the
            // header stays right.
            out << false;
            continue;
        }
        writeRecord(out, itemFor(index));
    }
    auto* data = new QMimeData;
    data->setData(kMimeType, bytes);
    return data;
}

// Decides from the first two header fields without reading records. A column of -1 is let through
// because Qt passes it for a drop directly onto an item.
bool ActionTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int column,
                                      const QModelIndex& parent) const
{
    if (column > 0 || !data || !data->hasFormat(kMimeType))
        return false;
    QDataStream in(data->data(kMimeType));
    qint64 sourceParentId = 0;
    qint32 categories = 0;
    in >> sourceParentId >> categories;
    if (in.status() != QDataStream::Ok || !parent.isValid())
        return false;
    const ActionTreeItem* target = itemFor(parent);
    // Dragged categories need a category target with an id other than -1. Dragged actions only
    // need a target other than the parent they came from.
    if (categories == 1)
        return target->isCategory() && target->id() != -1;
    return target->id() != sourceParentId;
}

bool ActionTreeModel::readRecord(QDataStream& in, ActionTreeItem* parent, const QModelIndex& parentIndex)
{
    bool present = false;
    in >> present;
    if (in.status() != QDataStream::Ok)
        return false;
    // An absent record is not a failure: returning true lets the caller go on to the next one.
    if (!present)
        return true;
    qint32 row = 0;
    qint64 id = 0;
    QString caption;
    bool category = false;
    in >> row >> id >> caption >> category;
    if (in.status() != QDataStream::Ok)
        return false;
    if (category) {
        qint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || count < 0)
            return false;
        // A category's actions are read and dropped: categories are not
        // inserted by a drop.
        ActionTreeItem scratch(id, true, caption);
        // The nested fields have to be consumed even though they are discarded, otherwise the next
        // record would be read from the middle of this one.
        for (qint32 i = 0; i < count; ++i) {
            bool actionPresent = false;
            qint32 actionRow = 0;
            qint64 actionId = 0;
            QString actionCaption;
            bool actionCategory = false;
            QString file;
            QKeySequence shortcut;
            in >> actionPresent;
            if (!actionPresent)
                continue;
            in >> actionRow >> actionId >> actionCaption >> actionCategory >> file >> shortcut;
            if (in.status() != QDataStream::Ok)
                return false;
        }
        return true;
    }
    QString file;
    QKeySequence shortcut;
    in >> file >> shortcut;
    if (in.status() != QDataStream::Ok)
        return false;
    // Actions follow categories, so the child count is the model row of an appended action. The
    // row stored in the record is not used.
    const int at = parent->childCount();
    beginInsertRows(parentIndex, at, at);
    parent->appendAction(id, caption, file, shortcut);
    endInsertRows();
    return true;
}

// Dropped actions go to the end of the target in payload order; the row argument does not affect
// their place. A category payload is accepted without inserting anything.
bool ActionTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QDataStream in(data->data(kMimeType));
    qint64 sourceParentId = 0;
    qint32 categories = 0;
    qint32 count = 0;
    in >> sourceParentId >> categories >> count;
    ActionTreeItem* target = itemFor(parent);
    if (categories == 1)
        return true;
    // Sent before any record is inserted, so a connected slot that runs directly still sees the
    // target's old contents.
    if (sourceParentId != target->id())
        emit actionsDropped(parent);
    // A record that cannot be read ends the loop, but the actions already appended stay and the
    // drop still reports success.
    for (qint32 i = 0; i < count; ++i)
        if (!readRecord(in, target, parent))
            break;
    return true;
}

bool ActionTreeModel::isCategory(const QModelIndex& index) const
{
    return index.isValid() && itemFor(index)->isCategory();
}

QString ActionTreeModel::caption(const QModelIndex& index) const
{
    // Without the validity check, itemFor would return the root and its header title would pass
    // for an item's caption. The neighbouring accessors and the emit methods guard against the
    // same thing.
    return index.isValid() ? itemFor(index)->caption() : QString();
}

QString ActionTreeModel::fileName(const QModelIndex& index) const
{
    return index.isValid() ? itemFor(index)->fileName() : QString();
}

void ActionTreeModel::emitEditActionClicked(const QModelIndex& index)
{
    if (index.isValid())
        emit editActionClicked(itemFor(index));
}

void ActionTreeModel::emitSetShortcutActionClicked(const QModelIndex& index)
{
    if (index.isValid())
        emit setShortcutActionClicked(itemFor(index));
}

void ActionTreeModel::emitRunActionClicked(const QModelIndex& index)
{
    if (index.isValid())
        emit runActionClicked(itemFor(index));
}

// Resolves the category a drag method works on, or null when the index names an action. An invalid
// index resolves to the root and passes only if the root is itself flagged as a category.
ActionTreeItem* ActionTreeModel::categoryItem(const QModelIndex& index) const
{
    ActionTreeItem* item = itemFor(index);
    return item && item->isCategory() ? item : nullptr;
}

// Swaps each dragged action for a placeholder with the same caption and shortcut. Indexes of other
// parents, and placeholders themselves, are skipped.
void ActionTreeModel::startItemsDrag(const QModelIndex& categoryIndex, const QModelIndexList& draggedIndexes)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category)
        return;
    m_draggedItems.clear();
    for (const QModelIndex& index : draggedIndexes) {
        ActionTreeItem* item = itemFor(index);
        if (!index.isValid() || item->parent() != category || item->isPlaceholder())
            continue;
        // The row is read before detaching, while the item is still in its parent's list. As the
        // placeholder fills the gap at once, the rows read for later items are still the original
        // ones.
        const int row = item->row();
        item->detach();
        m_draggedItems.append({row, item});
        // The row count stays as it was: the placeholder takes the row.
        category->insertPlaceholder(row, item->caption(), item->shortcut());
    }
    // A selection can arrive in any order. Ascending rows let the items or placeholders be put
    // back one by one, each landing on its recorded row, while removal walks the list backwards.
    std::stable_sort(m_draggedItems.begin(), m_draggedItems.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_placeholderRow = -1;
}

// Inserts one placeholder per dragged item as a contiguous block and records where it starts. It
// does not remove earlier placeholders, so callers clear those first.
void ActionTreeModel::showDragPlaceholders(const QModelIndex& categoryIndex, int row)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category || m_draggedItems.isEmpty())
        return;
    // Keeps the block within the actions: with 2 categories and 5 children, a row of 0 becomes 2
    // and a row of 9 becomes 5.
    row = std::clamp(row, category->categoryCount(), category->childCount());
    beginInsertRows(categoryIndex, row, row + int(m_draggedItems.size()) - 1);
    for (int i = 0; i < int(m_draggedItems.size()); ++i)
        category->insertPlaceholder(row + i, m_draggedItems[i].second->caption(), m_draggedItems[i].second->shortcut());
    endInsertRows();
    m_placeholderRow = row;
}

void ActionTreeModel::removePlaceholdersAt(ActionTreeItem* category, const QModelIndex& categoryIndex, int row,
                                           int count)
{
    // An empty range would give beginRemoveRows a last row before the first, which Qt does not
    // allow.
    if (count <= 0)
        return;
    beginRemoveRows(categoryIndex, row, row + count - 1);
    category->removeActions(row, count);
    endRemoveRows();
}

void ActionTreeModel::insertStartPlaceholders(ActionTreeItem* category, const QModelIndex& categoryIndex)
{
    // Going upwards restores the original layout: for starting rows 1 and 3, the placeholder put
    // in at 1 shifts the rest down before row 3 is filled. The clamp covers a category that has
    // become shorter.
    for (const auto& entry : m_draggedItems) {
        const int row = std::clamp(entry.first, category->categoryCount(), category->childCount());
        beginInsertRows(categoryIndex, row, row);
        category->insertPlaceholder(row, entry.second->caption(), entry.second->shortcut());
        endInsertRows();
    }
}

int ActionTreeModel::removeStartPlaceholders(ActionTreeItem* category, const QModelIndex& categoryIndex, int target)
{
    bool removedAbove = false;
    // Going from the last row up keeps the smaller recorded rows valid while rows disappear. A
    // recorded row that holds no placeholder is left alone.
    for (int i = int(m_draggedItems.size()) - 1; i >= 0; --i) {
        const int row = m_draggedItems[i].first;
        ActionTreeItem* at = category->child(row);
        if (!at || !at->isPlaceholder())
            continue;
        beginRemoveRows(categoryIndex, row, row);
        category->removeActions(row, 1);
        endRemoveRows();
        if (row < target) {
            --target;
            removedAbove = true;
        }
    }
    // By now target is the hovered item's current row, and the extra 1 puts the block after it
    // when something above was removed. Starting rows 1 and 2 with row 4 hovered: target falls to
    // 3, then 2, and 3 is returned, so a block of two fills rows 3 and 4.
    return removedAbove ? target + 1 : target;
}

// Undoes the hover but not the drag: the block is replaced by placeholders at the starting rows
// while the real items stay parked. Nothing happens if the placeholders are already there.
void ActionTreeModel::leaveItemsDrag(const QModelIndex& categoryIndex)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category || m_placeholderRow == -1)
        return;
    removePlaceholdersAt(category, categoryIndex, m_placeholderRow, int(m_draggedItems.size()));
    insertStartPlaceholders(category, categoryIndex);
    m_placeholderRow = -1;
}

void ActionTreeModel::dragItemsOver(const QModelIndex& categoryIndex, int hoveredRow)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    ActionTreeItem* hovered = category ? category->child(hoveredRow) : nullptr;
    // Hovering over a placeholder changes nothing, so the block stays still while the pointer is
    // on it.
    if (!hovered || hovered->isPlaceholder() || m_draggedItems.isEmpty())
        return;
    const int count = int(m_draggedItems.size());
    int target = hoveredRow;
    // First hover of the drag: the placeholders may be scattered over their starting rows and have
    // to be gathered into one block.
    if (m_placeholderRow == -1) {
        target = removeStartPlaceholders(category, categoryIndex, target);
        showDragPlaceholders(categoryIndex, target);
    } else if (target < m_placeholderRow) {
        moveRows(categoryIndex, m_placeholderRow, count, categoryIndex, target);
    } else {
        removePlaceholdersAt(category, categoryIndex, m_placeholderRow, count);
        // Removing the block shifts the hovered row up by count, and the block goes in right after
        // it. With the block at row 1, count 2 and row 4 hovered, the hovered item moves to row 2,
        // target is 3 and the block fills rows 3 and 4.
        target = hoveredRow - count + 1;
        showDragPlaceholders(categoryIndex, target);
    }
    // moveRows does not touch m_placeholderRow, so the upward case depends on this assignment.
    m_placeholderRow = target;
}

// Replaces the placeholders with the real items, which the tree owns again from then on. The items
// return to their starting rows if no block was shown, otherwise they take the block's place in
// their original order.
void ActionTreeModel::finishItemsDrag(const QModelIndex& categoryIndex)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category)
        return;
    const QList<QPair<int, ActionTreeItem*>> dragged = m_draggedItems;
    if (m_placeholderRow == -1) {
        // No row is hovered here, so 0 is passed as the target and the result is ignored.
        removeStartPlaceholders(category, categoryIndex, 0);
        for (const auto& entry : dragged) {
            const int row = std::clamp(entry.first, category->categoryCount(), category->childCount());
            beginInsertRows(categoryIndex, row, row);
            category->insertChild(row, entry.second);
            endInsertRows();
        }
    } else {
        removePlaceholdersAt(category, categoryIndex, m_placeholderRow, int(dragged.size()));
        const int target = std::clamp(m_placeholderRow, category->categoryCount(), category->childCount());
        for (int i = 0; i < dragged.size(); ++i) {
            beginInsertRows(categoryIndex, target + i, target + i);
            category->insertChild(target + i, dragged[i].second);
            endInsertRows();
        }
    }
    // The list must be emptied once the items are back in the tree, or the destructor would delete
    // them twice.
    m_draggedItems.clear();
    m_placeholderRow = -1;
}

void ActionTreeModel::cancelItemsDrag(const QModelIndex& categoryIndex)
{
    // Leaving first resets m_placeholderRow to -1, which makes finishItemsDrag take its branch for
    // the starting rows.
    leaveItemsDrag(categoryIndex);
    finishItemsDrag(categoryIndex);
}

// Ownership passes to the caller, since clearing the list means the destructor no longer deletes
// these items. Placeholders still in the tree are not removed here.
QList<ActionTreeItem*> ActionTreeModel::takeDraggedItems()
{
    QList<ActionTreeItem*> items;
    for (const auto& entry : m_draggedItems)
        items.append(entry.second);
    m_draggedItems.clear();
    m_placeholderRow = -1;
    return items;
}

// These placeholders are independent of a drag: neither m_draggedItems nor m_placeholderRow
// records them, so the drag methods do not track them.
void ActionTreeModel::insertEmptyPlaceholders(const QModelIndex& categoryIndex, int row, int count)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category || count <= 0)
        return;
    row = std::clamp(row, category->categoryCount(), category->childCount());
    beginInsertRows(categoryIndex, row, row + count - 1);
    category->insertEmptyPlaceholders(row, count);
    endInsertRows();
}

void ActionTreeModel::appendItem(const QModelIndex& categoryIndex, ActionTreeItem* item)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category || !item)
        return;
    // The end depends on the kind: a new category goes after the last category, ahead of the
    // actions, and an action goes after everything.
    const int row = item->isCategory() ? category->categoryCount() : category->childCount();
    insertItem(categoryIndex, row, item);
}

// Hands a detached item over to the category's tree.
void ActionTreeModel::insertItem(const QModelIndex& categoryIndex, int row, ActionTreeItem* item)
{
    ActionTreeItem* category = categoryItem(categoryIndex);
    if (!category || !item)
        return;
    // The clamp keeps categories ahead of actions. In a category with 2 subcategories and 3
    // actions, a category may take rows 0 to 2 and an action rows 2 to 5. It must come before
    // beginInsertRows so that the announced row is the one used.
    row = item->isCategory() ? std::clamp(row, 0, category->categoryCount())
                             : std::clamp(row, category->categoryCount(), category->childCount());
    beginInsertRows(categoryIndex, row, row);
    category->insertChild(row, item);
    endInsertRows();
}
