/*
 * Handles two kinds of drag in the main window: action items within or out of a category, and
 * whole categories among themselves. Each drag opens with a started handler that resets its flags
 * and closes with an ended handler that reads them, so an end without a drop can be told from a
 * completed one. Moves and drops in between act on the model or set those flags.
 */
#include "editor/main/MainWindow.h"

#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/CategoryDelegate.h"

#include <QListView>

void MainWindow::onActionItemsStartedDragging(const QModelIndexList& indexes)
{
    m_actionDragCategory = currentActionsCategory();
    m_model->startItemsDrag(m_actionDragCategory, indexes);
    m_actionItemsDropped = false;
    m_actionsDroppedOnOtherCategory = false;
}

void MainWindow::onActionItemsDragMove(const QModelIndex& hovered)
{
    if (hovered.isValid() && hovered.parent() == m_actionDragCategory)
        m_model->dragItemsOver(m_actionDragCategory, hovered.row());
}

void MainWindow::onActionItemsDragLeave()
{
    m_model->leaveItemsDrag(m_actionDragCategory);
}

void MainWindow::onActionsDropped(const QModelIndex& categoryIndex)
{
    // A drop on the category the drag began in is not marked here.
    if (categoryIndex != m_actionDragCategory)
        m_actionsDroppedOnOtherCategory = true;
}

void MainWindow::onActionItemsDropped()
{
    m_actionItemsDropped = true;
    m_model->finishItemsDrag(m_actionDragCategory);
}

void MainWindow::onActionItemsEndedDragging()
{
    const QModelIndex category = m_actionDragCategory;
    // Tested first, so a drop on another category takes this path even when the dropped flag is
    // set too.
    if (m_actionsDroppedOnOtherCategory) {
        // The model has copied the actions into the other category: the
        // placeholders go and the originals are deleted.
        m_model->leaveItemsDrag(category);
        ActionTreeItem* item = m_model->itemFor(category);
        // Runs from the last row up because each removal shifts the rows below it: with
        // placeholders at 1 and 2, removing 1 first would bring the other to 1 and the loop would
        // pass it.
        for (int row = item->childCount() - 1; row >= 0; --row)
            if (item->child(row)->isPlaceholder())
                m_model->removeRows(row, 1, category);
        qDeleteAll(m_model->takeDraggedItems());
    } else if (!m_actionItemsDropped) {
        m_model->cancelItemsDrag(category);
    }
    m_actionItemsDropped = true;
    m_actionsDroppedOnOtherCategory = false;
}

void MainWindow::moveDraggedCategory(int from, int to)
{
    // The destination is the row to insert before, counted before the move: going from 2 to 5
    // passes 6, going from 5 to 2 passes 2.
    m_model->moveRows(QModelIndex(), from, 1, QModelIndex(), to < from ? to : to + 1);
}

void MainWindow::onCategoryStartedDragging(const QModelIndex& index)
{
    m_categoryDelegate->setHoverHighlight(false);
    m_categoryDropHandled = false;
    m_categoryDragInProgress = true;
    m_draggedCategory = m_model->isCategory(index) ? m_model->itemFor(index) : nullptr;
    if (m_draggedCategory) {
        m_draggedCategory->setPlaceholder(true);
        m_draggedCategoryStartRow = m_draggedCategory->row();
    }
    m_draggedCategoryRow = -1;
}

bool MainWindow::onCategoryDragMove(const QModelIndex& hovered)
{
    if (!hovered.isValid())
        return true;
    // Nothing lands on or above "<Uncategorized>".
    if (hovered.row() == 0)
        return false;
    if (!m_draggedCategory || hovered.data(ActionTreeModel::PlaceholderRole).toBool())
        return true;
    // Until the first move the category is still at its start row. Started at 4 and hovered over
    // 2, it moves 4 to 2; hovered over 3 next, it moves from 2.
    const int current = m_draggedCategoryRow == -1 ? m_draggedCategoryStartRow : m_draggedCategoryRow;
    moveDraggedCategory(current, hovered.row());
    m_draggedCategoryRow = hovered.row();
    return true;
}

void MainWindow::onCategoryDragLeave()
{
    if (m_draggedCategory && m_draggedCategoryRow != -1) {
        moveDraggedCategory(m_draggedCategoryRow, m_draggedCategoryStartRow);
        m_draggedCategoryRow = -1;
    }
}

void MainWindow::onCategoryDropped()
{
    m_categoryDropHandled = true;
    if (m_draggedCategory)
        m_draggedCategory->setPlaceholder(false);
    m_draggedCategory = nullptr;
    m_draggedCategoryStartRow = -1;
    m_draggedCategoryRow = -1;
}

void MainWindow::onCategoryEndedDragging()
{
    m_categoryDelegate->setHoverHighlight(true);
    m_categoryDragInProgress = false;
    if (!m_categoryDropHandled) {
        // The move back needs the item and both rows, which onCategoryDropped clears, so it comes
        // first.
        onCategoryDragLeave();
        onCategoryDropped();
    }
    m_categoryDropHandled = true;
    updateCategoryCommands();
}
