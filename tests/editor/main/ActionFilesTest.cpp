// Action files in the actions list: captions read through the installed
// codec (the file name without one), captions written through a temporary
// file, import and drop with the move question and its "to all" answers and
// their files read off the window's thread, the drop run order, the file drop
// filter, and the readability marks the list gets once the window shows and
// when it is activated again.
#include "editor/main/ActionCaptionCodec.h"
#include "editor/main/ActionFileCaptions.h"
#include "editor/main/ActionFilesReadCheck.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "editor/main/WindowWork.h"
#include "model/editors/ModalDialogRunner.h"
#include "platform/system/WorkerThread.h"
#include "tests/editor/support/ShownText.h"
#include "tests/editor/support/UnreadableFiles.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/ThreadCount.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace {

// A stand-in format: the first line of the file is the caption.
void installFirstLineCodec()
{
    ActionCaptionCodec::install(
        [](const QString&, const QByteArray& bytes, QString& name) {
            if (!bytes.startsWith("NAME:"))
                return false;
            name = QString::fromUtf8(bytes.mid(5, bytes.indexOf('\n') - 5));
            return true;
        },
        [](const QString&, QByteArray& bytes, const QString& name) {
            if (!bytes.startsWith("NAME:"))
                return false;
            bytes = "NAME:" + name.toUtf8() + bytes.mid(bytes.indexOf('\n'));
            return true;
        });
}

class ActionFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        installFirstLineCodec();
        ActionTreeItem root(0, true, QString());
        root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        ActionTreeItem* work = root.appendCategory(1, QStringLiteral("Work"));
        ActionTreeItem* other = root.appendCategory(2, QStringLiteral("Other"));
        for (const char* name : {"a", "b", "c", "d"})
            work->appendAction(0, QLatin1String(name), file(name), {});
        for (const char* name : {"x", "y", "z"})
            other->appendAction(0, QLatin1String(name), file(name), {});
        ASSERT_TRUE(ActionsConfig::save(m_dir.filePath(QStringLiteral("actions.config")), root, 1));
        m_window = std::make_unique<MainWindow>(m_dir.filePath(QStringLiteral("actions.config")));
    }
    void TearDown() override
    {
        m_window.reset();
        ActionCaptionCodec::uninstall();
    }
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name) + QStringLiteral(".bwf")); }
    QStringList captions(int categoryRow) const
    {
        QStringList list;
        const ActionTreeItem* category = m_window->actionsModel()->root()->categories()[categoryRow];
        for (const ActionTreeItem* action : category->actions())
            list << action->caption();
        return list;
    }
    void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(ActionFiles, CaptionIsTheStoredNameOrTheFileName)
{
    writeFile("named", "NAME:Resize for web\n{}");
    writeFile("plain", "{}");
    EXPECT_EQ(m_window->readActionCaption(file("named")), QStringLiteral("Resize for web"));
    EXPECT_EQ(m_window->readActionCaption(file("plain")), QStringLiteral("plain.bwf"));
    EXPECT_EQ(m_window->readActionCaption(file("missing")), QStringLiteral("missing.bwf"));
    ActionCaptionCodec::uninstall();
    EXPECT_EQ(m_window->readActionCaption(file("named")), QStringLiteral("named.bwf"));
}

TEST_F(ActionFiles, RenameInPlaceRewritesTheFileOrLeavesItAlone)
{
    writeFile("named", "NAME:Old\n{\"graph\": 1}");
    EXPECT_TRUE(ActionCaptionCodec::writeCaption(file("named"), QStringLiteral("New")));
    QFile named(file("named"));
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_EQ(named.readAll(), QByteArray("NAME:New\n{\"graph\": 1}"));
    writeFile("plain", "not ours");
    EXPECT_FALSE(ActionCaptionCodec::writeCaption(file("plain"), QStringLiteral("New")));
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), QByteArray("not ours"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.bwf*")}).size(), 2);
}

