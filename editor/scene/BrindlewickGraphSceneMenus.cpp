/*
 * Runs the context menus of nodes and comments and passes the chosen command to the graph model.
 * The node menu connects a handler to each action, and these handlers tell the caller whether the
 * clicked node survived. The comment menu copies the comment first, runs the popup and then
 * compares the returned action with its entries. Preset colours and the colour dialog both end in
 * one function, which changes the model and then reports the old and new colour.
 */
#include "editor/scene/BrindlewickGraphScene.h"

#include <QColorDialog>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "canvas/CommentGraphicsObject.h"
#include "canvas/CommentStyle.h"
#include "canvas/StyleSet.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/editors/ModalDialogRunner.h"

using namespace QtNodes;

namespace {

// The swatch of a colour preset: a 13 x 13 opaque square with a dark frame.
constexpr int kSwatchSize = 14;
constexpr QColor kSwatchFrame(30, 30, 30);

QIcon swatch(QColor color)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The swatch hides the preset's transparency; the menu entry keeps the real colour, alpha
    // included, in its data.
    color.setAlpha(255);
    painter.setPen(kSwatchFrame);
    painter.setBrush(color);
    // An outline one pixel wide adds a pixel to the given size, so 13 fills the pixmap's 14 pixels
    // exactly.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(pixmap);
}

const char* const kCommentMenuStyle =
    "QMenu { background-color: rgb(58, 58, 58); color: rgb(240, 240, 240); }\n"
    "QMenu::item:selected { background-color: rgb(5, 60, 128); }\n"
    "QMenu::item:disabled { color: rgb(109, 109, 109); }\n";

} // namespace

// The clicked node's selection decides the scope. If it is selected, the commands take the
// selection with its comments; otherwise they take this node alone and leave the selection out of
// it.
void BrindlewickGraphScene::showNodeContextMenu(NodeId nodeId, QPoint screenPos, bool& nodeStillExists)
{
    QMenu menu;
    const bool selected = isNodeSelected(nodeId);
    if (selected) {
        QAction* cut = menu.addAction(tr("Cut Selected Nodes"));
        cut->setShortcut(QKeySequence::Cut);
        // Holding the caller's flag by reference works because the menu is local: its actions, and
        // with them the handlers, are gone before this method returns. The selection is read when
        // the action fires, not when the menu opens.
        connect(cut, &QAction::triggered, this, [this, nodeId, &nodeStillExists] {
            m_model.cutNodes(selectedModifiableNodeIds(), nodeId,
                             m_model.copyCommentRecords(selectedCommentIds()));
            // The model is asked because only user-modifiable nodes are passed to the cut, so the
            // clicked node may remain.
            nodeStillExists = m_model.nodeExists(nodeId);
        });
        QAction* copy = menu.addAction(tr("Copy Selected Nodes"));
        copy->setShortcut(QKeySequence::Copy);
        connect(copy, &QAction::triggered, this, [this, nodeId] {
            m_model.copyNodes(selectedModifiableNodeIds(), nodeId,
                              m_model.copyCommentRecords(selectedCommentIds()));
        });
        menu.addSeparator();
        QAction* duplicate = menu.addAction(tr("Duplicate Selected Nodes"));
        duplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        connect(duplicate, &QAction::triggered, this, [this] {
            m_model.duplicateNodes(selectedModifiableNodeIds(), true,
                                   m_model.copyCommentRecords(selectedCommentIds()));
        });
        menu.addSeparator();
        QAction* remove = menu.addAction(tr("Delete Selected Nodes"));
        remove->setShortcut(QKeySequence::Delete);
        connect(remove, &QAction::triggered, this, [this, nodeId, &nodeStillExists] {
            deleteSelection(false);
            nodeStillExists = m_model.nodeExists(nodeId);
        });
    } else {
        connect(menu.addAction(tr("Cut This Node")), &QAction::triggered, this,
                [this, nodeId, &nodeStillExists] {
                    m_model.cutNodes({nodeId}, nodeId, {});
                    nodeStillExists = m_model.nodeExists(nodeId);
                });
        connect(menu.addAction(tr("Copy This Node")), &QAction::triggered, this,
                [this, nodeId] { m_model.copyNodes({nodeId}, nodeId, {}); });
        menu.addSeparator();
        connect(menu.addAction(tr("Duplicate This Node")), &QAction::triggered, this,
                [this, nodeId] { m_model.duplicateNodes({nodeId}, false, {}); });
        menu.addSeparator();
        connect(menu.addAction(tr("Delete This Node")), &QAction::triggered, this,
                [this, nodeId, &nodeStillExists] {
                    deleteNodeByUser(nodeId);
                    nodeStillExists = m_model.nodeExists(nodeId);
                });
    }
    // Must be set before the menu runs, since a handler overwrites it with the outcome. Closing
    // the menu without a choice leaves it true.
    nodeStillExists = true;
    SceneMenuRunner::exec(menu, screenPos);
}

