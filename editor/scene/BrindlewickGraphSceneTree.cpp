/*
 * Builds, refreshes and filters the node tree of the add-node menu. Favourites and custom nodes
 * come from lists requested by signal, libraries and categories from the registry; a refresh
 * replaces only the sections whose source changed. Each node entry stores whether it has a port
 * that fits the dragged connection, and it is shown when that holds and its caption contains the
 * search text. Typing reuses the stored answers, while a change of port recomputes them. The
 * category index and the group list hold plain pointers into the tree, so the groups in them must
 * live as long as it does.
 */
#include "editor/scene/BrindlewickGraphScene.h"

#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BWTreeWidgetItem.h"
#include "editor/scene/LineEditKeyPressEventFilter.h"
#include "editor/scene/TreeViewKeyPressEventFilter.h"
#include "model/registry/BrindlewickRegistry.h"

using namespace QtNodes;
using namespace nodelistroles;

namespace {

const QString kFavorites = QStringLiteral("Favorites");
const QString kCustomNodes = QStringLiteral("Custom Nodes");
const QString kLibraries = QStringLiteral("Libraries");
// The separator of category paths.
const QChar kCategorySeparator = QLatin1Char('>');
constexpr int kTreeIndentation = 15;
constexpr QSize kTreeMinimumSize(400, 400);

// Follows first children downwards. Null stays null, and a group without children is returned
// itself, so the result is not necessarily a node entry.
QTreeWidgetItem* firstLeafFrom(QTreeWidgetItem* entry)
{
    while (entry && entry->childCount() > 0)
        entry = entry->child(0);
    return entry;
}

// Deletes the entries but keeps the root, since m_groups, m_categories and the root members still
// point to it.
void deleteChildren(QTreeWidgetItem* root)
{
    const QList<QTreeWidgetItem*> children = root->takeChildren();
    qDeleteAll(children);
}

} // namespace

BWTreeWidgetItem* BrindlewickGraphScene::makeGroup(const QString& text) const
{
    // Made without a parent; the caller must add it to the tree or to another group, which then
    // owns it. The font comes from m_tree, so the tree has to exist first.
    auto* group = new BWTreeWidgetItem;
    group->setText(0, text);
    group->setData(0, NodeIdRole, QString());
    group->setData(0, IsGroupRole, true);
    QFont font = m_tree->font();
    font.setBold(true);
    group->setFont(0, font);
    return group;
}

// Fills the section and the m_favorites set together. It appends without removing old entries, so
// a refresh deletes those first, and it must run before the category entries are made, because
// their check marks are read from the set.
void BrindlewickGraphScene::fillFavorites(const NodesListInfoList& list, PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    m_favorites.clear();
    for (const NodesListInfo& info : list) {
        auto* entry = new BWTreeWidgetItem(m_favoritesRoot);
        entry->setText(0, info.caption);
        entry->setData(0, NodeIdRole, info.nodeId);
        entry->setData(0, IsGroupRole, false);
        entry->setData(0, PortCompatibleRole,
                       registry->nodeHasPortOfType(info.nodeId, false, portKind, valueType));
        entry->setCheckState(0, Qt::Checked);
        m_favorites.insert(info.nodeId);
    }
}

void BrindlewickGraphScene::fillCustomNodes(const NodesListInfoList& list, PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    for (const NodesListInfo& info : list) {
        auto* entry = new BWTreeWidgetItem(m_customNodesRoot);
        entry->setText(0, info.caption);
        entry->setData(0, NodeIdRole, info.nodeId);
        entry->setData(0, IsGroupRole, false);
        // applyVisibility reads this mark to ask the registry again with the same custom flag when
        // the port changes.
        entry->setData(0, IsCustomNodeRole, true);
        entry->setData(0, PortCompatibleRole,
                       registry->nodeHasPortOfType(info.nodeId, true, portKind, valueType));
    }
}

// Adds one group per library, holding its id and hash for later comparison. These groups are kept
// out of m_groups and m_categories because a refresh deletes them, which would leave dangling
// pointers there.
void BrindlewickGraphScene::fillLibraries(PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    for (qsizetype i = 0; i < registry->librariesCount(); ++i) {
        const QString libraryId = registry->library(i);
        BWTreeWidgetItem* group = makeGroup(registry->libraryCaption(i));
        group->setData(0, LibraryIdRole, libraryId);
        group->setData(0, LibraryHashRole, QVariant::fromValue<quint64>(registry->libraryHash(libraryId)));
        m_librariesRoot->addChild(group);
        for (qsizetype n = 0; n < registry->libraryNodesCount(libraryId); ++n) {
            const QString name = registry->libraryNodeName(libraryId, n);
            const auto definition = registry->libraryNode(libraryId, name);
            // A name without a definition gets no entry, so a group can hold fewer entries than
            // the registry counts.
            if (!definition)
                continue;
            auto* entry = new BWTreeWidgetItem(group);
            entry->setText(0, definition->caption.isEmpty() ? tr("<Empty caption>") : definition->caption);
            entry->setData(0, IsGroupRole, false);
            entry->setData(0, NodeIdRole, name);
            entry->setData(0, IsLibraryNodeRole, true);
            entry->setData(0, PortCompatibleRole,
                           registry->libraryNodeHasPortOfType(libraryId, name, portKind, valueType));
        }
        // Takes effect on a refresh, when the root is already in the tree. During the first build
        // the root is still outside it, and expandAll opens the groups later.
        group->setExpanded(true);
    }
}