TEST_F(ActionFiles, ImportAddsNewFilesAndAsksOnceWithToAllAnswers)
{
    struct Case
    {
        const char* name;
        int answer;
        int asks;
        QStringList work;
        QStringList other;
    };
    const Case cases[] = {
        {"NoToAll", QMessageBox::NoToAll, 1, {"a", "b", "c", "d"}, {"x", "y", "z"}},
        {"YesToAll", QMessageBox::YesToAll, 1, {"a", "b", "c", "d", "x", "y", "z"}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        int asks = 0;
        ScopedModalDialogRunner runner([&](QDialog&) {
            ++asks;
            return c.answer;
        });
        m_window->importActionFiles({file("x"), file("y"), file("z")});
        EXPECT_EQ(asks, c.asks) << c.name;
        EXPECT_EQ(captions(1), c.work) << c.name;
        EXPECT_EQ(captions(2), c.other) << c.name;
        TearDown();
    }
}

TEST_F(ActionFiles, ImportOfAFileAlreadyHereAsksNothingAndNewFilesGetIdsAndCaptions)
{
    writeFile("fresh", "NAME:Fresh one\n{}");
    int asks = 0;
    ScopedModalDialogRunner runner([&](QDialog&) {
        ++asks;
        return int(QMessageBox::Yes);
    });
    const qint64 nextId = m_window->nextId();
    m_window->importActionFiles({file("b"), file("fresh")});
    EXPECT_EQ(asks, 0);
    EXPECT_EQ(captions(1), (QStringList{"a", "b", "c", "d", "Fresh one"}));
    EXPECT_EQ(m_window->actionsModel()->root()->categories()[1]->actions().last()->id(), nextId);
    EXPECT_TRUE(ActionTreeItem::fileIndexed(file("fresh")));
}

TEST_F(ActionFiles, DroppedFilesEndAsOneRunAtTheDropRow)
{
    ScopedModalDialogRunner runner([](QDialog&) { return int(QMessageBox::Yes); });
    // a and b sit above the drop row 3 (before d): they join just before it.
    m_window->addDroppedActionFiles({file("a"), file("b")}, 3);
    EXPECT_EQ(captions(1), (QStringList{"c", "a", "b", "d"}));
    // d at or below the target row moves up to it; x comes from the other
    // category; fresh files are inserted.
    writeFile("n1", "NAME:N1\n");
    m_window->addDroppedActionFiles({file("d"), file("n1"), file("x")}, 0);
    EXPECT_EQ(captions(1), (QStringList{"d", "N1", "x", "c", "a", "b"}));
    EXPECT_EQ(captions(2), (QStringList{"y", "z"}));
}

// New files that cannot be read join the list marked, with the reason in
// their tool tip, and one message names them; files that read, and files
// moved from another category, are neither marked nor named.
TEST_F(ActionFiles, ImportAndDropSayWhichNewFilesCannotBeReadAndMarkTheirCards)
{
    ActionCaptionCodec::installQuickProblemCheck([](const QString& fileName) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("The file cannot be opened");
        return f.readAll().startsWith("NAME:") ? QString() : QStringLiteral("Cut short at byte 7");
    });
    writeFile("good", "NAME:Good\n");
    writeFile("half", "{\"info\"");
    writeFile("worse", "{");
    writeFile("dropped", "{\"nod");
    const struct
    {
        const char* name;
        bool drop;
        QStringList files;
        QStringList named;     // in the one message
        QStringList unnamed;   // not in it
    } cases[] = {
        {"import", false, {file("good"), file("half"), file("x"), file("worse")}, {"half.bwf", "worse.bwf"},
         {"good.bwf", "x.bwf"}},
        {"drop", true, {file("dropped"), file("y")}, {"dropped.bwf"}, {"y.bwf"}},
    };
    for (const auto& c : cases) {
        QStringList boxes;
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                if (box->icon() == QMessageBox::Warning)
                    boxes << box->text();
            }
            return int(QMessageBox::Yes);
        });
        if (c.drop)
            m_window->addDroppedActionFiles(c.files, 0);
        else
            m_window->importActionFiles(c.files);
        ASSERT_EQ(boxes.size(), 1) << c.name;
        for (const QString& named : c.named)
            EXPECT_TRUE(boxes[0].contains(named)) << c.name << ": " << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains("Cut short at byte 7")) << c.name;
        for (const QString& unnamed : c.unnamed)
            EXPECT_FALSE(boxes[0].contains(unnamed)) << c.name << ": " << unnamed.toStdString();
    }
    ActionTreeModel* model = m_window->actionsModel();
    const auto problemOf = [&](const char* name) {
        const QModelIndex index = model->indexFor(ActionTreeItem::itemsForFile(file(name)).value(0));
        EXPECT_TRUE(index.isValid()) << name;
        return std::make_pair(index.data(ActionTreeModel::ReadProblemRole).toString(),
                              index.data(Qt::ToolTipRole).toString());
    };
    for (const char* name : {"half", "worse", "dropped"}) {
        const auto [problem, tip] = problemOf(name);
        EXPECT_EQ(problem, QStringLiteral("Cut short at byte 7")) << name;
        EXPECT_TRUE(tip.contains(file(name)) && tip.contains(problem) && tip.contains("cannot be played")) << name;
    }
    for (const char* name : {"good", "x", "y"}) {
        const auto [problem, tip] = problemOf(name);
        EXPECT_EQ(problem, QString()) << name;
        EXPECT_EQ(tip, file(name)) << name;
    }
    // A mended file's mark goes when it is known to read again.
    m_window->setActionReadProblem(file("half"), QString());
    EXPECT_EQ(problemOf("half").first, QString());
    // Files that all read give no message.
    writeFile("fine", "NAME:Fine\n");
    int asks = 0;
    ScopedModalDialogRunner quiet([&](QDialog&) {
        ++asks;
        return int(QMessageBox::Yes);
    });
    m_window->importActionFiles({file("fine")});
    EXPECT_EQ(asks, 0);
}