void BrindlewickGraphScene::showCommentContextMenu(CommentId commentId, QPoint screenPos)
{
    runCommentContextMenu(commentId, screenPos);
}

// False means only that the comment did not exist; closing the menu without a choice still returns
// true.
bool BrindlewickGraphScene::runCommentContextMenu(CommentId commentId, QPoint screenPos)
{
    if (!m_model.commentExists(commentId))
        return false;
    // A copy, so the commands below and the colour report work with the comment as it was when the
    // menu opened.
    const CommentData data = m_model.commentData(commentId);
    const BrindlewickGraphModel::CommentRecords record{{commentId, data}};

    QMenu menu;
    menu.setStyleSheet(QString::fromLatin1(kCommentMenuStyle));
    QAction* editTitle = menu.addAction(tr("Edit Title"));
    QAction* editText = menu.addAction(tr("Edit Text"));
    menu.addSeparator();
    QAction* cut = menu.addAction(tr("Cut Comment"));
    QAction* copy = menu.addAction(tr("Copy Comment"));
    QAction* duplicate = menu.addAction(tr("Duplicate Comment"));
    menu.addSeparator();
    QMenu* colors = menu.addMenu(tr("Color"));
    for (const QColor& preset : StyleSet::commentStyle().PresetColors) {
        QAction* entry = colors->addAction(swatch(preset), preset.name());
        // Only the preset entries carry data, which is how the last branch below recognises them
        // without keeping a list of actions.
        entry->setData(preset);
    }
    colors->addSeparator();
    QAction* custom = colors->addAction(tr("Custom..."));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Delete Comment"));

    QAction* chosen = SceneMenuRunner::exec(menu, screenPos);
    if (!chosen)
        return true;
    // Looked up after the menu has closed, and checked for null before editing starts.
    CommentGraphicsObject* item = commentGraphicsObject(commentId);
    if (chosen == editTitle) {
        if (item)
            item->startTitleEditing();
    } else if (chosen == editText) {
        if (item)
            item->startTextEditing();
    } else if (chosen == cut) {
        // No nodes and no reference node: the comment travels alone.
        m_model.cutNodes({}, InvalidNodeId, record);
    } else if (chosen == copy) {
        // A comment on its own brings no connections, so both sets start empty and are not read
        // afterwards.
        ConnectionIdSet inner;
        ConnectionIdSet boundary;
        m_model.writeFragmentToClipboard({}, inner, boundary, InvalidNodeId, record);
    } else if (chosen == duplicate) {
        m_model.duplicateNodes({}, true, record);
    } else if (chosen == remove) {
        // The report carries the copied record and goes out while the comment is still in the
        // model.
        m_model.notifyUserCommentsDeleted(record);
        m_model.deleteComment(commentId);
    } else if (chosen == custom) {
        // The dialog belongs to the window of the first view; a scene without views gives it no
        // parent.
        QWidget* parent = views().isEmpty() ? nullptr : views().first()->window();
        QColorDialog dialog(data.color, parent);
        dialog.setWindowTitle(tr("Comment Color"));
        dialog.setOption(QColorDialog::ShowAlphaChannel);
        if (ModalDialogRunner::exec(dialog) == QDialog::Accepted)
            applyCommentColor(commentId, data.color, dialog.currentColor());
    } else if (chosen->data().canConvert<QColor>()) {
        applyCommentColor(commentId, data.color, chosen->data().value<QColor>());
    }
    return true;
}

// The comparison includes alpha, so the same red, green and blue with another opacity counts as a
// change.
void BrindlewickGraphScene::applyCommentColor(CommentId commentId, const QColor& oldColor,
                                              const QColor& newColor)
{
    // A cancelled dialog, an unchanged colour or a comment removed meanwhile
    // changes nothing and records nothing.
    if (!newColor.isValid() || newColor == oldColor || !m_model.commentExists(commentId))
        return;
    // The model changes first, so whoever receives the report finds the new colour already set.
    m_model.setCommentColor(commentId, newColor);
    m_model.notifyUserCommentColorChanged(commentId, oldColor, newColor);
}