// Compares the tree with the registry: the count shows a library added or removed, the hash one
// whose content changed. Hashes are looked up by the stored id, so the order of the libraries
// plays no part.
bool BrindlewickGraphScene::librariesUnchanged() const
{
    const auto registry = m_model.registry();
    if (registry->librariesCount() != m_librariesRoot->childCount())
        return false;
    for (int i = 0; i < m_librariesRoot->childCount(); ++i) {
        const QTreeWidgetItem* group = m_librariesRoot->child(i);
        const QVariant id = group->data(0, LibraryIdRole);
        const QVariant hash = group->data(0, LibraryHashRole);
        if (!id.isValid() || !hash.isValid())
            continue;
        if (hash.value<quint64>() != registry->libraryHash(id.toString()))
            return false;
    }
    return true;
}

// Needs m_search to exist, since event filters and signals are attached to it at the end. The
// favourites come first because later entries depend on them, and the three fixed sections join
// the tree only after sorting.
void BrindlewickGraphScene::buildTree(PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    m_tree = new QTreeWidget;
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setMouseTracking(true);
    m_tree->setIndentation(kTreeIndentation);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(kTreeMinimumSize);
    if (m_delegateFactory)
        m_tree->setItemDelegate(m_delegateFactory(m_tree));

    bool changed = false;
    NodesListInfoList list;
    m_favoritesRoot = makeGroup(kFavorites);
    m_groups.append(m_favoritesRoot);
    m_categories.insert(kFavorites, m_favoritesRoot);
    // The changed answer is ignored here: the tree is new, so whatever list comes back is used.
    emit getFavoritesList(changed, list);
    fillFavorites(list, portKind, valueType);

    if (m_customNodesAllowed) {
        m_customNodesRoot = makeGroup(kCustomNodes);
        m_groups.append(m_customNodesRoot);
        m_categories.insert(kCustomNodes, m_customNodesRoot);
        // Both are reset because they still hold the favourites answer, which would otherwise pass
        // for custom nodes if nobody replied.
        changed = false;
        list.clear();
        emit getCustomNodesList(changed, list);
        fillCustomNodes(list, portKind, valueType);
    }

    m_librariesRoot = makeGroup(kLibraries);
    fillLibraries(portKind, valueType);

    // Category groups: every path, split at ">" with empty parts kept.
    for (const QString& path : registry->categories()) {
        // A null parent stands for the top level. For "Math>Trig" this makes Math with Trig inside
        // it; a following "Math>Logic" finds Math again and adds only Logic.
        QTreeWidgetItem* parent = nullptr;
        for (const QString& part : path.split(kCategorySeparator)) {
            QTreeWidgetItem* found = nullptr;
            const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem* child = parent ? parent->child(i) : m_tree->topLevelItem(i);
                if (child->text(0) == part && child->data(0, IsGroupRole).toBool())
                    found = child;
            }
            if (!found) {
                found = makeGroup(part);
                if (parent)
                    parent->addChild(found);
                else
                    m_tree->addTopLevelItem(found);
                // Every group made on the way is listed, so that inner levels can be hidden too.
                m_groups.append(found);
            }
            parent = found;
        }
        // Only the full path is indexed. If "Math>Trig" is listed but "Math" is not, Math is in
        // m_groups alone and gets its visibility from the walk up its children's parents.
        m_categories.insert(path, parent);
    }
    const QMap<QString, QString>& listed = registry->nodeCategories();
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        // Gives null for a category the registry did not list, and the node is then left out of
        // the tree.
        QTreeWidgetItem* group = m_categories.value(it.value());
        if (!group)
            continue;
        auto* entry = new BWTreeWidgetItem(group);
        entry->setText(0, registry->caption(it.key()));
        entry->setData(0, NodeIdRole, it.key());
        entry->setData(0, IsGroupRole, false);
        entry->setData(0, PortCompatibleRole,
                       registry->nodeHasPortOfType(it.key(), false, portKind, valueType));
        entry->setCheckState(0, m_favorites.contains(it.key()) ? Qt::Checked : Qt::Unchecked);
    }
    // Sorting has to come before the fixed sections are inserted; otherwise they would be ordered
    // among the categories and their entries would lose the order of their lists.
    m_tree->sortItems(0, Qt::AscendingOrder);

    // With custom nodes the sections take places 0, 1 and 2; without them the libraries move up to
    // 1.
    int position = 0;
    m_tree->insertTopLevelItem(position++, m_favoritesRoot);
    if (m_customNodesRoot)
        m_tree->insertTopLevelItem(position++, m_customNodesRoot);
    m_tree->insertTopLevelItem(position, m_librariesRoot);
    m_tree->expandAll();
    m_tree->setCurrentItem(firstLeafFrom(m_tree->topLevelItem(0)));

    m_tree->installEventFilter(new TreeViewKeyPressEventFilter(m_tree, m_search));
    m_search->installEventFilter(new LineEditKeyPressEventFilter(m_search, m_tree));
    connect(m_search, &QLineEdit::textChanged, this, &BrindlewickGraphScene::filterAddNodeTree);
    // Enter in the search field acts as a click on the selected entry, so both ways of choosing a
    // node share one path. Without a selection nothing happens.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (!m_tree->selectedItems().isEmpty())
            emit m_tree->itemClicked(m_tree->selectedItems().first(), 0);
    });
}