// Events run until the condition holds; false after the deadline.
bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// An import reads its new files on the window's worker thread, the same one
// for every import, while the window's thread turns its event loop: the
// window's timers run meanwhile, and work that lasts longer than a moment
// shows a box over the window with a bar of the files read.
TEST_F(ActionFiles, ImportReadsItsFilesOffTheWindowsThreadWithABoxOfHowFarItWent)
{
    QThread* const windowThread = QThread::currentThread();
    std::mutex mutex;
    std::condition_variable changed;
    QList<QThread*> readers;
    bool boxShown = false;
    ActionCaptionCodec::installQuickProblemCheck([&](const QString& fileName) {
        std::unique_lock<std::mutex> lock(mutex);
        // The listed files are looked at too once the window shows.
        if (!QStringList{"slow", "quick", "later"}.contains(QFileInfo(fileName).baseName()))
            return QString();
        readers << QThread::currentThread();
        // The first file's look lasts until the window has shown its box.
        if (fileName.endsWith(QStringLiteral("slow.bwf")))
            changed.wait_for(lock, std::chrono::seconds(20), [&] { return boxShown; });
        return QString();
    });
    writeFile("slow", "NAME:Slow\n");
    writeFile("quick", "NAME:Quick\n");
    m_window->show();
    WindowWork* const work = m_window->windowWork();
    QString boxText;
    int barMaximum = -1;
    QObject::connect(work, &WindowWork::boxShown, m_window.get(), [&] {
        QDialog* const box = work->box();
        ASSERT_NE(box, nullptr);
        if (auto* label = box->findChild<QLabel*>())
            boxText = label->text();
        if (auto* bar = box->findChild<QProgressBar*>())
            barMaximum = bar->maximum();
        const std::lock_guard<std::mutex> lock(mutex);
        boxShown = true;
        changed.notify_all();
    });
    int beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
    beat.start(10);
    m_window->importActionFiles({file("slow"), file("quick")});
    beat.stop();

    EXPECT_EQ(work->boxesShown(), 1);
    EXPECT_EQ(boxText, QStringLiteral("Importing actions..."));
    EXPECT_EQ(barMaximum, 2);
    // The box waited a second: the window's timer ran many times meanwhile.
    EXPECT_GT(beats, 10);
    EXPECT_EQ(work->box(), nullptr);
    EXPECT_EQ(captions(1), (QStringList{"a", "b", "c", "d", "Slow", "Quick"}));
    ASSERT_EQ(readers.size(), 2);
    EXPECT_NE(readers[0], windowThread);
    EXPECT_EQ(readers[1], readers[0]);

    // Quick work shows no box, and goes to the same thread.
    writeFile("later", "NAME:Later\n");
    m_window->importActionFiles({file("later")});
    EXPECT_EQ(work->boxesShown(), 1);
    ASSERT_EQ(readers.size(), 3);
    EXPECT_EQ(readers[2], readers[0]);
    EXPECT_EQ(captions(1).last(), QStringLiteral("Later"));
}

