/*
 * Fills a tree with the registry's node catalogue, a favourites branch, an optional branch of
 * custom nodes and the libraries, and keeps them in step with the search text and the scene's
 * menus. Item data roles tell handlers what kind of row they face. For a node that can be a
 * favourite, FavoriteRole holds the last handled state and the check box the wanted one; a
 * difference between them is what the change handler acts on. buildNodesList has to run first, as
 * it sets the registry, the folder font and the top entries.
 */
#include "editor/docks/NodesList.h"

#include "editor/docks/BWStandardItem.h"
#include "editor/docks/FavoritesFile.h"
#include "editor/docks/NodesListDelegate.h"
#include "editor/docks/NodesListRoles.h"
#include "editor/docks/NodesListTreeView.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeWidget>

using namespace nodeslist;

namespace {

// Parts the levels of a category path: "A>B" is folder B inside folder A.
const QChar kCategorySeparator = QLatin1Char('>');

// Folders cannot be dragged. Catalogue nodes can be dragged and also checked, the check marking a
// favourite; custom and library definitions can be dragged but have no check box to click.
constexpr Qt::ItemFlags kFolderFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kCatalogueFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kDefinitionFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;

// A folder entry: category, top or library entry.
QStandardItem* makeFolder(QStandardItem* item, const QFont& font)
{
    // FolderRole is what makes the filter and the double click pass over the entry as a node. The
    // item is returned so that it can be made and set up in one expression.
    item->setData(true, FolderRole);
    item->setData(QString(), NodeIdRole);
    item->setFlags(kFolderFlags);
    item->setFont(font);
    return item;
}

} // namespace

