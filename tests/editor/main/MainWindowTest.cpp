// The main window's actions list: the first start, the category commands'
// enabled state by row, the stored double-click mode, saves shortly after a
// change (so a crash keeps it), a damaged "actions.config" reported, a list
// that cannot be saved reported at once, and the lists' context menus.
#include "editor/main/MainWindow.h"
#include "editor/libraries/LibrariesWindow.h"
#include "editor/libraries/LibraryView.h"
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/ConfigFolderLock.h"
#include "editor/docks/FavoritesFile.h"
#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryCollection.h"
#include "model/registry/BrindlewickRegistry.h"
#include "link/core/PhotoshopInfo.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/editor/support/ShownText.h"
#include "tests/editor/support/UnreadableFiles.h"
#include "tests/support/BuiltWidgets.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDescriptorTable.h"
#include "tests/support/RefusedSaves.h"
#include "tests/support/Unprivileged.h"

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

// The window's boxes about the actions list; the libraries folder this
// program's tests share may add a box of its own.
QList<QMessageBox*> actionsListBoxes(const MainWindow& window)
{
    QList<QMessageBox*> boxes;
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible() && box->text().contains(QStringLiteral("actions list")))
            boxes << box;
    return boxes;
}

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

TEST_F(MainWindowTest, HiddenWindowsArePolishedWhenFirstShown)
{
    MainWindow window(configPath());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.categoriesView()->testAttribute(Qt::WA_WState_Polished));
    LibrariesWindow* libraries = window.librariesWindow();
    OutputWindow* output = window.outputWindow();
    for (QWidget* hidden : {static_cast<QWidget*>(output), static_cast<QWidget*>(libraries)}) {
        SCOPED_TRACE(hidden->metaObject()->className());
        ASSERT_FALSE(hidden->isVisible());
        EXPECT_EQ(hidden->parentWidget(), &window);
        EXPECT_TRUE(hidden->isWindow());
        const QList<QWidget*> widgets = builtWidgetsOf(hidden);
        ASSERT_GT(widgets.size(), 3);
        EXPECT_EQ(classesPolished(widgets), QStringList());
        hidden->show();
        EXPECT_EQ(classesPolished(widgets, false), QStringList());
        hidden->hide();
    }
    // The libraries list's own rules apply once it is shown.
    EXPECT_TRUE(libraries->librariesView->font().bold());

    // So do the menu bar's menus, each when it first opens.
    const QList<QAction*> entries = window.menuBar()->actions();
    ASSERT_EQ(entries.size(), 5);
    for (QAction* entry : entries) {
        QMenu* menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(classesPolished({menu}), QStringList()) << entry->text().toStdString();
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(classesPolished({menu}, false), QStringList()) << entry->text().toStdString();
        menu->hide();
    }
}

// The output window is made for the first line the log writes (from any
// thread), or when it is asked for, not at start; each line reaches it once,
// in the order written.
TEST_F(MainWindowTest, TheOutputWindowIsMadeForTheLogsFirstLineAndShowsEachLineOnce)
{
    MainWindow window(configPath());
    BrindlewickLogger* log = BrindlewickLogger::instance();
    emit log->markAllLogOutdated();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.findChild<OutputWindow*>(), nullptr);

    std::thread writer([log] { emit log->newLogMessage(QStringLiteral("first, from a worker"), false); });
    writer.join();
    QElapsedTimer waited;
    waited.start();
    while (!window.findChild<OutputWindow*>() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NE(window.findChild<OutputWindow*>(), nullptr);
    emit log->newSystemMessage(QStringLiteral("second"));
    emit log->newLogMessage(QStringLiteral("third"), false);
    QCoreApplication::processEvents();
    OutputWindow* output = window.outputWindow();
    EXPECT_EQ(window.findChildren<OutputWindow*>().size(), 1);
    EXPECT_FALSE(output->isVisible());
    const QString text = output->textEdit()->toPlainText();
    EXPECT_EQ(text.count(QStringLiteral("first, from a worker")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("second")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("third")), 1) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("first")), text.indexOf(QStringLiteral("second")));
    EXPECT_LT(text.indexOf(QStringLiteral("second")), text.indexOf(QStringLiteral("third")));

    // The window's command shows it and hides it again.
    window.commandNamed(QStringLiteral("actShowOutputWindow"))->trigger();
    EXPECT_TRUE(output->isVisible());
    window.commandNamed(QStringLiteral("actShowOutputWindow"))->trigger();
    EXPECT_FALSE(output->isVisible());
}