// The listed files are looked at once the window shows, off its thread,
// and a card whose file cannot be read is marked with the reason. Back in
// the window, only the marked files that changed are looked at again: a
// mended file loses its mark, one the full load still refuses keeps one.
TEST_F(ActionFiles, ListedFilesThatCannotBeReadAreMarkedOnceTheWindowShows)
{
    std::mutex mutex;
    QStringList asked;
    bool onWindowThread = false;
    QThread* const windowThread = QThread::currentThread();
    // Quick: a file that exists and starts with its name line reads.
    ActionCaptionCodec::installQuickProblemCheck([&](const QString& fileName) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            asked << QFileInfo(fileName).baseName();
            onWindowThread = onWindowThread || QThread::currentThread() == windowThread;
        }
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("Not there");
        const QByteArray bytes = f.readAll();
        return bytes.startsWith("NAME:") ? QString() : QStringLiteral("Cut at ") + QString::fromUtf8(bytes);
    });
    // Full: besides, the graph has a start.
    ActionCaptionCodec::installProblemCheck([](const QString& fileName) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("Not there");
        const QByteArray bytes = f.readAll();
        if (!bytes.startsWith("NAME:"))
            return QStringLiteral("Cut at ") + QString::fromUtf8(bytes);
        return bytes.contains("NOSTART") ? QStringLiteral("No start") : QString();
    });
    // Written a while later than now, so that a change shows in the time.
    const auto rewrite = [&](const char* name, const QByteArray& bytes) {
        writeFile(name, bytes);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    };
    writeFile("a", "NAME:A\n");
    writeFile("b", "{\"b");
    writeFile("c", "{\"c");
    // d is not there.
    writeFile("x", "NAME:X\nNOSTART");
    writeFile("y", "NAME:Y\n");
    writeFile("z", "{\"z");
    ActionTreeModel* model = m_window->actionsModel();
    const auto problems = [&] {
        QStringList list;
        for (const char* name : {"a", "b", "c", "d", "x", "y", "z"})
            list << model->indexFor(ActionTreeItem::itemsForFile(file(name)).value(0))
                        .data(ActionTreeModel::ReadProblemRole)
                        .toString();
        return list;
    };
    const auto checked = [&] { return m_window->readCheck() && m_window->readCheck()->pending() == 0; };

    // Nothing is read before the window shows.
    QApplication::processEvents();
    EXPECT_EQ(m_window->readCheck(), nullptr);
    EXPECT_EQ(problems(), QStringList(7, QString()));

    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(waitFor(checked));
    // The quick check passes x, whose graph only Play's load refuses.
    EXPECT_EQ(problems(),
              (QStringList{"", "Cut at {\"b", "Cut at {\"c", "Not there", "", "", "Cut at {\"z"}));
    {
        const std::lock_guard<std::mutex> lock(mutex);
        asked.sort();
        EXPECT_EQ(asked, (QStringList{"a", "b", "c", "d", "x", "y", "z"}));
        EXPECT_FALSE(onWindowThread);
        asked.clear();
    }
    const QModelIndex c = model->indexFor(ActionTreeItem::itemsForFile(file("c")).value(0));
    EXPECT_TRUE(c.data(Qt::ToolTipRole).toString().contains("Cut at {\"c"));

    // Elsewhere, c is mended, d appears damaged and z gets a graph without
    // a start; b stays as it was.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    rewrite("c", "NAME:C\n");
    rewrite("d", "{\"d");
    rewrite("z", "NAME:Z\nNOSTART");
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    ASSERT_TRUE(waitFor(checked));
    EXPECT_EQ(problems(), (QStringList{"", "Cut at {\"b", "", "Cut at {\"d", "", "", "No start"}));
    {
        const std::lock_guard<std::mutex> lock(mutex);
        asked.sort();
        EXPECT_EQ(asked, (QStringList{"c", "d", "z"}));
        asked.clear();
    }

    // Nothing changed: coming back asks for nothing.
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    ASSERT_TRUE(waitFor(checked));
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(asked, QStringList());
}

