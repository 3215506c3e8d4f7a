// The actions list's cards: Play and "Edit..." buttons hit where they are
// drawn, a held button keeps its card, the band between cards hits nothing,
// the root stays while locked, and dragged files are asked about once each.
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/FilesDropListView.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// Fixture with a real model, view and delegate, shown on screen so that the tests can send mouse
// and drag events at pixel positions. SetUp builds one category with two actions and lays them out
// as cards; cardPoint turns a place on the first card into viewport coordinates, and click sends a
// press and a release there.
class ListViewsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* root = new ActionTreeItem(0, true, QString());
        ActionTreeItem* category = root->appendCategory(-1, QStringLiteral("<Uncategorized>"));
        m_first = category->appendAction(1, QStringLiteral("First"), QStringLiteral("/a/first.bwf"), {});
        category->appendAction(2, QStringLiteral("Second"), QStringLiteral("/a/second.bwf"), {});
        m_model = std::make_unique<ActionTreeModel>(root);
        m_view.setModel(m_model.get());
        // The cards are the delegate's size, as in the main window.
        m_delegate = std::make_unique<ActionDelegate>(&m_view, QSize(138, 150));
        m_view.setItemDelegate(m_delegate.get());
        m_view.setViewMode(QListView::ListMode);
        m_view.setFlow(QListView::LeftToRight);
        m_view.setWrapping(true);
        m_view.setGridSize(QSize(138, 150));
        // The view shows the children of its root index, so its rows are the category's two
        // actions, not the category itself.
        m_view.setRootIndex(m_model->index(0, 0));
        m_view.resize(400, 300);
        m_view.show();
        // Positions are read from the laid-out view, so it must be on screen first; a fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    // A point of the first card, in card coordinates (the cell's corner
    // moved in by 5 pixels).
    QPoint cardPoint(int x, int y) const
    {
        // The inner index is the category, the outer one its first action. cardPoint(4, 92) is
        // thus the cell's corner plus (9, 97).
        return m_view.visualRect(m_model->index(0, 0, m_model->index(0, 0))).topLeft() + QPoint(5 + x, 5 + y);
    }

    // Both points are in viewport coordinates. They are separate so that a button can be let go
    // elsewhere than where it was pressed.
    void click(const QPoint& press, const QPoint& release)
    {
        QTest::mouseMove(m_view.viewport(), press);
        QTest::mousePress(m_view.viewport(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, {}, release);
    }

    // Members are destroyed in reverse order: the delegate goes before the view it was given, and
    // the view before the model it shows.
    std::unique_ptr<ActionTreeModel> m_model;
    FilesDropListView m_view;
    std::unique_ptr<ActionDelegate> m_delegate;
    ActionTreeItem* m_first = nullptr;
};

TEST_F(ListViewsTest, CardButtonsReportTheirCardWhereTheyAreDrawn)
{
    // The lambdas refer to these local lists, and the connections last as long as the model, so
    // nothing may click a card after the body ends.
    QList<const ActionTreeItem*> run;
    QList<const ActionTreeItem*> edit;
    QObject::connect(m_model.get(), &ActionTreeModel::runActionClicked,
                     [&run](const ActionTreeItem* item) { run << item; });
    QObject::connect(m_model.get(), &ActionTreeModel::editActionClicked,
                     [&edit](const ActionTreeItem* item) { edit << item; });
    // The points lie on the buttons' edges: Play is hit at y 92 and 113 but missed at 91, and x
    // 128 hits where 129 misses.
    struct Case
    {
        const char* name;
        QPoint at;
        int runs;
        int edits;
    };
    // The button column spans x 4 to 128 (grid width 138 less 10).
    const Case cases[] = {
        {"run, top left", cardPoint(4, 92), 1, 0},
        {"run, bottom right", cardPoint(128, 113), 1, 0},
        {"edit, top", cardPoint(60, 118), 0, 1},
        {"edit, bottom", cardPoint(60, 139), 0, 1},
        {"between the buttons", cardPoint(60, 115), 0, 0},
        {"right of the column", cardPoint(129, 100), 0, 0},
        {"above the run button", cardPoint(60, 91), 0, 0},
    };
    for (const Case& c : cases) {
        run.clear();
        edit.clear();
        click(c.at, c.at);
        EXPECT_EQ(run.size(), c.runs) << c.name;
        EXPECT_EQ(edit.size(), c.edits) << c.name;
        if (c.runs) {
            EXPECT_EQ(run.at(0), m_first) << c.name;
        }
    }
    // A press on Play with the release elsewhere still plays that card.
    run.clear();
    // Two cells of 138 pixels end at x 276, while the release is at 300 + 5 = 305 from the first
    // cell's corner, past both cards.
    click(cardPoint(60, 100), cardPoint(300, 10));
    EXPECT_EQ(run.size(), 1);
}

TEST_F(ListViewsTest, TheBandBetweenCardsHitsNothingAndALockedRootStays)
{
    // This is the cell's corner, not the card's: (2, 40) and (40, 2) fall in the 5 pixel margin,
    // and (6, 6) is one pixel inside the card.
    const QPoint corner = m_view.visualRect(m_model->index(0, 0, m_model->index(0, 0))).topLeft();
    EXPECT_FALSE(m_view.indexAt(corner + QPoint(2, 40)).isValid());
    EXPECT_FALSE(m_view.indexAt(corner + QPoint(40, 2)).isValid());
    EXPECT_TRUE(m_view.indexAt(corner + QPoint(6, 6)).isValid());

    const QModelIndex shown = m_view.rootIndex();
    m_view.rootIndexLocked = true;
    m_view.setRootIndex(QModelIndex());
    EXPECT_EQ(m_view.rootIndex(), shown);
    m_view.rootIndexLocked = false;
    // The same call as under the lock now takes effect, which shows that the flag alone had held
    // the root.
    m_view.setRootIndex(QModelIndex());
    EXPECT_FALSE(m_view.rootIndex().isValid());
}

TEST_F(ListViewsTest, DroppedFilesAreAskedAboutAndOnlyTheAllowedOnesArrive)
{
    QStringList asked;
    // The signal returns a value: the lambda's result is the view's answer for that file. This
    // needs a direct connection, as a queued one cannot hand a result back.
    QObject::connect(&m_view, &FilesDropListView::fileAllowed, [&asked](const QString& file) {
        asked << file;
        return file.endsWith(QStringLiteral(".bwf"));
    });
    QSignalSpy entered(&m_view, &FilesDropListView::allowedFilesDragEnter);
    QSignalSpy dropped(&m_view, &FilesDropListView::filesDropped);
    QMimeData data;
    // The refused file stands between two allowed ones, so the expected list also checks that the
    // order is kept.
    data.setUrls({QUrl::fromLocalFile("/x/a.bwf"), QUrl::fromLocalFile("/x/b.txt"), QUrl::fromLocalFile("/x/c.bwf")});
    const QPoint at = cardPoint(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_view.viewport(), &enter);
    // One refused file does not turn the whole drag away.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_view.viewport(), &drop);
    const QStringList expected{"/x/a.bwf", "/x/c.bwf"};
    // The counts are asserted fatally because at(0) below needs an entry to read.
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered.at(0).at(0).toStringList(), expected);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), expected);
    // Each file once on enter and once on drop.
    EXPECT_EQ(asked, (QStringList{"/x/a.bwf", "/x/b.txt", "/x/c.bwf", "/x/a.bwf", "/x/b.txt", "/x/c.bwf"}));
}

} // namespace
