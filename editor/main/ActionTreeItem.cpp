#include "editor/main/ActionTreeItem.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// The items of one file in the order they were filed. Nearly every file is
// shown by one item, which is kept in the entry itself, so that filing a long
// list makes no list per file.
struct FileItems
{
    ActionTreeItem* first = nullptr;
    QList<ActionTreeItem*> more;

    void append(ActionTreeItem* item)
    {
        if (!first)
            first = item;
        else
            more.append(item);
    }
    // Takes every filing of the item out; true when none is left.
    bool remove(ActionTreeItem* item)
    {
        more.removeAll(item);
        if (first == item)
            first = more.isEmpty() ? nullptr : more.takeFirst();
        return !first;
    }
    QList<ActionTreeItem*> toList() const
    {
        QList<ActionTreeItem*> items;
        if (!first)
            return items;
        items.reserve(1 + more.size());
        items.append(first);
        items.append(more);
        return items;
    }
};

QHash<QString, FileItems>& fileIndex()
{
    static QHash<QString, FileItems> index;
    return index;
}

// How many of the indexed files are shown by more than one item.
qsizetype& filesShownTwice()
{
    static qsizetype count = 0;
    return count;
}

int clampInt(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

ActionTreeItem::ActionTreeItem(qint64 id, bool isCategory, QString caption, QString fileName,
                               const QKeySequence& shortcut, ActionTreeItem* parent, bool isPlaceholder)
    : m_parent(parent)
    , m_id(id)
    , m_isPlaceholder(isPlaceholder)
    , m_isCategory(isCategory)
    , m_caption(std::move(caption))
    , m_fileName(std::move(fileName))
    , m_shortcut(shortcut)
{}

ActionTreeItem::~ActionTreeItem()
{
    qDeleteAll(m_categories);
    qDeleteAll(m_actions);
    unregisterFromFileIndex();
}

void ActionTreeItem::registerInFileIndex()
{
    if (m_fileName.isEmpty() || m_indexed || m_isPlaceholder)
        return;
    FileItems& items = fileIndex()[m_fileName];
    if (items.first && items.more.isEmpty())
        ++filesShownTwice();
    items.append(this);
    m_indexed = true;
}

void ActionTreeItem::unregisterFromFileIndex()
{
    if (!m_indexed)
        return;
    auto it = fileIndex().find(m_fileName);
    if (it != fileIndex().end()) {
        const bool shownTwice = !it->more.isEmpty();
        if (it->remove(this))
            fileIndex().erase(it);
        else if (shownTwice && it->more.isEmpty())
            --filesShownTwice();
    }
    m_indexed = false;
}

void ActionTreeItem::setFileName(const QString& fileName)
{
    const bool wasIndexed = m_indexed;
    unregisterFromFileIndex();
    m_fileName = fileName;
    if (wasIndexed)
        registerInFileIndex();
}

QList<ActionTreeItem*> ActionTreeItem::itemsForFile(const QString& fileName)
{
    const auto it = fileIndex().constFind(fileName);
    return it == fileIndex().cend() ? QList<ActionTreeItem*>() : it->toList();
}

bool ActionTreeItem::fileIndexed(const QString& fileName)
{
    return fileIndex().contains(fileName);
}

bool ActionTreeItem::everyFileShownOnce()
{
    return filesShownTwice() == 0;
}

void ActionTreeItem::clearFileIndex()
{
    for (const FileItems& items : fileIndex()) {
        items.first->m_indexed = false;
        for (ActionTreeItem* item : items.more)
            item->m_indexed = false;
    }
    fileIndex().clear();
    filesShownTwice() = 0;
}

void ActionTreeItem::reserveFileIndex(qsizetype files)
{
    if (files > 0)
        fileIndex().reserve(fileIndex().size() + files);
}

ActionTreeItem* ActionTreeItem::appendCategory(qint64 id, const QString& caption)
{
    return insertCategory(int(m_categories.size()), id, caption);
}

ActionTreeItem* ActionTreeItem::insertCategory(int row, qint64 id, const QString& caption)
{
    auto* item = new ActionTreeItem(id, true, caption, QString(), QKeySequence(), this);
    m_categories.insert(clampInt(row, 0, int(m_categories.size())), item);
    return item;
}

ActionTreeItem* ActionTreeItem::appendAction(qint64 id, QString caption, QString fileName,
                                             const QKeySequence& shortcut)
{
    return insertAction(childCount(), id, std::move(caption), std::move(fileName), shortcut);
}

ActionTreeItem* ActionTreeItem::insertAction(int row, qint64 id, QString caption, QString fileName,
                                             const QKeySequence& shortcut)
{
    auto* item = new ActionTreeItem(id, false, std::move(caption), std::move(fileName), shortcut, this);
    m_actions.insert(clampInt(row - categoryCount(), 0, int(m_actions.size())), item);
    item->registerInFileIndex();
    return item;
}

ActionTreeItem* ActionTreeItem::insertPlaceholder(int row, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new ActionTreeItem(-1, false, caption, QString(), shortcut, this, true);
    m_actions.insert(clampInt(row - categoryCount(), 0, int(m_actions.size())), item);
    return item;
}

void ActionTreeItem::insertEmptyPlaceholders(int row, int count)
{
    for (int i = 0; i < count; ++i)
        insertPlaceholder(row + i, QString(), QKeySequence());
}

void ActionTreeItem::insertChild(int row, ActionTreeItem* item)
{
    item->m_parent = this;
    if (item->m_isCategory)
        m_categories.insert(clampInt(row, 0, int(m_categories.size())), item);
    else
        m_actions.insert(clampInt(row - categoryCount(), 0, int(m_actions.size())), item);
    item->registerInFileIndex();
}

void ActionTreeItem::removeActions(int row, int count)
{
    const int first = clampInt(row - categoryCount(), 0, int(m_actions.size()));
    const int last = clampInt(row - categoryCount() + count, 0, int(m_actions.size()));
    for (int i = last - 1; i >= first; --i)
        delete m_actions.takeAt(i);
}

void ActionTreeItem::removeCategories(int row, int count)
{
    const int first = clampInt(row, 0, int(m_categories.size()));
    const int last = clampInt(row + count, 0, int(m_categories.size()));
    for (int i = last - 1; i >= first; --i)
        delete m_categories.takeAt(i);
}

void ActionTreeItem::moveRun(QList<ActionTreeItem*>& from, int first, int count, ActionTreeItem* destination,
                             int at)
{
    first = clampInt(first, 0, int(from.size()));
    count = clampInt(count, 0, int(from.size()) - first);
    QList<ActionTreeItem*> run = from.mid(first, count);
    from.remove(first, count);
    QList<ActionTreeItem*>& to = destination->listOf(run.isEmpty() ? this : run.first());
    // Within one list the target position shifts by the removed run.
    if (&to == &from && at > first)
        at -= count;
    at = clampInt(at, 0, int(to.size()));
    for (int i = 0; i < run.size(); ++i) {
        run[i]->m_parent = destination;
        to.insert(at + i, run[i]);
    }
}

void ActionTreeItem::moveActions(int row, int count, ActionTreeItem* destination, int destinationRow)
{
    moveRun(m_actions, row - categoryCount(), count, destination, destinationRow - destination->categoryCount());
}

void ActionTreeItem::moveCategories(int row, int count, ActionTreeItem* destination, int destinationRow)
{
    moveRun(m_categories, row, count, destination, destinationRow);
}

void ActionTreeItem::detach()
{
    if (!m_parent)
        return;
    m_parent->listOf(this).removeAll(this);
    m_parent = nullptr;
}

int ActionTreeItem::row() const
{
    if (!m_parent)
        return 0;
    if (m_isCategory)
        return int(m_parent->m_categories.indexOf(const_cast<ActionTreeItem*>(this)));
    const int position = int(m_parent->m_actions.indexOf(const_cast<ActionTreeItem*>(this)));
    return position < 0 ? -1 : m_parent->categoryCount() + position;
}

ActionTreeItem* ActionTreeItem::child(int row) const
{
    if (row < 0 || row >= childCount())
        return nullptr;
    return row < categoryCount() ? m_categories[row] : m_actions[row - categoryCount()];
}

QVariant ActionTreeItem::data(int column) const
{
    switch (column) {
    case 0:
        return m_caption;
    case 1:
        return m_fileName;
    case 2:
        return m_id;
    case 3:
        return m_isCategory;
    default:
        return QVariant();
    }
}

bool ActionTreeItem::setData(int column, const QVariant& value)
{
    switch (column) {
    case 0:
        m_caption = value.toString();
        return true;
    case 1:
        setFileName(value.toString());
        return true;
    case 2:
        m_id = value.toLongLong();
        return true;
    case 3:
        m_isCategory = value.toBool();
        return true;
    default:
        return false;
    }
}