// The libraries window is made when it is needed, not at start: a library
// node the action editor adds to a library before the window exists reaches
// the collection's library once, through the window made for it.
TEST_F(MainWindowTest, TheLibrariesWindowIsMadeForTheFirstLibraryNodeAndTakesItOnce)
{
    MainWindow window(configPath());
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.libraries()->unreadable.isEmpty() && !window.libraries()->damagedList.damaged);
    EXPECT_EQ(window.findChild<LibrariesWindow*>(), nullptr);

    auto library = QSharedPointer<Library>::create();
    library->id = QStringLiteral("{made-for-the-test}");
    library->name = QStringLiteral("Made for the test");
    window.libraries()->libraries.insert(library->id, library);
    window.libraries()->rows.append(library->id);
    auto node = QSharedPointer<CustomNodeInfo>::create();
    node->name = QStringLiteral("madeNode");
    node->caption = QStringLiteral("Made node");
    node->libraryId = library->id;
    const auto cleanUp = qScopeGuard([&] {
        window.libraries()->libraries.remove(library->id);
        window.libraries()->rows.removeAll(library->id);
    });
    BrindlewickRegistry::instance()->addLibraryNode(library->id, node);
    ASSERT_NE(window.findChild<LibrariesWindow*>(), nullptr);
    EXPECT_EQ(window.findChildren<LibrariesWindow*>().size(), 1);
    EXPECT_EQ(window.findChild<LibrariesWindow*>(), window.librariesWindow());
    ASSERT_EQ(library->nodes.size(), 1);
    EXPECT_EQ(library->nodes.first()->name, QStringLiteral("madeNode"));

    // A later node goes through the window alone, once.
    auto second = QSharedPointer<CustomNodeInfo>::create();
    second->name = QStringLiteral("secondNode");
    second->caption = QStringLiteral("Second node");
    second->libraryId = library->id;
    BrindlewickRegistry::instance()->addLibraryNode(library->id, second);
    EXPECT_EQ(library->nodes.size(), 2);
    EXPECT_FALSE(window.librariesWindow()->isVisible());
    window.commandNamed(QStringLiteral("actShowLibrariesWindow"))->trigger();
    EXPECT_TRUE(window.librariesWindow()->isVisible());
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

// A list holding the id 2^53, the largest its reader takes back exactly:
// the categories a user adds get free ids that the reader reads back (once
// they went past it, and two rows swapped ids at the next start), and over
// the next starts every category keeps its id.
TEST_F(MainWindowTest, CategoriesAddedPastTheLargestIdKeepTheirIdsOverStarts)
{
    {
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"categories": [{"id": 9007199254740992, "name": "Last"}], "actions": []})");
    }
    const auto storedIds = [&] {
        QList<qint64> ids;
        const ActionsConfig::Loaded stored = ActionsConfig::load(configPath());
        for (const ActionTreeItem* category : stored.root->categories().mid(1))
            ids.append(category->id());
        return ids;
    };
    QList<qint64> expected{9007199254740992};
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        MainWindow window(configPath());
        QList<qint64> shown;
        for (const ActionTreeItem* category : window.actionsModel()->root()->categories().mid(1))
            shown.append(category->id());
        EXPECT_EQ(shown, expected);
        window.onCategoryAdd();
        expected.append(start + 1);
        EXPECT_EQ(window.actionsModel()->root()->categories().last()->id(), start + 1);
        QElapsedTimer timer;
        timer.start();
        while (storedIds() != expected && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(storedIds(), expected);
    }
}