// Brings an existing tree up to date. Entries made here get their port answer for the given kind
// and type; entries of unchanged sections keep the stored one until applyCompatibility runs.
void BrindlewickGraphScene::refreshTree(PortType portKind, int valueType)
{
    bool changed = false;
    NodesListInfoList list;
    emit getFavoritesList(changed, list);
    if (changed) {
        deleteChildren(m_favoritesRoot);
        fillFavorites(list, portKind, valueType);
        // The same node can also stand under a category, so check marks there follow the new
        // favourites. The favourites section is skipped, as its entries were just made checked.
        for (auto it = m_categories.cbegin(); it != m_categories.cend(); ++it) {
            if (it.value() == m_favoritesRoot)
                continue;
            for (int i = 0; i < it.value()->childCount(); ++i) {
                QTreeWidgetItem* entry = it.value()->child(i);
                const QString id = entry->data(0, NodeIdRole).toString();
                if (entry->data(0, IsGroupRole).toBool() || id.isEmpty())
                    continue;
                entry->setCheckState(0, m_favorites.contains(id) ? Qt::Checked : Qt::Unchecked);
            }
        }
        // New entries start out visible, so the search text and port answer must be applied to
        // them, and an empty section hidden.
        hideEmptySection(m_favoritesRoot);
    }
    if (m_customNodesAllowed) {
        changed = false;
        list.clear();
        emit getCustomNodesList(changed, list);
        if (changed) {
            deleteChildren(m_customNodesRoot);
            fillCustomNodes(list, portKind, valueType);
            hideEmptySection(m_customNodesRoot);
        }
    }
    if (!librariesUnchanged()) {
        deleteChildren(m_librariesRoot);
        fillLibraries(portKind, valueType);
        // No recomputing is needed, because fillLibraries has just stored the answers for this
        // port.
        applyLibraryVisibility(false, portKind, valueType);
    }
    // This can only hide the section, when it is empty; one already hidden stays so until
    // applyLibraryVisibility shows it again.
    m_librariesRoot->setHidden(m_librariesRoot->childCount() == 0 || m_librariesRoot->isHidden());
}

// Looks at direct children only, which suits the flat favourites and custom sections. The root's
// match mark is updated along with its hidden state so that the two agree.
void BrindlewickGraphScene::hideEmptySection(QTreeWidgetItem* root)
{
    bool any = false;
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* entry = root->child(i);
        entry->setHidden(!entryVisible(entry));
        any = any || !entry->isHidden();
    }
    root->setData(0, HasVisibleMatchRole, any);
    root->setHidden(!any);
}

// An empty search text is contained in any caption, so then the port answer alone decides. With
// "add" typed, "Vector Add" matches, as case is ignored. An entry without a stored answer counts
// as incompatible.
bool BrindlewickGraphScene::entryVisible(const QTreeWidgetItem* entry) const
{
    const QString search = m_search ? m_search->text() : QString();
    return entry->data(0, PortCompatibleRole).toBool() &&
           entry->text(0).contains(search, Qt::CaseInsensitive);
}

