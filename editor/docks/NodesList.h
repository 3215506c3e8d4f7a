#pragma once

#include "editor/scene/NodesListInfo.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BrindlewickGraphScene;
class BrindlewickRegistry;
class NodesListTreeView;
class QAction;
class QLineEdit;
class QMenu;
class QStandardItem;
class QStandardItemModel;

// The "Nodes List" dock's catalogue: one single-column model of the
// registry's categories and node types under the "Favorites", "Custom Nodes"
// and "Libraries" entries, the search filter, the favourite stars and their
// exchange with other editor windows and "favorites.config", the lists the
// add-node menu asks for, and the Libraries entry's refresh. The editor
// window owns one and forwards its nodes-list operations to it.
class NodesList : public QObject
{
    Q_OBJECT
public:
    // The nodes list's two context menus and the entries enabled only on a
    // node entry (custom: edit, delete, copy, cut; library: edit, copy).
    struct ContextMenus
    {
        QMenu* customNodeMenu = nullptr;
        QList<QAction*> customNodeEntryActions;
        QMenu* libraryNodeMenu = nullptr;
        QList<QAction*> libraryNodeEntryActions;
    };

    NodesList(NodesListTreeView* view, QLineEdit* searchField, QObject* parent = nullptr);
    ~NodesList() override;

    // Sets up the view, fills the model from the registry and connects the
    // model and the search field. Without a favourites list it reads
    // "favorites.config". Called once.
    void buildNodesList(std::shared_ptr<BrindlewickRegistry> registry, const QList<QString>* favorites,
                        bool listCustomNodes);

    // The window's mode as the list needs it: a library node window hands the
    // add-node menu no custom nodes.
    void setLibraryNodeWindowQuery(std::function<bool()> query) { m_isLibraryNodeWindow = std::move(query); }
    // The scene's add-node menu takes its favourites and custom nodes from
    // this list (direct connections: the scene reads them right after
    // asking) and paints with the node lists' delegate.
    void connectScene(BrindlewickGraphScene* scene);
    // The Action mode's menus; without them no context menu opens.
    void setContextMenus(const ContextMenus& menus) { m_menus = menus; }

    QStandardItemModel* model() const { return m_model; }
    NodesListTreeView* view() const { return m_view; }
    QStandardItem* favoritesEntry() const { return m_favorites; }
    QStandardItem* customNodesEntry() const { return m_customNodes; }
    QStandardItem* librariesEntry() const { return m_libraries; }
    // The catalogue entry of a node id, null when the id is not listed.
    QStandardItem* catalogueEntry(const QString& nodeId) const { return m_catalogueEntries.value(nodeId); }
    QStandardItem* contextEntry() const;

    bool favoritesModified() const { return m_favoritesModified; }
    bool favoritesMenuDirty() const { return m_favoritesMenuDirty; }
    bool customNodesMenuDirty() const { return m_customNodesMenuDirty; }
    void setCustomNodesMenuDirty() { m_customNodesMenuDirty = true; }

    int getFavoriteNodeModelItemIndex(const QString& nodeModelName) const;
    int getCustomNodeModelItemIndex(const QString& customNodeName) const;
    // Appends the favourites' ids in row order; changed is favoritesModified.
    void getFavoritesList(QList<QString>& favorites, bool& changed) const;
    void setFavoritesList(const QStringList& favorites);
    // The ids of the "Favorites" entry in row order, as "favorites.config"
    // keeps them.
    QStringList favoriteIds() const;

    // The "Custom Nodes" entries (created and changed by the window's custom
    // node slots); each change sets customNodesMenuDirty.
    QStandardItem* appendCustomNodeEntry(const QString& name, const QString& caption);
    // Removes the entry of the name and, when it was a favourite, the
    // favourite of that name.
    void removeCustomNodeEntry(const QString& name);
    // Gives the entry of oldName (and its favourite) the new name and caption.
    void renameCustomNodeEntry(const QString& oldName, const QString& newName, const QString& caption);
    void clearCustomNodeEntries();
    // Appends a library node entry under a library entry, hidden when it does
    // not match the current search text.
    QStandardItem* appendLibraryNodeEntry(QStandardItem* library, const QString& name, const QString& caption);

    // The caption shown for a custom or library node definition.
    static QString shownCaption(const QString& caption);

    // A new document in the window starts with an empty search, so that
    // the list shows every entry and typing starts a search of its own.
    void clearSearch();

public slots:
    void filterNodesList(const QString& text);
    void onNodesListItemChanged(QStandardItem* item);
    void onGetFavoritesListForContextMenu(bool& changed, QList<NodesListInfo>& favorites);
    void onGetCustomNodesListForContextMenu(bool& changed, QList<NodesListInfo>& customNodes);
    void onNodeItemDoubleClicked(const QModelIndex& index);
    void onNodesListContextMenu(const QPoint& point);
    // Rebuilds the Libraries entry when the registry's libraries, their
    // hashes or captions differ from what it shows.
    void refreshCustomNodesList();

signals:
    // A custom or library node entry was double-clicked.
    void editNodeRequested(const QString& name, const QString& libraryId, bool isLibraryNode);

private:
    QStandardItem* makeTopEntry(const QString& title) const;
    QStandardItem* makeFavoriteEntry(QStandardItem* catalogue) const;
    QStandardItem* ensureCategory(const QString& path);
    void fillLibraries();
    void removeFavoriteEntry(const QString& nodeId);
    void setHidden(QStandardItem* item, bool hidden);
    bool isHidden(QStandardItem* item) const;
    bool hasShownRow(QStandardItem* folder) const;
    bool matches(const QStandardItem* item) const;
    void moveScrollBar(int steps);
    void selectFirstShown();

    NodesListTreeView* m_view;
    QLineEdit* m_search;
    QStandardItemModel* m_model;
    std::shared_ptr<BrindlewickRegistry> m_registry;
    std::function<bool()> m_isLibraryNodeWindow;
    ContextMenus m_menus;
    QFont m_folderFont;

    QStandardItem* m_favorites = nullptr;
    QStandardItem* m_customNodes = nullptr;
    QStandardItem* m_libraries = nullptr;
    QHash<QString, QStandardItem*> m_catalogueEntries;
    QMap<QString, QStandardItem*> m_categoryMap;
    QList<QStandardItem*> m_categoryEntries;
    QPersistentModelIndex m_contextEntry;
    QList<NodesListInfo> m_customNodesMenuList;
    bool m_favoritesModified = false;
    bool m_favoritesMenuDirty = true;
    bool m_customNodesMenuDirty = true;
};