NodesList::NodesList(NodesListTreeView* view, QLineEdit* searchField, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_search(searchField)
    , m_model(new QStandardItemModel(this))
{}

NodesList::~NodesList() = default;

QString NodesList::shownCaption(const QString& caption)
{
    return caption.isEmpty() ? tr("<Empty caption>") : caption;
}

QStandardItem* NodesList::contextEntry() const
{
    // Null until a context menu has been opened on an entry that records itself there.
    return m_contextEntry.isValid() ? m_model->itemFromIndex(m_contextEntry) : nullptr;
}

QStandardItem* NodesList::makeTopEntry(const QString& title) const
{
    return makeFolder(new BWStandardItem(title), m_folderFont);
}

QStandardItem* NodesList::makeFavoriteEntry(QStandardItem* catalogue) const
{
    auto* item = new BWStandardItem(catalogue->text());
    item->setData(catalogue->data(NodeIdRole), NodeIdRole);
    item->setData(catalogue->data(CustomNodeRole).toBool(), CustomNodeRole);
    item->setData(false, FolderRole);
    item->setData(true, FavoriteRole);
    // A plain pointer to the original, so that unchecking the copy can uncheck the original. It
    // does not own the entry, which must outlive this copy or be removed together with it.
    item->setData(QVariant::fromValue(static_cast<void*>(catalogue)), FavoriteSourceRole);
    item->setFlags(kCatalogueFlags);
    // Set before the item joins a model, so no itemChanged is sent for it.
    item->setCheckState(Qt::Checked);
    return item;
}

QStandardItem* NodesList::ensureCategory(const QString& path)
{
    QStandardItem* current = m_model->invisibleRootItem();
    // Walks down one level per segment and creates what is missing. For "A>B" with A present, only
    // B is made.
    for (const QString& segment : path.split(kCategorySeparator)) {
        QStandardItem* found = nullptr;
        for (int row = 0; row < current->rowCount() && !found; ++row)
            if (current->child(row)->text() == segment)
                found = current->child(row);
        if (!found) {
            found = makeFolder(new QStandardItem(segment), m_folderFont);
            current->appendRow(found);
            // Each new folder is listed here once, while the map below receives only the full
            // path. A folder made just as a step on the way is therefore in m_categoryEntries but
            // not in m_categoryMap until its own path is asked for.
            m_categoryEntries.append(found);
        }
        current = found;
    }
    m_categoryMap.insert(path, current);
    return current;
}

void NodesList::buildNodesList(std::shared_ptr<BrindlewickRegistry> registry, const QList<QString>* favorites,
                               bool listCustomNodes)
{
    m_registry = std::move(registry);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setMouseTracking(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setIndentation(NodesListDelegate::kIndentation);
    m_view->setHeaderHidden(true);
    m_view->setDragEnabled(true);
    m_view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // Keeps a delegate of the right kind that is already installed.
    if (!qobject_cast<NodesListDelegate*>(m_view->itemDelegate())) {
        auto* delegate = new NodesListDelegate(m_view);
        delegate->setRegistry(m_registry);
        m_view->setItemDelegate(delegate);
    }

    // Taken before the first folder is made, because makeFolder receives this font.
    m_folderFont = m_view->font();
    m_folderFont.setBold(true);
    for (const QString& path : m_registry->categories())
        ensureCategory(path);

    // A null pointer means the saved favourites are read from disk; an empty list passed in means
    // there are none.
    const QStringList favoriteList =
        favorites ? QStringList(*favorites) : favoritesfile::read(favoritesfile::defaultPath());
    const QSet<QString> favoriteSet(favoriteList.cbegin(), favoriteList.cend());

    const QMap<QString, QString>& listed = m_registry->nodeCategories();
    m_catalogueEntries.reserve(listed.size());
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        QStandardItem* category = m_categoryMap.value(it.value());
        // Covers a node whose category is not among those the registry listed above.
        if (!category)
            category = ensureCategory(it.value());
        const bool favorite = favoriteSet.contains(it.key());
        auto* entry = new BWStandardItem(m_registry->caption(it.key()));
        entry->setData(it.key(), NodeIdRole);
        entry->setData(false, FolderRole);
        // The role and the check state start out equal, so later changes to the entry are not
        // mistaken for a toggle.
        entry->setData(favorite, FavoriteRole);
        entry->setFlags(kCatalogueFlags);
        entry->setCheckState(favorite ? Qt::Checked : Qt::Unchecked);
        category->appendRow(entry);
        m_catalogueEntries.insert(it.key(), entry);
    }

    m_view->setModel(m_model);
    // Sorted before the top entries go in, which keeps Favorites, Custom Nodes and Libraries in
    // this order at the head and not among the sorted categories.
    m_model->sort(0, Qt::AscendingOrder);

    int row = 0;
    m_favorites = makeTopEntry(tr("Favorites"));
    m_model->insertRow(row++, m_favorites);
    // Being in both collections lets the filter treat Favorites like a category, and the same
    // holds for Custom Nodes. Libraries is left out because the filter handles its two levels
    // separately.
    m_categoryEntries.append(m_favorites);
    m_categoryMap.insert(m_favorites->text(), m_favorites);
    if (listCustomNodes) {
        m_customNodes = makeTopEntry(tr("Custom Nodes"));
        m_model->insertRow(row++, m_customNodes);
        m_categoryEntries.append(m_customNodes);
        m_categoryMap.insert(m_customNodes->text(), m_customNodes);
    }
    m_libraries = makeTopEntry(tr("Libraries"));
    m_model->insertRow(row, m_libraries);
    fillLibraries();

    // Follows the order of the saved list, not that of the catalogue; ids the catalogue does not
    // hold are skipped.
    for (const QString& id : favoriteList)
        if (QStandardItem* catalogue = m_catalogueEntries.value(id))
            m_favorites->appendRow(makeFavoriteEntry(catalogue));

    m_view->expandAll();
    // Connected only now, so that filling the tree does not run the toggle handler or mark the
    // favourites as modified.
    connect(m_model, &QStandardItemModel::itemChanged, this, &NodesList::onNodesListItemChanged);
    QStandardItem* first = m_model->invisibleRootItem();
    // Goes down the first branch to its end: the first favourite, or the Favorites heading itself
    // when there are none.
    while (first->hasChildren())
        first = first->child(0);
    m_view->setCurrentIndex(first->index());
    if (m_search)
        connect(m_search, &QLineEdit::textChanged, this, &NodesList::filterNodesList);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &NodesList::onNodeItemDoubleClicked);
    connect(m_view, &QWidget::customContextMenuRequested, this, &NodesList::onNodesListContextMenu);
}