// Works in three passes: clear the match marks, set them upwards from visible entries, then hide
// the groups left unmarked. The returned entry is the first in the key order of m_categories, not
// in the order on screen, and library entries are not considered for it.
QTreeWidgetItem* BrindlewickGraphScene::applyVisibility(bool recompute, PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    // Marks from the previous search must go first, or groups that no longer match would stay
    // visible.
    for (QTreeWidgetItem* group : m_groups)
        group->setData(0, HasVisibleMatchRole, false);
    QTreeWidgetItem* firstVisible = nullptr;
    for (auto it = m_categories.cbegin(); it != m_categories.cend(); ++it) {
        QTreeWidgetItem* group = it.value();
        bool matched = false;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* entry = group->child(i);
            if (entry->data(0, IsGroupRole).toBool())
                continue;
            if (recompute) {
                const bool custom = entry->data(0, IsCustomNodeRole).toBool();
                entry->setData(0, PortCompatibleRole,
                               registry->nodeHasPortOfType(entry->data(0, NodeIdRole).toString(), custom,
                                                           portKind, valueType));
            }
            const bool visible = entryVisible(entry);
            entry->setHidden(!visible);
            // Only a group's first visible entry walks up, since further ones would set the same
            // marks. A hit in "Math>Trig" marks both Trig and Math, so the whole path stays open
            // to it.
            if (visible && !matched) {
                matched = true;
                for (QTreeWidgetItem* up = group; up; up = up->parent())
                    up->setData(0, HasVisibleMatchRole, true);
                if (!firstVisible)
                    firstVisible = entry;
            }
        }
    }
    for (QTreeWidgetItem* group : m_groups)
        group->setHidden(!group->data(0, HasVisibleMatchRole).toBool());
    applyLibraryVisibility(recompute, portKind, valueType);
    return firstVisible;
}

// Decides from the bottom up: a library shows if one of its entries does, and the section shows if
// one library does. It stands apart because library entries are looked up by library id and name.
void BrindlewickGraphScene::applyLibraryVisibility(bool recompute, PortType portKind, int valueType)
{
    const auto registry = m_model.registry();
    bool anyLibrary = false;
    for (int g = 0; g < m_librariesRoot->childCount(); ++g) {
        QTreeWidgetItem* group = m_librariesRoot->child(g);
        const QString libraryId = group->data(0, LibraryIdRole).toString();
        bool any = false;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* entry = group->child(i);
            if (recompute)
                entry->setData(0, PortCompatibleRole,
                               !libraryId.isEmpty() && registry->libraryNodeHasPortOfType(
                                                           libraryId, entry->data(0, NodeIdRole).toString(),
                                                           portKind, valueType));
            const bool visible = entryVisible(entry);
            entry->setHidden(!visible);
            any = any || visible;
        }
        group->setHidden(!any);
        anyLibrary = anyLibrary || any;
    }
    m_librariesRoot->setHidden(!anyLibrary);
}

// For a new port kind or type: asks the registry again for every entry, then scrolls to the first
// hit. The current entry is left as it is.
void BrindlewickGraphScene::applyCompatibility(PortType portKind, int valueType)
{
    if (QTreeWidgetItem* first = applyVisibility(true, portKind, valueType))
        m_tree->scrollToItem(first);
}

// The text argument is unused because entryVisible reads the search field itself.
void BrindlewickGraphScene::filterAddNodeTree(const QString&)
{
    // Unpolishing and polishing makes the style evaluate its rules again; rules that depend on a
    // widget's properties do not follow a change by themselves.
    m_search->style()->unpolish(m_search);
    m_search->style()->polish(m_search);
    // Without recomputing, the port arguments are not consulted; they are passed only to complete
    // the call.
    applyVisibility(false, m_lastPortKind, m_lastValueType);
    updateCurrentEntry();
}

// Keeps a current entry that is still visible. For a hidden one it looks for a replacement nearby,
// starting at the closest visible ancestor, so the choice stays in the same category where
// possible.
void BrindlewickGraphScene::updateCurrentEntry()
{
    QTreeWidgetItem* current = m_tree->currentItem();
    if (!current)
        current = firstLeafFrom(m_tree->topLevelItem(0));
    if (current && current->isHidden()) {
        QTreeWidgetItem* from = current->parent();
        while (from && from->isHidden())
            from = from->parent();
        // With no visible ancestor the search starts again from the first visible section or
        // category.
        if (!from) {
            for (int i = 0; i < m_tree->topLevelItemCount() && !from; ++i)
                if (!m_tree->topLevelItem(i)->isHidden())
                    from = m_tree->topLevelItem(i);
        }
        // Down through the first visible child while it is a group; the
        // walk ends at a node entry or where no visible child is left.
        QTreeWidgetItem* reached = from;
        while (reached && reached->data(0, IsGroupRole).toBool()) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < reached->childCount() && !next; ++i)
                if (!reached->child(i)->isHidden())
                    next = reached->child(i);
            if (!next)
                break;
            reached = next;
        }
        if (reached && !reached->data(0, IsGroupRole).toBool()) {
            // The entry is selected as well as made current, because Enter in the search field
            // acts on the first selected item. If the walk ended at a group, the old entry stays
            // current.
            m_tree->setCurrentItem(reached, 0, QItemSelectionModel::SelectCurrent);
            current = reached;
        }
    }
    if (current)
        m_tree->scrollToItem(current);
}
