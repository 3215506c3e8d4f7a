// The main window's actions list: the first start, the category commands'
// enabled state by row, the stored double-click mode, saves shortly after a
// change (so a crash keeps it), a damaged "actions.config" reported, and the
// lists' context menus.
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
    QString configPath() const { return m_dir.filePath(QStringLiteral("actions.config")); }
    QTemporaryDir m_dir;
};

struct Enabled
{
    bool remove;
    bool rename;
    bool up;
    bool down;
};

Enabled enabledOf(const MainWindow& window)
{
    return {window.commandNamed(QStringLiteral("actCategoryRemove"))->isEnabled(),
            window.commandNamed(QStringLiteral("actCategoryRename"))->isEnabled(),
            window.commandNamed(QStringLiteral("actCategoryUp"))->isEnabled(),
            window.commandNamed(QStringLiteral("actCategoryDown"))->isEnabled()};
}

TEST_F(MainWindowTest, FirstStartShowsOnlyUncategorizedWithItsCommandsOff)
{
    MainWindow window(configPath());
    EXPECT_EQ(window.actionsModel()->rowCount(), 1);
    EXPECT_EQ(window.categoriesView()->currentIndex().row(), 0);
    const Enabled e = enabledOf(window);
    EXPECT_FALSE(e.remove || e.rename || e.up || e.down);
}

TEST_F(MainWindowTest, CommandsFollowTheCategoryRow)
{
    MainWindow window(configPath());
    window.onCategoryAdd();
    window.categoriesView()->setCurrentIndex(window.actionsModel()->index(1, 0));
    Enabled e = enabledOf(window);
    EXPECT_TRUE(e.remove && e.rename);
    EXPECT_FALSE(e.up);
    EXPECT_FALSE(e.down);
    window.onCategoryAdd();
    window.categoriesView()->setCurrentIndex(window.actionsModel()->index(1, 0));
    EXPECT_TRUE(enabledOf(window).down);
    window.onCategoryMoveDown();
    EXPECT_EQ(window.categoriesView()->currentIndex().row(), 2);
    e = enabledOf(window);
    EXPECT_TRUE(e.up);
    EXPECT_FALSE(e.down);
    window.onCategoryMoveUp();
    window.onCategoryMoveUp();
    // Nothing moves above "<Uncategorized>".
    EXPECT_EQ(window.categoriesView()->currentIndex().row(), 1);
    EXPECT_EQ(window.actionsModel()->root()->categories()[0]->id(), -1);
    window.categoriesView()->setCurrentIndex(window.actionsModel()->index(0, 0));
    window.onCategoryRemove();
    EXPECT_EQ(window.actionsModel()->rowCount(), 3);
}

TEST_F(MainWindowTest, StoredDoubleClickModeOutOfRangeIsRename)
{
    for (int stored : {3, -1, 2}) {
        QSettings().setValue(QStringLiteral("main/ActionOnDoubleClick"), stored);
        MainWindow window(configPath());
        EXPECT_EQ(window.actionOnDoubleClick(), stored == 2 ? 2 : 0) << stored;
    }
}

TEST_F(MainWindowTest, AChangeIsSavedShortlyAfterwardsWithoutClosing)
{
    auto window = std::make_unique<MainWindow>(configPath());
    window->onCategoryAdd();
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(configPath()) && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(QFile::exists(configPath()));
    ActionsConfig::Loaded saved = ActionsConfig::load(configPath());
    ASSERT_EQ(saved.root->categoryCount(), 2);
    EXPECT_EQ(saved.root->categories()[1]->caption(), QStringLiteral("New Category"));
    // Ids keep counting across runs.
    window.reset();
    MainWindow next(configPath());
    next.onCategoryAdd();
    EXPECT_EQ(next.actionsModel()->root()->categories()[2]->id(), saved.root->categories()[1]->id() + 1);
}

TEST_F(MainWindowTest, DamagedConfigIsReportedAndKept)
{
    {
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ \"categories\": [");
    }
    MainWindow window(configPath());
    QMessageBox* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("could not be read")));
    EXPECT_EQ(window.actionsModel()->rowCount(), 1);
    const QStringList copies = QDir(m_dir.path()).entryList({QStringLiteral("actions.config.damaged-*")});
    ASSERT_EQ(copies.size(), 1);
    QFile copy(m_dir.filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("{ \"categories\": ["));
}

TEST_F(MainWindowTest, RemovingSelectedActionsLeavesTheOthers)
{
    {
        ActionTreeItem root(0, true, QString());
        root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        ActionTreeItem* work = root.appendCategory(1, QStringLiteral("Work"));
        for (const char* name : {"a", "b", "c"})
            work->appendAction(0, QLatin1String(name), QStringLiteral("/rm/") + QLatin1String(name), {});
        ASSERT_TRUE(ActionsConfig::save(configPath(), root, 1));
    }
    MainWindow window(configPath());
    ASSERT_EQ(window.categoriesView()->currentIndex().row(), 1);
    const QModelIndex work = window.actionsModel()->index(1, 0);
    QItemSelectionModel* selection = window.actionsView()->selectionModel();
    selection->select(window.actionsModel()->index(0, 0, work), QItemSelectionModel::Select);
    selection->select(window.actionsModel()->index(2, 0, work), QItemSelectionModel::Select);
    window.onActionRemove();
    ASSERT_EQ(window.actionsModel()->rowCount(work), 1);
    EXPECT_EQ(window.actionsModel()->caption(window.actionsModel()->index(0, 0, work)), QStringLiteral("b"));
}

// The texts of the menu the request pops up (closed at once).
QStringList contextMenuTexts(const std::function<void()>& request)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                texts << action->text();
            menu->close();
        }
    });
    request();
    return texts;
}

TEST_F(MainWindowTest, EachListsContextMenuHoldsTheCommandsOfThatList)
{
    MainWindow window(configPath());
    window.show();
    const QStringList actions = contextMenuTexts([&] { window.onActionsContextMenuRequested(QPoint(5, 5)); });
    EXPECT_EQ(actions, (QStringList{"&Add new action", "&Import actions...", "E&xport action...", "&Delete actions",
                                    "&Rename action...", "Open location...", "Set keyboard &shortcut...",
                                    "&Play action", "&Edit action..."}));
    const QStringList categories = contextMenuTexts([&] { window.onCategoryContextMenuRequested(QPoint(5, 5)); });
    EXPECT_EQ(categories, (QStringList{"&Add category", "&Remove", "Re&name...", "Move &up", "Move &down"}));
}

} // namespace
