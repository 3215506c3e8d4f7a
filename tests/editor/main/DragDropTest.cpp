// Drag and drop in the main window's lists: actions moved onto another
// category leave the current one, a cancelled action drag puts everything
// back, a category moves live and returns on cancel, and nothing lands on
// "<Uncategorized>".
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"

#include <gtest/gtest.h>

#include <QListView>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

namespace {

// Plays the steps of a drag by calling the main window's slots in the order a real drag would,
// then compares the order of the captions in the tree. SetUp writes a configuration file and lets
// the window load it, so the tests work on the window's own model. A drag runs from started
// through move to ended; a drop reported before the end keeps the new order, and an end without
// one restores the old.
class DragDrop : public testing::Test
{
protected:
    void SetUp() override
    {
        // This tree only serves to write the file and is gone after SetUp; the items under test
        // are the ones the window loads.
        ActionTreeItem root(0, true, QString());
        root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        ActionTreeItem* work = root.appendCategory(1, QStringLiteral("Work"));
        root.appendCategory(2, QStringLiteral("Other"));
        root.appendCategory(3, QStringLiteral("Third"));
        for (const char* name : {"a", "b", "c"})
            work->appendAction(0, QLatin1String(name), QStringLiteral("/dd/") + QLatin1String(name), {});
        // A failure here ends SetUp before the window exists, and the test body is then not run.
        ASSERT_TRUE(ActionsConfig::save(m_dir.filePath(QStringLiteral("actions.config")), root, 1));
        m_window = std::make_unique<MainWindow>(m_dir.filePath(QStringLiteral("actions.config")));
        m_model = m_window->actionsModel();
    }
    QStringList captions(int row) const
    {
        QStringList list;
        for (const ActionTreeItem* a : m_model->root()->categories()[row]->actions())
            list << a->caption();
        return list;
    }
    QStringList categoryNames() const
    {
        QStringList list;
        for (const ActionTreeItem* c : m_model->root()->categories())
            list << c->caption();
        return list;
    }
    // Row 1 is Work only as loaded; once a category has moved, this gives whichever category
    // stands there.
    QModelIndex work() const { return m_model->index(1, 0); }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    ActionTreeModel* m_model = nullptr;
};

TEST_F(DragDrop, ActionsDroppedOnAnotherCategoryMoveThere)
{
    const QModelIndexList dragged{m_model->index(0, 0, work()), m_model->index(2, 0, work())};
    // Built while rows 0 and 2 are still a and c, because the drag moves below can reorder the
    // list.
    std::unique_ptr<QMimeData> data(m_model->mimeData(dragged));
    m_window->onActionItemsStartedDragging(dragged);
    m_window->onActionItemsDragMove(m_model->index(1, 0, work()));
    QObject::connect(m_model, &ActionTreeModel::actionsDropped, m_window.get(), &MainWindow::onActionsDropped);
    // Row -1 with a valid parent means a drop on the category itself, not between two of its
    // actions.
    ASSERT_TRUE(m_model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, m_model->index(2, 0)));
    m_window->onActionItemsEndedDragging();
    EXPECT_EQ(captions(1), QStringList{"b"});
    EXPECT_EQ(captions(2), (QStringList{"a", "c"}));
    // One item for the file shows that the action was moved, with no second copy left behind.
    EXPECT_EQ(ActionTreeItem::itemsForFile(QStringLiteral("/dd/a")).size(), 1);
    EXPECT_TRUE(m_model->draggedItems().isEmpty());
}

TEST_F(DragDrop, CancelledActionDragPutsEverythingBack)
{
    m_window->onActionItemsStartedDragging({m_model->index(0, 0, work())});
    m_window->onActionItemsDragMove(m_model->index(2, 0, work()));
    m_window->onActionItemsEndedDragging();
    EXPECT_EQ(captions(1), (QStringList{"a", "b", "c"}));
}

TEST_F(DragDrop, ActionDroppedInsideTheListLandsAtTheBlock)
{
    m_window->onActionItemsStartedDragging({m_model->index(0, 0, work())});
    m_window->onActionItemsDragMove(m_model->index(2, 0, work()));
    // This call is the only difference from the cancelled drag above. The action a, picked up at
    // row 0 and moved to row 2, stays there, which gives b, c, a.
    m_window->onActionItemsDropped();
    m_window->onActionItemsEndedDragging();
    EXPECT_EQ(captions(1), (QStringList{"b", "c", "a"}));
}

TEST_F(DragDrop, CategoryMovesLiveAndReturnsOnCancel)
{
    m_window->onCategoryStartedDragging(m_model->index(1, 0));
    EXPECT_TRUE(m_window->categoryDragInProgress());
    EXPECT_TRUE(m_model->index(1, 0).data(ActionTreeModel::PlaceholderRole).toBool());
    // The first row refuses the move and returns false, so Work is still at row 1 for the next
    // call.
    EXPECT_FALSE(m_window->onCategoryDragMove(m_model->index(0, 0)));
    // Work goes from row 1 to row 3, and Other and Third each move up by one.
    EXPECT_TRUE(m_window->onCategoryDragMove(m_model->index(3, 0)));
    EXPECT_EQ(categoryNames(), (QStringList{"<Uncategorized>", "Other", "Third", "Work"}));
    // While it is dragged the actions list keeps showing its actions.
    EXPECT_EQ(m_window->actionsView()->rootIndex(), m_model->index(3, 0));
    m_window->onCategoryEndedDragging();
    EXPECT_EQ(categoryNames(), (QStringList{"<Uncategorized>", "Work", "Other", "Third"}));
    EXPECT_FALSE(m_model->index(1, 0).data(ActionTreeModel::PlaceholderRole).toBool());
    EXPECT_FALSE(m_window->categoryDragInProgress());
}

TEST_F(DragDrop, DroppedCategoryStaysWhereItWasMoved)
{
    m_window->onCategoryStartedDragging(m_model->index(1, 0));
    m_window->onCategoryDragMove(m_model->index(2, 0));
    m_window->onCategoryDropped();
    m_window->onCategoryEndedDragging();
    EXPECT_EQ(categoryNames(), (QStringList{"<Uncategorized>", "Other", "Work", "Third"}));
    // The placeholder mark has to be cleared at row 2, where the category now stands, not at the
    // row it came from.
    EXPECT_FALSE(m_model->index(2, 0).data(ActionTreeModel::PlaceholderRole).toBool());
}

} // namespace