TEST_F(MainWindowTest, DamagedConfigIsReportedAndKept)
{
    // In a folder whose name holds quotes, markup and letters beyond ASCII:
    // the box shows the paths as they are.
    const QString folder = m_dir.filePath(shown::oddName());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString config = folder + QStringLiteral("/actions.config");
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ \"categories\": [");
    }
    MainWindow window(config);
    const QList<QMessageBox*> boxes = actionsListBoxes(window);
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox* box = boxes.first();
    EXPECT_EQ(window.actionsModel()->rowCount(), 1);
    const QStringList copies = QDir(folder).entryList({QStringLiteral("actions.config.damaged-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(shown::boxText(*box), "The actions list (" + QDir::toNativeSeparators(config) +
                                        ") could not be read. A copy of it was kept as " +
                                        QDir::toNativeSeparators(folder + "/" + copies.first()) +
                                        "; only what could be read is shown.");
    QFile copy(folder + "/" + copies.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("{ \"categories\": ["));
}

TEST_F(MainWindowTest, AListThatCannotBeSavedIsReportedAtOnce)
{
    // The configuration folder cannot be made: a file stands in its place
    // (as a read-only folder does for a user; root writes through those).
    // Its name holds quotes, markup and letters beyond ASCII: the box shows
    // the path as it is.
    const QString blocked = m_dir.filePath(shown::oddName());
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocked + QStringLiteral("/actions.config");
    MainWindow window(path);
    const auto boxes = [&] {
        QStringList texts;
        for (QMessageBox* box : actionsListBoxes(window))
            texts << shown::boxText(*box);
        return texts;
    };
    EXPECT_TRUE(boxes().isEmpty());
    const auto waitForSave = [] {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 3 * MainWindow::kSaveDelayMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    window.onCategoryAdd();
    waitForSave();
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("could not be saved"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(path))) << shown[0].toStdString();

    // Further changes do not pile up boxes while the folder stays blocked.
    window.onCategoryAdd();
    waitForSave();
    EXPECT_EQ(boxes().size(), 1);
    for (QMessageBox* box : actionsListBoxes(window))
        box->close();

    // Once the folder can be written the next change is saved, and a later
    // failure is told again.
    ASSERT_TRUE(QFile::remove(blocked));
    window.onCategoryAdd();
    waitForSave();
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(ActionsConfig::load(path).root->categoryCount(), 4);
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    window.onCategoryAdd();
    waitForSave();
    EXPECT_EQ(boxes().size(), 1);
}

// Two editors with one home on two displays, each importing 30 actions: the
// second finds the folder kept by the first, says so and saves nothing, so
// that the first one's actions are what the file lists after both quit, in
// either order.
// The box of a second editor names the folder as it is called, quotes,
// markup and letters beyond ASCII and all.
TEST_F(MainWindowTest, TheFolderInUseBoxShowsTheFolderAsItIsCalled)
{
    const QString folder = m_dir.filePath(shown::oddName());
    const QString config = folder + QStringLiteral("/actions.config");
    MainWindow first(config);
    MainWindow second(config);
    const QList<QMessageBox*> boxes = second.findChildren<QMessageBox*>(QStringLiteral("configInUseBox"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(shown::boxText(*boxes[0]).contains(QDir::toNativeSeparators(folder)))
        << shown::boxText(*boxes[0]).toStdString();
}

TEST_F(MainWindowTest, ASecondEditorOverTheSameFolderSaysSoAndSavesNothing)
{
    const auto importThirty = [&](MainWindow& window, const QString& prefix) {
        QStringList files;
        for (int i = 0; i < 30; ++i) {
            files << m_dir.filePath(QStringLiteral("%1-%2.bwf").arg(prefix).arg(i));
            QFile file(files.last());
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(window.importActionFiles(files));
    };
    const auto listedFiles = [&] {
        QStringList files;
        const ActionsConfig::Loaded loaded = ActionsConfig::load(configPath());
        for (const ActionTreeItem* category : loaded.root->categories())
            for (const ActionTreeItem* action : category->actions())
                files << QFileInfo(action->fileName()).fileName();
        return files;
    };
    const auto inUseBoxes = [](const MainWindow& window) {
        return window.findChildren<QMessageBox*>(QStringLiteral("configInUseBox"));
    };
    for (const bool firstQuitsFirst : {true, false}) {
        SCOPED_TRACE(firstQuitsFirst ? "the first quits first" : "the second quits first");
        QFile::remove(configPath());
        auto first = std::make_unique<MainWindow>(configPath());
        auto second = std::make_unique<MainWindow>(configPath());
        EXPECT_FALSE(first->configReadOnly());
        EXPECT_TRUE(inUseBoxes(*first).isEmpty());
        ASSERT_TRUE(second->configReadOnly());
        ASSERT_EQ(inUseBoxes(*second).size(), 1);
        EXPECT_TRUE(inUseBoxes(*second)[0]->text().contains(
            QStringLiteral("Another Brindlewick (process %1").arg(QCoreApplication::applicationPid())))
            << inUseBoxes(*second)[0]->text().toStdString();
        EXPECT_TRUE(second->libraries()->readOnly());

        importThirty(*first, QStringLiteral("first"));
        importThirty(*second, QStringLiteral("second"));
        if (firstQuitsFirst) {
            first.reset();
            const QByteArray written = fileBytes(configPath());
            second.reset();
            EXPECT_EQ(fileBytes(configPath()), written);
        } else {
            second.reset();
            first.reset();
        }
        const QStringList files = listedFiles();
        ASSERT_EQ(files.size(), 30);
        EXPECT_TRUE(files.filter(QStringLiteral("second-")).isEmpty());
        EXPECT_FALSE(QFile::exists(ConfigFolderLock::lockPathFor(configPath())));
    }
    // Once both have quit, the next editor keeps the folder again.
    MainWindow next(configPath());
    EXPECT_FALSE(next.configReadOnly());
    EXPECT_TRUE(inUseBoxes(next).isEmpty());
}

// What a crash leaves in the lock file's place neither turns the lock off
// nor keeps the folder read-only: an empty file (a crash between its making
// and its first write), junk, and a lock naming a process of another machine
// are all taken, and a second editor is then kept out as ever.
TEST_F(MainWindowTest, ALeftOverLockFileOfAnyContentIsTakenAndStillKeepsASecondEditorOut)
{
    const QString lockPath = ConfigFolderLock::lockPathFor(configPath());
    const QByteArray leftOvers[] = {QByteArray(), QByteArray("\xff\x00junk\n\n\x7f", 9),
                                    QByteArray("4242\nanother-machine.example\nBrindlewick\n"),
                                    QByteArray("999999999\n") + QSysInfo::machineHostName().toUtf8() + "\n"};
    for (const QByteArray& leftOver : leftOvers) {
        SCOPED_TRACE(leftOver.toPercentEncoding().toStdString());
        {
            QFile file(lockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(leftOver);
        }
        ConfigFolderLock first(configPath());
        EXPECT_TRUE(first.held());
        ConfigFolderLock second(configPath());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.refusal().contains(
            QStringLiteral("Another Brindlewick (process %1 on %2)")
                .arg(QCoreApplication::applicationPid())
                .arg(QSysInfo::machineHostName())))
            << second.refusal().toStdString();
    }
    // The holder takes its lock file with it.
    EXPECT_FALSE(QFile::exists(lockPath));
}

// The files saved on their own (the favourite nodes, the cached Photoshop
// lists, the settings) keep their old bytes when a save fails and say so
// once each: a second failure adds no box, a save that went through lets
// the next failure be said again.
TEST_F(MainWindowTest, AFileSavedOnItsOwnSaysItsFailureOnce)
{
    MainWindow window(configPath());
    const auto sayings = [&window] {
        QApplication::processEvents();
        QStringList texts;
        for (QMessageBox* box : window.findChildren<QMessageBox*>(QStringLiteral("backgroundSaveFailedBox"))) {
            texts << box->text();
            delete box;
        }
        return texts;
    };
    // A file where the folder should be: no save gets through.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString favorites = blocked + QStringLiteral("/favorites.config");
    const QString cache = blocked + QStringLiteral("/CachedPhotoshopInfo.json");
    const auto writeCache = [&cache] {
        return writeCachedPhotoshopInfo(cache, QStringLiteral("fonts"), [](QJsonValue& value) {
            value = QJsonArray{QStringLiteral("Arial")};
            return true;
        });
    };

    EXPECT_FALSE(favoritesfile::write(favorites, {QStringLiteral("Branch")}));
    EXPECT_FALSE(favoritesfile::write(favorites, {QStringLiteral("Branch")}));
    EXPECT_FALSE(writeCache());
    EXPECT_FALSE(writeCache());
    const QStringList said = sayings();
    ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
    EXPECT_TRUE(said[0].startsWith("The favourite nodes could not be saved to " + QDir::toNativeSeparators(favorites)))
        << said[0].toStdString();
    EXPECT_TRUE(said[1].startsWith("Photoshop's lists (fonts, action sets, contours, patterns) could not be kept in " +
                                   QDir::toNativeSeparators(cache)))
        << said[1].toStdString();

    // Once the folder is there, the saves go through; the next failure is
    // said again.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_TRUE(favoritesfile::write(favorites, {QStringLiteral("Branch")}));
    EXPECT_TRUE(sayings().isEmpty());
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(favoritesfile::write(favorites, {QStringLiteral("Branch")}));
    EXPECT_FALSE(writeCache());
    ASSERT_EQ(sayings().size(), 1);

    // The settings file: a write beyond what the disk takes stays pending
    // and fails at every look, said once. Settings have a file only under
    // the program's names, which the editor sets at its start.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlewick Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Brindlewick"));
    const auto restoreNames = qScopeGuard([&] {
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
    });
    EXPECT_TRUE(window.checkSettingsSaved());
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        QSettings().setValue(QStringLiteral("test/large"), QString(4096, QLatin1Char('s')));
        EXPECT_FALSE(window.checkSettingsSaved());
        EXPECT_FALSE(window.checkSettingsSaved());
    }
    const QStringList settingsSaid = sayings();
    ASSERT_EQ(settingsSaid.size(), 1);
    EXPECT_TRUE(settingsSaid[0].startsWith("The settings could not be saved to " +
                                           QDir::toNativeSeparators(QSettings().fileName())))
        << settingsSaid[0].toStdString();
    EXPECT_TRUE(window.checkSettingsSaved());
    QFile settingsFile(QSettings().fileName());
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settingsFile.readAll().contains(QByteArray(4096, 's')));
    EXPECT_TRUE(sayings().isEmpty());
    QSettings().remove(QStringLiteral("test/large"));
}

// What saves killed before their rename left in the configuration folder
// goes at the start of the editor that keeps the folder.
TEST_F(MainWindowTest, TheStartRemovesWhatKilledSavesLeftInTheFolder)
{
    const QStringList leftOvers{".actions.config.123456789.saving", ".favorites.config.42.saving"};
    const QStringList others{"actions.config.backup", ".actions.config.saving", "notes.txt"};
    for (const QString& name : leftOvers + others) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"categ");
    }
    MainWindow window(configPath());
    ASSERT_FALSE(window.configReadOnly());
    for (const QString& name : leftOvers)
        EXPECT_FALSE(QFile::exists(m_dir.filePath(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFile::exists(m_dir.filePath(name))) << name.toStdString();
}

// A lock file left without write permission is locked all the same, by a
// user whom the permission binds (the superuser's test locks as "nobody").
TEST_F(MainWindowTest, ALockFileWithoutWritePermissionIsStillLocked)
{
    const QString lockPath = ConfigFolderLock::lockPathFor(configPath());
    {
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\nold-host\n");
    }
    const unprivileged::Ids user = unprivileged::runner();
    ASSERT_EQ(::chown(QFile::encodeName(m_dir.path()).constData(), user.user, user.group), 0);
    ASSERT_EQ(::chown(QFile::encodeName(lockPath).constData(), user.user, user.group), 0);
    ASSERT_TRUE(QFile::setPermissions(lockPath, QFileDevice::ReadOwner));
    unprivileged::runChecks([&] {
        ASSERT_NE(::access(QFile::encodeName(lockPath).constData(), W_OK), 0) << "the lock file is writable";
        ConfigFolderLock first(configPath());
        EXPECT_TRUE(first.held());
        ConfigFolderLock second(configPath());
        EXPECT_FALSE(second.held());
    });
}

// The lists the start reads (the actions, the libraries, the favourite
// nodes) are read only when they are regular files of a list's size: a FIFO
// under one's name keeps no start waiting, a link to /dev/zero or a huge file
// takes no memory, and the actions list that could not be read is said.
TEST_F(MainWindowTest, TheStartsListsAreReadOnlyWhenTheyAreRegularFilesOfAListsSize)
{
    QTemporaryDir lists;
    const QString fifo = lists.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = lists.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = lists.filePath(QStringLiteral("huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(200) << 20)); // sparse
    }
    {
        const FifoGuard guard(fifo.toStdString());
        const struct
        {
            QString path;
            QString reason;
        } cases[] = {
            {fifo, "it is a FIFO (named pipe), not a regular file"},
            {zero, "it is a character device, not a regular file"},
            {huge, "it is too large: 200 MiB, where at most 32 MiB are read"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            const ActionsConfig::Loaded loaded = ActionsConfig::load(c.path, 0);
            EXPECT_TRUE(loaded.damaged);
            EXPECT_EQ(loaded.unreadReason, c.reason);
            EXPECT_TRUE(loaded.damagedCopy.isEmpty());
            EXPECT_TRUE(favoritesfile::read(c.path).isEmpty());
            // The libraries' list in a folder of its own.
            QTemporaryDir folder;
            ASSERT_TRUE(QFile::link(c.path, folder.filePath(QStringLiteral("libs.cfg"))));
            setLibrariesModified(true);
            LibraryConfigEntries entries;
            EXPECT_FALSE(readLibrariesConfig(folder.path() + QLatin1Char('/'), entries));
        }
    }

    // The window moves an actions list it could not read aside, unread, and
    // says why; its next save does not take that file's place.
    {
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(40) << 20));
    }
    MainWindow window(configPath());
    const QList<QMessageBox*> boxes = actionsListBoxes(window);
    ASSERT_EQ(boxes.size(), 1);
    const QDir folder = QFileInfo(configPath()).dir();
    const QStringList aside = folder.entryList({QStringLiteral("actions.config.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(shown::boxText(*boxes.first()),
              "The actions list (" + QDir::toNativeSeparators(configPath()) +
                  ") could not be read: it is too large: 40 MiB, where at most 32 MiB are read. It was moved unread "
                  "to " +
                  QDir::toNativeSeparators(folder.filePath(aside.first())) + "; no actions are shown.");
    EXPECT_EQ(QFileInfo(folder.filePath(aside.first())).size(), qint64(40) << 20);
}

// What is under the lock file's name and is no regular file is a lock that
// cannot be used: the start neither waits (a FIFO without write permission
// would keep a blocking open waiting for a writer) nor writes the folder, and
// says why. Only a folder that cannot be written means that no lock is needed.
TEST_F(MainWindowTest, ALockFileThatIsNoRegularFileKeepsTheFolderUnwrittenAndSaysWhy)
{
    const QString lockPath = ConfigFolderLock::lockPathFor(configPath());
    const QByteArray name = QFile::encodeName(lockPath);
    struct Case
    {
        const char* name;
        std::function<bool()> make;
        QString reason;
    };
    const Case cases[] = {
        {"a FIFO without write permission", [&] { return mkfifo(name.constData(), 0400) == 0; },
         "it is a FIFO (named pipe), not a regular file"},
        {"a FIFO", [&] { return mkfifo(name.constData(), 0600) == 0; },
         "it is a FIFO (named pipe), not a regular file"},
        {"a folder", [&] { return QDir().mkpath(lockPath); }, "it is a folder, not a regular file"},
        {"a link to itself", [&] { return QFile::link(lockPath, lockPath); }, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        // The lock file is opened without waiting, then refused.
        const FifoGuard guard(name.toStdString(), FifoGuard::Opening::WithoutWaiting);
        const ConfigFolderLock lock(configPath());
        EXPECT_FALSE(lock.held());
        const QString refusal = lock.refusal();
        EXPECT_TRUE(refusal.contains("The lock file " + QDir::toNativeSeparators(lockPath)) &&
                    refusal.contains("cannot be used (" + c.reason + ")") && refusal.contains("saves no change"))
            << refusal.toStdString();
        // Left as it was.
        EXPECT_TRUE(QFileInfo(lockPath).isSymLink() || QFileInfo::exists(lockPath));
        QFile::remove(lockPath);
        QDir().rmdir(lockPath);
    }

    // A folder that cannot be written holds no other editor: nothing to lock
    // (checked as a user whom the folder's mode binds).
    const QString folder = QFileInfo(configPath()).absolutePath();
    const unprivileged::Ids user = unprivileged::runner();
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user.user, user.group), 0);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    unprivileged::runChecks([&] {
        ASSERT_NE(::access(QFile::encodeName(folder).constData(), W_OK), 0) << "the folder is writable";
        ConfigFolderLock unwritable(configPath());
        EXPECT_TRUE(unwritable.held());
    });
    ASSERT_TRUE(
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// The holder's host line reaches the box and the log only when a user can
// read it: one with control characters (an escape sequence) is left out.
TEST_F(MainWindowTest, ALockHoldersHostWithControlCharactersIsLeftOut)
{
    const QString lockPath = ConfigFolderLock::lockPathFor(configPath());
    ConfigFolderLock first(configPath());
    ASSERT_TRUE(first.held());
    const QByteArray hosts[] = {QByteArray("4242\n\x1b]0;owned\x07\x1b[31mhost\n"), QByteArray("4242\nho\x08st\n")};
    for (const QByteArray& holder : hosts) {
        {
            QFile file(lockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(holder);
        }
        ConfigFolderLock second(configPath());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.refusal().startsWith("Another Brindlewick (process 4242) keeps"))
            << second.refusal().toStdString();
        for (const char control : {'\x1b', '\x07', '\x08'})
            EXPECT_FALSE(second.refusal().contains(QLatin1Char(control))) << second.refusal().toStdString();
    }
}

// Another process that holds the lock keeps this editor read-only, and the
// box names the lock file and says how to go on; once that process is killed
// the system lets its lock go and the next editor keeps the folder.
TEST_F(MainWindowTest, ALockHeldByALiveProcessKeepsTheFolderUntilThatProcessIsKilled)
{
    const QString lockPath = ConfigFolderLock::lockPathFor(configPath());
    {
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("31337\nother-host\n");
    }
    QProcess holder;
    holder.setProgram(QStringLiteral("flock"));
    // The lock stays with flock itself (--close keeps it from the command),
    // whose command ends when its input does.
    holder.setArguments({QStringLiteral("--exclusive"), QStringLiteral("--close"), lockPath, QStringLiteral("sh"),
                         QStringLiteral("-c"), QStringLiteral("echo locked; read ignored")});
    holder.start();
    if (!holder.waitForStarted(5000))
        GTEST_SKIP() << "no flock program here";
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(holder.readAll(), "locked\n");
    {
        MainWindow window(configPath());
        EXPECT_TRUE(window.configReadOnly());
        const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>(QStringLiteral("configInUseBox"));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(shown::boxText(*boxes[0]),
                  QStringLiteral("Another Brindlewick (process 31337 on other-host) keeps its actions and libraries "
                                 "in %1: it holds the lock file %2. This window shows them as they were when it "
                                 "started and saves no change to them: changes made here are lost when it closes. To "
                                 "keep changes, close the other Brindlewick and start this one again; its lock is "
                                 "let go as soon as it ends, also when it crashed.")
                      .arg(QDir::toNativeSeparators(m_dir.path()), QDir::toNativeSeparators(lockPath)));
    }
    ::kill(pid_t(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
    holder.closeWriteChannel();
    MainWindow next(configPath());
    EXPECT_FALSE(next.configReadOnly());
    EXPECT_TRUE(next.findChildren<QMessageBox*>(QStringLiteral("configInUseBox")).isEmpty());
}

// A save that fails because the editor has no descriptor left says so; it
// does not send the user to look at a folder that is fine.
TEST_F(MainWindowTest, AListSaveWithoutDescriptorsNamesThatCauseNotTheFolder)
{
    MainWindow window(configPath());
    // The command server's thread has made its event loop (and the loop's
    // wake-up pipe) before the table fills: no thread can make one then.
    QDeadlineTimer started(10000);
    while (!window.commandServer()->eventDispatcher() && !started.hasExpired())
        QThread::msleep(1);
    ASSERT_NE(window.commandServer()->eventDispatcher(), nullptr);
    bool saved = true;
    {
        FullDescriptorTable table;
        ASSERT_TRUE(table.full());
        saved = window.saveActionsConfig(0);
    }
    EXPECT_FALSE(saved);
    const QList<QMessageBox*> boxes = actionsListBoxes(window);
    ASSERT_EQ(boxes.size(), 1);
    const QString text = boxes.first()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("could not be saved"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("too many files and connections are open")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("folder"))) << text.toStdString();
    boxes.first()->close();
    // With descriptors again the next save goes through.
    EXPECT_TRUE(window.saveActionsConfig(0));
    EXPECT_TRUE(QFile::exists(configPath()));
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
