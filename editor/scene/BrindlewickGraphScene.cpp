/*
 * Builds the scene's add-node menu and carries out what is picked in it: placing a node, pasting,
 * or adding a comment. The menu opens in two ways, on the scene itself or where a dragged
 * connection was dropped; the second narrows the choice by port side and value type and connects
 * the new node to the pending connections. Each menu is built anew, but the search field and the
 * tree are kept by the scene and lent to one menu at a time. createNodeFromEntry reports a made
 * connection back to showConstructionDropMenu through m_connected. Changes go to the model first,
 * followed by a notifyUser call.
 */
#include "editor/scene/BrindlewickGraphScene.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "canvas/CommentGraphicsObject.h"
#include "canvas/CommentStyle.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/StyleSet.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BWTreeWidgetItem.h"
#include "editor/scene/MenuEventFilter.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/nodes/BaseNodeDataModel.h"

using namespace QtNodes;
using namespace nodelistroles;

namespace {

// The value type that stands for none: every node type fits.
constexpr int kAnyValueType = -10000;
// A comment made around nodes leaves this margin on every side.
constexpr qreal kCommentMargin = 40;
// A comment made at a point.
constexpr QSizeF kCommentSize(300, 200);

struct ClipboardCounts
{
    bool hasFragment = false;
    quint32 nodes = 0;
    quint32 comments = 0;
};

// What the clipboard would paste: the fragment's leading node count and
// the comment count, read without reading the fragment.
ClipboardCounts clipboardCounts()
{
    ClipboardCounts counts;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || !mime->hasFormat(QString::fromLatin1(BrindlewickGraphModel::kNodesMimeType)))
        return counts;
    counts.hasFragment = true;
    // QDataStream reads big-endian by default, so the leading bytes 00 00 00 03 give three nodes.
    QDataStream in(mime->data(QString::fromLatin1(BrindlewickGraphModel::kNodesMimeType)));
    in >> counts.nodes;
    // Data shorter than four bytes fails the read and counts as no nodes.
    if (in.status() != QDataStream::Ok)
        counts.nodes = 0;
    bool ok = false;
    // This count is stored as decimal text, not in binary. A missing format yields empty data,
    // which fails to parse and counts as zero.
    counts.comments =
        mime->data(QString::fromLatin1(BrindlewickGraphModel::kCommentsCountMimeType)).toUInt(&ok);
    if (!ok)
        counts.comments = 0;
    return counts;
}

bool isOpen(const ConnectionId& c, PortType side)
{
    // Both the node and the port must be unset; an end with just one of them set does not count as
    // open.
    return side == PortType::In ? c.inNodeId == InvalidNodeId && c.inPortIndex == InvalidPortIndex
                                : c.outNodeId == InvalidNodeId && c.outPortIndex == InvalidPortIndex;
}

} // namespace

BrindlewickGraphScene::BrindlewickGraphScene(BrindlewickGraphModel& model, bool customNodesAllowed,
                                             QObject* parent)
    : BasicGraphicsScene(model, parent)
    , m_model(model)
    , m_customNodesAllowed(customNodesAllowed)
    , m_lastValueType(kAnyValueType)
{}

BrindlewickGraphScene::~BrindlewickGraphScene()
{
    // Between menus the field and the tree have no parent, so nothing else would delete them. If a
    // menu still holds them, deleting them takes them out of it.
    delete m_search;
    delete m_tree;
}