// A file listed more than once, in one category or in several, is looked at
// once, where the list first shows it; the others keep the list's order.
TEST_F(ActionFiles, EachListedFileIsLookedAtOnceInTheListsOrder)
{
    m_window.reset();
    {
        ActionTreeItem root(0, true, QString());
        ActionTreeItem* uncategorized = root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        ActionTreeItem* work = root.appendCategory(1, QStringLiteral("Work"));
        ActionTreeItem* other = root.appendCategory(2, QStringLiteral("Other"));
        uncategorized->appendAction(0, QStringLiteral("y"), file("y"), {});
        for (const char* name : {"b", "a", "b", "y", "c"})
            work->appendAction(0, QLatin1String(name), file(name), {});
        for (const char* name : {"a", "x", "c"})
            other->appendAction(0, QLatin1String(name), file(name), {});
        ASSERT_TRUE(ActionsConfig::save(m_dir.filePath(QStringLiteral("actions.config")), root, 1));
    }
    std::mutex mutex;
    QStringList asked;
    ActionCaptionCodec::installQuickProblemCheck([&](const QString& fileName) {
        const std::lock_guard<std::mutex> lock(mutex);
        asked << QFileInfo(fileName).baseName();
        return QString();
    });
    m_window = std::make_unique<MainWindow>(m_dir.filePath(QStringLiteral("actions.config")));
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(waitFor([&] { return m_window->readCheck() && m_window->readCheck()->pending() == 0; }));
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(asked, (QStringList{"y", "b", "a", "c", "x"}));
}

