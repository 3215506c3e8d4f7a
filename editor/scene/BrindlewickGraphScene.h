#pragma once

#include <QMap>
#include <QPointer>
#include <QSet>

#include <functional>

#include "canvas/BasicGraphicsScene.h"
#include "editor/scene/NodesListInfo.h"

class BrindlewickGraphModel;
class BWTreeWidgetItem;
class QAbstractItemDelegate;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The scene of the action editor: the canvas scene with the editor's menus.
// The add-node menu (on empty canvas, and where a dragged connection is let
// go) holds a search field over a tree of every node type that can be made:
// favourites, the action's custom nodes, library nodes and the catalogue by
// category, narrowed by the search text and, for a dragged connection, to
// the types with a port that can take it. The node and comment menus act on
// the clipboard, duplication, deletion and comment colours; drops of node
// types, parameters and variables make nodes. Every edit is reported through
// the graph model's notifiers or fragment signals, which become undo
// commands in the editor window.
//
// Popup menus run through SceneMenuRunner and the colour dialog through
// ModalDialogRunner, so tests drive them without an event loop.
class BrindlewickGraphScene : public QtNodes::BasicGraphicsScene
{
    Q_OBJECT

public:
    BrindlewickGraphScene(BrindlewickGraphModel& model, bool customNodesAllowed, QObject* parent = nullptr);
    ~BrindlewickGraphScene() override;

    BrindlewickGraphModel& brindlewickModel() const { return m_model; }

    void showSceneContextMenu(QPointF scenePos, QPoint screenPos) override;
    // The hook of a dragged connection let go over empty canvas; true when
    // a new node was connected.
    bool showConstructionDropMenu(QPointF scenePos, QPoint screenPos,
                                  const QtNodes::ConnectionSelectionList& detached,
                                  const QtNodes::ConnectionSelectionList& pending) override;
    void showNodeContextMenu(QtNodes::NodeId nodeId, QPoint screenPos, bool& nodeStillExists) override;
    void showCommentContextMenu(QtNodes::CommentId commentId, QPoint screenPos) override;
    // Whether the comment existed and got its menu.
    bool runCommentContextMenu(QtNodes::CommentId commentId, QPoint screenPos);

    // The add-node menu for a port kind (None: any) and value type (-10000:
    // any), with the connections of a drag; deleted when it closes.
    QMenu* buildAddNodeMenu(QPointF scenePos, QtNodes::PortType portKind, int valueType,
                            const QtNodes::ConnectionSelectionList& detached,
                            const QtNodes::ConnectionSelectionList& pending);
    void pasteAtPosition(QPointF scenePos);
    // A comment around the selected user-modifiable nodes, or 300 x 200 at
    // the point; reported as added.
    QtNodes::CommentId addComment(QPointF scenePos);

    // Makes the item delegate of the node tree (the editor window's
    // nodes-list delegate, which paints favourite stars and help tool tips);
    // set before the first menu. Without one the tree paints plain entries.
    using DelegateFactory = std::function<QAbstractItemDelegate*(QTreeWidget* tree)>;
    void setNodeTreeDelegateFactory(DelegateFactory factory) { m_delegateFactory = std::move(factory); }

    QLineEdit* searchField() const { return m_search; }
    QTreeWidget* nodeTree() const { return m_tree; }
    // Whether the last dragged-connection menu connected a new node.
    bool connected() const { return m_connected; }

    // The menu's style sheet.
    static QString addNodeMenuStyleSheet();

signals:
    // Asked each time a menu opens, answered directly: changed tells whether
    // the list changed since the last answer, and then the list is filled.
    void getFavoritesList(bool& changed, NodesListInfoList& list);
    void getCustomNodesList(bool& changed, NodesListInfoList& list);

public slots:
    void filterAddNodeTree(const QString& text);
    void createNodeFromEntry(QMenu* menu, QTreeWidgetItem* entry, QPointF scenePos,
                             QtNodes::PortType portKind, int valueType,
                             const QtNodes::ConnectionSelectionList& detached,
                             const QtNodes::ConnectionSelectionList& pending);
    bool dropVariableGetter(QPointF scenePos, int valueType, const QString& variableId);
    bool dropVariableSetter(QPointF scenePos, int valueType, const QString& variableId);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    // The tree (BrindlewickGraphSceneTree.cpp).
    void buildTree(QtNodes::PortType portKind, int valueType);
    void refreshTree(QtNodes::PortType portKind, int valueType);
    void fillFavorites(const NodesListInfoList& list, QtNodes::PortType portKind, int valueType);
    void fillCustomNodes(const NodesListInfoList& list, QtNodes::PortType portKind, int valueType);
    void fillLibraries(QtNodes::PortType portKind, int valueType);
    bool librariesUnchanged() const;
    BWTreeWidgetItem* makeGroup(const QString& text) const;
    void applyCompatibility(QtNodes::PortType portKind, int valueType);
    // Shows and hides by the stored compatibility and the search text; the
    // first visible node entry.
    QTreeWidgetItem* applyVisibility(bool recompute, QtNodes::PortType portKind, int valueType);
    void applyLibraryVisibility(bool recompute, QtNodes::PortType portKind, int valueType);
    bool entryVisible(const QTreeWidgetItem* entry) const;
    void hideEmptySection(QTreeWidgetItem* root);
    void updateCurrentEntry();

    // Drops (BrindlewickGraphSceneDrop.cpp).
    void placeDropped(QtNodes::NodeId id, QPointF scenePos, QtNodes::AbstractGraphModel::NodeType kind,
                      const QString& libraryId);

    // The comment colour menu (BrindlewickGraphSceneMenus.cpp).
    void applyCommentColor(QtNodes::CommentId commentId, const QColor& oldColor, const QColor& newColor);

    BrindlewickGraphModel& m_model;
    bool m_customNodesAllowed;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_tree = nullptr;
    BWTreeWidgetItem* m_favoritesRoot = nullptr;
    BWTreeWidgetItem* m_customNodesRoot = nullptr;
    BWTreeWidgetItem* m_librariesRoot = nullptr;
    QList<QTreeWidgetItem*> m_groups;
    QMap<QString, QTreeWidgetItem*> m_categories;
    QSet<QString> m_favorites;
    QtNodes::PortType m_lastPortKind = QtNodes::PortType::None;
    int m_lastValueType;
    bool m_connected = false;
    DelegateFactory m_delegateFactory;
};