QString BrindlewickGraphScene::addNodeMenuStyleSheet()
{
    return QStringLiteral(
        "QWidget { background-color: rgb(58, 58, 58); color: rgb(240, 240, 240); }\n"
        "QWidget:disabled { color: rgb(109, 109, 109); }\n"
        "QComboBox, QSpinBox, QDoubleSpinBox, QTextEdit, QListView, QLineEdit {"
        " background-color: rgb(69, 69, 69); selection-background-color: rgb(0, 120, 215); }\n"
        "QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QTextEdit:disabled,"
        " QListView:disabled, QLineEdit:disabled {"
        " background-color: rgb(77, 77, 77); border: 1px solid rgb(94, 94, 94); }\n"
        "QLineEdit { border: 1px solid rgb(102, 102, 102); color: rgb(240, 240, 240); }\n"
        "QLineEdit[text=\"\"] { color: rgb(160, 160, 160); }\n"
        "QLineEdit:focus, QFrame:focus { border-color: rgb(15, 100, 210); }\n"
        "QTreeView::focus { border: 1px solid rgb(15, 100, 210); }\n"
        "QScrollBar:vertical { background: rgb(74, 74, 74); margin: 16px 0px 16px 0px; }\n"
        "QScrollBar::handle:vertical { background: rgb(105, 105, 105);"
        " border-left: 2px solid rgb(74, 74, 74); border-right: 2px solid rgb(74, 74, 74); }\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: rgb(74, 74, 74); }\n"
        "QScrollBar::add-line:vertical { background: rgb(74, 74, 74); height: 16px;"
        " subcontrol-position: bottom; subcontrol-origin: margin; image: url(:/Icons/SpinBox_ArrowDown.png); "
        "}\n"
        "QScrollBar::sub-line:vertical { background: rgb(74, 74, 74); height: 16px;"
        " subcontrol-position: top; subcontrol-origin: margin; image: url(:/Icons/SpinBox_ArrowUp.png); }\n"
        "QTreeView::branch:has-children:!has-siblings:closed, "
        "QTreeView::branch:closed:has-children:has-siblings {"
        " border-image: none; image: url(:/CollapseWidget/Icons/arrow_collapsed_100.png); }\n"
        "QTreeView::branch:open:has-children:!has-siblings, QTreeView::branch:open:has-children:has-siblings "
        "{"
        " border-image: none; image: url(:/CollapseWidget/Icons/arrow_expanded_100.png); }\n"
        "QTreeView::branch { background: transparent; border: none; image: none; }\n"
        "QTreeView::item:selected, QTreeView::item:selected:!active { border: 1px solid rgb(6, 66, 140);"
        " background-color: rgb(5, 60, 128); color: rgb(240, 240, 240); }\n"
        "QTreeView::item:has-children { background-color: rgb(64, 64, 64); border: none; }\n"
        "QTreeView::item:has-children:selected { background-color: rgb(3, 36, 76); border-color: rgb(5, 54, "
        "115); }\n"
        "QTreeView::item { height: 18px; }\n"
        "QTreeView { outline: none; background-color: rgb(64, 64, 64); border: 1px solid rgb(120, 120, 120); "
        "}\n");
}

// --- the add-node menu ------------------------------------------------------------------

QMenu* BrindlewickGraphScene::buildAddNodeMenu(QPointF scenePos, PortType portKind, int valueType,
                                               const ConnectionSelectionList& detached,
                                               const ConnectionSelectionList& pending)
{
    // The menu has no parent, and it also deletes itself on close. Callers therefore hold it in a
    // QPointer and delete it once it has run, which does nothing if it is already gone.
    auto* menu = new QMenu;
    menu->setStyleSheet(addNodeMenuStyleSheet());

    if (portKind == PortType::None) {
        const ClipboardCounts counts = clipboardCounts();
        // Two comments and no nodes read "Paste Comments", and one of each names both. With
        // nothing to paste the text falls through to "Paste Nodes", and the entry is disabled
        // below.
        const QString pasteText = counts.nodes > 0 && counts.comments > 0    ? tr("Paste Nodes and Comments")
                                  : counts.nodes == 0 && counts.comments > 0 ? tr("Paste Comments")
                                                                             : tr("Paste Nodes");
        QAction* paste = menu->addAction(QIcon(QStringLiteral(":/Icons/paste-100.png")), pasteText);
        paste->setShortcut(QKeySequence::Paste);
        paste->setEnabled(counts.hasFragment && (counts.nodes > 0 || counts.comments > 0));
        connect(paste, &QAction::triggered, this, [this, scenePos] { pasteAtPosition(scenePos); });
        QAction* comment =
            menu->addAction(QIcon(QStringLiteral(":/Icons/comment-100.png")), tr("Add Comment"));
        comment->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        connect(comment, &QAction::triggered, this, [this, scenePos] { addComment(scenePos); });
        menu->addSeparator();
    }

    auto* container = new QWidget;
    container->setObjectName(QStringLiteral("AddNodeMenu"));
    container->setStyleSheet(QStringLiteral("QWidget#AddNodeMenu { background-color: rgba(0, 0, 0, 0); }"));
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 2);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(container);
    menu->addAction(action);
    auto* label = new QLabel(tr("Add New Node:"));
    label->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(label);

    if (!m_search) {
        m_search = new QLineEdit;
        m_search->setPlaceholderText(tr("Type to search node..."));
        m_search->setClearButtonEnabled(true);
    }
    // This must be noted before buildTree runs, since the test decides again further down whether
    // compatibility has to be applied.
    const bool firstBuild = !m_tree;
    if (firstBuild)
        buildTree(portKind, valueType);
    else
        refreshTree(portKind, valueType);

    // The kept tree still carries the connection made for the previous menu, whose lambda holds
    // that menu's pointer, position and pending connections. Left in place, one click would run
    // both handlers. The call drops every receiver of itemClicked, not just this scene.
    disconnect(m_tree, &QTreeWidget::itemClicked, nullptr, nullptr);
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this, menu, scenePos, portKind, valueType, detached, pending](QTreeWidgetItem* entry, int) {
                createNodeFromEntry(menu, entry, scenePos, portKind, valueType, detached, pending);
            });
    // Adding the two widgets to the layout makes the container their parent, which would delete
    // them along with the menu.
    layout->addWidget(m_search);
    layout->addWidget(m_tree);
    // The field and the tree outlive the menu: the next menu borrows them.
    QPointer<QLineEdit> search = m_search;
    QPointer<QTreeWidget> tree = m_tree;
    // Qt emits destroyed before it deletes an object's children, so this is the last moment to
    // take the two widgets out.
    connect(container, &QObject::destroyed, this, [search, tree] {
        if (search)
            search->setParent(nullptr);
        if (tree)
            tree->setParent(nullptr);
    });
    menu->installEventFilter(new MenuEventFilter(menu, m_search));
    m_search->setFocus();
    // The last search stays for a look, selected, so typing starts a new one.
    m_search->selectAll();
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // The marks from the last menu still hold when it asked for the same side and value type, so
    // the pass over the tree is skipped.
    if (firstBuild || portKind != m_lastPortKind || valueType != m_lastValueType)
        applyCompatibility(portKind, valueType);
    m_lastPortKind = portKind;
    m_lastValueType = valueType;
    return menu;
}