void NodesList::connectScene(BrindlewickGraphScene* scene)
{
    // The slots answer through reference arguments, so they must have run by the time the signal
    // returns; a queued call could not do that.
    connect(scene, &BrindlewickGraphScene::getFavoritesList, this, &NodesList::onGetFavoritesListForContextMenu,
            Qt::DirectConnection);
    connect(scene, &BrindlewickGraphScene::getCustomNodesList, this,
            &NodesList::onGetCustomNodesListForContextMenu, Qt::DirectConnection);
    // The factory captures the shared pointer and not this object, so the registry stays alive for
    // as long as the scene keeps the factory.
    std::shared_ptr<BrindlewickRegistry> registry = m_registry;
    scene->setNodeTreeDelegateFactory([registry](QTreeWidget* tree) -> QAbstractItemDelegate* {
        auto* delegate = new NodesListDelegate(tree);
        delegate->setRegistry(registry);
        return delegate;
    });
}

void NodesList::fillLibraries()
{
    for (qsizetype i = 0; i < m_registry->librariesCount(); ++i) {
        const QString libraryId = m_registry->library(i);
        QStandardItem* library = makeTopEntry(m_registry->libraryCaption(i));
        // Id and hash are kept on the row so that refreshCustomNodesList can tell whether the
        // library has changed since.
        library->setData(libraryId, LibraryIdRole);
        library->setData(QVariant::fromValue<quint64>(m_registry->libraryHash(libraryId)), LibraryHashRole);
        m_libraries->appendRow(library);
        for (qsizetype n = 0; n < m_registry->libraryNodesCount(libraryId); ++n) {
            const QString name = m_registry->libraryNodeName(libraryId, n);
            const QSharedPointer<CustomNodeInfo> definition = m_registry->libraryNode(libraryId, name);
            // A name without a definition gets no row.
            if (!definition)
                continue;
            auto* entry = new BWStandardItem(shownCaption(definition->caption));
            entry->setData(false, FolderRole);
            entry->setData(name, NodeIdRole);
            entry->setData(true, LibraryNodeRole);
            entry->setFlags(kDefinitionFlags);
            library->appendRow(entry);
        }
    }
}

bool NodesList::matches(const QStandardItem* item) const
{
    const QString text = m_search ? m_search->text() : QString();
    // An empty search text is contained in every title, so without a search all entries match.
    return item->text().contains(text, Qt::CaseInsensitive);
}

void NodesList::setHidden(QStandardItem* item, bool hidden)
{
    // A top-level item has no parent item, and the view expects an invalid index for it.
    const QModelIndex parent = item->parent() ? item->parent()->index() : QModelIndex();
    if (m_view->isRowHidden(item->row(), parent) != hidden)
        m_view->setRowHidden(item->row(), parent, hidden);
}

bool NodesList::isHidden(QStandardItem* item) const
{
    const QModelIndex parent = item->parent() ? item->parent()->index() : QModelIndex();
    return m_view->isRowHidden(item->row(), parent);
}

bool NodesList::hasShownRow(QStandardItem* folder) const
{
    // Looks at direct children only.
    for (int row = 0; row < folder->rowCount(); ++row)
        if (!m_view->isRowHidden(row, folder->index()))
            return true;
    return false;
}

void NodesList::clearSearch()
{
    if (m_search)
        m_search->clear();
}