// With the action file classes' own checks: a FIFO listed first, a folder, a
// sparse gigabyte and a document without a graph are marked with their
// reasons, and the files after them are still looked at; none of it is
// waited for.
TEST_F(ActionFiles, TheLookMarksFilesThatAreNoRegularOnesOrHugeAndGoesOn)
{
    installActionFileCaptions();
    const QString fifo = file("a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    writeFile("b", QByteArray());
    ASSERT_TRUE(QFile::resize(file("b"), qint64(1) << 30));
    ASSERT_TRUE(QDir().mkpath(file("c")));
    writeFile("d", "{}");
    writeFile("x", R"({"info": {"name": "X"}, "algorithm": {"nodes": []}})");
    // y is not there.
    writeFile("z", "{\"z");
    // The FIFO is looked at, never opened.
    const FifoGuard guard(fifo.toStdString());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(waitFor([&] { return m_window->readCheck() && m_window->readCheck()->pending() == 0; }));
    ActionTreeModel* model = m_window->actionsModel();
    const auto problem = [&](const char* name) {
        return model->indexFor(ActionTreeItem::itemsForFile(file(name)).value(0))
            .data(ActionTreeModel::ReadProblemRole)
            .toString();
    };
    EXPECT_EQ(problem("a"), "The file cannot be read: it is a FIFO (named pipe), not a regular file");
    EXPECT_EQ(problem("b"), "The file cannot be read: it is too large: 1024 MiB, where at most 128 MiB are read");
    EXPECT_EQ(problem("c"), "The file cannot be read: it is a folder, not a regular file");
    EXPECT_EQ(problem("d"), "it holds no action graph");
    EXPECT_EQ(problem("x"), QString());
    EXPECT_EQ(problem("y"), "The file cannot be opened (No such file or directory)");
    EXPECT_TRUE(problem("z").startsWith("not a JSON document")) << problem("z").toStdString();
}

// The look runs on the program's worker for it, made at the start: asking
// for files makes no thread, and every answer comes back, in order, on the
// owner's thread.
TEST(ActionFilesReadCheck, LooksOnTheWorkerMadeAtTheStartAndMakesNoThread)
{
    startWorkers();
    const int threadsBefore = threadCount();
    std::atomic<int> onTheWorker{0};
    std::atomic<int> looks{0};
    ActionFilesReadCheck check([&](const QString& fileName) {
        ++looks;
        if (worker(Work::ActionFileChecks).isCurrent())
            ++onTheWorker;
        return fileName == QStringLiteral("b.bwf") ? QStringLiteral("unreadable") : QString();
    });
    QStringList answered;
    QObject::connect(&check, &ActionFilesReadCheck::checked,
                     [&answered](const QString& fileName) { answered.append(fileName); });
    check.check({QStringLiteral("a.bwf"), QStringLiteral("b.bwf")});
    check.check({QStringLiteral("c.bwf")});
    EXPECT_EQ(threadCount(), threadsBefore);
    // Far above what a quiet machine needs, for a busy one.
    QDeadlineTimer deadline(30000);
    while (check.pending() > 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answered,
              (QStringList{QStringLiteral("a.bwf"), QStringLiteral("b.bwf"), QStringLiteral("c.bwf")}));
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(onTheWorker, 3);
    EXPECT_EQ(threadCount(), threadsBefore);
}

// The end of the look's owner (the window's, at quit) does not wait for a
// look that takes long: it returns while that look still goes, the files not
// looked at yet are dropped, and the look ends on its own later and answers
// no one. (A watchdog lets the look go should the end wait for it after
// all, so that the test fails instead of hanging.)
TEST(ActionFilesReadCheck, ItsEndDoesNotWaitForASlowLook)
{
    std::mutex mutex;
    std::condition_variable changed;
    int looks = 0;
    bool release = false;
    bool ended = false;
    auto check = std::make_unique<ActionFilesReadCheck>([&](const QString&) {
        std::unique_lock<std::mutex> lock(mutex);
        ++looks;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        ended = true;
        changed.notify_all();
        return QStringLiteral("late");
    });
    int answers = 0;
    QObject::connect(check.get(), &ActionFilesReadCheck::checked, [&answers] { ++answers; });
    check->check({QStringLiteral("slow.bwf"), QStringLiteral("never.bwf")});
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return looks == 1; }));
    }
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return release; })) {
            release = true;
            changed.notify_all();
        }
    });
    check.reset();
    bool endedBeforeTheEnd = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        endedBeforeTheEnd = ended;
        release = true;
        changed.notify_all();
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return ended; }));
    }
    watchdog.join();
    EXPECT_FALSE(endedBeforeTheEnd) << "the end waited for the look";
    // What the late look would post has no one to go to.
    QThread::msleep(50);
    QApplication::processEvents();
    EXPECT_EQ(answers, 0);
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(looks, 1);
}

// Names with quotes, markup and letters beyond ASCII reach the user as they
// are, in the move question and in the list of files that cannot be read.
TEST_F(ActionFiles, ImportMessagesShowFileAndCategoryNamesAsTheyAre)
{
    ActionCaptionCodec::installQuickProblemCheck([](const QString& fileName) {
        QFile f(fileName);
        f.open(QIODevice::ReadOnly);
        return f.readAll().startsWith("NAME:") ? QString() : QStringLiteral("Cut <short> & \"done\"");
    });
    const QString odd = shown::oddName();
    const QString listed = m_dir.filePath(odd + ".bwf");
    const QString unreadable = m_dir.filePath(odd + " 2.bwf");
    {
        QFile f(listed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("NAME:Listed\n");
        QFile g(unreadable);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("{");
    }
    ActionTreeModel* model = m_window->actionsModel();
    ActionTreeItem* category = model->root()->categories()[2];
    category->setCaption(odd);
    model->appendItem(model->indexFor(category), new ActionTreeItem(100, false, QStringLiteral("Listed"), listed));
    QStringList shownTexts;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            shownTexts << shown::boxText(*box);
        return int(QMessageBox::No);
    });
    m_window->importActionFiles({listed, unreadable});
    ASSERT_EQ(shownTexts.size(), 2) << shownTexts.join(" | ").toStdString();
    EXPECT_EQ(shownTexts[0], "The action file (" + odd + ".bwf) is already exists in category [" + odd +
                                 "].\nDo you want to move it to the current category?");
    EXPECT_TRUE(shownTexts[1].contains(odd + " 2.bwf: Cut <short> & \"done\"")) << shownTexts[1].toStdString();
}