void BrindlewickGraphScene::showSceneContextMenu(QPointF scenePos, QPoint screenPos)
{
    QPointer<QMenu> menu = buildAddNodeMenu(scenePos, PortType::None, kAnyValueType, {}, {});
    SceneMenuRunner::exec(*menu, screenPos);
    delete menu;
}

bool BrindlewickGraphScene::showConstructionDropMenu(QPointF scenePos, QPoint screenPos,
                                                     const ConnectionSelectionList& detached,
                                                     const ConnectionSelectionList& pending)
{
    // The first pending connection alone decides the side and the value type of the menu; its
    // output end is looked at before its input end.
    if (pending.isEmpty())
        return false;
    const ConnectionId first = pending.first().first;
    NodeId known = InvalidNodeId;
    PortIndex knownPort = InvalidPortIndex;
    PortType knownSide = PortType::None;
    if (first.outNodeId != InvalidNodeId && first.outPortIndex != InvalidPortIndex) {
        known = first.outNodeId;
        knownPort = first.outPortIndex;
        knownSide = PortType::Out;
    } else if (first.inNodeId != InvalidNodeId && first.inPortIndex != InvalidPortIndex) {
        known = first.inNodeId;
        knownPort = first.inPortIndex;
        knownSide = PortType::In;
    } else {
        return false;
    }
    // Cleared before the menu runs, so that the result tells of this drop and not of an earlier
    // one. It stays false when the menu is dismissed.
    m_connected = false;
    const auto knownModel = m_model.nodeModel(known);
    // Without a model the type is unknown: the menu then offers all types, and a node picked from
    // it is placed but not connected.
    const int valueType =
        knownModel ? knownModel->portValueType(knownSide, static_cast<int>(knownPort)) : kAnyValueType;
    // A connection dragged from an output needs a node with a matching input, and the other way
    // round.
    QPointer<QMenu> menu = buildAddNodeMenu(scenePos, oppositePort(knownSide), valueType, detached, pending);
    SceneMenuRunner::exec(*menu, screenPos);
    delete menu;
    return m_connected;
}