void NodesList::filterNodesList(const QString&)
{
    if (m_search) {
        // Makes the style evaluate the field's style sheet again for the new text.
        m_search->style()->unpolish(m_search);
        m_search->style()->polish(m_search);
    }
    // Works in two passes: the marks are cleared, matching nodes then mark their folders, and only
    // afterwards are folders shown or hidden. Folders carry no FavoriteRole, so the change handler
    // ignores these writes.
    for (QStandardItem* entry : std::as_const(m_categoryEntries))
        entry->setData(false, MatchRole);
    for (QStandardItem* entry : std::as_const(m_categoryMap)) {
        bool matched = false;
        for (int row = 0; row < entry->rowCount(); ++row) {
            QStandardItem* child = entry->child(row);
            // A subfolder is not judged by its own title; it stays visible only through a node
            // below it.
            if (child->data(FolderRole).toBool())
                continue;
            const bool pass = matches(child);
            setHidden(child, !pass);
            if (pass && !matched) {
                matched = true;
                // One match is enough to show the folder and all folders above it: a hit in "A>B"
                // marks both B and A. Further hits in the same folder need not climb again.
                for (QStandardItem* up = entry; up; up = up->parent())
                    up->setData(true, MatchRole);
            }
        }
    }
    for (QStandardItem* entry : std::as_const(m_categoryEntries))
        setHidden(entry, !entry->data(MatchRole).toBool());

    bool anyLibrary = false;
    // Libraries are not in m_categoryMap, so their nodes are tested here. A library shows if one
    // of its nodes matches, and the heading if one library does.
    for (int row = 0; row < m_libraries->rowCount(); ++row) {
        QStandardItem* library = m_libraries->child(row);
        bool anyNode = false;
        for (int n = 0; n < library->rowCount(); ++n) {
            const bool pass = matches(library->child(n));
            setHidden(library->child(n), !pass);
            anyNode = anyNode || pass;
        }
        setHidden(library, !anyNode);
        anyLibrary = anyLibrary || anyNode;
    }
    setHidden(m_libraries, !anyLibrary);

    const QModelIndex current = m_view->currentIndex();
    // A selection that survived the filter is kept and only scrolled into view.
    if (current.isValid() && !m_view->isRowHidden(current.row(), current.parent())) {
        m_view->scrollTo(current);
        return;
    }
    selectFirstShown();
}