TEST_F(ActionFiles, FileDropShowsPlaceholdersAndPlacesTheFiles)
{
    EXPECT_TRUE(m_window->onDragAndDropFileAllowed(QStringLiteral("/x/A.BWF")));
    EXPECT_TRUE(m_window->onDragAndDropFileAllowed(QStringLiteral("/x/a.bwb")));
    EXPECT_FALSE(m_window->onDragAndDropFileAllowed(QStringLiteral("/x/a.bwc")));
    EXPECT_FALSE(m_window->onDragAndDropFileAllowed(QStringLiteral("/x/a.txt")));

    writeFile("n1", "NAME:N1\n");
    writeFile("n2", "NAME:N2\n");
    ActionTreeModel* model = m_window->actionsModel();
    const QModelIndex work = model->index(1, 0);
    m_window->onDragAndDropAllowedFilesEnter({file("n1"), file("n2")});
    EXPECT_EQ(model->rowCount(work), 6);
    EXPECT_EQ(m_window->fileDropRow(), 4);
    m_window->onDragAndDropAllowedFilesMove(model->index(1, 0, work));
    EXPECT_EQ(m_window->fileDropRow(), 1);
    EXPECT_TRUE(model->index(1, 0, work).data(ActionTreeModel::PlaceholderRole).toBool());
    m_window->onDragAndDropFilesDropped({file("n1"), file("n2")});
    EXPECT_EQ(captions(1), (QStringList{"a", "N1", "N2", "b", "c", "d"}));

    m_window->onDragAndDropAllowedFilesEnter({file("n1")});
    m_window->onDragAndDropAllowedFilesLeave();
    EXPECT_EQ(model->rowCount(work), 6);
    EXPECT_EQ(m_window->fileDropRow(), -1);
}

TEST_F(ActionFiles, InPlaceCaptionChangeWritesTheFileAndAnEmptyOneShowsTheFileName)
{
    writeFile("a", "NAME:a\n{}");
    ActionTreeModel* model = m_window->actionsModel();
    const QModelIndex a = model->index(0, 0, model->index(1, 0));
    model->setData(a, QStringLiteral("Alpha"));
    m_window->onActionCaptionChanged(a);
    EXPECT_EQ(m_window->readActionCaption(file("a")), QStringLiteral("Alpha"));
    model->setData(a, QString());
    m_window->onActionCaptionChanged(a);
    EXPECT_EQ(model->caption(a), QStringLiteral("a.bwf"));
}

TEST_F(ActionFiles, OpenLocationGoesThroughTheOpener)
{
    QString opened;
    MainWindow::setFileManagerOpener([&](const QString& path) { opened = path; });
    ActionTreeModel* model = m_window->actionsModel();
    m_window->actionsView()->setCurrentIndex(model->index(2, 0, model->index(1, 0)));
    m_window->onActionOpenLocation();
    EXPECT_EQ(opened, file("c"));
}

} // namespace

TEST_F(ActionFiles, ImportAddsTheChosenFilesAndRemembersTheirFolder)
{
    QSettings().setValue(QStringLiteral("main/LastFileDir"), QStringLiteral("/last/folder"));
    QString askedFolder;
    QString askedFilters;
    const QStringList chosen{file("new1"), file("new2")};
    MainWindow::setImportFileChooser([&](QWidget*, const QString& folder, const QString& filters) {
        askedFolder = folder;
        askedFilters = filters;
        return chosen;
    });
    m_window->onActionImport();
    MainWindow::setImportFileChooser({});
    EXPECT_EQ(askedFolder, "/last/folder");
    EXPECT_EQ(askedFilters, "Brindlewick Files (*.bwb *.bwf);;Brindlewick Binary File (*.bwb);;Brindlewick Source "
                            "File (*.bwf)");
    EXPECT_EQ(QSettings().value(QStringLiteral("main/LastFileDir")).toString(), QDir(m_dir.path()).canonicalPath());
    for (const QString& path : chosen)
        EXPECT_TRUE(ActionTreeItem::fileIndexed(path)) << path.toStdString();
}