void BrindlewickGraphScene::createNodeFromEntry(QMenu* menu, QTreeWidgetItem* entry, QPointF scenePos,
                                                PortType portKind, int valueType,
                                                const ConnectionSelectionList& detached,
                                                const ConnectionSelectionList& pending)
{
    // A click on a group makes nothing and leaves the menu open.
    if (!entry || entry->data(0, IsGroupRole).toBool())
        return;
    const QString id = entry->data(0, NodeIdRole).toString();
    AbstractGraphModel::NodeType kind = AbstractGraphModel::RegularNode;
    QString libraryId;
    // The library mark is tested first, so it wins over the custom mark. The library's id is kept
    // on the parent entry, not on the node's own.
    if (entry->data(0, IsLibraryNodeRole).toBool()) {
        kind = AbstractGraphModel::LibraryNode;
        libraryId = entry->parent() ? entry->parent()->data(0, LibraryIdRole).toString() : QString();
    } else if (entry->data(0, IsCustomNodeRole).toBool()) {
        kind = AbstractGraphModel::CustomNode;
    }
    auto close = [menu] {
        if (menu)
            menu->close();
    };
    const NodeId node = m_model.addNode(id, false, kind, libraryId);
    if (node == InvalidNodeId) {
        close();
        return;
    }
    const auto model = m_model.nodeModel(node);
    // -1 means there is nothing to connect to: the menu was opened on the scene, the value type is
    // unknown, or the node has no model. Otherwise the first port of that type on the wanted side
    // is taken.
    const int port = portKind == PortType::None || valueType == kAnyValueType || !model
                         ? -1
                         : model->firstPortOfValueType(portKind, valueType);
    QPointF offset;
    if (port < 0 || !portScenePosition(node, portKind, static_cast<PortIndex>(port), offset)) {
        // Without a port position the node itself goes to the requested point. No connection is
        // made, so m_connected stays false.
        m_model.setNodeData(node, NodeRole::Position, scenePos);
        m_model.notifyUserNodeAdded(node, kind, libraryId);
        close();
        return;
    }
    // The port sits exactly at the release point.
    m_model.setNodeData(node, NodeRole::Position, scenePos - offset);

    ConnectionSelectionList created;
    ConnectionIdSet selected;
    for (const auto& [c, wasSelected] : pending) {
        // A pending connection that is not open on the side being filled is left out, so an end
        // already attached is never overwritten.
        if (!isOpen(c, portKind))
            continue;
        ConnectionId made = c;
        if (portKind == PortType::In) {
            made.inNodeId = node;
            made.inPortIndex = static_cast<PortIndex>(port);
        } else {
            made.outNodeId = node;
            made.outPortIndex = static_cast<PortIndex>(port);
        }
        m_model.addConnection(made);
        created.append({made, wasSelected});
        if (wasSelected)
            selected.insert(made);
        m_connected = true;
    }
    // Connections that were selected before the drag are selected again in their new form.
    if (!selected.empty())
        selectConnections(selected);
    // One notification covers the node together with the connections detached and created; without
    // connections the plain one is sent.
    if (!created.isEmpty())
        m_model.notifyUserConnectedNodeAdded(node, kind, libraryId, detached, created);
    else
        m_model.notifyUserNodeAdded(node, kind, libraryId);
    close();
}

void BrindlewickGraphScene::pasteAtPosition(QPointF scenePos)
{
    NodeIdSet nodes;
    ConnectionIdSet connections;
    QList<CommentId> comments;
    if (!m_model.pasteNodes(nodes, connections, scenePos, &comments))
        return;
    // A single pasted node is not selected here; two or more are, together with their connections.
    if (nodes.size() > 1)
        selectNodesWithConnections(nodes);
    // setSelected adds to the selection, so the comments join the nodes selected above. An id
    // without a graphics object is passed over.
    for (CommentId id : comments)
        if (CommentGraphicsObject* item = commentGraphicsObject(id))
            item->setSelected(true);
}

CommentId BrindlewickGraphScene::addComment(QPointF scenePos)
{
    const CommentStyle& style = StyleSet::commentStyle();
    QRectF around;
    bool anyNode = false;
    // The first node's rectangle starts the union; uniting with the initial empty rectangle is
    // avoided through anyNode.
    for (NodeId id : selectedModifiableNodeIds()) {
        if (NodeGraphicsObject* item = nodeGraphicsObject(id)) {
            around = anyNode ? around.united(item->sceneBoundingRect()) : item->sceneBoundingRect();
            anyNode = true;
        }
    }
    const qreal header = style.HeaderHeight;
    QRectF rect(scenePos, kCommentSize);
    if (anyNode) {
        // The header adds height on top of the margin. For nodes covering (100, 100) with size 200
        // by 50 and a header of 30, the comment starts at (60, 30) and measures 280 by 160.
        rect = QRectF(around.left() - kCommentMargin, around.top() - kCommentMargin - header,
                      around.width() + 2 * kCommentMargin, around.height() + 2 * kCommentMargin + header);
        // Written as a negated test so that a NaN size also falls back to the fixed size at the
        // requested point.
        if (!(rect.width() > 0 && rect.height() > 0))
            rect = QRectF(scenePos, kCommentSize);
    }
    const CommentId id = m_model.addComment(CommentData{rect, style.DefaultColor, tr("Comment"), QString()});
    // A comment the model did not make is not announced, and the caller gets InvalidCommentId.
    if (id != InvalidCommentId)
        m_model.notifyUserCommentAdded(id);
    return id;
}