void NodesList::selectFirstShown()
{
    QStandardItem* root = m_model->invisibleRootItem();
    QStandardItem* entry = nullptr;
    // Finds the first visible top entry; if the search left none, the selection stays as it is.
    for (int row = 0; row < root->rowCount() && !entry; ++row)
        if (!m_view->isRowHidden(row, QModelIndex()))
            entry = root->child(row);
    if (!entry)
        return;
    while (entry->hasChildren()) {
        QStandardItem* next = nullptr;
        for (int row = 0; row < entry->rowCount() && !next; ++row)
            if (!m_view->isRowHidden(row, entry->index()))
                next = entry->child(row);
        // Descends by the first visible child. If all children are hidden the last one is taken,
        // so the loop still moves down and ends at an entry without children.
        entry = next ? next : entry->child(entry->rowCount() - 1);
    }
    m_view->selectionModel()->clearSelection();
    m_view->setCurrentIndex(entry->index());
    m_view->selectionModel()->select(entry->index(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void NodesList::moveScrollBar(int steps)
{
    QScrollBar* bar = m_view->verticalScrollBar();
    // Negative steps scroll up. The lower bound is applied here, the upper one by the scroll bar.
    bar->setValue(std::max(0, bar->value() + steps * bar->singleStep()));
}

void NodesList::onNodesListItemChanged(QStandardItem* item)
{
    const QVariant favoriteRole = item->data(FavoriteRole);
    // Folders and library nodes have no FavoriteRole and leave here.
    if (!favoriteRole.isValid())
        return;
    // Set before the toggle check, because a changed title or id also makes the scene's menu list
    // out of date.
    m_favoritesMenuDirty = true;
    const bool checked = item->checkState() == Qt::Checked;
    // Equal values mean that something other than the check box changed. This also ends the nested
    // calls caused by the setData calls below.
    if (favoriteRole.toBool() == checked)
        return;
    m_favoritesModified = true;

    if (item->parent() == m_favorites) {
        if (checked) {
            item->setData(true, FavoriteRole);
        } else if (auto* catalogue = static_cast<QStandardItem*>(item->data(FavoriteSourceRole).value<void*>())) {
            // Comes back here for the catalogue entry, which removes this
            // favourite entry.
            catalogue->setCheckState(Qt::Unchecked);
        }
        // After an uncheck the nested call has removed the favourite row and deleted item with it,
        // so nothing may touch item from here on.
        return;
    }

    // The role has to change before anything else. For a freshly checked node it goes from false
    // to true, the nested itemChanged finds role and check box equal and returns, and exactly one
    // favourite is added.
    item->setData(checked, FavoriteRole);
    const bool searching = m_search && !m_search->text().isEmpty();
    const bool favoritesOpen = m_view->isExpanded(m_favorites->index());
    if (checked) {
        m_favorites->appendRow(makeFavoriteEntry(item));
        // The heading may be hidden by the search and has to reappear for a favourite that
        // matches.
        if (searching && matches(item))
            setHidden(m_favorites, false);
        // One row was added to the open branch at the top, so the view scrolls one step along with
        // it; removal scrolls one step back.
        if (favoritesOpen)
            moveScrollBar(1);
    } else {
        removeFavoriteEntry(item->data(NodeIdRole).toString());
        // The heading goes too when the search leaves no visible favourite under it.
        if (searching && !hasShownRow(m_favorites))
            setHidden(m_favorites, true);
        if (favoritesOpen)
            moveScrollBar(-1);
    }
}

void NodesList::removeFavoriteEntry(const QString& nodeId)
{
    const int row = getFavoriteNodeModelItemIndex(nodeId);
    if (row >= 0)
        m_favorites->removeRow(row);
}

int NodesList::getFavoriteNodeModelItemIndex(const QString& nodeModelName) const
{
    // Gives -1 before the tree is built, as m_favorites is still null then.
    for (int row = 0; m_favorites && row < m_favorites->rowCount(); ++row)
        if (m_favorites->child(row)->data(NodeIdRole).toString() == nodeModelName)
            return row;
    return -1;
}

int NodesList::getCustomNodeModelItemIndex(const QString& customNodeName) const
{
    // Without a Custom Nodes branch the loop does not start and the result is -1.
    for (int row = 0; m_customNodes && row < m_customNodes->rowCount(); ++row) {
        const QVariant name = m_customNodes->child(row)->data(NodeIdRole);
        if (name.isValid() && name.toString() == customNodeName)
            return row;
    }
    return -1;
}

void NodesList::getFavoritesList(QList<QString>& favorites, bool& changed) const
{
    // Adds to the caller's list without clearing it. The flag tells whether a favourite was
    // toggled since setFavoritesList last reset it.
    favorites.append(favoriteIds());
    changed = m_favoritesModified;
}

QStringList NodesList::favoriteIds() const
{
    QStringList ids;
    for (int row = 0; m_favorites && row < m_favorites->rowCount(); ++row)
        ids.append(m_favorites->child(row)->data(NodeIdRole).toString());
    return ids;
}

void NodesList::setFavoritesList(const QStringList& favorites)
{
    // Collected first, because each uncheck below runs the change handler, which removes rows from
    // m_favorites and would upset a loop over them.
    QList<QStandardItem*> sources;
    for (int row = 0; row < m_favorites->rowCount(); ++row)
        if (auto* source = static_cast<QStandardItem*>(m_favorites->child(row)->data(FavoriteSourceRole).value<void*>()))
            sources.append(source);
    for (QStandardItem* source : std::as_const(sources)) {
        source->setCheckState(Qt::Unchecked);
        source->setData(false, FavoriteRole);
    }
    m_favorites->removeRows(0, m_favorites->rowCount());
    // Checking an entry makes the change handler append its favourite, so the branch gets the
    // order of the given list. An id given twice is added once, since the second check changes
    // nothing.
    for (const QString& id : favorites)
        if (QStandardItem* catalogue = m_catalogueEntries.value(id))
            catalogue->setCheckState(Qt::Checked);
    // Reset last, because the checks above have set it. The menu flag is left alone, so the scene
    // still fetches the new list.
    m_favoritesModified = false;
}

void NodesList::onGetFavoritesListForContextMenu(bool& changed, QList<NodesListInfo>& favorites)
{
    // When nothing has changed the caller's list is left as it is, so the caller can go on using
    // what it received before.
    changed = m_favoritesMenuDirty;
    if (!changed)
        return;
    favorites.clear();
    for (int row = 0; row < m_favorites->rowCount(); ++row) {
        const QStandardItem* entry = m_favorites->child(row);
        favorites.append({entry->data(NodeIdRole).toString(), entry->text()});
    }
    m_favoritesMenuDirty = false;
}

void NodesList::onGetCustomNodesListForContextMenu(bool& changed, QList<NodesListInfo>& customNodes)
{
    // In a library node's window both arguments stay untouched.
    if (m_isLibraryNodeWindow && m_isLibraryNodeWindow())
        return;
    changed = m_customNodesMenuDirty;
    if (changed) {
        m_customNodesMenuList.clear();
        for (int row = 0; m_customNodes && row < m_customNodes->rowCount(); ++row) {
            const QStandardItem* entry = m_customNodes->child(row);
            m_customNodesMenuList.append({entry->data(NodeIdRole).toString(), entry->text()});
        }
    }
    // Unlike the favourites, this list is handed over on every call; changed only says whether it
    // was rebuilt.
    customNodes = m_customNodesMenuList;
    m_customNodesMenuDirty = false;
}

void NodesList::onNodeItemDoubleClicked(const QModelIndex& index)
{
    const QVariant folder = index.data(FolderRole);
    // Opens nothing for folders or for rows that carry no role at all.
    if (!folder.isValid() || folder.toBool())
        return;
    const bool library = index.data(LibraryNodeRole).toBool();
    // Only custom and library nodes can be edited; a plain catalogue node ends here.
    if (!library && !index.data(CustomNodeRole).toBool())
        return;
    // A library node's row does not hold its library's id, so it is read from the parent row.
    // Custom nodes pass an empty id.
    emit editNodeRequested(index.data(NodeIdRole).toString(),
                           library ? index.parent().data(LibraryIdRole).toString() : QString(), library);
}

void NodesList::onNodesListContextMenu(const QPoint& point)
{
    if (!m_menus.customNodeMenu || !m_menus.libraryNodeMenu)
        return;
    const QModelIndex index = m_view->indexAt(point);
    if (!index.isValid())
        return;
    auto enable = [](const QList<QAction*>& actions, bool on) {
        for (QAction* action : actions)
            action->setEnabled(on);
    };
    QMenu* menu = nullptr;
    // The heading stands for no single node, so the actions that need one are disabled and
    // m_contextEntry keeps its earlier value.
    if (m_customNodes && index == m_customNodes->index()) {
        enable(m_menus.customNodeEntryActions, false);
        menu = m_menus.customNodeMenu;
    } else if (index.data(CustomNodeRole).toBool()) {
        // Also reached for a favourite made from a custom node, since makeFavoriteEntry copies the
        // role.
        m_contextEntry = index;
        enable(m_menus.customNodeEntryActions, true);
        menu = m_menus.customNodeMenu;
    } else if (index.data(FolderRole).toBool() && !index.data(LibraryIdRole).toString().isEmpty()) {
        // The library id sets a library apart from the other folders. It shares the menu with its
        // nodes, but the actions for a single node are disabled.
        m_contextEntry = index;
        enable(m_menus.libraryNodeEntryActions, false);
        menu = m_menus.libraryNodeMenu;
    } else if (index.data(LibraryNodeRole).toBool()) {
        m_contextEntry = index;
        enable(m_menus.libraryNodeEntryActions, true);
        menu = m_menus.libraryNodeMenu;
    }
    // Categories, plain catalogue nodes and the other headings have no menu.
    if (!menu)
        return;
    SceneMenuRunner::exec(*menu, m_view->mapToGlobal(point));
}

void NodesList::refreshCustomNodesList()
{
    if (!m_libraries)
        return;
    // Rebuilding replaces the rows, so it is avoided while the number of libraries and each one's
    // hash and caption agree with the registry. A different count skips the comparison and
    // rebuilds at once.
    if (m_registry->librariesCount() == m_libraries->rowCount()) {
        bool same = true;
        for (int row = 0; row < m_libraries->rowCount() && same; ++row) {
            const QStandardItem* library = m_libraries->child(row);
            const QVariant id = library->data(LibraryIdRole);
            const QVariant hash = library->data(LibraryHashRole);
            if (!id.isValid() || !hash.isValid())
                continue;
            const QString libraryId = id.toString();
            const qsizetype index = m_registry->libraryIndex(libraryId);
            // An id the registry no longer knows gives an empty caption, which differs from a row
            // that has a title.
            const QString caption = index >= 0 ? m_registry->libraryCaption(index) : QString();
            same = hash.value<quint64>() == m_registry->libraryHash(libraryId) && library->text() == caption;
        }
        if (same)
            return;
    }
    // The whole branch is replaced, so pointers to its former items are invalid afterwards.
    m_libraries->removeRows(0, m_libraries->rowCount());
    fillLibraries();
    bool anyLibrary = false;
    for (int row = 0; row < m_libraries->rowCount(); ++row) {
        QStandardItem* library = m_libraries->child(row);
        library->setFont(m_libraries->font());
        // Replaces the folder flags set by fillLibraries: after a refresh the library rows are
        // enabled but not selectable.
        library->setFlags(Qt::ItemIsEnabled);
        bool anyNode = false;
        for (int n = 0; n < library->rowCount(); ++n) {
            // New rows start out visible, so the current search has to be applied to them here.
            const bool pass = matches(library->child(n));
            setHidden(library->child(n), !pass);
            anyNode = anyNode || pass;
        }
        m_view->expand(library->index());
        setHidden(library, !anyNode);
        anyLibrary = anyLibrary || anyNode;
    }
    setHidden(m_libraries, !anyLibrary);
}

QStandardItem* NodesList::appendCustomNodeEntry(const QString& name, const QString& caption)
{
    // The branch exists only if buildNodesList was asked to list custom nodes.
    if (!m_customNodes)
        return nullptr;
    auto* entry = new BWStandardItem(shownCaption(caption));
    entry->setData(name, NodeIdRole);
    entry->setData(true, CustomNodeRole);
    entry->setData(false, FolderRole);
    // An explicit false, unlike a missing role, lets the change handler take notice of later
    // changes to this entry.
    entry->setData(false, FavoriteRole);
    entry->setFlags(kDefinitionFlags);
    m_customNodes->appendRow(entry);
    m_customNodesMenuDirty = true;
    return entry;
}

void NodesList::removeCustomNodeEntry(const QString& name)
{
    const int row = getCustomNodeModelItemIndex(name);
    if (row < 0)
        return;
    // Read before the row is removed, as that deletes the entry.
    const bool favorite = m_customNodes->child(row)->data(FavoriteRole).toBool();
    m_customNodes->removeRow(row);
    if (favorite)
        removeFavoriteEntry(name);
    m_customNodesMenuDirty = true;
}

void NodesList::renameCustomNodeEntry(const QString& oldName, const QString& newName, const QString& caption)
{
    const int row = getCustomNodeModelItemIndex(oldName);
    if (row < 0)
        return;
    QStandardItem* entry = m_customNodes->child(row);
    if (entry->data(FavoriteRole).toBool()) {
        // The favourite copy is looked up by the old name, so this must come before its id
        // changes. The copy is edited in place, which keeps its position and its link to the
        // original.
        const int favorite = getFavoriteNodeModelItemIndex(oldName);
        if (favorite >= 0) {
            m_favorites->child(favorite)->setData(newName, NodeIdRole);
            m_favorites->child(favorite)->setText(shownCaption(caption));
        }
    }
    entry->setData(newName, NodeIdRole);
    entry->setText(shownCaption(caption));
    m_customNodesMenuDirty = true;
}

void NodesList::clearCustomNodeEntries()
{
    if (m_customNodes)
        m_customNodes->removeRows(0, m_customNodes->rowCount());
    m_customNodesMenuDirty = true;
}

QStandardItem* NodesList::appendLibraryNodeEntry(QStandardItem* library, const QString& name,
                                                 const QString& caption)
{
    if (!library)
        return nullptr;
    auto* entry = new BWStandardItem(shownCaption(caption));
    entry->setData(false, FolderRole);
    entry->setData(name, NodeIdRole);
    entry->setData(true, LibraryNodeRole);
    entry->setFlags(kDefinitionFlags);
    library->appendRow(entry);
    // Only possible once the entry is in the model, since hiding works by row and parent index. It
    // keeps a running search from showing a node that does not match.
    setHidden(entry, !matches(entry));
    return entry;
}
